/*
 * Sets up a drive's own volume at a folder and a second volume that can take its place there. The
 * setup varies by kind: a loop-mounted btrfs image with subvolumes, bind mounts of sibling ext4
 * folders, an exFAT image and its copy, or two overlays over one lower layer. Make builds the
 * object and mounts the own volume. beforeRestore, putOther and bringOwnBack then run in that
 * order. The destructor unmounts and removes images in the reverse order of building.
 */
#include "tests/warden/engine/restore/e2e/place_volumes.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/process.h"

namespace restore_e2e {
namespace {

// mkfs.btrfs wants a little over 100 MiB at least.
constexpr char kBtrfsSize[] = "256M";
// The exFAT stick image is 64 MiB.
constexpr uint64_t kExfatSize = 64ull << 20;

// True on exit status 0; otherwise `why` gets the program name and whatever it printed.
bool Run(const std::vector<std::string>& command, std::string* why) {
  std::string output;
  if (testsupport::runProgram(command, &output) == 0) return true;
  *why = command[0] + " failed: " + output;
  return false;
}

}  // namespace

PlaceVolumes::PlaceVolumes(OtherVolume kind, std::string scratch, std::string place)
    : kind_(kind), scratch_(std::move(scratch)), place_(std::move(place)) {}

std::unique_ptr<PlaceVolumes> PlaceVolumes::Make(OtherVolume kind, const std::string& scratch,
                                                 const std::string& place, std::string* why) {
  // The constructor is private, so the object is made with new; a failed make returns null and the
  // destructor undoes any partial setup.
  std::unique_ptr<PlaceVolumes> made(new PlaceVolumes(kind, scratch, place));
  if (!made->make(why)) return nullptr;
  return made;
}

bool PlaceVolumes::make(std::string* why) {
  std::error_code ec;
  // Errors are collected in `ec` and not checked; a missing folder shows up when the mount step
  // fails.
  std::filesystem::create_directories(place_, ec);
  switch (kind_) {
    case OtherVolume::kBtrfsSubvolume:
    case OtherVolume::kBtrfsSnapshot: {
      if (!testsupport::haveProgram("mkfs.btrfs") || !testsupport::haveProgram("btrfs")) {
        *why = "btrfs-progs is missing";
        return false;
      }
      const std::string image = scratch_ + "/btrfs.img";
      const std::string at = scratch_ + "/btrfs";
      std::filesystem::create_directories(at, ec);
      // The chain stops at the first failing step, whose own message is then prefixed with the
      // general reason.
      if (!Run({"truncate", "-s", kBtrfsSize, image}, why) || !Run({"mkfs.btrfs", "-q", "-f", image}, why) ||
          !Run({"mount", "-o", "loop", image, at}, why)) {
        *why = "a btrfs image cannot be mounted here: " + *why;
        return false;
      }
      // Recorded as soon as the image is mounted, so the destructor unmounts it even when a later
      // step fails.
      btrfs_ = at;
      if (!Run({"btrfs", "-q", "subvolume", "create", at + "/a"}, why)) return false;
      // The snapshot kind makes b later, in beforeRestore; the subvolume kind makes an empty b
      // now.
      if (kind_ == OtherVolume::kBtrfsSubvolume && !Run({"btrfs", "-q", "subvolume", "create", at + "/b"}, why)) {
        return false;
      }
      own_ = testsupport::ScratchMount::Bind(at + "/a", place_, why);
      return own_ != nullptr;
    }
    case OtherVolume::kExt4Bind:
      std::filesystem::create_directories(scratch_ + "/a", ec);
      std::filesystem::create_directories(scratch_ + "/b", ec);
      own_ = testsupport::ScratchMount::Bind(scratch_ + "/a", place_, why);
      return own_ != nullptr;
    case OtherVolume::kExfatCopy:
      own_ = testsupport::ScratchMount::Exfat(place_, kExfatSize, why);
      return own_ != nullptr;
    case OtherVolume::kOverlay:
      for (const char* layer : {"/lower", "/upper1", "/work1", "/upper2", "/work2"}) {
        std::filesystem::create_directories(scratch_ + layer, ec);
      }
      return mountOverlay("1", why);
  }
  // Reached only for a value outside the listed kinds.
  return false;
}

bool PlaceVolumes::mountOverlay(const std::string& upper, std::string* why) {
  // Upper "1" gives lowerdir=S/lower,upperdir=S/upper1,workdir=S/work1,uuid=off; both overlays
  // share S/lower, so they show the same starting files.
  const std::string options = "lowerdir=" + scratch_ + "/lower,upperdir=" + scratch_ + "/upper" + upper +
                              ",workdir=" + scratch_ + "/work" + upper + ",uuid=off";
  if (!Run({"mount", "-t", "overlay", "overlay", "-o", options, place_}, why)) {
    *why = "an overlay cannot be mounted here: " + *why;
    return false;
  }
  overlay_mounted_ = true;
  return true;
}

bool PlaceVolumes::beforeRestore(std::string* why) {
  if (kind_ == OtherVolume::kBtrfsSnapshot) {
    // The snapshot b of subvolume a is taken now, so it holds what the drive had just before the
    // restore.
    return Run({"btrfs", "-q", "subvolume", "snapshot", btrfs_ + "/a", btrfs_ + "/b"}, why);
  }
  if (kind_ != OtherVolume::kExfatCopy) return true;
  // Copied while nothing has it mounted, as a user images a stick.
  const std::string image = place_ + ".img";
  std::error_code ec;
  // The stick is unmounted while its image is copied, then mounted again at the place.
  if (!own_->unmount() || !std::filesystem::copy_file(image, image + ".copy", ec) || !own_->mountAgain()) {
    *why = "the stick's image could not be copied: " + ec.message();
    return false;
  }
  return true;
}

// The exFAT image the own mount mounts is moved to `away` and `back` takes its name.
bool PlaceVolumes::swapImages(const std::string& away, const std::string& back, std::string* why) {
  const std::string image = place_ + ".img";
  // putOther passes ".own", ".copy", moving the own image aside and the copy into its name;
  // bringOwnBack passes the reverse.
  if (!own_->unmount() || std::rename(image.c_str(), (image + away).c_str()) != 0 ||
      std::rename((image + back).c_str(), image.c_str()) != 0 || !own_->mountAgain()) {
    *why = "the stick's images could not be swapped";
    return false;
  }
  return true;
}

bool PlaceVolumes::putOther(std::string* why) {
  switch (kind_) {
    case OtherVolume::kExfatCopy:
      return swapImages(".own", ".copy", why);
    case OtherVolume::kOverlay:
      // Cleared before the unmount, so if the remount fails the destructor does not try to unmount
      // again.
      overlay_mounted_ = false;
      return Run({"umount", place_}, why) && mountOverlay("2", why);
    default: {
      // Covers the ext4 bind and both btrfs kinds: each binds a sibling b at the place once the
      // own bind is unmounted.
      const std::string other = kind_ == OtherVolume::kExt4Bind ? scratch_ + "/b" : btrfs_ + "/b";
      if (!own_->unmount()) {
        *why = "the drive's own volume could not be taken away";
        return false;
      }
      other_ = testsupport::ScratchMount::Bind(other, place_, why);
      return other_ != nullptr;
    }
  }
}

bool PlaceVolumes::bringOwnBack(std::string* why) {
  switch (kind_) {
    case OtherVolume::kExfatCopy:
      return swapImages(".copy", ".own", why);
    case OtherVolume::kOverlay:
      overlay_mounted_ = false;
      return Run({"umount", place_}, why) && mountOverlay("1", why);
    default:
      // The other volume is released before the own one is mounted again at the same place.
      other_.reset();
      if (!own_->mountAgain()) {
        *why = "the drive's own volume could not be mounted again";
        return false;
      }
      return true;
  }
}

PlaceVolumes::~PlaceVolumes() {
  // Binds and the stick go first, then the overlay and the btrfs image they may rest on; image
  // copies are removed last, with errors ignored.
  other_.reset();
  own_.reset();
  std::string why;
  if (overlay_mounted_) Run({"umount", place_}, &why);
  if (!btrfs_.empty()) Run({"umount", btrfs_}, &why);
  std::error_code ec;
  std::filesystem::remove(place_ + ".img.copy", ec);
  std::filesystem::remove(place_ + ".img.own", ec);
}

}  // namespace restore_e2e
