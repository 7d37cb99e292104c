#include "platform/files/restore_ledger/framed_log.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/durable_write.h"
#include "platform/files/folder_files.h"
#include "platform/files/restore_ledger/framed_log_format.h"

namespace platform {
namespace {

constexpr mode_t kLogMode = 0600;
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Names tried past the newest when another took one meanwhile.
constexpr int kSetAsideTries = 100;
// The digits of the highest number a kept name is read with.
constexpr size_t kMaxNumberDigits = 9;
constexpr int kDecimalBase = 10;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The number `name` is kept under as `stem` ("" 0, "-N" N), or -1 where it is not one of them.
long long AsideNumber(const std::string& name, const std::string& stem) {
  if (name.compare(0, stem.size(), stem) != 0) return -1;
  const std::string rest = name.substr(stem.size());
  if (rest.empty()) return 0;
  if (rest[0] != '-' || rest.size() < 2 || rest.size() > kMaxNumberDigits + 1) return -1;
  long long number = 0;
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] < '0' || rest[i] > '9') return -1;
    number = number * kDecimalBase + (rest[i] - '0');
  }
  return number;
}

}  // namespace

std::vector<long long> FramedLog::asideNumbers(const char* suffix) const {
  std::vector<long long> numbers;
  UniqueFd folder(::open(FolderOfPath(path_).c_str(), kFolderFlags));
  std::vector<std::string> names;
  if (!folder.valid() || ListNames(folder.get(), &names) != 0) return numbers;
  const std::string stem = BaseName(path_) + suffix;
  for (const std::string& name : names) {
    const long long number = AsideNumber(name, stem);
    if (number >= 0) numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

void FramedLog::dropOldAside(const char* suffix) const {
  const std::vector<long long> numbers = asideNumbers(suffix);
  for (size_t i = 0; i + kKeptAside < numbers.size(); ++i) unlink(asideName(suffix, numbers[i]).c_str());
}

int FramedLog::nextAsideNumber(const char* suffix) const {
  const std::vector<long long> numbers = asideNumbers(suffix);
  return numbers.empty() ? 0 : static_cast<int>(numbers.back() + 1);
}

int FramedLog::open(Opened* opened, bool make) {
  *opened = Opened();
  fd_.reset();
  size_ = 0;
  // The log it was to replace still holds every record it held.
  unlink((path_ + kRewriteSuffix).c_str());
  // Looked at before it is opened: a FIFO, a device or a link in its place is never opened.
  struct stat named;
  if (lstat(path_.c_str(), &named) != 0) return errno == ENOENT && make ? create() : errno;
  if (!S_ISREG(named.st_mode) || static_cast<size_t>(named.st_size) > max_bytes_) return setAside(opened);
  return openExisting(named, opened);
}

int FramedLog::openExisting(const struct stat& named, Opened* opened) {
  fd_ = UniqueFd(::open(path_.c_str(), kOpenFlags));
  struct stat st;
  if (!fd_.valid() || fstat(fd_.get(), &st) != 0) {
    const int error = errno;
    fd_.reset();
    return error == ELOOP ? setAside(opened) : error;
  }
  // What is open is what was looked at, and it did not grow meanwhile past the bound.
  if (!S_ISREG(st.st_mode) || !SameFile(st, named) || static_cast<size_t>(st.st_size) > max_bytes_) {
    fd_.reset();
    return setAside(opened);
  }
  std::string bytes;
  const int error = readAll(&bytes);
  if (error != 0) {
    fd_.reset();
    return error == EFBIG ? setAside(opened) : error;
  }
  const FramedRead read = ReadFramedRecords(bytes);
  opened->records = read.records;
  opened->damaged = read.damaged;
  return settle(bytes, read, opened);
}

int FramedLog::settle(const std::string& bytes, const FramedRead& read, Opened* opened) {
  int error = 0;
  if (!read.damaged.empty()) {
    // Kept as it was for a look at what went wrong; the log goes on with what could be read.
    error = keepCopy(bytes, opened);
    if (error == 0) error = rewrite(read.records);
  } else if (read.torn != std::string::npos) {
    opened->cut = true;
    // The torn record may have named something (a cut, not a crash, can look torn): kept as it was,
    // before the end is cut, for a look at what went wrong.
    Opened kept;
    error = keepCopy(bytes, &kept);
    size_ = read.torn;
    if (error == 0 && (ftruncate(fd_.get(), static_cast<off_t>(read.torn)) != 0 || fdatasync(fd_.get()) != 0)) {
      error = errno;
    }
  } else {
    size_ = bytes.size();
  }
  // After a failure, the file read may differ from the one on disk: written anew, it is sure.
  if (error == 0 && unsure_) error = rewrite(read.records);
  if (error != 0) {
    fd_.reset();
    size_ = 0;
  }
  return error;
}

int FramedLog::readAll(std::string* bytes) {
  char chunk[framed_log::kMaxRecordBytes];
  for (;;) {
    const ssize_t got = read(fd_.get(), chunk, sizeof(chunk));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    if (bytes->size() + static_cast<size_t>(got) > max_bytes_) return EFBIG;
    bytes->append(chunk, static_cast<size_t>(got));
  }
}

int FramedLog::create() {
  fd_ = UniqueFd(::open(path_.c_str(), kOpenFlags | O_CREAT | O_EXCL, kLogMode));
  if (!fd_.valid()) return errno;
  size_ = 0;
  // Its name must be on disk before any record counts as kept.
  const int error = SyncFolderOf(path_);
  if (error != 0) {
    fd_.reset();
    return error;
  }
  unsure_ = false;
  return 0;
}

std::string FramedLog::asideName(const char* suffix, long long number) const {
  return path_ + suffix + (number == 0 ? std::string() : "-" + std::to_string(number));
}

std::vector<std::string> FramedLog::keptAside() const {
  std::vector<std::string> kept;
  for (const char* suffix : {kSetAsideSuffix, kDamagedSuffix}) {
    for (const long long number : asideNumbers(suffix)) kept.push_back(asideName(suffix, number));
  }
  return kept;
}

int FramedLog::setAside(Opened* opened) {
  const int first = nextAsideNumber(kSetAsideSuffix);
  for (int i = first; i < first + kSetAsideTries; ++i) {
    const std::string aside = asideName(kSetAsideSuffix, i);
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      opened->set_aside = aside;
      dropOldAside(kSetAsideSuffix);
      return create();
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int FramedLog::keepCopy(const std::string& bytes, Opened* opened) {
  const int first = nextAsideNumber(kDamagedSuffix);
  for (int i = first; i < first + kSetAsideTries; ++i) {
    const std::string aside = asideName(kDamagedSuffix, i);
    UniqueFd copy(::open(aside.c_str(), kOpenFlags | O_CREAT | O_EXCL, kLogMode));
    if (!copy.valid() && errno == EEXIST) continue;
    int error = copy.valid() ? WriteAll(copy.get(), bytes) : errno;
    if (error == 0 && fsync(copy.get()) != 0) error = errno;
    if (error == 0) error = SyncFolderOf(aside);
    if (error != 0) {
      if (copy.valid()) unlink(aside.c_str());
      return error;
    }
    opened->set_aside = aside;
    dropOldAside(kDamagedSuffix);
    return 0;
  }
  return EEXIST;
}

void FramedLog::becomeUnsure() {
  fd_.reset();
  size_ = 0;
  unsure_ = true;
}

int FramedLog::append(const std::string& payload, bool sync) {
  if (!fd_.valid()) return EBADF;
  if (payload.size() > framed_log::kMaxRecordBytes) return EINVAL;
  const std::string frame = FrameRecord(payload);
  if (size_ + frame.size() > max_bytes_) return EFBIG;
  int error = WriteAllAt(fd_.get(), frame, static_cast<off_t>(size_));
  if (error == 0 && sync && fdatasync(fd_.get()) != 0) error = errno;
  if (error != 0) {
    // Nothing of a record that failed stays to be misread; where even that fails, the reopen
    // finds it torn or damaged.
    const bool taken_back = ftruncate(fd_.get(), static_cast<off_t>(size_)) == 0;
    static_cast<void>(taken_back);
    becomeUnsure();
    return error;
  }
  size_ += frame.size();
  return 0;
}

int FramedLog::rewrite(const std::vector<std::string>& payloads) {
  std::string bytes;
  for (const std::string& payload : payloads) bytes += FrameRecord(payload);
  if (bytes.size() > max_bytes_) return EFBIG;
  const std::string fresh = path_ + kRewriteSuffix;
  unlink(fresh.c_str());
  UniqueFd out(::open(fresh.c_str(), kOpenFlags | O_CREAT | O_EXCL, kLogMode));
  int error = out.valid() ? WriteAll(out.get(), bytes) : errno;
  if (error == 0 && fsync(out.get()) != 0) error = errno;
  if (error == 0 && rename(fresh.c_str(), path_.c_str()) != 0) error = errno;
  if (error != 0) {
    // The log as it was still has the name, whole.
    unlink(fresh.c_str());
    return error;
  }
  // From the rename on, the old file has no name: what is written there would never be read.
  fd_ = std::move(out);
  size_ = bytes.size();
  error = SyncFolderOf(path_);
  if (error != 0) {
    becomeUnsure();
    return error;
  }
  unsure_ = false;
  return 0;
}

int FramedLog::clear(bool sync) {
  if (!fd_.valid()) return EBADF;
  if (ftruncate(fd_.get(), 0) != 0 || (sync && fdatasync(fd_.get()) != 0)) {
    const int error = errno;
    becomeUnsure();
    return error;
  }
  size_ = 0;
  return 0;
}

int FramedLog::remove() {
  fd_.reset();
  size_ = 0;
  if (unlink(path_.c_str()) != 0 && errno != ENOENT) return errno;
  unsure_ = false;
  return 0;
}

}  // namespace platform
