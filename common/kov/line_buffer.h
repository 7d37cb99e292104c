#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace kov {

// A fixed-size linear buffer whose elements always start at the beginning.
// Not thread-safe; not copyable.
template <typename T>
class LineBuffer {
 public:
  explicit LineBuffer(size_t capacity) : _data(new T[capacity]), _capacity(capacity) {}
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  const T* data() const { return _data.get(); }
  size_t size() const { return _size; }
  size_t capacity() const { return _capacity; }
  size_t space() const { return _capacity - _size; }
  bool empty() const { return _size == 0; }
  void clear() { _size = 0; }

  // Appends all n elements, or nothing when they do not fit.
  bool append(const T* in, size_t n) {
    if (n > space()) return false;
    std::copy(in, in + n, _data.get() + _size);
    _size += n;
    return true;
  }

  // Drops the first n elements and moves the rest to the start.
  void erase_front(size_t n) {
    n = std::min(n, _size);
    std::copy(_data.get() + n, _data.get() + _size, _data.get());
    _size -= n;
  }

 private:
  std::unique_ptr<T[]> _data;
  size_t _capacity;
  size_t _size = 0;
};

}  // namespace kov
