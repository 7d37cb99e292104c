#pragma once

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A loop device set up over a file for the length of a test, and let go when the object goes
// (the test failing or not).
class LoopDevice {
 public:
  // Null, with `why` saying what failed, where losetup is missing or no loop device can be had
  // (not root, no loop support). `options` go to losetup before the file, such as {"-o", "512"}.
  static std::unique_ptr<LoopDevice> over(const std::string& file, const std::vector<std::string>& options,
                                          std::string* why);
  ~LoopDevice();
  LoopDevice(const LoopDevice&) = delete;
  LoopDevice& operator=(const LoopDevice&) = delete;

  const std::string& path() const { return path_; }  // such as /dev/loop3

 private:
  explicit LoopDevice(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace testsupport
