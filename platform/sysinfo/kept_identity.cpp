#include "platform/sysinfo/kept_identity.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/files/file_text.h"
#include "platform/sysinfo/product_uuid.h"

namespace platform {
namespace {

constexpr size_t kUuidBytes = 16;
// RFC 4122: the version in the high nibble of byte 6, the variant in the high bits of byte 8.
constexpr size_t kVersionByte = 6;
constexpr uint8_t kVersionMask = 0x0F;
constexpr uint8_t kVersionRandom = 0x40;
constexpr size_t kVariantByte = 8;
constexpr uint8_t kVariantMask = 0x3F;
constexpr uint8_t kVariantRfc4122 = 0x80;
// Byte positions after which the text form has a hyphen.
constexpr size_t kHyphenAfter[] = {4, 6, 8, 10};
// More than a UUID and its line feed is no UUID.
constexpr size_t kMaxFileBytes = 128;
constexpr char kTemporarySuffix[] = ".XXXXXX";

// 0 and the UUID in the file; -ENOENT when there is none, -EINVAL for other contents.
int ReadKept(const std::string& path, std::string* uuid) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return -errno;
  if (!S_ISREG(info.st_mode)) return -EINVAL;
  std::string text;
  if (ReadFileText(path, kMaxFileBytes, kMaxFileBytes, &text) != 0) return -EINVAL;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const std::string normal = NormalizeUuid(text);
  if (normal.empty()) return -EINVAL;
  *uuid = normal;
  return 0;
}

int WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? -errno : -EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Writes `uuid` into a new file beside `path` and gives it the name `path` unless something
// already has it (-EEXIST). The name never shows a partly written file.
int PublishNew(const std::string& path, const std::string& uuid) {
  std::string temporary = path + kTemporarySuffix;
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return -errno;
  int rc = ::fchmod(fd, kKeptIdentityFileMode) == 0 ? 0 : -errno;
  if (rc == 0) rc = WriteAll(fd, uuid + "\n");
  if (rc == 0 && ::fsync(fd) != 0) rc = -errno;
  if (::close(fd) != 0 && rc == 0) rc = -errno;
  // link() never replaces: a file that another start made meanwhile stays the identity.
  if (rc == 0 && ::link(temporary.c_str(), path.c_str()) != 0) rc = -errno;
  ::unlink(temporary.c_str());
  return rc;
}

}  // namespace

std::string RandomUuid() {
  uint8_t bytes[kUuidBytes];
  size_t got = 0;
  while (got < kUuidBytes) {
    const ssize_t n = ::getrandom(bytes + got, kUuidBytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::string();
    got += static_cast<size_t>(n);
  }
  bytes[kVersionByte] = static_cast<uint8_t>((bytes[kVersionByte] & kVersionMask) | kVersionRandom);
  bytes[kVariantByte] = static_cast<uint8_t>((bytes[kVariantByte] & kVariantMask) | kVariantRfc4122);
  std::string text;
  for (size_t i = 0; i < kUuidBytes; ++i) {
    for (size_t at : kHyphenAfter) {
      if (i == at) text += '-';
    }
    char digits[3];
    std::snprintf(digits, sizeof(digits), "%02X", bytes[i]);
    text += digits;
  }
  return text;
}

int KeptIdentity(const std::string& path, std::string* uuid, bool* made) {
  if (uuid == nullptr) return -EINVAL;
  if (made != nullptr) *made = false;
  int rc = ReadKept(path, uuid);
  if (rc != -ENOENT) return rc;
  const std::string fresh = RandomUuid();
  if (fresh.empty()) return -EIO;
  rc = PublishNew(path, fresh);
  if (rc == -EEXIST) return ReadKept(path, uuid);
  if (rc != 0) return rc;
  *uuid = fresh;
  if (made != nullptr) *made = true;
  return 0;
}

}  // namespace platform
