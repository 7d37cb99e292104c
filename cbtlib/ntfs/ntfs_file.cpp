/*
 * Opens a record as a file by taking its first unnamed $DATA attribute and asking the factory for
 * that attribute's reader. read, size and extents all go through that reader and act as empty when
 * there is none.
 */
#include "cbtlib/ntfs/ntfs_file.h"

#include <algorithm>

#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/mft_reader.h"

namespace ntfsparsercore {
namespace io {

std::shared_ptr<NtfsFile> NtfsFile::fromRecord(const MftReader& reader,
                                               const std::shared_ptr<const MftRecord>& record) {
  // The constructor is private, so std::make_shared cannot be used here.
  std::shared_ptr<NtfsFile> file(new NtfsFile());
  if (!record || !record->valid()) {
    return file;
  }
  for (NtfsAttribute& a : reader.attributesOfType(record, layout::attribute::kTypeData)) {
    // Named data attributes (alternate streams) are skipped; the loop moves out of the temporary
    // vector that attributesOfType returned.
    if (!a.named) {
      file->reader_ = reader.readers().createReader(a);
      file->data_ = std::move(a);
      break;
    }
  }
  return file;
}

uint64_t NtfsFile::read(void* buffer, uint64_t length, uint64_t offset) {
  if (!reader_ || buffer == nullptr) {
    return 0;
  }
  const uint64_t total = reader_->size();
  if (offset >= total) {
    return 0;
  }
  // The length is cut at the reader's size: size 100, offset 90, length 50 reads 10 bytes.
  return reader_->read(buffer, std::min(length, total - offset), offset);
}

uint64_t NtfsFile::size() const { return reader_ ? reader_->size() : 0; }

std::vector<attributes::readers::Extent> NtfsFile::extents() const {
  return reader_ ? reader_->extents() : std::vector<attributes::readers::Extent>();
}

}  // namespace io
}  // namespace ntfsparsercore
