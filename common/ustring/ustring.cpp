/*
 * Keeps text as bytes in data_ and calls text_changed() after each change to them; clear and swap
 * handle wdata_ together with data_. Every input taken from a char pointer or a std::string is cut
 * at its first NUL, and a NUL char is never appended. Forward searches return npos when pos is at
 * or past the end, and compare() gives only -1, 0 or 1. A position past the end throws
 * std::out_of_range, as std::string does.
 */
#include "common/ustring/ustring.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace {

using size_type = ustring::size_type;

// The bytes of a C string up to its NUL, at most n of them; a null pointer is empty.
std::string_view Bytes(const char* s, size_type n = ustring::npos) {
  if (s == nullptr) {
    return {};
  }
  // strnlen stops at the NUL or after n bytes, so "ab\0cd" gives "ab".
  return {s, ::strnlen(s, n)};
}

// At most n bytes of s from pos, up to the first NUL. pos past the end is a caller error,
// reported the way the standard string reports it.
std::string_view Bytes(std::string_view s, size_type pos, size_type n, const char* what) {
  // pos equal to the size is allowed and gives an empty part; "abc" with pos 4 throws.
  if (pos > s.size()) {
    throw std::out_of_range(what);
  }
  std::string_view part = s.substr(pos, n);
  // With no NUL, find gives npos and the whole part is kept.
  return part.substr(0, part.find('\0'));
}

// std::string::compare may return any magnitude; this maps it to -1, 0 or 1.
int Sign(int v) { return (v > 0) - (v < 0); }

// Only ASCII A to Z fold; bytes of multibyte UTF-8 sequences compare unchanged.
unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

ustring::ustring(const char* s) : data_(Bytes(s)) {}

ustring::ustring(char c) { append(c); }

// pos is 0, so this never throws; an embedded NUL cuts the copy.
ustring::ustring(const std::string& s) : data_(Bytes(s, 0, npos, "ustring")) {}

ustring::ustring(const uchar16_t* s) { assign(s); }

void ustring::clear() {
  data_.clear();
  wdata_.clear();
}

ustring& ustring::append(const char* s) { return append(s, npos); }

// text_changed runs only when bytes were really added.
ustring& ustring::append(const char* s, size_type n) {
  const std::string_view part = Bytes(s, n);
  if (!part.empty()) {
    data_.append(part.data(), part.size());
    text_changed();
  }
  return *this;
}

ustring& ustring::append(const std::string& s, size_type pos, size_type n) {
  const std::string_view part = Bytes(s, pos, n, "append");
  if (!part.empty()) {
    data_.append(part.data(), part.size());
    text_changed();
  }
  return *this;
}

// Goes through the std::string overload, so a pos past the end throws "append".
ustring& ustring::append(const ustring& s, size_type pos, size_type n) {
  return append(s.data_, pos, n);
}

ustring& ustring::append(char c, size_type n) {
  // A NUL char is dropped, keeping the NUL-free rule.
  if (c != '\0' && n > 0) {
    data_.append(n, c);
    text_changed();
  }
  return *this;
}

ustring& ustring::assign(const char* s) { return assign(s, npos); }

ustring& ustring::assign(const char* s, size_type n) {
  // Built aside first: s may point into this string.
  std::string fresh(Bytes(s, n));
  data_.swap(fresh);
  text_changed();
  return *this;
}

ustring& ustring::assign(const std::string& s, size_type pos, size_type n) {
  std::string fresh(Bytes(s, pos, n, "assign"));
  data_.swap(fresh);
  text_changed();
  return *this;
}

ustring& ustring::assign(const ustring& s, size_type pos, size_type n) {
  return assign(s.data_, pos, n);
}

// assign('\0', n) leaves the string empty, because append drops NUL.
ustring& ustring::assign(char c, size_type n) {
  data_.clear();
  text_changed();
  return append(c, n);
}

// pos equal to size() gives an empty string; a larger pos throws.
ustring ustring::substr(size_type pos, size_type n) const {
  if (pos > data_.size()) {
    throw std::out_of_range("substr");
  }
  ustring part;
  part.data_ = data_.substr(pos, n);
  return part;
}

size_type ustring::find(const char* s, size_type pos) const {
  // pos at or past the end gives npos even for an empty needle, so "abc".find("", 3) is npos.
  return pos >= size() ? npos : data_.find(Bytes(s), pos);
}
size_type ustring::find(const std::string& s, size_type pos) const {
  return pos >= size() ? npos : data_.find(s, pos);
}
size_type ustring::find(const ustring& s, size_type pos) const { return find(s.data_, pos); }
size_type ustring::find(char c, size_type pos) const {
  return pos >= size() ? npos : data_.find(c, pos);
}

// Reverse searches pass pos straight through, with npos meaning from the end.
size_type ustring::rfind(const char* s, size_type pos) const { return data_.rfind(Bytes(s), pos); }
size_type ustring::rfind(const std::string& s, size_type pos) const { return data_.rfind(s, pos); }
size_type ustring::rfind(const ustring& s, size_type pos) const { return data_.rfind(s.data_, pos); }
size_type ustring::rfind(char c, size_type pos) const { return data_.rfind(c, pos); }

size_type ustring::find_first_of(const char* set, size_type pos) const {
  return pos >= size() ? npos : data_.find_first_of(Bytes(set), pos);
}
size_type ustring::find_first_of(const std::string& set, size_type pos) const {
  return pos >= size() ? npos : data_.find_first_of(set, pos);
}
size_type ustring::find_first_of(const ustring& set, size_type pos) const {
  return find_first_of(set.data_, pos);
}
// A one-char set is an ordinary find.
size_type ustring::find_first_of(char c, size_type pos) const { return find(c, pos); }

size_type ustring::find_first_not_of(const char* set, size_type pos) const {
  return pos >= size() ? npos : data_.find_first_not_of(Bytes(set), pos);
}
size_type ustring::find_first_not_of(const std::string& set, size_type pos) const {
  return pos >= size() ? npos : data_.find_first_not_of(set, pos);
}
size_type ustring::find_first_not_of(const ustring& set, size_type pos) const {
  return find_first_not_of(set.data_, pos);
}
size_type ustring::find_first_not_of(char c, size_type pos) const {
  return pos >= size() ? npos : data_.find_first_not_of(c, pos);
}

size_type ustring::find_last_of(const char* set, size_type pos) const {
  return data_.find_last_of(Bytes(set), pos);
}
size_type ustring::find_last_of(const std::string& set, size_type pos) const {
  return data_.find_last_of(set, pos);
}
size_type ustring::find_last_of(const ustring& set, size_type pos) const {
  return data_.find_last_of(set.data_, pos);
}
size_type ustring::find_last_of(char c, size_type pos) const { return data_.find_last_of(c, pos); }

size_type ustring::find_last_not_of(const char* set, size_type pos) const {
  return data_.find_last_not_of(Bytes(set), pos);
}
size_type ustring::find_last_not_of(const std::string& set, size_type pos) const {
  return data_.find_last_not_of(set, pos);
}
size_type ustring::find_last_not_of(const ustring& set, size_type pos) const {
  return data_.find_last_not_of(set.data_, pos);
}
size_type ustring::find_last_not_of(char c, size_type pos) const {
  return data_.find_last_not_of(c, pos);
}

// If every byte is in the set, first is npos and everything is erased. For example, "  ab" with
// set " " gives first 2 and leaves "ab".
ustring& ustring::ltrim(const char* set) {
  const std::string chars(Bytes(set));  // a copy: set may point into this string
  const size_type first = data_.find_first_not_of(chars);
  if (first != 0) {
    data_.erase(0, first);  // npos erases everything
    text_changed();
  }
  return *this;
}

// For example, "ab  " gives last 1 and keep 2. An all-trimmed string gives npos and keep 0.
ustring& ustring::rtrim(const char* set) {
  const std::string chars(Bytes(set));
  const size_type last = data_.find_last_not_of(chars);
  const size_type keep = (last == npos) ? 0 : last + 1;
  if (keep != data_.size()) {
    data_.resize(keep);
    text_changed();
  }
  return *this;
}

ustring& ustring::replace(char a, char b) {
  if (a == b || a == '\0') {
    return *this;
  }
  const size_type first = data_.find(a);
  if (first == npos) {
    return *this;
  }
  // Replacing with NUL cuts the string at the first `a`, so "a/b/c" with '/' gives "a".
  if (b == '\0') {
    data_.resize(first);
  } else {
    std::replace(data_.begin() + static_cast<std::ptrdiff_t>(first), data_.end(), a, b);
  }
  text_changed();
  return *this;
}

// text_changed runs before the reference is handed out, since the caller may write through it, and
// so it runs even when the caller only reads.
char& ustring::operator[](size_type pos) {
  text_changed();
  return data_[pos];
}

int ustring::compare(const ustring& s) const { return Sign(data_.compare(s.data_)); }

// Only the first n bytes take part, so "abcd" and "abxy" with n = 2 compare equal.
int ustring::compare(const ustring& s, size_type n) const {
  const std::string_view a = std::string_view(data_).substr(0, n);
  const std::string_view b = std::string_view(s.data_).substr(0, n);
  return Sign(a.compare(b));
}

int ustring::compare(const ustring& a, const ustring& b, bool ignore_case) {
  if (!ignore_case) {
    return a.compare(b);
  }
  const size_type common = std::min(a.size(), b.size());
  for (size_type i = 0; i < common; ++i) {
    const unsigned char ca = FoldAscii(static_cast<unsigned char>(a.data_[i]));
    const unsigned char cb = FoldAscii(static_cast<unsigned char>(b.data_[i]));
    if (ca != cb) {
      return ca < cb ? -1 : 1;
    }
  }
  // When the common prefix is equal, the shorter string is less: "AB" against "abc" gives (2>2) -
  // (3>2) = -1.
  return (a.size() > common) - (b.size() > common);
}

void ustring::swap(ustring& other) noexcept {
  // Both members swap together, so each object keeps its two forms in step.
  data_.swap(other.data_);
  wdata_.swap(other.wdata_);
}

void swap(ustring& a, ustring& b) noexcept { a.swap(b); }

// Each operator copies the left side and appends the right, following the append rules.
ustring operator+(const ustring& a, const ustring& b) { return ustring(a).append(b); }
ustring operator+(const ustring& a, const char* b) { return ustring(a).append(b); }
ustring operator+(const ustring& a, char b) { return ustring(a).append(b); }
ustring operator+(const ustring& a, const ustring::uchar16_t* b) { return ustring(a).append(b); }
ustring operator+(const ustring& a, ustring::uchar16_t b) { return ustring(a).append(b); }

bool operator<(const ustring& a, const ustring& b) { return a.compare(b) < 0; }
bool operator>(const ustring& a, const ustring& b) { return a.compare(b) > 0; }
bool operator==(const ustring& a, const ustring& b) { return a.compare(b) == 0; }
bool operator!=(const ustring& a, const ustring& b) { return a.compare(b) != 0; }
bool operator<=(const ustring& a, const ustring& b) { return a.compare(b) <= 0; }
bool operator>=(const ustring& a, const ustring& b) { return a.compare(b) >= 0; }

std::ostream& operator<<(std::ostream& os, const ustring& s) {
  // Writes exactly size() bytes; no terminating NUL is written.
  return os.write(s.c_str_utf8(), static_cast<std::streamsize>(s.size()));
}

std::istream& operator>>(std::istream& is, ustring& s) {
  std::string word;
  // Reads one whitespace-delimited word; if extraction fails, s is left unchanged.
  if (is >> word) {
    s.assign(word);
  }
  return is;
}
