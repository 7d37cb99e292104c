#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Volume names in the system's form "\\?\Volume{guid}\", with the GUID in lower case.
// They must not change between runs, so they derive from what the partition table records.

// A GPT partition: its unique partition GUID (any case) is the volume GUID; empty when the text
// is not a GUID.
std::string GptVolumeName(const std::string& uniqueGuid);

// An MBR partition: a name-based (SHA-1, version 5) GUID of the disk signature and the
// partition's start offset in bytes.
std::string MbrVolumeName(uint32_t diskSignature, uint64_t startOffset);

// True for 36-character GUID text (8-4-4-4-12 hexadecimal digits, any case).
bool IsGuidText(const std::string& text);

}  // namespace platform
