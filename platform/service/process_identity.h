#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

// Who a process is, beyond its id: the system hands a process id out again once its process has
// ended (after a crash, after a reboot), so an id alone proves nothing. A process's start time
// and the id of the boot it started in never come back together.

namespace platform {

struct ProcessIdentity {
  pid_t pid = 0;
  // Clock ticks from the boot to the process's start (field 22 of /proc/<pid>/stat).
  uint64_t start_time = 0;
  // /proc/sys/kernel/random/boot_id, different at every boot.
  std::string boot_id;

  // Whether every part is known; an identity with a part missing proves no process.
  bool Complete() const { return pid > 0 && start_time > 0 && !boot_id.empty(); }
};

// The identity of process `pid` as it runs now. -ESRCH when it has ended (a zombie has ended
// too), -ENOENT when the system tells no start time or boot id (no /proc), another negative
// errno when they cannot be read.
int ReadProcessIdentity(pid_t pid, ProcessIdentity* identity);

// The identity of the calling process.
int ReadOwnIdentity(ProcessIdentity* identity);

// Whether `identity` is complete and names a process that runs now: the same id, start and
// boot. False for a process that has ended, a zombie, and another process holding the id.
bool IsRunning(const ProcessIdentity& identity);

// Sends `signo` to the process `identity` names only when it runs now, and through a process
// descriptor opened before the check, so the id cannot pass to another process between the check
// and the signal (plain kill() only on a kernel without process descriptors). -ESRCH when the
// process is not proven to run, else 0 or a negative errno.
int SignalIfRunning(const ProcessIdentity& identity, int signo);

}  // namespace platform
