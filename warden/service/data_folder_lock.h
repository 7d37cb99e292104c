#pragma once

// One service per data folder: the service takes the lock of its data folder
// (platform/service/service_lock.h) before anything there is touched, keeps it until its process
// has ended, and tells the service manager where it is.

namespace WS {

// Makes the data folder when missing and takes its lock. False, with a line saying that another
// service (the holder's pid) runs on that data folder, when another process holds it (or that and
// why it cannot be taken): the service must then end at once, touching nothing there, and report
// itself stopped with kDataFolderRefusedExitCode (warden/host/service_exit_codes.h).
// serviceManager() must be set.
bool holdDataFolder();

}  // namespace WS
