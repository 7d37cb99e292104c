#include "warden/engine/snapshot/vss_volume_names.h"

#include "platform/volume/volume.h"
#include "warden/engine/snapshot/vss_calls.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

// Through the machine description: a path lies on the volume with the longest mount path it
// begins with, and a volume's first mount path is its display name.

std::wstring volumeNameOfPath(const std::wstring& path) {
  platform::Volume volume;
  std::string mount_point;
  if (platform::FindVolumeForPath(wideToUtf8(path), &volume, &mount_point) != 0) {
    return std::wstring();
  }
  if (volume.name.empty()) {
    WLOG_ERROR(kSnapshotComponent, "Failed to get volume name from mount point '%s'\n",
               mount_point.c_str());
    return std::wstring();
  }
  return utf8ToWide(volume.name);
}

std::wstring volumeDisplayName(const std::wstring& volume_name) {
  platform::Volume volume;
  if (platform::FindVolume(wideToUtf8(volume_name), &volume) != 0) {
    WLOG_ERROR(kSnapshotComponent, "Fail to get volume display name from path '%s'\n",
               wideToUtf8(volume_name).c_str());
    return std::wstring();
  }
  return volume.mountPaths.empty() ? std::wstring() : utf8ToWide(volume.mountPaths.front());
}
