#pragma once

#include <cstdint>
#include <vector>

#include "cbtlib/io/source.h"

namespace ntfsparsercore {
namespace attributes {
namespace readers {

// Where a part of an attribute's data lies on the volume, in data order.
struct Extent {
  uint64_t logicalLength = 0;   // bytes of data the extent covers
  uint64_t start = 0;           // volume byte offset of its clusters; 0 when it has none
  uint64_t physicalLength = 0;  // bytes of clusters from start; below logicalLength when compressed
};

inline bool operator==(const Extent& a, const Extent& b) {
  return a.logicalLength == b.logicalLength && a.start == b.start &&
         a.physicalLength == b.physicalLength;
}

// A byte source over one attribute's data that also tells where that data lies.
class IReader : public io::ISource {
 public:
  virtual std::vector<Extent> extents() const = 0;
};

}  // namespace readers
}  // namespace attributes
}  // namespace ntfsparsercore
