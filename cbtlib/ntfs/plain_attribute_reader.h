#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/ntfs/attribute_reader.h"
#include "cbtlib/ntfs/ntfs_attribute.h"
#include "cbtlib/ntfs/run_list.h"

namespace ntfsparsercore {
namespace attributes {
namespace readers {

// Reads an attribute's data as stored: a resident value from its MFT record, a non-resident one
// cluster by cluster through its runs (runs without clusters and bytes past the initialised size
// read as zeros). An attribute whose run list is malformed has no runs and reads nothing.
// Shares the volume source; keeps its own copy of the attribute.
class PlainAttributeReader : public IReader {
 public:
  PlainAttributeReader(std::shared_ptr<io::ISource> volume, uint64_t clusterSize,
                       NtfsAttribute attribute);

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override { return attribute_.dataSize; }
  std::vector<Extent> extents() const override;

  const NtfsAttribute& attribute() const { return attribute_; }
  const std::vector<Run>& runs() const { return runs_; }
  uint64_t clusterSize() const { return clusterSize_; }
  io::ISource& volume() const { return *volume_; }

 private:
  uint64_t readResident(unsigned char* out, uint64_t length, uint64_t offset) const;
  uint64_t readRuns(unsigned char* out, uint64_t length, uint64_t offset);

  std::shared_ptr<io::ISource> volume_;
  uint64_t clusterSize_;
  NtfsAttribute attribute_;
  std::vector<Run> runs_;
};

}  // namespace readers
}  // namespace attributes
}  // namespace ntfsparsercore
