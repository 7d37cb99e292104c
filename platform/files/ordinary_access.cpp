#include "platform/files/ordinary_access.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr unsigned kFallbackUmask = 022;
// The read, write and search bits of owner, group and others: never set-id nor sticky.
constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kSearchBits = 0111;
constexpr char kStatusFile[] = "/proc/self/status";
constexpr char kUmaskField[] = "Umask:";
constexpr int kOctal = 8;
// /proc/self/status is a few KiB; the umask is on its first lines.
constexpr size_t kStatusBytes = 4096;

// umask() would set it while reading it, which other threads could see in between. Read with
// plain calls: out of descriptors, the fallback is taken without a stream that never opened.
unsigned ReadUmask() {
  const int fd = open(kStatusFile, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return kFallbackUmask;
  char text[kStatusBytes + 1];
  size_t got = 0;
  while (got < kStatusBytes) {
    const ssize_t n = read(fd, text + got, kStatusBytes - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  text[got] = '\0';
  const char* field = strstr(text, kUmaskField);
  if (field == nullptr) return kFallbackUmask;
  char* end = nullptr;
  const unsigned long mask = strtoul(field + sizeof(kUmaskField) - 1, &end, kOctal);
  return end == field + sizeof(kUmaskField) - 1 ? kFallbackUmask : static_cast<unsigned>(mask) & 0777;
}

// A file system that keeps no modes or owners refuses to change them: FAT (EPERM), ntfs-3g
// without a user map (EOPNOTSUPP), and a FUSE one that leaves the call out (fusefat: ENOSYS).
bool NotKept(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

unsigned ModeUnderUmask(unsigned mode) { return mode & ~ReadUmask(); }

int TakeOrdinaryMode(int fd, unsigned mode) {
  if (fchmod(fd, ModeUnderUmask(mode)) != 0 && !NotKept(errno)) return errno;
  return 0;
}

int TakeFolderOwner(int fd, int folder) {
  struct stat st;
  if (fstat(folder, &st) != 0) return errno;
  if (fchown(fd, st.st_uid, st.st_gid) != 0 && !NotKept(errno)) return errno;
  return 0;
}

EntryAccess AccessOfReplaced(const struct stat& replaced, bool folder) {
  EntryAccess access;
  if (!S_ISREG(replaced.st_mode) && !S_ISDIR(replaced.st_mode)) return access;
  access.replaces = true;
  access.uid = replaced.st_uid;
  access.gid = replaced.st_gid;
  access.mode = replaced.st_mode & kPermissionBits;
  // A folder's search bits are no leave to run a file that takes its place.
  if (S_ISDIR(replaced.st_mode) && !folder) access.mode &= ~kSearchBits;
  return access;
}

int TakeAccess(int fd, int folder, const EntryAccess& access, unsigned mode) {
  if (!access.replaces) {
    const int error = TakeOrdinaryMode(fd, mode);
    return error != 0 ? error : TakeFolderOwner(fd, folder);
  }
  // The owner first: a change of owner may drop bits that the mode then sets.
  if (fchown(fd, access.uid, access.gid) != 0 && !NotKept(errno)) return errno;
  if (fchmod(fd, access.mode) != 0 && !NotKept(errno)) return errno;
  return 0;
}

}  // namespace platform
