#pragma once

#include <string>

// The process that holds the data folder's lock (platform/service/service_lock.h), as the
// command line sees it: named wherever a command gives up on a wait or a stop it cannot send, and
// stopped when the service manager's files have lost the service that runs on the folder.

namespace WS {

// Writes "warden: the data folder's lock '<path>' is held by process <pid> (<command>)", and
// whether that is the service, when any process holds it; nothing otherwise.
void sayDataFolderHolders();

// When a process holds the data folder's lock that is not proven to be the service, writes the
// line that names it, and true; otherwise nothing, and false.
bool sayUnprovenDataFolderHolder();

// "process <pid> (<command>)" for each holder of the data folder's lock; "" when none is seen.
std::string dataFolderHolders();

// For a stop that the service manager's files show stopped: a service the lock proves
// (ProvenLockHolder) is sent the stop signal and waited for until its process has ended; a holder
// not proven to be the service is named and left alone, and so is a service that does not end
// within its stop limit. 0 when the service was stopped; 1 when no process holds the lock; -1
// otherwise (the lines say why).
constexpr int kNoDataFolderHolder = 1;
int stopDataFolderHolder(const std::string& name);

}  // namespace WS
