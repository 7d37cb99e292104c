#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/io/source.h"
#include "cbtlib/ntfs/mft_record.h"
#include "cbtlib/ntfs/ntfs_attribute.h"
#include "cbtlib/ntfs/readers_factory.h"

namespace ntfsparsercore {

// Reads MFT records and their attributes. Record i lies at baseOffset + i x recordSize of `data`
// (the MFT's own data, or the raw volume while the MFT is being located). Shares `data` and the
// readers factory; one thread at a time, like its source.
class MftReader {
 public:
  MftReader(std::shared_ptr<io::ISource> data, uint64_t baseOffset, uint64_t recordSize,
            std::shared_ptr<attributes::readers::ReadersFactory> readers);
  MftReader(const MftReader&) = delete;
  MftReader& operator=(const MftReader&) = delete;

  // Record `index`; an invalid (empty) record when it cannot be read or is not in use. With
  // followBase, an extension record gives its base record instead (one step: a base record
  // never has a base of its own).
  std::shared_ptr<const MftRecord> readRecord(uint64_t index, bool followBase = true) const;

  // All attributes of a record. With an attribute list, the attributes it names, gathered from
  // the base record and its extension records; otherwise the record's own, by attribute id.
  std::vector<NtfsAttribute> attributes(const std::shared_ptr<const MftRecord>& record) const;
  std::vector<NtfsAttribute> attributesOfType(const std::shared_ptr<const MftRecord>& record,
                                              uint32_t type) const;

  const attributes::readers::ReadersFactory& readers() const { return *readers_; }
  uint64_t recordSize() const { return recordSize_; }
  // Records that the data holds past baseOffset.
  uint64_t recordCount() const;

 private:
  std::shared_ptr<io::ISource> data_;
  std::shared_ptr<attributes::readers::ReadersFactory> readers_;
  uint64_t baseOffset_;
  uint64_t recordSize_;
};

}  // namespace ntfsparsercore
