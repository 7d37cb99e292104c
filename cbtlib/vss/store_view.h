#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cbtlib/io/source.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/vss_volume.h"

namespace trevincore {
namespace vss {

// The contents of a shadow copy rebuilt from its stores, standing in for the system's
// shadow-copy device where there is none (volumes made by Windows, read on Linux).
// A 16 KiB block reads from the first store, from the viewed one on to the newest, that kept
// its old contents (following forwarders to the block they name); a block that no store kept
// reads from the live volume. Overlay and unused descriptors are ignored.
// Shares the live volume and the storage volume; one thread at a time.
class StoreView : public ntfsparsercore::io::ISource {
 public:
  // `snapshots` is the volume's whole store list in sequence order; `index` the one to view.
  // Nothing when the index is out of range.
  static std::unique_ptr<StoreView> create(std::shared_ptr<VssVolume> live,
                                           std::shared_ptr<VssVolume> diffArea,
                                           const std::vector<Snapshot>& snapshots, size_t index);

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override { return volumeSize_; }

 private:
  struct Kept {
    bool forwarder = false;
    uint64_t at = 0;  // store offset on the storage volume, or the block forwarded to
  };
  using Store = std::unordered_map<uint64_t, Kept>;

  StoreView(std::shared_ptr<VssVolume> live, std::shared_ptr<VssVolume> diffArea,
            uint64_t volumeSize)
      : live_(std::move(live)), diffArea_(std::move(diffArea)), volumeSize_(volumeSize) {}

  // Where the block at `block` of the viewed snapshot lies: on the storage volume or live.
  void locate(uint64_t block, bool* onStorage, uint64_t* at) const;

  std::shared_ptr<VssVolume> live_;
  std::shared_ptr<VssVolume> diffArea_;
  uint64_t volumeSize_;
  std::vector<Store> stores_;  // the viewed store first, then every newer one
};

}  // namespace vss
}  // namespace trevincore
