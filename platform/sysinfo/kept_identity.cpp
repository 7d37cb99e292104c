#include "platform/sysinfo/kept_identity.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/files/durable_write.h"
#include "platform/files/unique_fd.h"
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

// Up to kMaxFileBytes + 1 bytes of `fd`; 0 or a negative errno.
int ReadCapped(int fd, std::string* text) {
  char buffer[kMaxFileBytes + 1];
  size_t got = 0;
  while (got < sizeof(buffer)) {
    const ssize_t n = ::read(fd, buffer + got, sizeof(buffer) - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -errno;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  text->assign(buffer, got);
  return 0;
}

}  // namespace

int ReadKeptIdentity(const std::string& path, std::string* uuid) {
  if (uuid == nullptr) return -EINVAL;
  // A link, a fifo or a device in its place is no identity, and is never followed, opened or
  // waited on; the open checks again what the look before it saw.
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) return -errno;
  if (!S_ISREG(named.st_mode)) return -EINVAL;
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return errno == ELOOP ? -EINVAL : -errno;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return -errno;
  if (!S_ISREG(info.st_mode) || info.st_ino != named.st_ino || info.st_dev != named.st_dev) return -EINVAL;
  std::string text;
  const int rc = ReadCapped(fd.get(), &text);
  if (rc != 0) return rc;
  if (text.size() > kMaxFileBytes) return -EINVAL;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const std::string normal = NormalizeUuid(text);
  if (normal.empty()) return -EINVAL;
  *uuid = normal;
  return 0;
}

int KeepIdentity(const std::string& path, const std::string& uuid) {
  const std::string normal = NormalizeUuid(uuid);
  if (normal.empty()) return -EINVAL;
  std::string temporary = path + kTemporarySuffix;
  UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.valid()) return -errno;
  int rc = ::fchmod(fd.get(), kKeptIdentityFileMode) == 0 ? 0 : -errno;
  if (rc == 0) rc = -WriteAll(fd.get(), normal + "\n");
  if (rc == 0 && ::fsync(fd.get()) != 0) rc = -errno;
  if (fd.reset() != 0 && rc == 0) rc = -errno;
  // link() never replaces: a file that another start made meanwhile stays the identity.
  if (rc == 0 && ::link(temporary.c_str(), path.c_str()) != 0) rc = -errno;
  ::unlink(temporary.c_str());
  if (rc == 0) rc = -SyncFolderOf(path);
  return rc;
}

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

}  // namespace platform
