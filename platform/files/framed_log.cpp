/*
 * Keeps a bounded log of checksummed frames in one file, with fd_ and size_ as the state every
 * method shares. open() looks at the path with lstat before opening it, reads a regular file of at
 * most max_bytes_ whole, keeps the leading run of intact frames and truncates the rest. Anything
 * else at the path is renamed aside and a new empty log is created in its place. append() writes
 * each frame at size_, the end of the last intact frame, and rewrite() renames a freshly written
 * file over the log; append and clear need a descriptor from open or rewrite, else EBADF.
 */
#include "platform/files/framed_log.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/base/crc32c.h"
#include "platform/files/durable_write.h"
#include "platform/files/framed_log_format.h"

namespace platform {
namespace {

constexpr mode_t kLogMode = 0600;
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr char kSetAsideSuffix[] = ".refused";
constexpr int kSetAsideTries = 100;
constexpr char kRewriteSuffix[] = ".new";
constexpr int kBitsPerByte = 8;
constexpr uint32_t kByteMask = 0xFF;

// Little-endian whatever the host: byte i holds bits 8i to 8i+7, so 0x01020304 is stored as 04 03
// 02 01.
void PutUint32(uint32_t value, char* out) {
  for (size_t i = 0; i < sizeof(value); ++i) out[i] = static_cast<char>((value >> (kBitsPerByte * i)) & kByteMask);
}

uint32_t GetUint32(const char* in) {
  uint32_t value = 0;
  for (size_t i = 0; i < sizeof(value); ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (kBitsPerByte * i);
  }
  return value;
}

// The payload's CRC-32C is seeded with that of the four length bytes, so a changed length fails
// the check just as a changed payload does.
uint32_t ChecksumOf(const char* length, const char* payload, size_t size) {
  return Crc32c(payload, size, Crc32c(length, sizeof(uint32_t)));
}

// Same device and inode: the same file, whatever name reached it.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

// The length is cast to 32 bits; append refuses a payload over kMaxRecordBytes before it gets
// here.
std::string FrameRecord(const std::string& payload) {
  std::string frame(framed_log::kHeaderBytes, '\0');
  PutUint32(static_cast<uint32_t>(payload.size()), &frame[framed_log::kLengthOffset]);
  PutUint32(ChecksumOf(&frame[framed_log::kLengthOffset], payload.data(), payload.size()),
            &frame[framed_log::kChecksumOffset]);
  return frame + payload;
}

std::vector<std::string> ReadFramedRecords(const std::string& bytes, size_t* whole) {
  std::vector<std::string> records;
  size_t at = 0;
  // Stops at the first frame that is short, too long or fails its checksum, and no later frame is
  // read even when whole; *whole is that frame's offset. For example, two 10-byte payloads then a
  // torn header give 2 * (kHeaderBytes + 10).
  while (bytes.size() - at >= framed_log::kHeaderBytes) {
    const char* header = bytes.data() + at;
    const uint32_t length = GetUint32(header + framed_log::kLengthOffset);
    if (length > framed_log::kMaxRecordBytes || bytes.size() - at - framed_log::kHeaderBytes < length) break;
    const char* payload = header + framed_log::kHeaderBytes;
    if (ChecksumOf(header + framed_log::kLengthOffset, payload, length) != GetUint32(header + framed_log::kChecksumOffset)) {
      break;
    }
    records.emplace_back(payload, length);
    at += framed_log::kHeaderBytes + length;
  }
  *whole = at;
  return records;
}

// Cleared first, so that a failed open leaves isOpen() false.
int FramedLog::open(Opened* opened, bool make) {
  *opened = Opened();
  fd_.reset();
  size_ = 0;
  // Looked at before it is opened: a FIFO, a device or a link in its place is never opened.
  struct stat named;
  // A missing log is created only with `make`; otherwise the lstat error, ENOENT, is returned.
  if (lstat(path_.c_str(), &named) != 0) return errno == ENOENT && make ? create() : errno;
  if (!S_ISREG(named.st_mode) || static_cast<size_t>(named.st_size) > max_bytes_) return setAside(opened);
  return openExisting(named, opened);
}

int FramedLog::openExisting(const struct stat& named, Opened* opened) {
  // O_NOFOLLOW makes a link put under the name since the lstat fail with ELOOP, which is set aside
  // like any refused file; O_NONBLOCK keeps a FIFO from blocking the open.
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
  int error = readAll(&bytes);
  if (error != 0) {
    fd_.reset();
    // EFBIG means the file grew past the bound while it was read, so it is refused like an
    // oversized one.
    return error == EFBIG ? setAside(opened) : error;
  }
  size_t whole = 0;
  opened->records = ReadFramedRecords(bytes, &whole);
  size_ = whole;
  if (whole == bytes.size()) return 0;
  opened->cut = true;
  // size_ is already the end of the whole records, so the next append lands right after them; if
  // the cut fails, the descriptor closes so nothing is appended behind damaged bytes.
  if (ftruncate(fd_.get(), static_cast<off_t>(whole)) != 0 || fdatasync(fd_.get()) != 0) error = errno;
  if (error != 0) fd_.reset();
  return error;
}

int FramedLog::readAll(std::string* bytes) {
  char chunk[framed_log::kMaxRecordBytes];
  for (;;) {
    const ssize_t got = read(fd_.get(), chunk, sizeof(chunk));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    // Checked before appending, so the bytes held never exceed max_bytes_.
    if (bytes->size() + static_cast<size_t>(got) > max_bytes_) return EFBIG;
    bytes->append(chunk, static_cast<size_t>(got));
  }
}

int FramedLog::create() {
  // O_EXCL fails with EEXIST when something took the name after the lstat or rename, rather than
  // opening it.
  fd_ = UniqueFd(::open(path_.c_str(), kOpenFlags | O_CREAT | O_EXCL, kLogMode));
  if (!fd_.valid()) return errno;
  size_ = 0;
  // Its name must be on disk before any record counts as kept.
  const int error = SyncFolderOf(path_);
  if (error != 0) fd_.reset();
  return error;
}

int FramedLog::setAside(Opened* opened) {
  for (int i = 0; i < kSetAsideTries; ++i) {
    // Names tried are path.refused, then path.refused-1 up to -99; RENAME_NOREPLACE never
    // overwrites an earlier set-aside file, and EEXIST moves on to the next name.
    const std::string aside = path_ + kSetAsideSuffix + (i == 0 ? std::string() : "-" + std::to_string(i));
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      opened->set_aside = aside;
      // The refused file's name is free now, so the new empty log takes it.
      return create();
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int FramedLog::append(const std::string& payload, bool sync) {
  if (!fd_.valid()) return EBADF;
  if (payload.size() > framed_log::kMaxRecordBytes) return EINVAL;
  const std::string frame = FrameRecord(payload);
  if (size_ + frame.size() > max_bytes_) return EFBIG;
  // Written at size_, not at the file's end, so it always follows the last whole record.
  const int error = WriteAllAt(fd_.get(), frame, size_);
  if (error != 0) {
    // Nothing of a record that failed stays to be misread.
    if (ftruncate(fd_.get(), static_cast<off_t>(size_)) != 0) fd_.reset();
    return error;
  }
  size_ += frame.size();
  return sync && fdatasync(fd_.get()) != 0 ? errno : 0;
}

int FramedLog::rewrite(const std::vector<std::string>& payloads) {
  std::string bytes;
  for (const std::string& payload : payloads) bytes += FrameRecord(payload);
  if (bytes.size() > max_bytes_) return EFBIG;
  const std::string fresh = path_ + kRewriteSuffix;
  // A leftover from an earlier attempt is removed so that O_EXCL can succeed.
  unlink(fresh.c_str());
  UniqueFd out(::open(fresh.c_str(), kOpenFlags | O_CREAT | O_EXCL, kLogMode));
  int error = out.valid() ? WriteAll(out.get(), bytes) : errno;
  if (error == 0 && fsync(out.get()) != 0) error = errno;
  // The rename swaps the whole content in one step, so a crash leaves either the old log or the
  // new one; the folder sync then keeps the new name.
  if (error == 0 && rename(fresh.c_str(), path_.c_str()) != 0) error = errno;
  if (error == 0) error = SyncFolderOf(path_);
  if (error != 0) {
    unlink(fresh.c_str());
    return error;
  }
  // fd_ and size_ change only once every step succeeded.
  fd_ = std::move(out);
  size_ = bytes.size();
  return 0;
}

int FramedLog::clear() {
  if (!fd_.valid()) return EBADF;
  if (ftruncate(fd_.get(), 0) != 0) return errno;
  size_ = 0;
  return 0;
}

int FramedLog::remove() {
  fd_.reset();
  size_ = 0;
  // A file already missing counts as removed.
  return unlink(path_.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

}  // namespace platform
