#include "warden/service/data_folder_lock.h"

#include <errno.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/paths/data_directory.h"
#include "platform/paths/folder_mode.h"
#include "platform/service/service_lock.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"

namespace WS {

bool holdDataFolder() {
  std::error_code ignored;
  std::filesystem::create_directories(platform::CommonDataFolder(), ignored);
  const std::string data_dir = platform::DataDirectory();
  // A folder that cannot be made shows up as the lock's own failure.
  platform::MakeFolder(data_dir, platform::kDataFolderMode);
  const std::string lock_path = data_dir + "/" + platform::kServiceLockFileName;
  // Never released before the process ends: a manager reads the lock as the process's life.
  static platform::ServiceLock* const lock = new platform::ServiceLock();
  const int rc = lock->Take(lock_path);
  if (rc == -EALREADY) {
    // The holder as it wrote itself: whom an administrator looks for.
    platform::ProcessIdentity holder;
    const std::string who = platform::ReadLockHolder(lock_path, &holder) == 0 && holder.pid > 0
                                ? "process " + std::to_string(holder.pid) + " holds"
                                : "another process holds";
    hostPrint("ws-service(%d)Another service runs on the data folder '%s' (%s '%s'); this one ends without "
              "touching it\n", __LINE__, data_dir.c_str(), who.c_str(), lock_path.c_str());
    return false;
  }
  if (rc != 0) {
    hostPrint("ws-service(%d)Cannot lock the data folder '%s' at '%s' (%s); the service ends without touching it\n",
              __LINE__, data_dir.c_str(), lock_path.c_str(), std::strerror(-rc));
    return false;
  }
  platform::ServiceManager* manager = serviceManager();
  if (manager != nullptr) manager->ReportLock(lock_path);
  return true;
}

}  // namespace WS
