#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/value/pobject_payloads.h"

// The dynamic value that every message is made of: null, array, map, integer, string,
// file region (binary), file region with digests (binary_ex) or raw bytes (buffer).
//
// Ownership: a value exclusively owns its payload and every nested value; copies are deep and
// never share anything. A value is two words (kind and payload pointer), so moves and swaps
// are cheap. Every assignment builds the new payload before it releases the old one, so a
// value may be assigned itself or one of its own members.
//
// Reads are lenient: the read-only accessors never fail, a value of another kind reads as
// null, 0, false, the empty string or an empty container. No accessor parses text.
// Beware that on a non-const value the accessors and operator[] pick the writable forms,
// which convert the value in place; read through a const reference to leave it alone.
//
// Thread rules: no lock; readers must not overlap a writer. The shared empty values are
// never written, so any number of threads may read them.
class PObject {
 public:
  enum {
    TYPE_NULL = 0,
    TYPE_ARRAY = 1,
    TYPE_MAP = 2,
    TYPE_INTEGER = 3,
    TYPE_STRING = 4,
    TYPE_BINARY = 5,
    TYPE_BINARY_EX = 6,
    TYPE_BUFFER = 7,
  };

  using integer_type = unsigned long long;
  using string_type = std::string;
  using path_type = pobject_payload::path_type;
  using binary_type = pobject_payload::binary_type;
  using binary_ex_type = pobject_payload::binary_ex_type;
  using buffer_type = pobject_payload::buffer_type;
  using array_type = std::vector<PObject>;
  // std::string orders keys byte-wise as unsigned bytes; a prefix sorts first.
  using map_type = std::map<string_type, PObject>;

  // The kind constant of each payload type: type_trait<map_type>::value == TYPE_MAP.
  template <typename T>
  struct type_trait;

  PObject() noexcept : type_(TYPE_NULL), data_(nullptr) {}
  PObject(const PObject& other);
  PObject(PObject&& other) noexcept;
  // Throws std::logic_error for a null pointer.
  PObject(const char* s);
  PObject(const std::string& s);
  PObject(unsigned long long v);
  // The integer forms below match the assignments, so PObject(0) or PObject(size) is not
  // ambiguous; int is sign-extended to 64 bits.
  PObject(int v);
  PObject(unsigned int v);
  PObject(unsigned long v);
  PObject(const buffer_type& b);
  ~PObject();

  PObject& operator=(const PObject& other);
  PObject& operator=(PObject&& other) noexcept;
  PObject& copy(const PObject& other) { return *this = other; }
  // Throws std::logic_error for a null pointer and keeps the old value.
  PObject& operator=(const char* s);
  PObject& operator=(const std::string& s);
  PObject& operator=(unsigned long long v);
  PObject& operator=(unsigned long v);
  PObject& operator=(int v);  // sign-extended: -1 is 0xFFFFFFFFFFFFFFFF
  PObject& operator=(unsigned int v);
  PObject& operator=(bool v);  // the integer 1 or 0; there is no boolean kind
  PObject& operator=(const buffer_type& b);  // copies data_length bytes
  PObject& operator=(const binary_type& b);
  PObject& operator=(const binary_ex_type& b);
  PObject& operator=(const array_type& a);
  PObject& operator=(const map_type& m);

  // Releases the payload and becomes null.
  void clear() noexcept;
  void swap(PObject& other) noexcept;

  int type() const { return type_; }
  bool isNull() const { return type_ == TYPE_NULL; }
  bool isArray() const { return type_ == TYPE_ARRAY; }
  bool isMap() const { return type_ == TYPE_MAP; }
  bool isInteger() const { return type_ == TYPE_INTEGER; }
  bool isString() const { return type_ == TYPE_STRING; }
  bool isBinary() const { return type_ == TYPE_BINARY; }
  bool isBinaryEx() const { return type_ == TYPE_BINARY_EX; }
  bool isBuffer() const { return type_ == TYPE_BUFFER; }
  // The kinds that the stream encoding writes as a bracketed group.
  bool isContainer() const {
    return type_ == TYPE_ARRAY || type_ == TYPE_MAP || type_ == TYPE_BINARY_EX;
  }
  bool isPrimitive() const {
    return type_ == TYPE_INTEGER || type_ == TYPE_STRING || type_ == TYPE_BINARY ||
           type_ == TYPE_BUFFER;
  }
  // Null, no elements, empty string, empty path or no bytes; never an integer, 0 included.
  bool isEmpty() const;

  // Read-only accessors: the payload, or a shared empty value for another kind.
  const map_type& asMap() const;
  const array_type& asArray() const;
  const binary_type& asBinary() const;
  const binary_ex_type& asBinaryEx() const;
  const buffer_type& asBuffer() const;
  // A copy of the string; for an integer the decimal text of its LOW 32 bits; else "".
  string_type asString() const;
  integer_type asInteger() const;
  integer_type asUInt64() const { return asInteger(); }
  int64_t asInt64() const;
  uint32_t asUInt32() const;
  int32_t asInt32() const;
  uint16_t asUInt16() const;
  int16_t asInt16() const;
  uint8_t asUInt8() const;
  int8_t asInt8() const;
  // An integer is true when not 0; anything else when not empty (the string "0" is true).
  bool asBool() const;

  // Writable accessors: a value of another kind first becomes an empty value of this kind.
  map_type& asMap();
  array_type& asArray();
  binary_type& asBinary();
  binary_ex_type& asBinaryEx();
  buffer_type& asBuffer();

  // Read-only member lookup: the member, or a null value when this is not a map holding key.
  const PObject& operator[](const std::string& key) const;
  // Writable member lookup: a non-map becomes an empty map; a missing key becomes a null
  // member. Assigning through nested keys builds nested maps.
  PObject& operator[](const std::string& key);
  // Read-only position lookup: an array's element, or a map's index-th member in key order;
  // a null value when out of range or not a container.
  const PObject& operator[](size_t index) const;
  // Writable position lookup; never appends. Throws std::out_of_range
  // ("out_of_range: PObject::operator[]") when out of range or not an array or map.
  PObject& operator[](size_t index);
  bool hasMember(const std::string& key) const;
  // The keys of a map in key order; empty for any other kind.
  std::vector<std::string> getMembers() const;

  // One-line JSON-like text for logs. toString() writes strings raw, toJsonString() escapes
  // them; map keys are never escaped; buffer bytes are never printed. Meant for reading,
  // not for parsing.
  std::string toString() const { return _toString(false); }
  std::string toJsonString() const { return _toString(true); }
  // toString() spread over indented lines; starts with a line feed.
  std::string toPrettyString() const;
  std::string EscapeJsonString(const std::string& s) const;

  // Shared empty values handed out by the read-only accessors; never modified, never freed.
  static const PObject& empty_object();
  static const array_type& empty_array();
  static const map_type& empty_map();
  static const string_type& empty_string();
  static const binary_type& empty_binary();
  static const binary_ex_type& empty_binary_ex();
  static const buffer_type& empty_buffer();

 private:
  // The payload when the value holds kind T, else null.
  template <typename T>
  const T* payloadIf() const noexcept;
  template <typename T>
  T* payloadIf() noexcept;
  // The payload of kind T, after turning a value of another kind into an empty T.
  template <typename T>
  T& writable();
  // Takes a freshly built payload of the given kind and releases the old one.
  void install(int type, void* payload) noexcept;
  static void* clonePayload(int type, const void* payload);
  static void destroyPayload(int type, void* payload) noexcept;

  std::string _toString(bool json) const;
  void appendText(std::string* out, bool json) const;

  int32_t type_;
  void* data_;  // owned; null exactly when type_ is TYPE_NULL
};

template <>
struct PObject::type_trait<PObject::array_type> {
  static constexpr int value = PObject::TYPE_ARRAY;
};
template <>
struct PObject::type_trait<PObject::map_type> {
  static constexpr int value = PObject::TYPE_MAP;
};
template <>
struct PObject::type_trait<PObject::integer_type> {
  static constexpr int value = PObject::TYPE_INTEGER;
};
template <>
struct PObject::type_trait<PObject::string_type> {
  static constexpr int value = PObject::TYPE_STRING;
};
template <>
struct PObject::type_trait<PObject::binary_type> {
  static constexpr int value = PObject::TYPE_BINARY;
};
template <>
struct PObject::type_trait<PObject::binary_ex_type> {
  static constexpr int value = PObject::TYPE_BINARY_EX;
};
template <>
struct PObject::type_trait<PObject::buffer_type> {
  static constexpr int value = PObject::TYPE_BUFFER;
};

template <typename T>
const T* PObject::payloadIf() const noexcept {
  return type_ == type_trait<T>::value ? static_cast<const T*>(data_) : nullptr;
}

template <typename T>
T* PObject::payloadIf() noexcept {
  return type_ == type_trait<T>::value ? static_cast<T*>(data_) : nullptr;
}

template <typename T>
T& PObject::writable() {
  if (type_ != type_trait<T>::value) {
    install(type_trait<T>::value, new T());
  }
  return *static_cast<T*>(data_);
}

inline void swap(PObject& a, PObject& b) noexcept { a.swap(b); }
