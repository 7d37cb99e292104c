// Places one file as the restore does, in a process of its own, for tests that watch or steer
// its system calls from outside (strace):
//   placement_probe FROM ROOT RELATIVE REPLACE LEDGER
// REPLACE is 1 to replace what has the name. Prints the placement's result (0 or a Windows
// error) and exits 0; 2 on bad arguments.
#include <cstdio>
#include <string>

#include "platform/files/file_placement.h"

int main(int argc, char** argv) {
  constexpr int kArguments = 6;
  if (argc != kArguments) {
    std::fprintf(stderr, "usage: placement_probe FROM ROOT RELATIVE REPLACE LEDGER\n");
    return 2;
  }
  platform::PlacementLedger hidden(argv[5]);
  platform::FileSystemSync changed;
  const int rc = platform::MoveFileBelow(argv[1], {argv[2], argv[3]}, std::string(argv[4]) == "1", {hidden, changed});
  std::printf("%d\n", rc);
  return 0;
}
