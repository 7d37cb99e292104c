#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/core/bitmap.h"
#include "cbtlib/core/file_layout.h"

namespace trevincore {
namespace fileprocessors {

// Turns a file's extents and the volume's changed-block bitmap into the file's own map: bit i
// (one per block of the caller's block size, counted from the file's first byte) is set when
// that part of the file's data lies in a changed volume block. Extents without clusters
// (holes) lie nowhere on the volume and mark nothing.
class PlainProcessor {
 public:
  // `result` must hold a bit per block of the file; it is shared with the caller.
  PlainProcessor(uint64_t blockSize, std::shared_ptr<BitMap> result, FileLayout file);
  PlainProcessor(const PlainProcessor&) = delete;
  PlainProcessor& operator=(const PlainProcessor&) = delete;
  virtual ~PlainProcessor() = default;

  // `changed` has one bit per block of the volume, at the same block size.
  virtual void processExtents(const BitMap& changed);

 protected:
  virtual void markCurrentBlock();
  // Walks one extent's clusters (start, length) from the current position, block by block,
  // marking the blocks whose clusters touch a changed volume block.
  void walkClusters(const BitMap& changed, uint64_t start, uint64_t length);
  // True when any volume block holding bytes [start, start + length) is changed.
  bool touches(const BitMap& changed, uint64_t start, uint64_t length) const;

  uint64_t blockSize_;
  uint64_t position_ = 0;  // bytes of the file already walked
  std::shared_ptr<BitMap> result_;
  FileLayout file_;
};

// For compressed files: each extent is a compression unit (its fragments, when it is spread
// over several runs, come first with a logical length of 0). Any changed cluster of a unit
// marks every block of the unit's data, since the unit is only readable whole.
class CompressedProcessor : public PlainProcessor {
 public:
  using PlainProcessor::PlainProcessor;

  void processExtents(const BitMap& changed) override;

 protected:
  void markCurrentBlock() override { touched_ = true; }

 private:
  bool touched_ = false;
};

}  // namespace fileprocessors
}  // namespace trevincore
