#include "warden/db/service_status_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
constexpr mode_t kStatusFileMode = 0644;
}  // namespace

void writeServiceStatus(const std::string& data_dir, const std::string& text) {
  std::string path = data_dir + "/" + kServiceStatusFileName;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                  kStatusFileMode);
  if (fd < 0) return;
  ::fchmod(fd, kStatusFileMode);  // whatever the umask, everyone may read it
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data += n;
    left -= static_cast<size_t>(n);
  }
  ::close(fd);
}
