/*
 * Lists every thread of this process but the caller's own, and what each is doing, from
 * /proc/self/task: its name, the system call it is in (read from its "syscall" file), and the file
 * that call's first two arguments name. kCalls gives each known call number a name, says how its
 * arguments name a file, and marks the calls that wait on a lock, a poll or the clock. HeldThreads
 * keeps only the threads not in such a wait, or all of them when every thread waits.
 * DescribeHeldThread turns one result into a line of text.
 */
#include "platform/service/held_threads.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr char kTasks[] = "/proc/self/task";
// Reads of another address are cut at this size so that no read crosses a page.
constexpr size_t kPageBytes = 4096;
// The "syscall" file prints the arguments in hex, with a "0x" prefix that strtoull accepts in base
// 16.
constexpr int kHexBase = 16;

// What a call's first two arguments are: a folder and a name in it, a descriptor, or neither.
enum class Names { kNothing, kFolderAndName, kDescriptor };

struct CallKind {
  long number;
  const char* name;
  Names names;
  bool waits_on_others;  // a lock, a poll or a sleep: it waits on another thread or the clock
};

// A call missing from this table reads as "call <number>", with no path, and its thread counts as
// not waiting. Entries under #ifdef exist only where the platform defines that call.
const CallKind kCalls[] = {
    {SYS_openat, "openat", Names::kFolderAndName, false},
    {SYS_statx, "statx", Names::kFolderAndName, false},
    {SYS_newfstatat, "newfstatat", Names::kFolderAndName, false},
    {SYS_mkdirat, "mkdirat", Names::kFolderAndName, false},
    {SYS_unlinkat, "unlinkat", Names::kFolderAndName, false},
    {SYS_renameat2, "renameat2", Names::kFolderAndName, false},
    {SYS_linkat, "linkat", Names::kFolderAndName, false},
    {SYS_fchownat, "fchownat", Names::kFolderAndName, false},
    {SYS_fchmodat, "fchmodat", Names::kFolderAndName, false},
    {SYS_utimensat, "utimensat", Names::kFolderAndName, false},
    {SYS_read, "read", Names::kDescriptor, false},
    {SYS_write, "write", Names::kDescriptor, false},
    {SYS_pread64, "pread64", Names::kDescriptor, false},
    {SYS_pwrite64, "pwrite64", Names::kDescriptor, false},
    {SYS_fsync, "fsync", Names::kDescriptor, false},
    {SYS_fdatasync, "fdatasync", Names::kDescriptor, false},
    {SYS_syncfs, "syncfs", Names::kDescriptor, false},
    {SYS_ioctl, "ioctl", Names::kDescriptor, false},
    {SYS_fstat, "fstat", Names::kDescriptor, false},
    {SYS_fstatfs, "fstatfs", Names::kDescriptor, false},
    {SYS_getdents64, "getdents64", Names::kDescriptor, false},
    {SYS_fchown, "fchown", Names::kDescriptor, false},
    {SYS_fchmod, "fchmod", Names::kDescriptor, false},
    {SYS_ftruncate, "ftruncate", Names::kDescriptor, false},
    {SYS_fallocate, "fallocate", Names::kDescriptor, false},
    {SYS_copy_file_range, "copy_file_range", Names::kDescriptor, false},
    {SYS_close, "close", Names::kDescriptor, false},
    {SYS_futex, "futex", Names::kNothing, true},
    {SYS_ppoll, "ppoll", Names::kNothing, true},
    {SYS_epoll_pwait, "epoll_pwait", Names::kNothing, true},
    {SYS_pselect6, "pselect6", Names::kNothing, true},
    {SYS_clock_nanosleep, "clock_nanosleep", Names::kNothing, true},
    {SYS_nanosleep, "nanosleep", Names::kNothing, true},
    {SYS_accept4, "accept4", Names::kNothing, true},
#ifdef SYS_poll
    {SYS_poll, "poll", Names::kNothing, true},
#endif
#ifdef SYS_epoll_wait
    {SYS_epoll_wait, "epoll_wait", Names::kNothing, true},
#endif
#ifdef SYS_select
    {SYS_select, "select", Names::kNothing, true},
#endif
#ifdef SYS_accept
    {SYS_accept, "accept", Names::kNothing, true},
#endif
};

// A linear search over the table; the first match wins.
const CallKind* KindOf(long number) {
  for (const CallKind& kind : kCalls) {
    if (kind.number == number) return &kind;
  }
  return nullptr;
}

std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  // When the file cannot be opened, getline fails and the line stays empty, so the result is "".
  std::getline(in, line);
  return line;
}

// What the descriptor `fd` of this process names ("" when it cannot be read).
std::string DescriptorPath(int fd) {
  // AT_FDCWD has no link under fd/, so it is read from the cwd link instead.
  const std::string link = fd == AT_FDCWD ? "/proc/self/cwd" : "/proc/self/fd/" + std::to_string(fd);
  char target[PATH_MAX];
  const ssize_t n = readlink(link.c_str(), target, sizeof(target));
  // readlink writes no terminating null, so n gives the length.
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

// The text at `address` of this process's memory, read a page at a time so that an address that
// no longer holds one gives "" rather than a fault.
std::string TextAt(uintptr_t address) {
  std::string text;
  // Address 0 gives "", and the text stops at PATH_MAX characters.
  while (address != 0 && text.size() < PATH_MAX) {
    char page[kPageBytes];
    // The bytes from the address to the end of its page; e.g. address 0x1ff0 gives 4096 - 4080 =
    // 16, and the next read starts at 0x2000 with a whole page.
    const size_t length = kPageBytes - address % kPageBytes;
    struct iovec local = {page, length};
    struct iovec remote = {reinterpret_cast<void*>(address), length};
    // Reading this process through process_vm_readv returns an error for unmapped memory instead
    // of faulting.
    const ssize_t got = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    if (got <= 0) return std::string();
    for (ssize_t i = 0; i < got; ++i) {
      if (page[i] == '\0') return text;
      text += page[i];
    }
    address += static_cast<uintptr_t>(got);
  }
  return text;
}

// The file a call's arguments name, where they name one.
std::string PathOfCall(Names names, uint64_t first, uint64_t second) {
  // The descriptor is the low 32 bits, read as signed; e.g. ffffffffffffff9c becomes -100, which
  // is AT_FDCWD.
  const int fd = static_cast<int>(static_cast<int64_t>(first));
  if (names == Names::kDescriptor) return DescriptorPath(fd);
  if (names != Names::kFolderAndName) return std::string();
  const std::string name = TextAt(static_cast<uintptr_t>(second));
  // An absolute name stands alone. An empty name gives the folder itself. When the folder cannot
  // be read, the name is given as is.
  if (!name.empty() && name[0] == '/') return name;
  const std::string folder = DescriptorPath(fd);
  if (name.empty()) return folder;
  return folder.empty() ? name : folder + "/" + name;
}

// The thread's call from its "syscall" file: its number and first arguments, "running", or
// "-1 ..." for a thread stopped outside a call. *waits tells a wait on another thread.
HeldThread ReadThread(pid_t tid, bool* waits) {
  const std::string base = std::string(kTasks) + "/" + std::to_string(tid);
  HeldThread held;
  held.thread = tid;
  held.name = FirstLine(base + "/comm");
  *waits = false;
  std::istringstream fields(FirstLine(base + "/syscall"));
  std::string number_text;
  fields >> number_text;
  // An empty field means the file could not be read, for example because the thread has ended;
  // that case is also reported as running.
  if (number_text.empty() || number_text == "running" || number_text == "-1") {
    held.call = "running";
    return held;
  }
  // The call number is printed in decimal, unlike the arguments.
  const long number = std::strtol(number_text.c_str(), nullptr, 10);
  std::string first;
  std::string second;
  fields >> first >> second;
  const CallKind* kind = KindOf(number);
  held.call = kind != nullptr ? kind->name : "call " + number_text;
  if (kind == nullptr) return held;
  *waits = kind->waits_on_others;
  held.path = PathOfCall(kind->names, std::strtoull(first.c_str(), nullptr, kHexBase),
                         std::strtoull(second.c_str(), nullptr, kHexBase));
  return held;
}

}  // namespace

std::vector<HeldThread> HeldThreads() {
  std::vector<HeldThread> held_ones;
  std::vector<HeldThread> all;
  DIR* tasks = opendir(kTasks);
  if (tasks == nullptr) return all;
  // The calling thread is the one doing the reading, so it is left out.
  const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
  while (const struct dirent* entry = readdir(tasks)) {
    // The entries "." and ".." parse as 0, and the tid <= 0 test drops them.
    const pid_t tid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (tid <= 0 || tid == self) continue;
    bool waits = false;
    HeldThread held = ReadThread(tid, &waits);
    if (!waits) held_ones.push_back(held);
    all.push_back(std::move(held));
  }
  closedir(tasks);
  // When every thread waits, all of them are returned so the caller still has something to show.
  return held_ones.empty() ? all : held_ones;
}

std::string DescribeHeldThread(const HeldThread& held) {
  // e.g. "thread 12 (worker) in fsync on /data/x".
  std::string line = "thread " + std::to_string(held.thread);
  if (!held.name.empty()) line += " (" + held.name + ")";
  line += " in " + held.call;
  if (!held.path.empty()) line += " on " + held.path;
  return line;
}

}  // namespace platform
