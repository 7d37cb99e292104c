#include "warden/engine/vss_volume_names.h"

#include "platform/volume/volume.h"
#include "warden/engine/vss_calls.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

// The machine description does not name mount paths yet: no path lies on a volume, and no
// volume has a display name.
std::wstring volumeNameOfPath(const std::wstring&) { return std::wstring(); }

std::wstring volumeDisplayName(const std::wstring& volume_name) {
  platform::Volume volume;
  if (platform::FindVolume(wideToUtf8(volume_name), &volume) != 0) {
    WLOG_ERROR(kSnapshotComponent, "Fail to get volume display name from path '%s'\n",
               wideToUtf8(volume_name).c_str());
  }
  return std::wstring();
}
