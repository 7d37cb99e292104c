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
#include "platform/snapshot/write_failure.h"

namespace platform {
namespace {

constexpr char kTempSuffix[] = ".tmp";
constexpr mode_t kMarkMode = 0644;
// A GUID's text and a line end; anything longer is no mark.
constexpr size_t kMaxMarkBytes = 64;

std::string tempName() { return std::string(kStorageMarkName) + kTempSuffix; }

// Writes `text` as the complete, synced temporary mark in the folder open as `folder`: 0, or
// what write_failure.h makes of the failure (a full file system told apart).
int writeTemp(int folder, const std::string& text) {
  const std::string temp = tempName();
  unlinkat(folder, temp.c_str(), 0);  // a mark cut short by a crash
  UniqueFd file(openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kMarkMode));
  if (!file.valid()) return WriteFailure(errno);
  int error = WriteAll(file.get(), text + "\n");
  if (error == 0 && fsync(file.get()) != 0) error = errno;
  if (file.reset() != 0 && error == 0) error = errno;
  if (error != 0) unlinkat(folder, temp.c_str(), 0);
  return error == 0 ? ERR_OK : WriteFailure(error);
}

int writeMark(int folder, std::string* mark) {
  vss::Guid id;
  if (!vss::NewGuid(&id)) return ERR_IO;
  const std::string text = vss::GuidText(id);
  const int written = writeTemp(folder, text);
  if (written != ERR_OK) return written;
  if (renameat2(folder, tempName().c_str(), folder, kStorageMarkName, RENAME_NOREPLACE) != 0) {
    const int failed = errno;
    unlinkat(folder, tempName().c_str(), 0);
    // Another writer's mark came first: that one is the storage's.
    return failed == EEXIST ? ReadStorageMarkAt(folder, mark) : ERR_IO;
  }
  if (fsync(folder) != 0) return WriteFailure(errno);
  *mark = text;
  return ERR_OK;
}

// Makes way for the new mark: a folder of the mark's name goes when it is empty; a file or
// link is replaced by the rename itself, so that the folder never bears no mark.
bool makeWay(int folder) {
  struct stat st {};
  if (fstatat(folder, kStorageMarkName, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  return !S_ISDIR(st.st_mode) || unlinkat(folder, kStorageMarkName, AT_REMOVEDIR) == 0 || errno == ENOENT;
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

int ReadStorageMark(const std::string& path, std::string* mark) {
  const UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return errno == ENOENT ? ERR_NOENT : ERR_IO;
  return ReadStorageMarkAt(folder.get(), mark);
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

int ReplaceStorageMark(const std::string& path, const std::string& mark) {
  vss::Guid id;
  if (!vss::ParseGuid(mark, &id) || vss::GuidText(id) != mark) return ERR_INVAL;
  const UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return ERR_IO;
  const int written = writeTemp(folder.get(), mark);
  if (written != ERR_OK) return written;
  if (!makeWay(folder.get()) || renameat(folder.get(), tempName().c_str(), folder.get(), kStorageMarkName) != 0) {
    unlinkat(folder.get(), tempName().c_str(), 0);
    return ERR_IO;
  }
  return fsync(folder.get()) == 0 ? ERR_OK : WriteFailure(errno);
}

int ProbeStorageMarkRoom(const std::string& path) {
  const UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return ERR_IO;
  vss::Guid id;
  if (!vss::NewGuid(&id)) return ERR_IO;
  const int written = writeTemp(folder.get(), vss::GuidText(id));
  if (written == ERR_OK) unlinkat(folder.get(), tempName().c_str(), 0);
  return written;
}

}  // namespace platform
