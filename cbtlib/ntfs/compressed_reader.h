#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/ntfs/attribute_reader.h"
#include "cbtlib/ntfs/plain_attribute_reader.h"

namespace ntfsparsercore {
namespace attributes {
namespace readers {

// Reads a compressed data attribute unit by unit. A unit is 2^compression unit clusters of data;
// its clusters on disk, found by VCN through the runs, decide what it is: none (a hole, zeros),
// all of them or all up to the end of the runs (stored as is), or some followed by a hole
// (LZNT1-compressed, possibly spread over several fragments). Units larger than 1 MiB are not
// decoded: such an attribute reads nothing. A damaged unit ends the read before it.
// Keeps the last decoded unit, so sequential small reads decode each unit once.
class CompressedReader : public IReader {
 public:
  explicit CompressedReader(std::shared_ptr<PlainAttributeReader> inner);

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override { return inner_->size(); }
  // One extent per unit, or per fragment of a unit spread over several runs: the fragments of a
  // compressed unit come first with a logical length of 0, the last one carries the unit's.
  // Holes are one extent without clusters (start 0, physical length 0).
  std::vector<Extent> extents() const override;

  // Bytes of data per compression unit; 0 when the compression unit is unusable.
  uint64_t unitSize() const { return unitSize_; }

 private:
  enum class UnitKind { kHole, kStored, kCompressed };
  struct Fragment {
    uint64_t start;
    uint64_t length;
  };
  struct UnitLayout {
    UnitKind kind = UnitKind::kHole;
    std::vector<Fragment> fragments;
    uint64_t physical = 0;
    uint64_t holeEnd = 0;  // for a hole: where the run without clusters (or the runs) end
  };

  UnitLayout layoutOf(uint64_t unit) const;
  bool decode(uint64_t unit, const UnitLayout& layout);

  std::shared_ptr<PlainAttributeReader> inner_;
  uint64_t unitSize_ = 0;
  std::vector<uint64_t> runOffsets_;  // data offset where each run starts
  uint64_t runsEnd_ = 0;              // data offset where the runs end
  std::vector<unsigned char> input_;
  std::vector<unsigned char> decoded_;
  uint64_t decodedUnit_ = UINT64_MAX;
};

}  // namespace readers
}  // namespace attributes
}  // namespace ntfsparsercore
