/*
 * Formats a snapshot entry as text, one quoted field per line, with the creation time as local
 * time, the attributes by name and the error code in hex.
 */
#include "warden/engine/snapshot/volume_snapshot.h"

#include <cwchar>

#include "warden/engine/snapshot/vss_text.h"

namespace {

std::wstring line(const wchar_t* label, const std::wstring& value) {
  return label + value + L"'\n";
}

// A negative code prints as its unsigned 32-bit value; for example, -1 gives ffffffff. Sixteen
// wide characters hold the eight digits at most.
std::wstring lowerHex(int32_t code) {
  wchar_t text[16];
  std::swprintf(text, sizeof(text) / sizeof(text[0]), L"%x", static_cast<uint32_t>(code));
  return text;
}

}  // namespace

std::wstring VolumeSnapshot::toString() const {
  return L"Snapshot: {\n" + line(L"- id: '", id) + line(L"- set_id: '", set_id) +
         line(L"- source: '", source) + line(L"- original_vol_name: '", original_vol_name) +
         line(L"- device_name: '", device_name) + line(L"- mount_path: '", mount_path) +
         line(L"- provider_id: '", provider_id) +
         line(L"- create_time: '", localTimeText(create_time)) +
         line(L"- attribute: '", attributeNames(attribute)) +
         line(L"- error_code: '", lowerHex(error_code)) + L" }";
}
