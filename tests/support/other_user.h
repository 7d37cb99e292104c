#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testsupport {

// The user that tests run a program as when they need someone other than themselves (nobody).
constexpr uid_t kOtherUid = 65534;

// A temporary folder that kOtherUid can enter and read, for what a test runs as that user. The
// build folder may sit where others cannot go (a clone under /root, a `mktemp -d` folder), so a
// program, the shared libraries it loads from such places, and the files it reads are copied in
// here. Made in $TMPDIR, else /tmp; removed with everything in it on destruction. Not copyable.
class OtherUserFolder {
 public:
  OtherUserFolder();
  OtherUserFolder(const OtherUserFolder&) = delete;
  OtherUserFolder& operator=(const OtherUserFolder&) = delete;

  // Why nothing can run as kOtherUid here (not root, no setpriv, no folder that user can enter),
  // or "". The add and command calls below are only meaningful when it is "".
  const std::string& unavailable() const { return unavailable_; }

  // Copies `program` to `relative` inside the folder, and the shared libraries it loads from
  // places kOtherUid cannot reach into the folder's "lib"; the copy's path.
  std::string addProgram(const std::string& program, const std::string& relative);
  // Copies a file or a folder tree (symbolic links followed) to `relative`; the copy's path.
  std::string addCopy(const std::string& from, const std::string& relative);
  // Makes the folder `relative`, owned by kOtherUid so that the user can write there; its path.
  std::string addOwnedFolder(const std::string& relative);

  // The command that runs `program` (a copy made by addProgram) as kOtherUid with `args`, the
  // copied libraries found before any other.
  std::vector<std::string> command(const std::string& program, const std::vector<std::string>& args = {}) const;

  const std::string& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::string unavailable_;
};

}  // namespace testsupport
