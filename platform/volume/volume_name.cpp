/*
 * Builds stable volume names of the form "\\?\Volume{guid}\". A GPT partition reuses its unique
 * GUID, lower-cased once IsGuidText has checked its shape. An MBR partition gets a SHA-1
 * name-based GUID over a fixed namespace, the disk signature and the start offset, computed
 * through OpenSSL's EVP interface. MbrVolumeName keeps up to kKeptMbrNames results per thread, so
 * repeated lookups skip the digest.
 */
#include "platform/volume/volume_name.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

constexpr const char* kPrefix = "\\\\?\\Volume{";
constexpr const char* kSuffix = "}\\";
constexpr size_t kGuidTextLength = 36;
constexpr size_t kGuidBytes = 16;
// The namespace of the agent's name-based volume GUIDs, a fixed random GUID in byte order.
constexpr unsigned char kMbrVolumeNamespace[kGuidBytes] = {
    0x6f, 0x1c, 0x2a, 0x4e, 0x93, 0xd5, 0x4b, 0x0e,
    0x8a, 0x17, 0x2c, 0x5d, 0x9e, 0x3b, 0x7f, 0x41};
constexpr unsigned char kVersion5 = 0x50;
constexpr unsigned char kVersionMask = 0x0F;
constexpr unsigned char kVariantRfc4122 = 0x80;
constexpr unsigned char kVariantMask = 0x3F;

// The dashes sit at indices 8, 13, 18 and 23 of the 8-4-4-4-12 layout; every other index must be a
// hex digit.
bool isDashPosition(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

bool IsGuidText(const std::string& text) {
  if (text.size() != kGuidTextLength) {
    return false;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const bool ok = isDashPosition(i) ? text[i] == '-'
                                      : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!ok) {
      return false;
    }
  }
  return true;
}

std::string GptVolumeName(const std::string& uniqueGuid) {
  if (!IsGuidText(uniqueGuid)) {
    return std::string();
  }
  // Lower-casing gives "ABCD…" and "abcd…" the same name, since input of any case is accepted.
  std::string lower = uniqueGuid;
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return kPrefix + lower + kSuffix;
}

namespace {

std::string computeMbrVolumeName(uint32_t diskSignature, uint64_t startOffset) {
  // Name: the signature (4 bytes) then the offset (8 bytes), both little-endian.
  unsigned char name[4 + 8];
  // Shifting stores the bytes little-endian: signature 0x12345678 gives 78 56 34 12, and the
  // offset follows in the same way.
  for (int i = 0; i < 4; ++i) {
    name[i] = static_cast<unsigned char>(diskSignature >> (8 * i));
  }
  for (int i = 0; i < 8; ++i) {
    name[4 + i] = static_cast<unsigned char>(startOffset >> (8 * i));
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // Any failed step, or a digest shorter than 16 bytes, gives an empty name; the context is freed
  // in every case.
  const bool ok = ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_sha1(), nullptr) == 1 &&
                  EVP_DigestUpdate(ctx, kMbrVolumeNamespace, kGuidBytes) == 1 &&
                  EVP_DigestUpdate(ctx, name, sizeof(name)) == 1 &&
                  EVP_DigestFinal_ex(ctx, digest, &digestLength) == 1 &&
                  digestLength >= kGuidBytes;
  EVP_MD_CTX_free(ctx);
  if (!ok) {
    return std::string();
  }
  // Sets the high nibble of byte 6 to 5 (the version) and the top two bits of byte 8 to 10 (the
  // variant): 0xa3 becomes 0x53, and 0xff becomes 0xbf.
  digest[6] = static_cast<unsigned char>((digest[6] & kVersionMask) | kVersion5);
  digest[8] = static_cast<unsigned char>((digest[8] & kVariantMask) | kVariantRfc4122);
  char text[kGuidTextLength + 1];
  // Only the first 16 of SHA-1's 20 digest bytes are printed, in byte order, as lower-case hex.
  std::snprintf(text, sizeof(text),
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                digest[0], digest[1], digest[2], digest[3], digest[4], digest[5], digest[6],
                digest[7], digest[8], digest[9], digest[10], digest[11], digest[12], digest[13],
                digest[14], digest[15]);
  return kPrefix + std::string(text) + kSuffix;
}

// Names this thread made, kept: every volume lookup names every MBR partition of the machine,
// and a digest costs more than the rest of the lookup's work on a table.
constexpr size_t kKeptMbrNames = 64;

}  // namespace

std::string MbrVolumeName(uint32_t diskSignature, uint64_t startOffset) {
  struct Named {
    uint32_t signature;
    uint64_t offset;
    std::string name;
  };
  thread_local std::vector<Named> kept;
  // A linear scan of at most kKeptMbrNames entries, matched on both signature and offset.
  for (const Named& n : kept) {
    if (n.signature == diskSignature && n.offset == startOffset) {
      return n.name;
    }
  }
  std::string name = computeMbrVolumeName(diskSignature, startOffset);
  // Empty names are not kept, so a failed digest is tried again on the next call; when the list is
  // full the oldest entry is dropped first.
  if (!name.empty()) {
    if (kept.size() >= kKeptMbrNames) {
      kept.erase(kept.begin());
    }
    kept.push_back(Named{diskSignature, startOffset, name});
  }
  return name;
}

}  // namespace platform
