/*
 * Clears the two file-region payloads and manages the storage of the raw-bytes buffer. Copying,
 * assign and realloc_data all follow one resize rule (NeedsNewStorage) and one allocator
 * (ResizeStorage). assign zero-fills the whole capacity before copying, so the bytes past
 * data_length end up zero. When the source lies inside the buffer's own storage, assign first
 * copies it to a side allocation.
 */
#include "common/value/pobject_payloads.h"

#include <cstdlib>
#include <cstring>
#include <functional>

namespace pobject_payload {

void binary_type::clear() {
  offset = 0;
  length = 0;
  path.clear();
}

void binary_ex_type::clear() {
  offset = 0;
  length = 0;
  path.clear();
  hash_algorithm.clear();
  send_hash.clear();
  recv_hash.clear();
}

namespace {

// Example: with a capacity of 100, a wanted size of 120 or 40 reallocates (40 is under 50), while
// 60 keeps the 100 bytes. With a capacity of 0 or 1, a wanted size of 0 keeps the storage.
bool NeedsNewStorage(unsigned wanted, uint32_t cap) { return wanted > cap || wanted < (cap >> 1); }

// Resizes the storage to exactly wanted bytes, keeping what fits. Zero bytes frees it.
// On failure nothing changes.
int ResizeStorage(buffer_type* b, unsigned wanted) {
  if (wanted == 0) {
    std::free(b->data);
    b->data = nullptr;
    b->data_cap = 0;
    return 0;
  }
  // A failed realloc leaves the old block allocated and untouched, which is what lets callers
  // report -1 with the buffer unchanged.
  void* grown = std::realloc(b->data, wanted);
  if (grown == nullptr) {
    return -1;
  }
  b->data = static_cast<char*>(grown);
  b->data_cap = wanted;
  return 0;
}

}  // namespace

buffer_type::buffer_type(const buffer_type& other) { assign(other.data, other.data_length); }

buffer_type& buffer_type::operator=(const buffer_type& other) {
  if (this != &other) {
    assign(other.data, other.data_length);
  }
  return *this;
}

buffer_type::~buffer_type() { std::free(data); }

int buffer_type::assign(const char* bytes, unsigned length) {
  if (bytes == nullptr && length > 0) {
    return -1;
  }
  const std::less<const char*> before;
  // std::less gives a total order over pointers, so comparing an unrelated pointer with data is
  // defined. Only a non-empty source that starts inside [data, data + data_cap) counts as inside.
  const bool inside = data != nullptr && length > 0 && !before(bytes, data) &&
                      before(bytes, data + data_cap);
  if (inside) {
    // The zero fill and a reallocation would destroy the source: take it aside first.
    char* aside = static_cast<char*>(std::malloc(length));
    if (aside == nullptr) {
      return -1;
    }
    std::memcpy(aside, bytes, length);
    // The recursive call receives a fresh allocation, which cannot lie inside data, so the
    // recursion stops after one level.
    const int rc = assign(aside, length);
    std::free(aside);
    return rc;
  }
  if (NeedsNewStorage(length, data_cap) && ResizeStorage(this, length) != 0) {
    return -1;
  }
  if (data != nullptr) {
    std::memset(data, 0, data_cap);
  }
  if (length > 0) {
    std::memcpy(data, bytes, length);
  }
  data_length = length;
  return 0;
}

int buffer_type::realloc_data(unsigned length) {
  if (!NeedsNewStorage(length, data_cap)) {
    return 0;
  }
  const uint32_t old_cap = data_cap;
  if (ResizeStorage(this, length) != 0) {
    return -1;
  }
  // realloc leaves grown bytes indeterminate; zeroing from the old capacity makes every byte
  // beyond it read as zero.
  if (data_cap > old_cap) {
    std::memset(data + old_cap, 0, data_cap - old_cap);
  }
  if (data_length > data_cap) {
    data_length = data_cap;  // never claim bytes that are no longer there
  }
  return 0;
}

void buffer_type::clear() {
  if (data != nullptr) {
    std::memset(data, 0, data_cap);
  }
  data_length = 0;
}

}  // namespace pobject_payload
