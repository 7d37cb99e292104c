#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/io/source.h"
#include "cbtlib/vss/guid.h"
#include "cbtlib/vss/vss_record.h"

namespace trevincore {
namespace vss {

class StoreBlockCache;

// A volume as the store reader sees it: the shadow-copy volume header at 0x1E00 (catalog offset,
// this volume's GUID, the GUID of the volume holding its storage) and the raw source.
// A missing source or header gives zero fields. Shares the source.
class VssVolume {
 public:
  explicit VssVolume(std::shared_ptr<ntfsparsercore::io::ISource> source);
  virtual ~VssVolume() = default;
  VssVolume(const VssVolume&) = delete;
  VssVolume& operator=(const VssVolume&) = delete;

  virtual uint64_t catalogOffset() const { return catalogOffset_; }
  virtual const Guid& volumeIdentifier() const { return volumeId_; }
  virtual const Guid& storageVolumeIdentifier() const { return storageId_; }
  // The store record whose chain starts at `offset` (possibly empty).
  virtual std::shared_ptr<VssRecord> openRecord(uint64_t offset) const;
  virtual uint64_t size() const { return source_ ? source_->size() : 0; }
  // Gives back the memory of the store blocks kept for record reads (they are read again when
  // needed).
  void releaseCachedBlocks() const;

  const std::shared_ptr<ntfsparsercore::io::ISource>& source() const { return source_; }

 private:
  std::shared_ptr<ntfsparsercore::io::ISource> source_;
  // The same bytes through a cache of recent store blocks: what records read.
  std::shared_ptr<StoreBlockCache> records_;
  uint64_t catalogOffset_ = 0;
  Guid volumeId_{};
  Guid storageId_{};
};

}  // namespace vss
}  // namespace trevincore
