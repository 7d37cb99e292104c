/*
 * Replaces files by writing a temporary beside the target, syncing it, renaming it over the target
 * and syncing the folder, so the name holds the old bytes or all the new ones. The whole-path
 * helpers wrap these steps, and the write helpers loop until every byte is out.
 */
#include "platform/files/durable_write.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "platform/files/unique_fd.h"

namespace platform {
namespace {
constexpr const char* kTempSuffix = ".tmp";
}  // namespace

// Short writes are continued; a write of 0 bytes counts as EIO so the loop cannot spin. *written
// gives the bytes written even after a failure.
int WriteAll(int fd, const void* data, size_t size, size_t* written) {
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  int error = 0;
  while (done < size) {
    const ssize_t put = write(fd, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      error = put < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(put);
  }
  if (written != nullptr) *written = done;
  return error;
}

int WriteAllAt(int fd, const void* data, size_t size, uint64_t offset) {
  constexpr uint64_t kMaxOffset = static_cast<uint64_t>(std::numeric_limits<off_t>::max());
  // Written as a subtraction so offset + size cannot overflow: offset at the largest off_t with
  // size 1 gives EINVAL.
  if (offset > kMaxOffset || size > kMaxOffset - offset) return EINVAL;
  const char* bytes = static_cast<const char*>(data);
  for (size_t done = 0; done < size;) {
    const ssize_t put = pwrite(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return put < 0 ? errno : EIO;
    done += static_cast<size_t>(put);
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const size_t cut = path.rfind('/');
  // "name" gives ".", "/x" gives "/", "/a/b" gives "/a".
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

int SyncFolderOf(const std::string& path) {
  UniqueFd folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return errno;
  // Syncing the folder makes a rename or a new entry in it last.
  return fsync(folder.get()) == 0 ? 0 : errno;
}

int SyncFile(const std::string& path) {
  const UniqueFd file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!file.valid()) return errno;
  return fsync(file.get()) == 0 ? 0 : errno;
}

int RenameIntoPlace(const std::string& temp, const std::string& path) {
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    // A failed rename removes the temporary, so none is left behind.
    unlink(temp.c_str());
    return error;
  }
  return SyncFolderOf(path);
}

int ReplaceFile(const std::string& path, const std::string& bytes, mode_t mode) {
  UniqueFd folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return errno;
  const size_t cut = path.rfind('/');
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  // The temporary sits in the same folder, so the rename stays on one file system.
  return ReplaceFileAt(folder.get(), name, bytes, mode, name + kTempSuffix);
}

int ReplaceFileAt(int folder_fd, const std::string& name, const std::string& bytes, mode_t mode,
                  const std::string& temp_name) {
  // O_NOFOLLOW keeps a link at the temporary's name from being followed, and O_NONBLOCK keeps a
  // FIFO there from blocking the open; a leftover temporary is reused once it passes the checks
  // below.
  UniqueFd file(openat(folder_fd, temp_name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
  if (!file.valid()) return errno;
  // Checked before anything is cut or written: what another planted there stays theirs.
  struct stat st;
  if (fstat(file.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (st.st_uid != geteuid()) return EPERM;
  // Truncation drops a leftover's old bytes; fchmod sets the mode, which O_CREAT applies only to a
  // new file and under the umask.
  int error = ftruncate(file.get(), 0) == 0 ? 0 : errno;
  if (error == 0 && fchmod(file.get(), mode) != 0) error = errno;
  if (error == 0) error = WriteAll(file.get(), bytes);
  if (error == 0 && fsync(file.get()) != 0) error = errno;
  // A failed close counts as a failed write, since a delayed write error can show up there.
  if (file.reset() != 0 && error == 0) error = errno;
  if (error == 0 && renameat(folder_fd, temp_name.c_str(), folder_fd, name.c_str()) != 0) error = errno;
  if (error != 0) {
    // After any failure the temporary is removed and the target keeps its old contents.
    unlinkat(folder_fd, temp_name.c_str(), 0);
    return error;
  }
  // Only after the folder's sync does the rename outlast a crash.
  return fsync(folder_fd) == 0 ? 0 : errno;
}

}  // namespace platform
