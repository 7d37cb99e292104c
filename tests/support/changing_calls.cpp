#include "tests/support/changing_calls.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "platform/files/unique_fd.h"

namespace testsupport {
namespace {

// Where a call changes something: nowhere, the file of a descriptor argument, a path argument,
// or a path argument relative to the folder of the descriptor argument before it.
enum class Place { kNone, kFd, kPath, kAtPath };

struct Spot {
  Place place = Place::kNone;
  int arg = 0;  // for kAtPath the descriptor's; the path is the next argument
};

// An open changes something only when it creates or truncates, or makes an unnamed file (whose
// flag holds O_DIRECTORY's bit, so it is matched whole).
constexpr uint64_t kCreatingOpenFlags = O_CREAT | O_TRUNC;
constexpr uint64_t kUnnamedFileFlags = O_TMPFILE;
constexpr int kNoFlags = -1;

struct Changer {
  long nr;
  const char* name;
  Spot first;
  Spot second;
  int open_flags_arg;  // for opens: the argument holding the flags, else kNoFlags
};

constexpr Spot Fd(int arg) { return {Place::kFd, arg}; }
constexpr Spot Path(int arg) { return {Place::kPath, arg}; }
constexpr Spot At(int arg) { return {Place::kAtPath, arg}; }

const Changer kChangers[] = {
    {SYS_write, "write", Fd(0), {}, kNoFlags},
    {SYS_pwrite64, "pwrite64", Fd(0), {}, kNoFlags},
    {SYS_writev, "writev", Fd(0), {}, kNoFlags},
    {SYS_pwritev, "pwritev", Fd(0), {}, kNoFlags},
    {SYS_pwritev2, "pwritev2", Fd(0), {}, kNoFlags},
    {SYS_copy_file_range, "copy_file_range", Fd(2), {}, kNoFlags},
    {SYS_sendfile, "sendfile", Fd(0), {}, kNoFlags},
    {SYS_ftruncate, "ftruncate", Fd(0), {}, kNoFlags},
    {SYS_truncate, "truncate", Path(0), {}, kNoFlags},
    {SYS_fallocate, "fallocate", Fd(0), {}, kNoFlags},
    {SYS_fchmod, "fchmod", Fd(0), {}, kNoFlags},
    {SYS_fchown, "fchown", Fd(0), {}, kNoFlags},
    {SYS_fchmodat, "fchmodat", At(0), {}, kNoFlags},
    {SYS_fchownat, "fchownat", At(0), {}, kNoFlags},
    {SYS_fsetxattr, "fsetxattr", Fd(0), {}, kNoFlags},
    {SYS_setxattr, "setxattr", Path(0), {}, kNoFlags},
    {SYS_lsetxattr, "lsetxattr", Path(0), {}, kNoFlags},
    {SYS_fremovexattr, "fremovexattr", Fd(0), {}, kNoFlags},
    {SYS_openat, "openat", At(0), {}, 2},
    {SYS_mkdirat, "mkdirat", At(0), {}, kNoFlags},
    {SYS_mknodat, "mknodat", At(0), {}, kNoFlags},
    {SYS_unlinkat, "unlinkat", At(0), {}, kNoFlags},
#ifdef SYS_renameat
    {SYS_renameat, "renameat", At(0), At(2), kNoFlags},
#endif
    {SYS_renameat2, "renameat2", At(0), At(2), kNoFlags},
    {SYS_linkat, "linkat", At(0), At(2), kNoFlags},
    {SYS_symlinkat, "symlinkat", At(1), {}, kNoFlags},
// The calls that only some architectures keep beside their *at forms.
#ifdef SYS_open
    {SYS_open, "open", Path(0), {}, 1},
    {SYS_creat, "creat", Path(0), {}, kNoFlags},
    {SYS_mkdir, "mkdir", Path(0), {}, kNoFlags},
    {SYS_rmdir, "rmdir", Path(0), {}, kNoFlags},
    {SYS_unlink, "unlink", Path(0), {}, kNoFlags},
    {SYS_rename, "rename", Path(0), Path(1), kNoFlags},
    {SYS_link, "link", Path(0), Path(1), kNoFlags},
    {SYS_symlink, "symlink", Path(1), {}, kNoFlags},
    {SYS_chmod, "chmod", Path(0), {}, kNoFlags},
    {SYS_chown, "chown", Path(0), {}, kNoFlags},
    {SYS_lchown, "lchown", Path(0), {}, kNoFlags},
    {SYS_mknod, "mknod", Path(0), {}, kNoFlags},
#endif
};

std::string LinkTarget(const std::string& link) {
  char target[PATH_MAX];
  const ssize_t got = readlink(link.c_str(), target, sizeof(target));
  return got > 0 ? std::string(target, static_cast<size_t>(got)) : std::string();
}

std::string DescriptorPath(pid_t pid, int fd) {
  return LinkTarget("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd));
}

// A zero-ended string of the process's memory, read a page at most at a time so that a string
// near the end of its mapping is read whole.
std::string ProcessString(pid_t pid, uint64_t address) {
  constexpr uint64_t kPage = 4096;
  const platform::UniqueFd memory(open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  while (memory.valid() && text.size() < PATH_MAX) {
    char chunk[kPage];
    const size_t want = static_cast<size_t>(kPage - address % kPage);
    const ssize_t got = pread(memory.get(), chunk, want, static_cast<off_t>(address));
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      if (chunk[i] == '\0') return text;
      text += chunk[i];
    }
    address += static_cast<uint64_t>(got);
  }
  return text;
}

std::string PlaceOf(pid_t pid, const Spot& spot, const uint64_t (&args)[6]) {
  switch (spot.place) {
    case Place::kNone:
      return std::string();
    case Place::kFd:
      return DescriptorPath(pid, static_cast<int>(args[spot.arg]));
    case Place::kPath:
      return ProcessString(pid, args[spot.arg]);
    case Place::kAtPath:
      break;
  }
  const std::string path = args[spot.arg + 1] == 0 ? std::string() : ProcessString(pid, args[spot.arg + 1]);
  if (!path.empty() && path[0] == '/') return path;
  const int folder = static_cast<int>(args[spot.arg]);
  const std::string base = folder == AT_FDCWD ? LinkTarget("/proc/" + std::to_string(pid) + "/cwd")
                                              : DescriptorPath(pid, folder);
  return path.empty() ? base : base + "/" + path;
}

}  // namespace

bool DescribeChangingCall(pid_t pid, uint64_t nr, const uint64_t (&args)[6], ChangingCall* call) {
  for (const Changer& changer : kChangers) {
    if (static_cast<uint64_t>(changer.nr) != nr) continue;
    if (changer.open_flags_arg != kNoFlags) {
      const uint64_t flags = args[changer.open_flags_arg];
      if ((flags & kCreatingOpenFlags) == 0 && (flags & kUnnamedFileFlags) != kUnnamedFileFlags) return false;
    }
    call->name = changer.name;
    call->places.clear();
    for (const Spot& spot : {changer.first, changer.second}) {
      if (spot.place != Place::kNone) call->places.push_back(PlaceOf(pid, spot, args));
    }
    return true;
  }
  return false;
}

}  // namespace testsupport
