/*
 * Opens a volume: it reads and parses the boot sector, then cuts the source to the stated volume
 * size. It then bootstraps the MFT. A temporary reader finds record 0 at the boot sector's MFT
 * offset, and the unnamed data of record 0 becomes a cached byte source. The lasting MftReader
 * reads every record through that source. The volume, the readers factory and every attribute
 * reader share the same bounded source. The upper-case table is loaded only when first asked for.
 */
#include "cbtlib/ntfs/ntfs_volume.h"

#include <algorithm>
#include <vector>

#include "cbtlib/io/cache_proxy.h"
#include "cbtlib/ntfs/bounded_source.h"
#include "cbtlib/ntfs/layout/boot_sector.h"
#include "cbtlib/ntfs/layout/mft_record.h"

namespace ntfsparsercore {
namespace {

// Stands in for the MFT when record 0 is unreadable: every record read then fails.
class EmptySource : public io::ISource {
 public:
  uint64_t read(void*, uint64_t, uint64_t) override { return 0; }
  uint64_t size() const override { return 0; }
};

}  // namespace

NtfsVolume::NtfsVolume(std::shared_ptr<io::ISource> bytes, const VolumeGeometry& geometry)
    : bytes_(std::move(bytes)), geometry_(geometry) {}

std::shared_ptr<NtfsVolume> NtfsVolume::open(std::shared_ptr<io::ISource> source) {
  if (!source) {
    return nullptr;
  }
  // The boot sector must be read in full; a short read means no volume.
  std::vector<unsigned char> sector(layout::boot::kSize);
  if (source->read(sector.data(), sector.size(), 0) != sector.size()) {
    return nullptr;
  }
  const auto geometry = parseBootSector(sector.data(), sector.size());
  if (!geometry) {
    return nullptr;
  }
  auto bytes = std::make_shared<BoundedSource>(std::move(source), geometry->volumeSize);
  std::shared_ptr<NtfsVolume> volume(new NtfsVolume(bytes, *geometry));
  // The factory shares the bounded source, so every attribute reader it makes is cut at the volume
  // size too.
  auto readers = std::make_shared<attributes::readers::ReadersFactory>(bytes, geometry->clusterSize);

  // Record 0 is found where the boot sector says the MFT starts; the rest through its data.
  MftReader bootstrap(bytes, geometry->mftOffset, geometry->recordSize, readers);
  // The bootstrap reader is a local, but the returned file needs only its own attribute reader,
  // which holds the shared bounded source.
  auto mft = io::NtfsFile::fromRecord(bootstrap, bootstrap.readRecord(layout::record::kMftRecord));
  std::shared_ptr<io::ISource> mftData;
  if (mft->size() > 0) {
    // Cache blocks are the larger of cluster and record size: with 4096-byte clusters and
    // 1024-byte records, 4096.
    mftData = std::make_shared<io::CacheProxy>(std::move(mft),
                                               std::max(geometry->clusterSize, geometry->recordSize));
  } else {
    // With no MFT data, an empty source makes recordCount 0 and every record read come back empty.
    mftData = std::make_shared<EmptySource>();
  }
  // The base offset is 0 because record 0 starts the MFT's own data.
  volume->mftReader_ = std::make_unique<MftReader>(std::move(mftData), 0, geometry->recordSize,
                                                   std::move(readers));
  return volume;
}

uint64_t NtfsVolume::read(void* buffer, uint64_t length, uint64_t offset) {
  return bytes_->read(buffer, length, offset);
}

std::shared_ptr<io::NtfsFile> NtfsVolume::openFile(uint64_t index) const {
  // readRecord follows the base record, so an extension record's index opens its base file.
  return io::NtfsFile::fromRecord(*mftReader_, mftReader_->readRecord(index));
}

const UpcaseTable& NtfsVolume::upcase() const {
  if (!upcase_) {
    upcase_ = UpcaseTable::load(*mftReader_);
  }
  return *upcase_;
}

}  // namespace ntfsparsercore
