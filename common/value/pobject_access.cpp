// Reading and writing the content of a PObject: kind-lenient accessors, members, elements.
#include "common/value/pobject.h"

#include <iterator>
#include <stdexcept>

namespace {

constexpr const char* kOutOfRangeMessage = "out_of_range: PObject::operator[]";

}  // namespace

// Null counts as empty, and each container, string, file-region or buffer kind asks its payload's
// empty(). For the file-region kinds that means an empty path; for a buffer it means a data_length
// of 0.
bool PObject::isEmpty() const {
  switch (type_) {
    case TYPE_NULL:
      return true;
    case TYPE_ARRAY:
      return payloadIf<array_type>()->empty();
    case TYPE_MAP:
      return payloadIf<map_type>()->empty();
    case TYPE_STRING:
      return payloadIf<string_type>()->empty();
    case TYPE_BINARY:
      return payloadIf<binary_type>()->empty();
    case TYPE_BINARY_EX:
      return payloadIf<binary_ex_type>()->empty();
    case TYPE_BUFFER:
      return payloadIf<buffer_type>()->empty();
    default:  // integers are never empty, 0 included
      return false;
  }
}

// The const accessors below never fail. A value of another kind yields a reference to a shared
// empty payload of the asked kind, so callers can read without checking the kind first.
const PObject::map_type& PObject::asMap() const {
  const map_type* m = payloadIf<map_type>();
  return m != nullptr ? *m : empty_map();
}

const PObject::array_type& PObject::asArray() const {
  const array_type* a = payloadIf<array_type>();
  return a != nullptr ? *a : empty_array();
}

const PObject::binary_type& PObject::asBinary() const {
  const binary_type* b = payloadIf<binary_type>();
  return b != nullptr ? *b : empty_binary();
}

const PObject::binary_ex_type& PObject::asBinaryEx() const {
  const binary_ex_type* b = payloadIf<binary_ex_type>();
  return b != nullptr ? *b : empty_binary_ex();
}

const PObject::buffer_type& PObject::asBuffer() const {
  const buffer_type* b = payloadIf<buffer_type>();
  return b != nullptr ? *b : empty_buffer();
}

// Strings come back as they are, integers as decimal text, and every other kind as an empty
// string; the result is returned by value.
PObject::string_type PObject::asString() const {
  if (const string_type* s = payloadIf<string_type>()) {
    return *s;
  }
  if (const integer_type* v = payloadIf<integer_type>()) {
    // Only the low 32 bits: the text form that peers have always received for integers.
    return std::to_string(static_cast<uint32_t>(*v));
  }
  return string_type();
}

// Any non-integer kind reads as 0, so the result cannot tell a stored zero from a value that holds
// no number.
PObject::integer_type PObject::asInteger() const {
  const integer_type* v = payloadIf<integer_type>();
  return v != nullptr ? *v : 0;
}

// The narrow forms keep the low bits; the signed ones read them in two's complement.
int64_t PObject::asInt64() const { return static_cast<int64_t>(asInteger()); }
uint32_t PObject::asUInt32() const { return static_cast<uint32_t>(asInteger()); }
// Signed narrow forms go through the unsigned form of the same width. An integer of 0x180000000
// gives asUInt32 0x80000000 and asInt32 -2147483648.
int32_t PObject::asInt32() const { return static_cast<int32_t>(asUInt32()); }
uint16_t PObject::asUInt16() const { return static_cast<uint16_t>(asInteger()); }
int16_t PObject::asInt16() const { return static_cast<int16_t>(asUInt16()); }
uint8_t PObject::asUInt8() const { return static_cast<uint8_t>(asInteger()); }
int8_t PObject::asInt8() const { return static_cast<int8_t>(asUInt8()); }

// Integers are true when non-zero; every other kind is true when not empty. So the string "0" is
// true and null is false.
bool PObject::asBool() const {
  if (const integer_type* v = payloadIf<integer_type>()) {
    return *v != 0;
  }
  return !isEmpty();
}

PObject::map_type& PObject::asMap() { return writable<map_type>(); }
PObject::array_type& PObject::asArray() { return writable<array_type>(); }
PObject::binary_type& PObject::asBinary() { return writable<binary_type>(); }
PObject::binary_ex_type& PObject::asBinaryEx() { return writable<binary_ex_type>(); }
PObject::buffer_type& PObject::asBuffer() { return writable<buffer_type>(); }

// A missing key, or a value that is not a map, gives the shared empty object; this form never adds
// a member.
const PObject& PObject::operator[](const std::string& key) const {
  if (const map_type* m = payloadIf<map_type>()) {
    const auto it = m->find(key);
    if (it != m->end()) {
      return it->second;
    }
  }
  return empty_object();
}

PObject& PObject::operator[](const std::string& key) { return writable<map_type>()[key]; }

// Arrays index directly. On a map the index picks the member at that position in iteration order,
// reached by stepping from begin(), so the cost grows with the index. An index out of range gives
// the shared empty object.
const PObject& PObject::operator[](size_t index) const {
  if (const array_type* a = payloadIf<array_type>()) {
    return index < a->size() ? (*a)[index] : empty_object();
  }
  if (const map_type* m = payloadIf<map_type>()) {
    if (index < m->size()) {
      return std::next(m->begin(), static_cast<std::ptrdiff_t>(index))->second;
    }
  }
  return empty_object();
}

// Unlike the const form, any kind other than array or map, or an index past the end, throws
// std::out_of_range instead of returning a reference.
PObject& PObject::operator[](size_t index) {
  if (array_type* a = payloadIf<array_type>()) {
    if (index < a->size()) {
      return (*a)[index];
    }
  } else if (map_type* m = payloadIf<map_type>()) {
    if (index < m->size()) {
      return std::next(m->begin(), static_cast<std::ptrdiff_t>(index))->second;
    }
  }
  throw std::out_of_range(kOutOfRangeMessage);
}

bool PObject::hasMember(const std::string& key) const {
  const map_type* m = payloadIf<map_type>();
  return m != nullptr && m->count(key) != 0;
}

// Keys come in the map's iteration order; a value that is not a map gives an empty list.
std::vector<std::string> PObject::getMembers() const {
  std::vector<std::string> keys;
  if (const map_type* m = payloadIf<map_type>()) {
    keys.reserve(m->size());
    for (const auto& member : *m) {
      keys.push_back(member.first);
    }
  }
  return keys;
}
