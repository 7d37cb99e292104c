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
// reads from the live volume, except in a view of the newest store, where a block that its
// allocation bitmaps (current, and previous when there is one) mark as not in use reads as
// zeros: the system does not keep such blocks, so the live volume holds later contents there.
// The viewed store's own overlays then replace the 512-byte sectors their bitmaps name; overlays
// of the newer stores belong to those snapshots and are not read. Unused descriptors are ignored.
// The block lists are read on the first read, not when the view is made: Init only makes it.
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
  struct Entry {
    bool copied = false;  // the store kept (or forwarded) the whole block
    Kept copy;
    uint32_t overlaySectors = 0;  // bit s: sector s of the block reads from the overlay
    uint64_t overlayAt = 0;       // the overlay's 16 KiB on the storage volume
  };
  using Store = std::unordered_map<uint64_t, Entry>;

  StoreView(std::shared_ptr<VssVolume> live, std::shared_ptr<VssVolume> diffArea,
            std::vector<Snapshot> snapshots, size_t index)
      : live_(std::move(live)),
        diffArea_(std::move(diffArea)),
        snapshots_(std::move(snapshots)),
        index_(index),
        volumeSize_(snapshots_[index].volumeSize()) {}

  // Reads the block lists of the viewed store and every newer one.
  void load();

  enum class Place { kStorage, kLive, kZeros };
  // Where the block at `block` lies without the viewed store's overlays.
  Place locate(uint64_t block, uint64_t* at) const;
  // For a view of the newest store: the blocks it does not keep because they were not in use.
  void loadUnused(const VssVolume& diffArea, const Snapshot& newest);
  // Reads `n` bytes `inBlock` bytes into the block at `block`, all inside that block; gives
  // the bytes delivered.
  uint64_t readInBlock(unsigned char* out, uint64_t n, uint64_t block, uint64_t inBlock) const;
  uint64_t readFrom(Place place, unsigned char* out, uint64_t n, uint64_t at) const;

  std::shared_ptr<VssVolume> live_;
  std::shared_ptr<VssVolume> diffArea_;
  std::vector<Snapshot> snapshots_;
  size_t index_;
  uint64_t volumeSize_;
  bool loaded_ = false;
  std::vector<Store> stores_;  // the viewed store first, then every newer one
  std::vector<unsigned char> unused_;  // bit per 16 KiB block; empty unless the newest is viewed
};

}  // namespace vss
}  // namespace trevincore
