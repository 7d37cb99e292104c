#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// What the threads of this process are doing at this moment, as the kernel shows them: said by
// a stop that does not end, so that the one held by a drive that does not answer is named.
namespace platform {

struct HeldThread {
  pid_t thread = 0;
  std::string name;  // the thread's name ("" when it cannot be read)
  std::string call;  // the system call it is in ("running" when in none; "call N" when unnamed)
  std::string path;  // the file or folder that call works on, where it names one and it can be read
};

// The threads of this process other than the caller that are not waiting on another thread, on a
// descriptor's readiness or on the clock (a lock, a poll, a sleep): those held in a file system's
// call, or running. Where there is none, every thread other than the caller.
std::vector<HeldThread> HeldThreads();

// One line for a thread: "thread 1234 (warden) in openat on /mnt/docs".
std::string DescribeHeldThread(const HeldThread& held);

}  // namespace platform
