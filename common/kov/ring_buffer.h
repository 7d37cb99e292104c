#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace kov {

// A fixed-size circular buffer (capacity above 0). Not thread-safe; not copyable.
template <typename T>
class RingBuffer {
 public:
  explicit RingBuffer(size_t capacity) : _data(new T[capacity]), _capacity(capacity) {}
  RingBuffer(const RingBuffer&) = delete;
  RingBuffer& operator=(const RingBuffer&) = delete;

  size_t size() const { return _size; }
  size_t capacity() const { return _capacity; }
  size_t space() const { return _capacity - _size; }
  bool empty() const { return _size == 0; }
  void clear() {
    _head = 0;
    _size = 0;
  }

  // Copies up to n held elements out, oldest first, and drops them. When the buffer
  // becomes empty its head goes back to the start, so the next fill is one contiguous run.
  size_t read(T* out, size_t n) {
    const size_t count = std::min(n, _size);
    const size_t first = std::min(count, _capacity - _head);
    std::copy(_data.get() + _head, _data.get() + _head + first, out);
    std::copy(_data.get(), _data.get() + (count - first), out + first);
    consume(count);
    return count;
  }

  // The oldest held elements that lie in one run, and how many they are.
  const T* front(size_t* contiguous) const {
    *contiguous = std::min(_size, _capacity - _head);
    return _data.get() + _head;
  }

  // Drops the n oldest elements (at most what is held).
  void consume(size_t n) {
    n = std::min(n, _size);
    _head = (_head + n) % _capacity;
    _size -= n;
    if (_size == 0) _head = 0;
  }

  // The free room that follows the newest element in one run, for filling in place;
  // commit() then adds what was written there.
  T* back(size_t* contiguous) {
    const size_t tail = (_head + _size) % _capacity;
    *contiguous = _size == _capacity ? 0 : (tail >= _head ? _capacity - tail : _head - tail);
    return _data.get() + tail;
  }
  void commit(size_t n) { _size += std::min(n, space()); }

 private:
  std::unique_ptr<T[]> _data;
  size_t _head = 0;  // first unread element
  size_t _size = 0;  // elements held
  size_t _capacity;
};

}  // namespace kov
