#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a framed log: records one after the other, each
//   length   (4 bytes, little endian): the payload's byte count, at most kMaxRecordBytes
//   checksum (4 bytes, little endian): CRC-32C of the length's 4 bytes and the payload
//   payload  (length bytes)
// Only a last header cut short (a torn write) ends the log, and is cut off. A record whose
// checksum does not match, whose length is past the bound, or whose length runs past the end (a
// write cut short and a damaged length look alike there) is damage: it is skipped up to the next
// record that is well framed and whose checksum matches, so no record is ever read shifted.
namespace platform {
namespace framed_log {

constexpr size_t kLengthOffset = 0;
constexpr size_t kChecksumOffset = 4;
constexpr size_t kHeaderBytes = 8;
constexpr uint32_t kMaxRecordBytes = 64 * 1024;

}  // namespace framed_log
}  // namespace platform
