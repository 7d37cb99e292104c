#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cbtlib/io/source.h"
#include "cbtlib/ntfs/attribute_reader.h"
#include "cbtlib/ntfs/mft_record.h"
#include "cbtlib/ntfs/ntfs_attribute.h"

namespace ntfsparsercore {

class MftReader;

namespace io {

// A file's unnamed data attribute as a byte source, with where that data lies on the volume.
// A file without such an attribute reads as empty. Keeps what it needs to read (the volume's
// byte source, through its reader) alive on its own.
class NtfsFile : public ISource {
 public:
  // The file of `record`: its first unnamed $DATA attribute, when the record is valid.
  static std::shared_ptr<NtfsFile> fromRecord(const MftReader& reader,
                                              const std::shared_ptr<const MftRecord>& record);

  NtfsFile(const NtfsFile&) = delete;
  NtfsFile& operator=(const NtfsFile&) = delete;

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override;
  std::vector<attributes::readers::Extent> extents() const;
  // True also when there is no data attribute.
  bool isResident() const { return !data_ || data_->resident; }
  bool isCompressed() const { return data_ && data_->compressed; }
  bool isSparse() const { return data_ && data_->sparse; }

 private:
  NtfsFile() = default;

  std::optional<NtfsAttribute> data_;
  std::shared_ptr<attributes::readers::IReader> reader_;
};

}  // namespace io
}  // namespace ntfsparsercore
