/*
 * Implements how a PObject holds its payload. Each kind's payload lives on the heap behind one
 * untyped pointer, and the kind number picks the concrete type in clonePayload and destroyPayload.
 * Every assignment first builds a new payload, then hands it to install, which switches the value
 * over and only then frees the old one. The constructors start as null and reuse the matching
 * assignment. The shared empty values come from Immortal, one per type.
 */
#include "common/value/pobject.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace {

// A value that is built on first use and never destroyed, so that it stays readable from
// other static objects during start-up and exit alike.
template <typename T>
const T& Immortal() {
  // Raw static storage with placement new, so no destructor is ever registered and the object
  // outlives every other static.
  alignas(T) static unsigned char storage[sizeof(T)];
  // The static local is initialised once, on the first call for each T, and the language makes
  // that first initialisation thread-safe.
  static const T* const instance = new (storage) T();
  return *instance;
}

template <typename T>
void* CloneAs(const void* payload) {
  return new T(*static_cast<const T*>(payload));
}

template <typename T>
void DeleteAs(void* payload) {
  delete static_cast<T*>(payload);
}

const char* CheckedText(const char* s) {
  if (s == nullptr) {
    throw std::logic_error("PObject: construction from a null string");
  }
  return s;
}

}  // namespace

// Returns nullptr for TYPE_NULL and any unknown kind, so copying a null value yields a null value
// with no allocation.
void* PObject::clonePayload(int type, const void* payload) {
  switch (type) {
    case TYPE_ARRAY:
      return CloneAs<array_type>(payload);
    case TYPE_MAP:
      return CloneAs<map_type>(payload);
    case TYPE_INTEGER:
      return CloneAs<integer_type>(payload);
    case TYPE_STRING:
      return CloneAs<string_type>(payload);
    case TYPE_BINARY:
      return CloneAs<binary_type>(payload);
    case TYPE_BINARY_EX:
      return CloneAs<binary_ex_type>(payload);
    case TYPE_BUFFER:
      return CloneAs<buffer_type>(payload);
    default:
      return nullptr;
  }
}

// Does nothing for TYPE_NULL or an unknown kind, which is why the destructor and install may pass
// a null value's pointer unchecked.
void PObject::destroyPayload(int type, void* payload) noexcept {
  switch (type) {
    case TYPE_ARRAY:
      return DeleteAs<array_type>(payload);
    case TYPE_MAP:
      return DeleteAs<map_type>(payload);
    case TYPE_INTEGER:
      return DeleteAs<integer_type>(payload);
    case TYPE_STRING:
      return DeleteAs<string_type>(payload);
    case TYPE_BINARY:
      return DeleteAs<binary_type>(payload);
    case TYPE_BINARY_EX:
      return DeleteAs<binary_ex_type>(payload);
    case TYPE_BUFFER:
      return DeleteAs<buffer_type>(payload);
    default:
      return;
  }
}

void PObject::install(int type, void* payload) noexcept {
  // The old payload may hold the source of the new one, so it goes only after the new one
  // is complete.
  void* old = data_;
  const int old_type = type_;
  // A null payload forces TYPE_NULL, which keeps data_ null exactly when the kind is null; clear()
  // relies on this by passing nullptr.
  type_ = payload == nullptr ? TYPE_NULL : type;
  data_ = payload;
  destroyPayload(old_type, old);
}

PObject::PObject(const PObject& other)
    : type_(other.type_), data_(clonePayload(other.type_, other.data_)) {}

// Starts null and swaps, so other is left null and its old payload now belongs here.
PObject::PObject(PObject&& other) noexcept : PObject() { swap(other); }

PObject::PObject(const char* s) : PObject() { *this = s; }

PObject::PObject(const std::string& s) : PObject() { *this = s; }

PObject::PObject(unsigned long long v) : PObject() { *this = v; }

PObject::PObject(int v) : PObject() { *this = v; }

PObject::PObject(unsigned int v) : PObject() { *this = v; }

PObject::PObject(unsigned long v) : PObject() { *this = v; }

PObject::PObject(const buffer_type& b) : PObject() { *this = b; }

PObject::~PObject() { destroyPayload(type_, data_); }

PObject& PObject::operator=(const PObject& other) {
  // The clone is built before install runs; if it throws, this value is unchanged.
  install(other.type_, clonePayload(other.type_, other.data_));
  return *this;
}

PObject& PObject::operator=(PObject&& other) noexcept {
  // Through a temporary, so that moving a member into its own parent is safe: the member
  // is emptied before the parent's old payload (which holds it) is released.
  PObject taken(std::move(other));
  // After the swap, taken holds this value's old payload and frees it when it goes out of scope.
  swap(taken);
  return *this;
}

PObject& PObject::operator=(const char* s) {
  // CheckedText throws before anything is allocated or installed, so a null pointer leaves the old
  // value in place.
  install(TYPE_STRING, new string_type(CheckedText(s)));
  return *this;
}

PObject& PObject::operator=(const std::string& s) {
  install(TYPE_STRING, new string_type(s));
  return *this;
}

PObject& PObject::operator=(unsigned long long v) {
  install(TYPE_INTEGER, new integer_type(v));
  return *this;
}

PObject& PObject::operator=(unsigned long v) { return *this = static_cast<integer_type>(v); }

PObject& PObject::operator=(int v) {
  // Conversion of a negative int to an unsigned 64-bit type is modulo 2^64: sign extension.
  return *this = static_cast<integer_type>(static_cast<long long>(v));
}

PObject& PObject::operator=(unsigned int v) { return *this = static_cast<integer_type>(v); }

PObject& PObject::operator=(bool v) { return *this = static_cast<integer_type>(v ? 1 : 0); }

PObject& PObject::operator=(const buffer_type& b) {
  install(TYPE_BUFFER, new buffer_type(b));
  return *this;
}

PObject& PObject::operator=(const binary_type& b) {
  install(TYPE_BINARY, new binary_type(b));
  return *this;
}

PObject& PObject::operator=(const binary_ex_type& b) {
  install(TYPE_BINARY_EX, new binary_ex_type(b));
  return *this;
}

PObject& PObject::operator=(const array_type& a) {
  install(TYPE_ARRAY, new array_type(a));
  return *this;
}

PObject& PObject::operator=(const map_type& m) {
  install(TYPE_MAP, new map_type(m));
  return *this;
}

void PObject::clear() noexcept { install(TYPE_NULL, nullptr); }

// Swaps only the kind and the pointer; nothing is allocated or freed.
void PObject::swap(PObject& other) noexcept {
  std::swap(type_, other.type_);
  std::swap(data_, other.data_);
}

// Each accessor returns its own instance, because Immortal keeps one static per type.
const PObject& PObject::empty_object() { return Immortal<PObject>(); }
const PObject::array_type& PObject::empty_array() { return Immortal<array_type>(); }
const PObject::map_type& PObject::empty_map() { return Immortal<map_type>(); }
const PObject::string_type& PObject::empty_string() { return Immortal<string_type>(); }
const PObject::binary_type& PObject::empty_binary() { return Immortal<binary_type>(); }
const PObject::binary_ex_type& PObject::empty_binary_ex() { return Immortal<binary_ex_type>(); }
const PObject::buffer_type& PObject::empty_buffer() { return Immortal<buffer_type>(); }
