#pragma once

#include <cstdint>
#include <string>

// The payload records of the file-region and raw-bytes kinds of PObject. Reach them as
// PObject::binary_type, PObject::binary_ex_type and PObject::buffer_type.
namespace pobject_payload {

// File paths are UTF-8 text in every build, so the service never needs a Unicode library.
using path_type = std::string;

// A region of a file. Empty when the path is empty.
struct binary_type {
  uint64_t offset = 0;  // first byte of the region in the file
  uint64_t length = 0;  // bytes in the region
  path_type path;

  bool empty() const { return path.empty(); }
  void clear();
};

// A region of a file with the digests that sender and receiver computed over its bytes.
// Empty when the path is empty.
struct binary_ex_type {
  path_type path;
  uint64_t offset = 0;
  uint64_t length = 0;
  std::string hash_algorithm;  // a message digest name as the digest library knows it
  std::string send_hash;       // lower-case hex digest over the bytes the sender sent
  std::string recv_hash;       // digest over the bytes the receiver got

  bool empty() const { return path.empty(); }
  void clear();
};

// Raw bytes held in memory. Owns its storage; copies are deep.
//
// Storage policy: the storage is reallocated to exactly the wanted length when that is more
// than the capacity or less than half of it; otherwise it is kept, so chunks of similar size
// reuse one allocation. After assign() the bytes past data_length are zero.
struct buffer_type {
  uint32_t data_length = 0;  // bytes in use
  uint32_t data_cap = 0;     // bytes allocated
  char* data = nullptr;      // owned; null while nothing was ever stored

  buffer_type() = default;
  // A copy whose storage cannot be obtained is an empty buffer.
  buffer_type(const buffer_type& other);
  buffer_type& operator=(const buffer_type& other);
  ~buffer_type();

  // Stores a copy of length bytes. 0, or -1 when storage cannot be obtained (or bytes is
  // null with a non-zero length); the buffer is then unchanged. bytes may point into data.
  int assign(const char* bytes, unsigned length);
  // Changes storage and capacity only: the content that fits is kept, new bytes are zero.
  // data_length is cut to the capacity when the storage shrinks below it. 0 or -1.
  int realloc_data(unsigned length);
  // Zero-fills the storage and sets data_length to 0; keeps the storage.
  void clear();
  bool empty() const { return data_length == 0; }
};

}  // namespace pobject_payload
