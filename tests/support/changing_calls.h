#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// The system calls that change a file system, and where: the steps a crash test walks a kill
// along. A call changes a file system when it writes data, makes, renames, links or removes a
// name, or changes a mode or an owner. Syncs do not count (a killed process leaves the same files
// on either side of one), nor do opens that neither create nor truncate.
namespace testsupport {

struct ChangingCall {
  std::string name;                 // "renameat2"
  std::vector<std::string> places;  // the whole paths it changes (a descriptor's as /proc shows it)
};

// Whether the call `nr` with `args`, entered by a thread of process `pid` (stopped, and traced by
// the caller), changes a file system; if so *call says what and where. Paths are read from the
// process's memory, descriptors and working folder.
bool DescribeChangingCall(pid_t pid, uint64_t nr, const uint64_t (&args)[6], ChangingCall* call);

}  // namespace testsupport
