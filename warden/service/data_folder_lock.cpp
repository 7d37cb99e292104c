/*
 * lockDataFolder opens the data folder and takes the lock file inside it, turning each refusal
 * into a sentence. holdDataFolder calls it with a lock object that lives as long as the process.
 * When another process holds the lock, it names that process's pid if it can be read. On success
 * it tells the service manager the lock path.
 */
#include "warden/service/data_folder_lock.h"

#include <errno.h>

#include <cstring>
#include <string>

#include "platform/files/unique_fd.h"
#include "platform/paths/data_directory.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"

namespace WS {

int lockDataFolder(platform::ServiceLock* lock, std::string* cause) {
  const std::string data_dir = platform::DataDirectory();
  platform::UniqueFd folder;
  std::string refused_at;
  // refused_at says where the folder check failed and goes into the refusal sentence.
  int rc = platform::OpenDataFolder(&folder, &refused_at);
  if (rc != 0) {
    *cause = "The data folder '" + data_dir + "' is refused: " + platform::DataFolderRefusal(rc, refused_at);
    return rc;
  }
  // The lock file is opened relative to the already checked folder descriptor.
  rc = lock->Take(folder.get(), platform::kServiceLockFileName);
  // -EALREADY leaves cause empty; callers treat that case on their own.
  if (rc != 0 && rc != -EALREADY) {
    *cause = "Cannot lock the data folder '" + data_dir + "' at '" + platform::DataFolderLockPath() + "' (" +
             (rc == -EPERM ? "the file belongs to another user" : std::strerror(-rc)) + ")";
  }
  return rc;
}

bool holdDataFolder() {
  const std::string data_dir = platform::DataDirectory();
  const std::string lock_path = platform::DataFolderLockPath();
  // Never released before the process ends: a manager reads the lock as the process's life.
  static platform::ServiceLock* const lock = new platform::ServiceLock();
  std::string cause;
  const int rc = lockDataFolder(lock, &cause);
  if (rc == -EALREADY) {
    // The holder as it wrote itself: whom an administrator looks for.
    platform::ProcessIdentity holder;
    // The pid is shown only when the holder record is read and holds a positive pid.
    const std::string who = platform::ReadLockHolder(lock_path, &holder) == 0 && holder.pid > 0
                                ? "process " + std::to_string(holder.pid) + " holds"
                                : "another process holds";
    hostPrint("ws-service(%d)Another service runs on the data folder '%s' (%s '%s'); this one ends without "
              "touching it\n", __LINE__, data_dir.c_str(), who.c_str(), lock_path.c_str());
    return false;
  }
  if (rc != 0) {
    hostPrint("ws-service(%d)%s; the service ends without touching it\n", __LINE__, cause.c_str());
    return false;
  }
  platform::ServiceManager* manager = serviceManager();
  // With no manager set, the lock is still held but its path is reported to no one.
  if (manager != nullptr) manager->ReportLock(lock_path);
  return true;
}

}  // namespace WS
