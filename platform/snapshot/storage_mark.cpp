#include "platform/snapshot/storage_mark.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/base/error_code.h"
#include "platform/files/durable_write.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/vss_types.h"

namespace platform {
namespace {

constexpr char kTempSuffix[] = ".tmp";
constexpr mode_t kMarkMode = 0644;
// A GUID's text and a line end; anything longer is no mark.
constexpr size_t kMaxMarkBytes = 64;

int writeMark(int folder, std::string* mark) {
  vss::Guid id;
  if (!vss::NewGuid(&id)) return ERR_IO;
  const std::string text = vss::GuidText(id);
  const std::string temp = std::string(kStorageMarkName) + kTempSuffix;
  unlinkat(folder, temp.c_str(), 0);  // a mark cut short by a crash
  UniqueFd file(openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kMarkMode));
  if (!file.valid()) return ERR_IO;
  const bool written = WriteAll(file.get(), text + "\n") == 0 && fsync(file.get()) == 0;
  if (file.reset() != 0 || !written ||
      renameat2(folder, temp.c_str(), folder, kStorageMarkName, RENAME_NOREPLACE) != 0) {
    const int failed = errno;
    unlinkat(folder, temp.c_str(), 0);
    // Another writer's mark came first: that one is the storage's.
    return failed == EEXIST ? ReadStorageMarkAt(folder, mark) : ERR_IO;
  }
  if (fsync(folder) != 0) return ERR_IO;
  *mark = text;
  return ERR_OK;
}

}  // namespace

int ReadStorageMarkAt(int folder, std::string* mark) {
  const UniqueFd file(openat(folder, kStorageMarkName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return errno == ENOENT ? ERR_NOENT : ERR_IO;
  struct stat st {};
  if (fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return ERR_IO;
  char buffer[kMaxMarkBytes + 1];
  ssize_t n = 0;
  do {
    n = pread(file.get(), buffer, sizeof(buffer), 0);
  } while (n < 0 && errno == EINTR);
  if (n <= 0 || static_cast<size_t>(n) > kMaxMarkBytes) return ERR_IO;
  std::string text(buffer, static_cast<size_t>(n));
  if (!text.empty() && text.back() == '\n') text.pop_back();
  vss::Guid id;
  if (!vss::ParseGuid(text, &id) || vss::GuidText(id) != text) return ERR_IO;
  *mark = text;
  return ERR_OK;
}

int MarkStorageFolder(const std::string& path, std::string* mark) {
  const UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return errno == ENOENT ? ERR_NOENT : ERR_IO;
  std::string found;
  int rc = ReadStorageMarkAt(folder.get(), &found);
  if (rc == ERR_NOENT) rc = writeMark(folder.get(), &found);
  if (rc == ERR_OK && mark != nullptr) *mark = found;
  return rc;
}

}  // namespace platform
