#pragma once

#include <string>

namespace testsupport {

// A fresh private folder (mode 0700), removed with everything in it on destruction.
// It is made in `parent`, or when that is empty in $TMPDIR, else /tmp. Throws
// std::runtime_error when the folder cannot be made, so a test fails at once.
class TempDir {
 public:
  explicit TempDir(const std::string& parent = "");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the folder (nothing is created).
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace testsupport
