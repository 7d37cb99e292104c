#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace testsupport {

// An XFS file system with reflink, made in an image file and loop-mounted on a folder; unmounted
// and removed with the image when the object goes.
class ReflinkMount {
 public:
  // A file system of `size` bytes in `parent` (a fresh folder of its own). Null, with `why`
  // saying what failed, when it cannot be made or mounted (no mkfs.xfs, mounting not permitted).
  static std::unique_ptr<ReflinkMount> Make(const std::string& parent, uint64_t size,
                                            std::string* why);
  ~ReflinkMount();
  ReflinkMount(const ReflinkMount&) = delete;
  ReflinkMount& operator=(const ReflinkMount&) = delete;

  // The mounted folder.
  const std::string& path() const { return mountPoint_; }

 private:
  ReflinkMount(std::string image, std::string mountPoint)
      : image_(std::move(image)), mountPoint_(std::move(mountPoint)) {}

  std::string image_;
  std::string mountPoint_;
};

}  // namespace testsupport
