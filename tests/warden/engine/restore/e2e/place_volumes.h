#pragma once

#include <memory>
#include <string>

#include "tests/support/scratch_mount.h"

// A drive's own volume at a folder, and another that a user may put at that folder for one start
// though it looks the same to the agent (the same serial, and often the same numbers): a btrfs
// subvolume of the same file system, a btrfs snapshot of the drive taken before the restore, a
// sibling folder of the same ext4 bound there, a copy of an exFAT stick's image made before the
// restore, or another overlay on the same lower layer (uuid=off). Everything is unmounted, and
// its images removed, when the object goes.
namespace restore_e2e {

enum class OtherVolume { kBtrfsSubvolume, kBtrfsSnapshot, kExt4Bind, kExfatCopy, kOverlay };

class PlaceVolumes {
 public:
  // The own volume mounted at `place`; images and layers in the folder `scratch`. Null, with
  // `why` set, where this machine cannot make it.
  static std::unique_ptr<PlaceVolumes> Make(OtherVolume kind, const std::string& scratch, const std::string& place,
                                            std::string* why);
  ~PlaceVolumes();
  PlaceVolumes(const PlaceVolumes&) = delete;
  PlaceVolumes& operator=(const PlaceVolumes&) = delete;

  // Once the drive holds what its user has, before the restore: the snapshot, or the copy of the
  // stick's image (the other volume of the bind and subvolume rows was made with the drive).
  bool beforeRestore(std::string* why);
  // The own volume away from the place and the other one there; then the other away and the own
  // one back. True on success.
  bool putOther(std::string* why);
  bool bringOwnBack(std::string* why);

 private:
  PlaceVolumes(OtherVolume kind, std::string scratch, std::string place);
  bool make(std::string* why);
  bool mountOverlay(const std::string& upper, std::string* why);
  bool swapImages(const std::string& away, const std::string& back, std::string* why);

  const OtherVolume kind_;
  const std::string scratch_;
  const std::string place_;
  std::string btrfs_;  // where the btrfs image is mounted ("" when none is)
  bool overlay_mounted_ = false;
  std::unique_ptr<testsupport::ScratchMount> own_;
  std::unique_ptr<testsupport::ScratchMount> other_;
};

}  // namespace restore_e2e
