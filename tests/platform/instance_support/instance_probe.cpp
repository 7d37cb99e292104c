// Takes the single-instance lock named by its argument and prints what came of it: "owned",
// "this_user <uid>", "another_user <uid>" or "failed". With a second argument "hold" an owner
// keeps the lock until its standard input ends, so a test can probe it from another user.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/instance/instance_lock.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  platform::InstanceLock lock(argv[1]);
  const platform::InstanceLock::State state = lock.Acquire();
  switch (state) {
    case platform::InstanceLock::State::kOwned: std::printf("owned\n"); break;
    case platform::InstanceLock::State::kHeldByThisUser:
      std::printf("this_user %u\n", static_cast<unsigned>(lock.holder_uid()));
      break;
    case platform::InstanceLock::State::kHeldByAnotherUser:
      std::printf("another_user %u\n", static_cast<unsigned>(lock.holder_uid()));
      break;
    case platform::InstanceLock::State::kFailed: std::printf("failed\n"); break;
  }
  std::fflush(stdout);
  if (argc > 2 && std::strcmp(argv[2], "hold") == 0 && lock.owned()) {
    char byte;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
  }
  return 0;
}
