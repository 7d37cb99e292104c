#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace trevincore {
namespace vss {

// A GUID in its on-disk byte order.
using Guid = std::array<unsigned char, 16>;

bool IsZero(const Guid& guid);
// The lower-case identifier text without braces ("%02x%02x%02x%02x-...", Data1..Data3 read
// little-endian), as snapshot identifiers are compared.
std::string IdentifierText(const Guid& guid);
// The reverse of IdentifierText for 36-character GUID text (any case); false otherwise.
bool ParseIdentifierText(const std::string& text, Guid* out);

// Little-endian integers out of a byte buffer; inline, as block lists are read eight bytes at a
// time.
inline uint32_t LoadLe32(const unsigned char* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}
inline uint64_t LoadLe64(const unsigned char* at) {
  return static_cast<uint64_t>(LoadLe32(at)) | static_cast<uint64_t>(LoadLe32(at + 4)) << 32;
}
Guid LoadGuid(const unsigned char* at);

}  // namespace vss
}  // namespace trevincore
