#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cbtlib/ntfs/mft_record.h"

namespace ntfsparsercore {

class MftReader;

// A $FILE_NAME value: the name in one namespace and the parent directory's record number.
struct FileName {
  std::u16string name16;
  std::string name;  // UTF-8
  uint64_t parent = 0;
  uint8_t nameSpace = 0;
};

// Parses a $FILE_NAME value of `length` bytes (an attribute value or an index key); nothing
// when the name does not fit in it.
std::optional<FileName> parseFileName(const unsigned char* value, size_t length);

// The name of a record: its first $FILE_NAME in the POSIX namespace, else Win32, else
// Win32-and-DOS, else DOS. Nothing when it has none.
std::optional<FileName> fileName(const MftReader& reader, const std::shared_ptr<const MftRecord>& record);

}  // namespace ntfsparsercore
