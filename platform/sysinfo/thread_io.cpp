/*
 * Reads the calling thread's byte counter from the kernel's per-thread io file, one
 * whitespace-separated key and value at a time.
 */
#include "platform/sysinfo/thread_io.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {
namespace {
constexpr const char kThreadIo[] = "/proc/thread-self/io";
constexpr const char kReadChars[] = "rchar:";
constexpr int kDecimal = 10;
}  // namespace

uint64_t ThreadBytesRead() {
  std::ifstream io(kThreadIo);
  std::string key;
  std::string value;
  while (io >> key >> value) {
    // Stops at the first "rchar:" pair, and a file that cannot be opened or lacks that key falls
    // through to 0.
    if (key == kReadChars) return std::strtoull(value.c_str(), nullptr, kDecimal);
  }
  return 0;
}

}  // namespace platform
