#include "warden/engine/backup/volume_block_maps.h"

#include <utility>

#include "warden/engine/bitmap_context.h"
#include "warden/engine/changed_block_context.h"

namespace {

// A loaded map, never changed once handed out.
class ContextBlockMap : public BlockMap {
 public:
  explicit ContextBlockMap(BitmapContext map) : map_(std::move(map)) {}
  bool checkBlock(uint64_t offset, uint64_t length) const override {
    return map_.checkBlock(offset, length);
  }
  uint64_t granularity() const override { return map_.m_granularity; }
  const std::vector<uint8_t>& bytes() const override { return map_.m_bits; }
  std::shared_ptr<const BlockMap> regranulated(uint64_t granularity) const override {
    BitmapContext copy = map_;
    copy.regranulate(granularity);
    return std::make_shared<ContextBlockMap>(std::move(copy));
  }

 private:
  BitmapContext map_;
};

}  // namespace

std::shared_ptr<const BlockMap> volumeUsedBlocks(const std::string& path) {
  UsedBlockContext used;
  if (used.load(path) != 0) return nullptr;
  return std::make_shared<ContextBlockMap>(std::move(used));
}

std::shared_ptr<const BlockMap> volumeChangedBlocks(const std::string& volume_name,
                                                    const ChangedBlockBase& base) {
  ChangedBlockContext changed;
  if (changed.load(volume_name, base.base_snapshot_id, base.current_snapshot_id) != 0) {
    return nullptr;
  }
  return std::make_shared<ContextBlockMap>(std::move(changed));
}
