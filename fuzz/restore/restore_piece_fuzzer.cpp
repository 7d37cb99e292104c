// The first 16 bytes give a piece's "length" and "size" (little-endian); the rest is its
// buffer, taken as an LZ4 block. Whatever the bytes, the piece is checked against the limits
// and, when usable, decompressed without reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/value/pobject.h"
#include "warden/engine/restore/piece_decompress.h"
#include "warden/engine/restore/restore_piece.h"
#include "warden/engine/restore/restore_settings.h"

namespace {

constexpr size_t kHeaderBytes = 16;
constexpr uint64_t kFuzzMaxPiece = 1u << 20;

uint64_t readLittleEndian(const uint8_t* bytes) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderBytes) return 0;
  PObject file;
  file["compression"] = 1;
  file["length"] = static_cast<unsigned long long>(readLittleEndian(data));
  file["size"] = static_cast<unsigned long long>(readLittleEndian(data + 8));
  PObject::buffer_type buffer;
  buffer.assign(reinterpret_cast<const char*>(data + kHeaderBytes), static_cast<unsigned>(size - kHeaderBytes));
  file["buffer"] = buffer;
  RestoreSettings settings;
  settings.max_piece_bytes = kFuzzMaxPiece;
  const RestorePiece piece = RestorePiece::fromFile(file);
  if (checkPiece(piece, file, settings, false) != PIECE_USABLE) return 0;
  int decoded = 0;
  if (decompressPiece(file, piece.length, &decoded) == 0) {
    const PObject::buffer_type& out = static_cast<const PObject&>(file)["buffer"].asBuffer();
    if (out.data_length != piece.length) __builtin_trap();
    if (checkPiece(piece, file, settings, true) != PIECE_USABLE) __builtin_trap();
  }
  return 0;
}
