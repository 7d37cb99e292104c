#pragma once

#include <sys/types.h>

namespace testsupport {

// Whether a tracer is attached to every thread of the process `pid` (false once it is gone).
// strace -f -p attaches to a running process's threads one at a time: until it has them all, a
// call made by a thread not yet attached is neither seen nor injected into.
bool everyThreadTraced(pid_t pid);

}  // namespace testsupport
