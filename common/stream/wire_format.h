#pragma once

#include <cstdint>

// The byte layout of an encoded PObject. One value is one tag byte and its body; all
// multi-byte numbers are big-endian; nothing frames a message, the encoding delimits itself.
//
//   null       00 00
//   integer    01 W v[W]          W = 1, 2, 4 or 8 on sending (the smallest that holds v);
//                                 any W up to 8 is read
//   string     10 len16 bytes     no terminator; a zero byte ends the text on receipt
//   buffer     20 len32 bytes
//   binary     30 len64 bytes     file content; the file offset is not sent
//   array      41 value... 40
//   map        42 (key value)... 40    each key a complete string value
//   binary_ex  43 "binary" binary "send_hash" string 40
namespace wire {

constexpr uint8_t kTagNull = 0x00;
constexpr uint8_t kTagInteger = 0x01;
constexpr uint8_t kTagString = 0x10;
constexpr uint8_t kTagBuffer = 0x20;
constexpr uint8_t kTagBinary = 0x30;
constexpr uint8_t kTagEnd = 0x40;  // closes an array, map or binary_ex; not a value
constexpr uint8_t kTagArray = 0x41;
constexpr uint8_t kTagMap = 0x42;
constexpr uint8_t kTagBinaryEx = 0x43;

// The one body byte of a null.
constexpr uint8_t kNullBody = 0x00;

// Widths of the length fields.
constexpr unsigned kStringLengthBytes = 2;
constexpr unsigned kBufferLengthBytes = 4;
constexpr unsigned kBinaryLengthBytes = 8;
constexpr uint64_t kMaxStringBytes = 0xFFFF;

// Integer widths: the sender picks the first width whose limit is above the value.
constexpr unsigned kMaxIntegerWidth = 8;
constexpr uint64_t kWidth1Limit = 0x100;
constexpr uint64_t kWidth2Limit = 0x10000;
constexpr uint64_t kWidth4Limit = 0x100000000ull;

// A map key that starts with this byte is sent without it.
constexpr char kHiddenKeyMark = '_';

// Member names of a binary_ex group.
constexpr const char kBinaryExBinaryKey[] = "binary";
constexpr const char kBinaryExHashKey[] = "send_hash";

// Longest header: tag, width byte and an 8-byte integer.
constexpr unsigned kMaxHeaderBytes = 1 + 1 + kMaxIntegerWidth;

}  // namespace wire
