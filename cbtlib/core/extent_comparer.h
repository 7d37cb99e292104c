#pragma once

#include <cstdint>
#include <optional>

#include "cbtlib/core/bitmap.h"
#include "cbtlib/core/file_layout.h"

namespace trevincore {

// Compares where a file's data lies in the new snapshot with where it lay in the base one and
// marks the file's blocks whose data moved. A file that cannot be compared (no base version,
// resident data, residency or compression changed) counts as changed as a whole.
class ExtentComparer {
 public:
  ExtentComparer(uint64_t blockSize, std::optional<FileLayout> baseFile, FileLayout newFile)
      : blockSize_(blockSize), base_(std::move(baseFile)), new_(std::move(newFile)) {}

  // Walks both extent lists in steps of `step` bytes (at most the block size), marking `result`.
  void compare(BitMap& result, uint64_t step) const;

 private:
  uint64_t blockSize_;
  std::optional<FileLayout> base_;
  FileLayout new_;
};

}  // namespace trevincore
