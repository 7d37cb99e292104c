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

// Little-endian integers out of a byte buffer.
uint32_t LoadLe32(const unsigned char* at);
uint64_t LoadLe64(const unsigned char* at);
Guid LoadGuid(const unsigned char* at);

}  // namespace vss
}  // namespace trevincore
