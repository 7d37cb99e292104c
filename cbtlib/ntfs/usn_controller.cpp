/*
 * Reads one multi-sector structure into memory and applies its update sequence, after which read()
 * serves bytes from the fixed-up copy. The constructor checks the size, then the magic, then the
 * array bounds, and on any failure leaves bytes_ empty so that valid() is false.
 */
#include "cbtlib/ntfs/usn_controller.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/multi_sector.h"

namespace ntfsparsercore {

namespace ms = layout::multisector;

UsnController::UsnController(io::ISource& source, uint64_t offset, uint32_t size,
                             uint32_t expectedMagic) {
  // The size must cover the prologue and consist of whole strides.
  if (size < ms::kPrologueSize || size % ms::kStride != 0) {
    return;
  }
  std::vector<unsigned char> bytes(size);
  const uint64_t got = source.read(bytes.data(), size, offset);
  // The magic is kept even from a short read, so a caller can tell a wrong structure from an
  // unreadable one.
  if (got >= sizeof(uint32_t)) {
    magic_ = loadLe32(bytes.data() + ms::kMagicOffset);
  }
  if (got < size || magic_ != expectedMagic) {
    return;
  }
  const uint32_t usaOffset = loadLe16(bytes.data() + ms::kUsaOffsetOffset);
  const uint32_t usaCount = loadLe16(bytes.data() + ms::kUsaCountOffset);
  // The array (sequence number plus one entry per stride) must lie inside the first stride's
  // data, after the prologue, and must not claim more strides than the structure has.
  const uint32_t strides = size / ms::kStride;
  // For example, with size 1024 there are two strides: usaCount 3 (the sequence number plus two
  // entries) passes, while usaCount 4 claims three strides and fails. usaCount 0 is rejected
  // first, which keeps the unsigned usaCount - 1 from wrapping.
  if (usaCount == 0 || usaOffset < ms::kPrologueSize ||
      usaOffset + ms::kFixupWidth * usaCount > ms::kStride - ms::kFixupWidth ||
      usaCount - 1 > strides) {
    return;
  }
  // Entry 0 is the sequence number, so entry i+1 restores the last kFixupWidth bytes of stride i.
  for (uint32_t i = 0; i + 1 < usaCount; ++i) {
    const unsigned char* saved = bytes.data() + usaOffset + ms::kFixupWidth * (i + 1);
    unsigned char* tail = bytes.data() + (i + 1) * ms::kStride - ms::kFixupWidth;
    std::memcpy(tail, saved, ms::kFixupWidth);
  }
  // The bytes are stored only after every fixup, so valid() is true only for a fully fixed-up
  // structure.
  bytes_ = std::move(bytes);
}

uint64_t UsnController::read(void* buffer, uint64_t length, uint64_t position) const {
  if (buffer == nullptr || position >= bytes_.size()) {
    return 0;
  }
  // For example, position 1000 of a 1024-byte structure with length 100 delivers 24 bytes.
  const uint64_t n = std::min<uint64_t>(length, bytes_.size() - position);
  std::memcpy(buffer, bytes_.data() + position, n);
  return n;
}

}  // namespace ntfsparsercore
