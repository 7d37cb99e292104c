#include "tests/support/run_cache.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace testsupport {
namespace {

bool usableKey(const std::string& key) {
  if (key.empty() || key[0] == '.') return false;
  for (const char c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

bool isFolder(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string runCacheEntry(const std::string& key, const std::function<bool(const std::string& folder)>& make) {
  const char* base = getenv("HARBRIX_TEST_RUN_CACHE");
  if (base == nullptr || base[0] != '/' || !usableKey(key) || !isFolder(base)) return "";
  const std::string entry = std::string(base) + "/" + key;
  if (isFolder(entry)) return entry;
  // The programs that want the entry while one makes it wait for it rather than make their own:
  // the tests of one program often start together.
  const int lock = ::open((std::string(base) + "/.lock-" + key).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return "";
  struct Unlock {
    int fd;
    ~Unlock() { ::close(fd); }
  } unlock{lock};
  while (flock(lock, LOCK_EX) != 0) {
    if (errno != EINTR) return "";
  }
  if (isFolder(entry)) return entry;
  // Made aside, so an entry a crash cut short is never taken for a whole one.
  std::string pattern = std::string(base) + "/.making-" + key + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) return "";
  const std::string making(name.data());
  std::error_code ignored;
  if (!make(making)) {
    std::filesystem::remove_all(making, ignored);
    return "";
  }
  if (std::rename(making.c_str(), entry.c_str()) == 0) return entry;
  // Another process put its entry in place first: that one is the run's.
  const bool taken = errno == EEXIST || errno == ENOTEMPTY;
  std::filesystem::remove_all(making, ignored);
  return taken && isFolder(entry) ? entry : "";
}

}  // namespace testsupport
