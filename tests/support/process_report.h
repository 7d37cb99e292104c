#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// What the process `pid` is doing, for the message of a wait for its end that failed: its state
// ("D (disk sleep)"), the kernel function it sleeps in and its kernel stack (root only), or that
// it is gone. A process killed while the kernel holds it in a call (a sync, a FUSE request) ends
// only when the call returns.
std::string processReport(pid_t pid);

// The processes that hold `path` or something below it (an open file, their working folder or
// root), one "pid (name): what" a line, for the message of an unmount refused as busy and to
// wait for a FUSE daemon to let go of its image. Empty when none does: a path lookup under way
// holds a mount without any of these.
std::string holdersOf(const std::string& path);

// A memory figure of the process `pid` in KiB, as its /proc status names it ("VmHWM" the peak of
// its resident memory, "VmRSS" what it holds now); -1 when the process or the figure is gone.
long processMemoryKiB(pid_t pid, const std::string& figure);

}  // namespace testsupport
