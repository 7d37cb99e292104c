#pragma once

#include <cstdint>

#include "common/value/pobject.h"

// Undoes the LZ4 block of a piece in place: the "buffer" of `file` is decompressed into a
// new buffer of exactly `length` bytes, which then replaces it. The caller has checked
// `length` against the limits (it must fit an int, as LZ4 counts in ints).
// 0, or -1 when the block does not decompress to `length` bytes; *decoded is the size that
// LZ4 gave (negative for a malformed block) and the piece is left as it was.
int decompressPiece(PObject& file, uint64_t length, int* decoded);
