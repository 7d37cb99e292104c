/*
 * Names the processes that hold the data folder's lock, and stops the holder when the lock proves
 * it is the service. A stop reads the proven holder's identity and sends it SIGTERM. It then polls
 * until the process is gone and the lock no longer names it, giving up after 70 s. A holder that
 * cannot be proven is only named and is never signalled.
 */
#include "warden/host/data_folder_holder.h"

#include <errno.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/files/lock_holders.h"
#include "platform/paths/data_directory.h"
#include "platform/service/process_identity.h"
#include "platform/service/service_lock.h"
#include "warden/host/host_print.h"

namespace WS {
namespace {

// The service ends its own process within its stop limit (60 s unless set otherwise); a little
// more for a loaded machine.
constexpr auto kHolderEndLimit = std::chrono::seconds(70);
// 50 ms between looks allows at most 1400 looks within the 70 s limit.
constexpr auto kHolderPoll = std::chrono::milliseconds(50);

// Whether the lock is still held as `process` wrote itself: its first thread may have ended while
// others still hold the lock's file open.
bool stillHolds(const platform::ProcessIdentity& process) {
  platform::ProcessIdentity holder;
  // All three of pid, start time and boot id must match, so a reused pid or a lock rewritten by a
  // new process counts as released. A failed read also counts as not holding.
  return platform::ReadLockHolder(platform::DataFolderLockPath(), &holder) == 0 && holder.pid == process.pid &&
         holder.start_time == process.start_time && holder.boot_id == process.boot_id;
}

// Until the process has ended and let the lock go; false after kHolderEndLimit.
bool waitForEnd(const platform::ProcessIdentity& process) {
  const auto deadline = std::chrono::steady_clock::now() + kHolderEndLimit;
  // The deadline is checked only while something still holds, so an end seen on the first look
  // returns true even when the limit has passed.
  while (platform::IsRunning(process) || stillHolds(process)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kHolderPoll);
  }
  return true;
}

// A holder that is not proven to be the service: named, never signalled.
int sayUnproven(const std::string& name, int error) {
  const std::string holders = dataFolderHolders();
  // -EPERM means the lock was read but not proven. Any other code is negated into its strerror
  // text; for example, -EACCES gives the text of EACCES.
  const std::string why = error == -EPERM ? "it is not proven to be the service"
                                          : std::string("its lock cannot be read: ") + std::strerror(-error);
  hostPrint("warden: the service manager's files show the service \"%s\" stopped, yet the data folder's lock '%s' "
            "is held by %s; %s, so nothing was stopped.\n", name.c_str(), platform::DataFolderLockPath().c_str(),
            holders.empty() ? "a process that cannot be named" : holders.c_str(), why.c_str());
  return -1;
}

}  // namespace

std::string dataFolderHolders() {
  return platform::LockHoldersText(platform::AllLockHolders(platform::DataFolderLockPath()));
}

void sayDataFolderHolders() {
  const std::string holders = dataFolderHolders();
  if (holders.empty()) return;
  platform::ProcessIdentity service;
  // A proven holder puts "the service, " before the list; an unproven one appends the note after
  // it instead.
  const bool proven = platform::ProvenLockHolder(platform::DataFolderLockPath(), &service) == 0;
  hostPrint("warden: the data folder's lock '%s' is held by %s%s.\n", platform::DataFolderLockPath().c_str(),
            proven ? "the service, " : "", (holders + (proven ? "" : ", which is not proven to be the service")).c_str());
}

bool sayUnprovenDataFolderHolder() {
  platform::ProcessIdentity holder;
  const std::string lock_path = platform::DataFolderLockPath();
  // False both when the lock cannot be read and when its holder is proven, so only a readable,
  // unproven holder is named.
  if (platform::ReadLockHolder(lock_path, &holder) != 0 || platform::ProvenLockHolder(lock_path, &holder) == 0) {
    return false;
  }
  const std::string holders = dataFolderHolders();
  hostPrint("warden: the data folder's lock '%s' is held by %s, which is not proven to be the service.\n",
            lock_path.c_str(), holders.empty() ? "a process that cannot be named" : holders.c_str());
  return true;
}

int stopDataFolderHolder(const std::string& name) {
  platform::ProcessIdentity service;
  const int proven = platform::ProvenLockHolder(platform::DataFolderLockPath(), &service);
  // -ESRCH means nothing holds the lock, which sayNotRunning takes as the service truly not
  // running.
  if (proven == -ESRCH) return kNoDataFolderHolder;
  if (proven != 0) return sayUnproven(name, proven);
  hostPrint("warden: the service manager's files show the service \"%s\" stopped, yet the service (pid %d) runs on "
            "the data folder '%s'; it is stopped as the holder of the folder's lock.\n", name.c_str(),
            static_cast<int>(service.pid), platform::DataDirectory().c_str());
  const int rc = platform::SignalIfRunning(service, SIGTERM);
  // -ESRCH from the signal means the process ended after it was proven, so it still goes on to the
  // wait, which checks that the lock was let go.
  if (rc != 0 && rc != -ESRCH) {
    hostPrint("ws-service(%d)ControlService failed (%d)\n", __LINE__, -rc);
    return -1;
  }
  if (!waitForEnd(service)) {
    hostPrint("warden: the service (pid %d) did not end within %lld s of the stop; nothing more was done.\n",
              static_cast<int>(service.pid), static_cast<long long>(kHolderEndLimit.count()));
    return -1;
  }
  hostPrint("ws-service(%d)Service stopped successfully\n", __LINE__);
  return 0;
}

}  // namespace WS
