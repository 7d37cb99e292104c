/*
 * Finds the processes that hold locks on a file, in two ways. OtherLockHolders reads the kernel's
 * lock list at /proc/locks, matches each holder line's device and inode against the file, and
 * leaves out the calling process. AllLockHolders instead walks each process's open descriptors
 * under /proc, keeps a process with a descriptor that is open on the file and shows a lock in its
 * fdinfo, and records its command line. Both return pids in ascending order, or an empty list when
 * the file cannot be stat'ed. LockHoldersText turns the second list into one readable line.
 */
#include "platform/files/lock_holders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr char kLocksList[] = "/proc/locks";
// "1: POSIX  ADVISORY  WRITE 4242 08:01:131090 0 EOF": a holder's line; a waiter's has "->"
// after the number.
constexpr char kWaiterMark[] = "->";

// The holder's pid when `line` is a lock held on the file (`device`, `inode`); 0 otherwise.
int holderOf(const std::string& line, dev_t device, ino_t inode) {
  std::istringstream fields(line);
  std::string number, kind, mode, access, file;
  long pid = 0;
  // A waiter line has "->" as its second field, before the lock type, so it is skipped.
  if (!(fields >> number >> kind) || kind == kWaiterMark) return 0;
  if (!(fields >> mode >> access >> pid >> file)) return 0;
  unsigned major_number = 0;
  unsigned minor_number = 0;
  unsigned long long inode_number = 0;
  // The file field is major:minor:inode, with the device numbers in hex: 08:01:131090 gives major
  // 8, minor 1, inode 131090.
  if (std::sscanf(file.c_str(), "%x:%x:%llu", &major_number, &minor_number, &inode_number) != 3) return 0;
  if (major_number != major(device) || minor_number != minor(device) || inode_number != inode) return 0;
  // A pid that is not positive gives 0, the same as no match.
  return pid > 0 ? static_cast<int>(pid) : 0;
}

}  // namespace

std::vector<int> OtherLockHolders(const std::string& path) {
  std::vector<int> holders;
  struct stat st {};
  // A file that cannot be stat'ed has no device and inode to match, so the list is empty.
  if (::stat(path.c_str(), &st) != 0) return holders;
  // If the list cannot be opened, the first getline fails and the result is empty.
  std::ifstream list(kLocksList);
  const int self = static_cast<int>(::getpid());
  for (std::string line; std::getline(list, line);) {
    const int pid = holderOf(line, st.st_dev, st.st_ino);
    if (pid != 0 && pid != self) holders.push_back(pid);
  }
  // One process may hold several locks on the file, one line each; sorting and then unique leaves
  // each pid once.
  std::sort(holders.begin(), holders.end());
  holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
  return holders;
}

}  // namespace platform

namespace platform {
namespace {

constexpr char kProcFolder[] = "/proc";
// A line of /proc/<pid>/fdinfo/<fd> for each lock that descriptor's holder has on the file.
constexpr char kFdLockMark[] = "lock:";
// Enough of a command line to know the program and its first words.
constexpr size_t kMaxCommandText = 160;

bool AllDigits(const char* text) {
  // Empty names are refused, and the digit check also rejects ".", ".." and named /proc entries
  // such as self.
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
  }
  return true;
}

// Whether descriptor `fd` of process `pid` is open on the file (`device`, `inode`) and its
// holder holds a lock on it through it.
bool LocksThrough(const std::string& pid, const char* fd, dev_t device, ino_t inode) {
  const std::string base = std::string(kProcFolder) + "/" + pid;
  struct stat st {};
  // stat follows the fd link to the open file itself, so a descriptor counts only when it is open
  // on this device and inode.
  if (::stat((base + "/fd/" + fd).c_str(), &st) != 0 || st.st_dev != device || st.st_ino != inode) return false;
  std::ifstream info(base + "/fdinfo/" + fd);
  for (std::string line; std::getline(info, line);) {
    // Any line that starts with lock: counts; the lock's kind and range are not checked.
    if (line.rfind(kFdLockMark, 0) == 0) return true;
  }
  return false;
}

bool HoldsLockOn(const std::string& pid, dev_t device, ino_t inode) {
  DIR* fds = ::opendir((std::string(kProcFolder) + "/" + pid + "/fd").c_str());
  // A process that has ended, or whose descriptors cannot be read, counts as no holder.
  if (fds == nullptr) return false;
  bool holds = false;
  while (const struct dirent* entry = ::readdir(fds)) {
    if (AllDigits(entry->d_name) && LocksThrough(pid, entry->d_name, device, inode)) {
      // The first matching descriptor is enough, so each process is listed at most once.
      holds = true;
      break;
    }
  }
  ::closedir(fds);
  return holds;
}

std::string CommandOf(const std::string& pid) {
  std::ifstream in(std::string(kProcFolder) + "/" + pid + "/cmdline", std::ios::binary);
  // One byte past the limit is read, so that a longer command line can be told apart and marked as
  // cut.
  std::string text(kMaxCommandText + 1, '\0');
  in.read(&text[0], static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  while (!text.empty() && text.back() == '\0') text.pop_back();
  const bool cut = text.size() > kMaxCommandText;
  if (cut) text.resize(kMaxCommandText);
  for (char& c : text) {
    if (c == '\0' || c == '\n' || c == '\r') c = ' ';
  }
  // A cut line gets "..." after its 160 bytes; an unreadable one reads nothing and gives "".
  return cut ? text + "..." : text;
}

}  // namespace

std::vector<LockHolder> AllLockHolders(const std::string& path) {
  std::vector<LockHolder> holders;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return holders;
  DIR* processes = ::opendir(kProcFolder);
  if (processes == nullptr) return holders;
  while (const struct dirent* entry = ::readdir(processes)) {
    if (!AllDigits(entry->d_name) || !HoldsLockOn(entry->d_name, st.st_dev, st.st_ino)) continue;
    LockHolder holder;
    holder.pid = std::atoi(entry->d_name);
    holder.command = CommandOf(entry->d_name);
    holders.push_back(holder);
  }
  ::closedir(processes);
  // readdir gives processes in no fixed order, so the list is sorted by pid.
  std::sort(holders.begin(), holders.end(), [](const LockHolder& a, const LockHolder& b) { return a.pid < b.pid; });
  return holders;
}

std::string LockHoldersText(const std::vector<LockHolder>& holders) {
  std::string text;
  for (const LockHolder& holder : holders) {
    // Holders are joined with commas, as in process 42 (vim notes.txt), process 77; an empty list
    // gives "".
    if (!text.empty()) text += ", ";
    text += "process " + std::to_string(holder.pid);
    if (!holder.command.empty()) text += " (" + holder.command + ")";
  }
  return text;
}

}  // namespace platform
