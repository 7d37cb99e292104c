#include "platform/files/ordinary_access.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr unsigned kFallbackUmask = 022;
constexpr char kStatusFile[] = "/proc/self/status";
constexpr char kUmaskField[] = "Umask:";
constexpr int kOctal = 8;

// umask() would set it while reading it, which other threads could see in between.
unsigned ReadUmask() {
  std::ifstream status(kStatusFile);
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, sizeof(kUmaskField) - 1, kUmaskField) != 0) continue;
    try {
      return static_cast<unsigned>(std::stoul(line.substr(sizeof(kUmaskField) - 1), nullptr, kOctal)) & 0777;
    } catch (const std::exception&) {
      break;
    }
  }
  return kFallbackUmask;
}

}  // namespace

unsigned ModeUnderUmask(unsigned mode) { return mode & ~ReadUmask(); }

int TakeFolderOwner(int fd, int folder) {
  struct stat st;
  if (fstat(folder, &st) != 0) return errno;
  if (fchown(fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) return errno;
  return 0;
}

}  // namespace platform
