#pragma once

#include <cstdint>

// The block digest file that the Linux snapshot provider writes beside each snapshot copy.
// All integers little-endian:
//   magic "HXBLKDG1" (8) | block size u32 | digest size u32 | volume size u64 |
//   block count u64 | block count digests of digest size bytes each
// Digest i is the SHA-256 of volume bytes [i * block size, min((i + 1) * block size, volume
// size)); block count is ceil(volume size / block size).
namespace platform {
namespace digest_format {

constexpr char kMagic[8] = {'H', 'X', 'B', 'L', 'K', 'D', 'G', '1'};
constexpr uint32_t kBlockSize = 16384;
constexpr uint32_t kDigestSize = 32;
constexpr uint64_t kHeaderSize = 32;

constexpr uint64_t kMagicOffset = 0;
constexpr uint64_t kBlockSizeOffset = 8;
constexpr uint64_t kDigestSizeOffset = 12;
constexpr uint64_t kVolumeSizeOffset = 16;
constexpr uint64_t kBlockCountOffset = 24;

}  // namespace digest_format
}  // namespace platform
