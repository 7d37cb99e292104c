#include "platform/files/lock_holders.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
  if (!(fields >> number >> kind) || kind == kWaiterMark) return 0;
  if (!(fields >> mode >> access >> pid >> file)) return 0;
  unsigned major_number = 0;
  unsigned minor_number = 0;
  unsigned long long inode_number = 0;
  if (std::sscanf(file.c_str(), "%x:%x:%llu", &major_number, &minor_number, &inode_number) != 3) return 0;
  if (major_number != major(device) || minor_number != minor(device) || inode_number != inode) return 0;
  return pid > 0 ? static_cast<int>(pid) : 0;
}

}  // namespace

std::vector<int> OtherLockHolders(const std::string& path) {
  std::vector<int> holders;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return holders;
  std::ifstream list(kLocksList);
  const int self = static_cast<int>(::getpid());
  for (std::string line; std::getline(list, line);) {
    const int pid = holderOf(line, st.st_dev, st.st_ino);
    if (pid != 0 && pid != self) holders.push_back(pid);
  }
  std::sort(holders.begin(), holders.end());
  holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
  return holders;
}

}  // namespace platform
