#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"

namespace testserver {

// One object of a backup upload stream, as the agent's read stage makes it:
//
//   skip record  {"image_name", "offset", "length", "unused": 0|1, "unchanged": 0|1}
//   data chunk   {"image_name", "offset", "length", "unused": 0, "unchanged": 0,
//                 "buffer": bytes, "compressed": 1 when "buffer" is an LZ4 block}
//
// "offset" is a position in the disk image; "length" the image bytes the object stands for
// (for a compressed chunk the bytes before compression).
struct UploadObject {
  // The largest chunk accepted: the agent sends at most 1 MiB; more room costs nothing here.
  static constexpr uint64_t kMaxChunkBytes = 16u << 20;

  enum class Kind { kData, kUnused, kUnchanged };

  std::string image_name;
  uint64_t offset = 0;
  uint64_t length = 0;
  Kind kind = Kind::kData;
  bool compressed = false;
  const PObject::buffer_type* buffer = nullptr;  // points into the parsed value (data only)

  // Reads `value`; an unused-and-unchanged run counts as unused (its bytes do not matter).
  // False with `error` set for a value that is none of the above: keys missing or of the
  // wrong kind, a chunk over kMaxChunkBytes, a raw buffer whose size is not "length".
  static bool parse(const PObject& value, UploadObject& out, std::string& error);

  // The chunk's image bytes: the buffer itself, or the LZ4 block undone, which must give
  // exactly "length" bytes. False with `error` set.
  bool imageBytes(std::string& scratch, const char*& data, std::string& error) const;
};

}  // namespace testserver
