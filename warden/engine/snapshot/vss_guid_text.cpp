/*
 * Converts GUIDs to and from the unbraced wide text the snapshot records keep, through UTF-8 and
 * the platform's braced GUID text.
 */
#include "warden/engine/snapshot/vss_guid_text.h"

#include "warden/log/text_convert.h"

std::wstring guidToWstring(const platform::vss::Guid& guid) {
  return utf8ToWide(platform::vss::GuidText(guid));
}

bool wstringToGuid(const std::wstring& text, platform::vss::Guid* out) {
  const std::string braced = "{" + wideToUtf8(text) + "}";
  return platform::vss::ParseGuid(braced, out);
}
