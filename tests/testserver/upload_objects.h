#pragma once

// Upload objects made by hand from their byte layout, for the image store and backup tests.

#include <lz4.h>

#include <cstdint>
#include <string>

#include "common/value/pobject.h"

namespace testserver_test {

constexpr uint64_t kMiB = 1u << 20;

// Bytes that differ from position to position and from seed to seed.
inline std::string pattern(size_t length, unsigned seed) {
  std::string bytes(length, '\0');
  uint32_t x = 2463534242u ^ (seed * 2654435761u);
  for (size_t i = 0; i < length; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    bytes[i] = static_cast<char>(x);
  }
  return bytes;
}

// Bytes LZ4 packs well.
inline std::string text(size_t length) {
  std::string bytes;
  while (bytes.size() < length) bytes += "the quick brown fox jumps over the lazy dog " + std::to_string(bytes.size() % 97);
  bytes.resize(length);
  return bytes;
}

inline std::string lz4(const std::string& bytes) {
  std::string out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(bytes.size()))), '\0');
  const int n = LZ4_compress_default(bytes.data(), out.data(), static_cast<int>(bytes.size()), static_cast<int>(out.size()));
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return out;
}

inline PObject skipRecord(const std::string& image, uint64_t offset, uint64_t length, bool unused, bool unchanged) {
  PObject object;
  object["image_name"] = image;
  object["offset"] = static_cast<unsigned long long>(offset);
  object["length"] = static_cast<unsigned long long>(length);
  object["unused"] = unused ? 1 : 0;
  object["unchanged"] = unchanged ? 1 : 0;
  return object;
}

// A data chunk holding `bytes`; packed with LZ4 and marked "compressed" when asked.
inline PObject dataChunk(const std::string& image, uint64_t offset, const std::string& bytes, bool compressed) {
  PObject object = skipRecord(image, offset, bytes.size(), false, false);
  const std::string payload = compressed ? lz4(bytes) : bytes;
  PObject::buffer_type buffer;
  buffer.assign(payload.data(), static_cast<unsigned>(payload.size()));
  object["buffer"] = buffer;
  if (compressed) object["compressed"] = 1;
  return object;
}

}  // namespace testserver_test
