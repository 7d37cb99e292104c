#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// A string that keeps its text as UTF-8 and hands out the UTF-16 form that wide-character
// interfaces need, made on demand and kept until the text changes. Positions, lengths and
// searches are always in bytes of the UTF-8 form.
//
// The text never holds a NUL byte: every input is taken up to its first NUL.
// The UTF-8 text is not validated on input; is_valid() tells whether it is well formed.
// Conversion and normalisation failures never throw: they write a warning line to standard
// error and leave an empty result.
//
// Thread rules: one string is not shared between threads without a lock. c_str() fills the
// UTF-16 cache, so even two const readers of one string must not overlap.
class ustring {
 public:
  using uchar16_t = char16_t;
  using size_type = std::size_t;
  static constexpr size_type npos = static_cast<size_type>(-1);

  enum normalization_form { NFC = 0, NFD = 1 };

  ustring() = default;
  ustring(const ustring&) = default;
  ustring(ustring&&) noexcept = default;
  // Implicit on purpose, like a standard string's, so literals compare and join directly.
  ustring(const char* s);
  ustring(char c);
  ustring(const std::string& s);
  ustring(const uchar16_t* s);
  ~ustring() = default;

  ustring& operator=(const ustring&) = default;
  ustring& operator=(ustring&&) noexcept = default;
  ustring& operator=(const char* s) { return assign(s); }
  ustring& operator=(const std::string& s) { return assign(s); }
  ustring& operator=(char c) { return assign(c); }
  ustring& operator=(const uchar16_t* s) { return assign(s); }
  ustring& operator=(uchar16_t c) { return assign(c); }

  // UTF-8 text and its length in bytes.
  const char* c_str_utf8() const { return data_.c_str(); }
  size_type length() const { return data_.size(); }
  size_type size() const { return data_.size(); }
  bool empty() const { return data_.empty(); }

  // UTF-16 form, converted from the UTF-8 text when not made yet; empty when the text
  // is not valid UTF-8. The pointer stays valid until the string changes.
  const uchar16_t* c_str() const;
  const uchar16_t* c_str_utf16() const { return c_str(); }

  void clear();

  // UTF-8 input: at most n bytes, stopping at a NUL.
  ustring& append(const char* s);
  ustring& append(const char* s, size_type n);
  ustring& append(const std::string& s, size_type pos = 0, size_type n = npos);
  ustring& append(const ustring& s, size_type pos = 0, size_type n = npos);
  ustring& append(char c, size_type n = 1);
  ustring& assign(const char* s);
  ustring& assign(const char* s, size_type n);
  ustring& assign(const std::string& s, size_type pos = 0, size_type n = npos);
  ustring& assign(const ustring& s, size_type pos = 0, size_type n = npos);
  ustring& assign(char c, size_type n = 1);

  // UTF-16 input: joined in the UTF-16 form, then the whole text is converted back to UTF-8.
  ustring& append(const uchar16_t* s);
  ustring& append(const uchar16_t* s, size_type n);
  ustring& append(uchar16_t c, size_type n = 1);
  ustring& assign(const uchar16_t* s);
  ustring& assign(const uchar16_t* s, size_type n);
  ustring& assign(uchar16_t c, size_type n = 1);

  ustring& operator+=(const ustring& s) { return append(s); }
  ustring& operator+=(const char* s) { return append(s); }
  ustring& operator+=(const std::string& s) { return append(s); }
  ustring& operator+=(char c) { return append(c); }
  ustring& operator+=(const uchar16_t* s) { return append(s); }
  ustring& operator+=(uchar16_t c) { return append(c); }

  // Throws std::out_of_range("substr") when pos is beyond the length.
  ustring substr(size_type pos = 0, size_type n = npos) const;

  // Standard search meanings over the UTF-8 bytes. A forward search from a position at or
  // past the length finds nothing; a backward search from npos starts at the last byte.
  size_type find(const char* s, size_type pos = 0) const;
  size_type find(const std::string& s, size_type pos = 0) const;
  size_type find(const ustring& s, size_type pos = 0) const;
  size_type find(char c, size_type pos = 0) const;
  size_type rfind(const char* s, size_type pos = npos) const;
  size_type rfind(const std::string& s, size_type pos = npos) const;
  size_type rfind(const ustring& s, size_type pos = npos) const;
  size_type rfind(char c, size_type pos = npos) const;
  size_type find_first_of(const char* set, size_type pos = 0) const;
  size_type find_first_of(const std::string& set, size_type pos = 0) const;
  size_type find_first_of(const ustring& set, size_type pos = 0) const;
  size_type find_first_of(char c, size_type pos = 0) const;
  size_type find_first_not_of(const char* set, size_type pos = 0) const;
  size_type find_first_not_of(const std::string& set, size_type pos = 0) const;
  size_type find_first_not_of(const ustring& set, size_type pos = 0) const;
  size_type find_first_not_of(char c, size_type pos = 0) const;
  size_type find_last_of(const char* set, size_type pos = npos) const;
  size_type find_last_of(const std::string& set, size_type pos = npos) const;
  size_type find_last_of(const ustring& set, size_type pos = npos) const;
  size_type find_last_of(char c, size_type pos = npos) const;
  size_type find_last_not_of(const char* set, size_type pos = npos) const;
  size_type find_last_not_of(const std::string& set, size_type pos = npos) const;
  size_type find_last_not_of(const ustring& set, size_type pos = npos) const;
  size_type find_last_not_of(char c, size_type pos = npos) const;

  // Remove the leading / trailing / both runs of bytes that are in the set.
  ustring& ltrim(const char* set);
  ustring& ltrim(const ustring& set) { return ltrim(set.c_str_utf8()); }
  ustring& rtrim(const char* set);
  ustring& rtrim(const ustring& set) { return rtrim(set.c_str_utf8()); }
  ustring& trim(const char* set) { return rtrim(set).ltrim(set); }
  ustring& trim(const ustring& set) { return trim(set.c_str_utf8()); }

  // Replaces every byte a by b. Since the text cannot hold a NUL, replacing by NUL ends the
  // text at the first byte a.
  ustring& replace(char a, char b);

  // The byte at pos, unchecked like a standard string's. Writing through the non-const form
  // must not store a NUL; it drops the UTF-16 cache so the next c_str() sees the change.
  const char& operator[](size_type pos) const { return data_[pos]; }
  char& operator[](size_type pos);

  // Byte-wise comparison as unsigned bytes: negative, zero or positive.
  int compare(const ustring& s) const;
  int compare(const ustring& s, size_type n) const;  // at most n bytes of each
  // With ignore_case only 'A' to 'Z' fold to 'a' to 'z'; no other folding.
  static int compare(const ustring& a, const ustring& b, bool ignore_case);

  // The text in Unicode normalisation form NFC or NFD.
  ustring normalize(normalization_form form) const { return normalize(*this, form); }
  static ustring normalize(const ustring& s, normalization_form form);

  // True for an empty text and for every text that converts from UTF-8 without an
  // invalid-character error.
  static bool is_valid(const ustring& s);

  void swap(ustring& other) noexcept;

 private:
  // Rebuilds the UTF-8 text from the UTF-16 form; on failure both forms end up empty.
  int convert_from_wdata();
  // Fills the UTF-16 form from the UTF-8 text when not made yet; -1 on a conversion error.
  int convert_from_data() const;
  void text_changed() { wdata_.clear(); }

  std::string data_;                // UTF-8 text, the master copy
  mutable std::u16string wdata_;    // UTF-16 form; empty means not made yet (or empty text)
};

void swap(ustring& a, ustring& b) noexcept;

ustring operator+(const ustring& a, const ustring& b);
ustring operator+(const ustring& a, const char* b);
ustring operator+(const ustring& a, char b);
ustring operator+(const ustring& a, const ustring::uchar16_t* b);
ustring operator+(const ustring& a, ustring::uchar16_t b);

bool operator<(const ustring& a, const ustring& b);
bool operator>(const ustring& a, const ustring& b);
bool operator==(const ustring& a, const ustring& b);
bool operator!=(const ustring& a, const ustring& b);
bool operator<=(const ustring& a, const ustring& b);
bool operator>=(const ustring& a, const ustring& b);

// Writes the UTF-8 bytes.
std::ostream& operator<<(std::ostream& os, const ustring& s);
// Reads one blank-delimited word as bytes and assigns it.
std::istream& operator>>(std::istream& is, ustring& s);
