// Writes a framed log as the ledger of hidden names does, in a process of its own, for tests
// that make its system calls fail from outside (strace):
//   ledger_probe LOG
// Opens (makes) LOG, appends "one" synced, rewrites it to "one", appends "two" synced, and prints
// each step's result (0 or an errno value) on a line: "open 0", "append one 0"... Exits 0; 2 on
// bad arguments.
#include <cstdio>
#include <string>

#include "platform/files/restore_ledger/framed_log.h"

int main(int argc, char** argv) {
  constexpr int kArguments = 2;
  constexpr size_t kBound = 1 << 20;
  if (argc != kArguments) {
    std::fprintf(stderr, "usage: ledger_probe LOG\n");
    return 2;
  }
  platform::FramedLog log(argv[1], kBound);
  platform::FramedLog::Opened opened;
  std::printf("open %d\n", log.open(&opened));
  std::printf("append one %d\n", log.append("one", true));
  std::printf("rewrite %d\n", log.rewrite({"one"}));
  std::printf("append two %d\n", log.append("two", true));
  return 0;
}
