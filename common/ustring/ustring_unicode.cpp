// The UTF-16 side of ustring and its normalisation, both through ICU.
#include "common/ustring/ustring.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <climits>
#include <iostream>
#include <string_view>

namespace {

using size_type = ustring::size_type;

// The line numbers are part of the warning texts that earlier releases wrote; they stay
// fixed whatever this file's layout.
constexpr int kFromUtf8WarningLine = 921;
constexpr int kToUtf8WarningLine = 888;
constexpr int kNormalizeWarningLine = 1026;

// Name of ICU's data for the canonical normalisation forms; the mode picks NFC or NFD.
constexpr const char* kCanonicalNormalizerData = "nfc";

void Warn(const char* call, UErrorCode code, int line) {
  std::cerr << "Warning: " << call << ": error code " << static_cast<int>(code) << " at line "
            << line << '\n';
}

// ICU lengths are 32-bit; a longer text cannot be handed over.
bool FitsIcu(size_type n, int32_t* out) {
  if (n > static_cast<size_type>(INT32_MAX)) {
    return false;
  }
  *out = static_cast<int32_t>(n);
  return true;
}

// A preflight call reports the needed size through these codes; neither is a failure.
void ForgivePreflight(UErrorCode* err) {
  if (*err == U_BUFFER_OVERFLOW_ERROR || *err == U_STRING_NOT_TERMINATED_WARNING) {
    *err = U_ZERO_ERROR;
  }
}

// The UTF-16 units of s up to its NUL, at most n of them; a null pointer is empty.
std::u16string_view Units(const ustring::uchar16_t* s, size_type n) {
  if (s == nullptr) {
    return {};
  }
  size_type len = 0;
  while (len < n && s[len] != u'\0') {
    ++len;
  }
  return {s, len};
}

}  // namespace

int ustring::convert_from_data() const {
  if (!wdata_.empty() || data_.empty()) {
    return 0;
  }
  int32_t src_len = 0;
  UErrorCode err = U_ZERO_ERROR;
  int32_t need = 0;
  if (!FitsIcu(data_.size(), &src_len)) {
    err = U_INDEX_OUTOFBOUNDS_ERROR;
  } else {
    u_strFromUTF8(nullptr, 0, &need, data_.data(), src_len, &err);
    ForgivePreflight(&err);
  }
  if (U_SUCCESS(err)) {
    wdata_.resize(static_cast<size_type>(need));
    u_strFromUTF8(wdata_.data(), need, &need, data_.data(), src_len, &err);
  }
  if (U_FAILURE(err)) {
    Warn("u_strFromUTF8", err, kFromUtf8WarningLine);
    wdata_.clear();
    return -1;
  }
  return 0;
}

int ustring::convert_from_wdata() {
  int32_t src_len = 0;
  UErrorCode err = U_ZERO_ERROR;
  int32_t need = 0;
  if (!FitsIcu(wdata_.size(), &src_len)) {
    err = U_INDEX_OUTOFBOUNDS_ERROR;
  } else {
    u_strToUTF8(nullptr, 0, &need, wdata_.data(), src_len, &err);
    ForgivePreflight(&err);
  }
  std::string utf8;
  if (U_SUCCESS(err)) {
    utf8.resize(static_cast<size_type>(need));
    u_strToUTF8(utf8.data(), need, &need, wdata_.data(), src_len, &err);
  }
  if (U_FAILURE(err)) {
    Warn("u_strToUTF8", err, kToUtf8WarningLine);
    data_.clear();
    wdata_.clear();
    return -1;
  }
  data_.swap(utf8);
  return 0;
}

const ustring::uchar16_t* ustring::c_str() const {
  convert_from_data();
  return wdata_.c_str();
}

ustring& ustring::append(const uchar16_t* s) { return append(s, npos); }

ustring& ustring::append(const uchar16_t* s, size_type n) {
  const std::u16string_view part = Units(s, n);
  if (part.empty()) {
    return *this;
  }
  // Once the cache is current it is not rebuilt, so part stays valid even if it points
  // into this string's own UTF-16 form.
  convert_from_data();
  wdata_.append(part.data(), part.size());
  convert_from_wdata();
  return *this;
}

ustring& ustring::append(uchar16_t c, size_type n) {
  if (c == u'\0' || n == 0) {
    return *this;
  }
  convert_from_data();
  wdata_.append(n, c);
  convert_from_wdata();
  return *this;
}

ustring& ustring::assign(const uchar16_t* s) { return assign(s, npos); }

ustring& ustring::assign(const uchar16_t* s, size_type n) {
  std::u16string fresh(Units(s, n));  // built aside: s may point into this string
  wdata_.swap(fresh);
  convert_from_wdata();
  return *this;
}

ustring& ustring::assign(uchar16_t c, size_type n) {
  wdata_.clear();
  if (c != u'\0') {
    wdata_.assign(n, c);
  }
  convert_from_wdata();
  return *this;
}

ustring ustring::normalize(const ustring& s, normalization_form form) {
  ustring result;
  if (s.empty()) {
    return result;
  }
  UErrorCode err = U_ZERO_ERROR;
  const UNormalizer2* normalizer = unorm2_getInstance(
      nullptr, kCanonicalNormalizerData, form == NFD ? UNORM2_DECOMPOSE : UNORM2_COMPOSE, &err);
  if (U_FAILURE(err)) {
    Warn("unorm2_normalize", err, kNormalizeWarningLine);
    return result;
  }
  if (s.convert_from_data() != 0) {
    return result;  // the conversion has already warned
  }
  const std::u16string& src = s.wdata_;
  int32_t src_len = 0;
  int32_t need = 0;
  if (!FitsIcu(src.size(), &src_len)) {
    err = U_INDEX_OUTOFBOUNDS_ERROR;
  } else {
    need = unorm2_normalize(normalizer, src.data(), src_len, nullptr, 0, &err);
    ForgivePreflight(&err);
  }
  if (U_SUCCESS(err)) {
    result.wdata_.resize(static_cast<size_type>(need));
    unorm2_normalize(normalizer, src.data(), src_len, result.wdata_.data(), need, &err);
  }
  if (U_FAILURE(err)) {
    Warn("unorm2_normalize", err, kNormalizeWarningLine);
    result.wdata_.clear();
    return result;
  }
  result.convert_from_wdata();
  return result;
}

bool ustring::is_valid(const ustring& s) {
  if (s.empty()) {
    return true;
  }
  int32_t src_len = 0;
  if (!FitsIcu(s.size(), &src_len)) {
    return false;  // cannot be checked, so it cannot be vouched for
  }
  UErrorCode err = U_ZERO_ERROR;
  int32_t need = 0;
  u_strFromUTF8(nullptr, 0, &need, s.data_.data(), src_len, &err);
  return err != U_INVALID_CHAR_FOUND;
}
