/*
 * Text helpers for the snapshot code: path backslashes, the local time of a snapshot stamp,
 * attribute flag names and %NAME% environment expansion. All of them take and give wide text,
 * converting to UTF-8 only around the C library calls.
 */
#include "warden/engine/snapshot/vss_text.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/snapshot/vss_types.h"
#include "warden/log/text_convert.h"

namespace {

namespace vss = platform::vss;

struct AttributeName {
  int32_t flag;
  const wchar_t* name;
};

// In the order the names are written; No_Auto_Release and Auto_Release are one choice.
constexpr AttributeName kAfterAutoRelease[] = {
    {vss::kAttrPersistent, L" Persistent"},
    {vss::kAttrClientAccessible, L" Client_accessible"},
    {vss::kAttrHardwareAssisted, L" Hardware"},
    {vss::kAttrNoWriters, L" No_Writers"},
    {vss::kAttrImported, L" Imported"},
    {vss::kAttrPlex, L" Plex"},
    {vss::kAttrDifferential, L" Differential"},
};
constexpr wchar_t kVariableMark = L'%';

}  // namespace

std::wstring addTrailingBackslash(const std::wstring& text) {
  if (!text.empty() && text.back() == L'\\') return text;
  return text + L"\\";
}

std::wstring localTimeText(int64_t time_stamp) {
  // The platform turns the 100-nanosecond count since 1601 into Unix seconds for localtime_r; a
  // failed breakdown gives an empty text.
  const time_t seconds = static_cast<time_t>(vss::UnixFromFileTime(time_stamp));
  struct tm local {};
  if (localtime_r(&seconds, &local) == nullptr) return std::wstring();
  char text[64];
  std::snprintf(text, sizeof(text), "%d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return utf8ToWide(text);
}

std::wstring attributeNames(int32_t attributes) {
  std::wstring names;
  if ((attributes & vss::kAttrTransportable) != 0) names += L" Transportable";
  // Exactly one of the two release names is always written, right after Transportable when that
  // flag is set.
  names += (attributes & vss::kAttrNoAutoRelease) != 0 ? L" No_Auto_Release" : L" Auto_Release";
  for (const AttributeName& item : kAfterAutoRelease) {
    if ((attributes & item.flag) != 0) names += item.name;
  }
  return names;
}

// Example: "%A%B%" with A and B unset: the marks at 0 and 2 give name A, "%A" is kept and scanning
// restarts at 2; the marks at 2 and 4 give B, "%B" is kept; the last "%" has no partner and is
// copied, so the result is "%A%B%".
bool expandEnvironmentStrings(const std::wstring& path, size_t capacity, std::wstring* out) {
  std::wstring expanded;
  size_t at = 0;
  while (at < path.size()) {
    const size_t open = path.find(kVariableMark, at);
    const size_t close = open == std::wstring::npos ? open : path.find(kVariableMark, open + 1);
    if (close == std::wstring::npos) {
      expanded += path.substr(at);
      break;
    }
    expanded += path.substr(at, open - at);
    const std::string name = wideToUtf8(path.substr(open + 1, close - open - 1));
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value != nullptr) {
      expanded += utf8ToWide(value);
      at = close + 1;
    } else {
      // The closing mark may open the next name, as the system's expansion reads it.
      expanded += path.substr(open, close - open);
      at = close;
    }
  }
  // The +1 counts the terminator: with a capacity of 260 the longest result accepted is 259 units.
  if (expanded.size() + 1 > capacity) return false;
  *out = expanded;
  return true;
}
