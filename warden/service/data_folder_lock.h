#pragma once

#include <string>

#include "platform/service/service_lock.h"

// One service per data folder: the service takes the lock of its data folder
// (platform/service/service_lock.h) before anything there is touched, keeps it until its process
// has ended, and tells the service manager where it is. A command that writes the data folder
// beside the service holds the same lock while it does.

namespace WS {

// Opens the data folder (made when missing, refused unless only the service's user may change
// it: platform/paths/data_directory.h) and takes its lock into `lock`. 0; -EALREADY when another
// process holds it; another negative errno when the folder or the lock file is refused, and then
// `cause` is a sentence that names the folder and why.
int lockDataFolder(platform::ServiceLock* lock, std::string* cause);

// Takes the lock for the service's life. False, with a line saying that another service (the
// holder's pid) runs on that data folder, or why the folder or its lock is refused: the service
// must then end at once, touching nothing there, and report itself stopped with
// kDataFolderRefusedExitCode (warden/host/service_exit_codes.h). serviceManager() must be set.
bool holdDataFolder();

}  // namespace WS
