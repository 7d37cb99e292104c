#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/io/source.h"

namespace trevincore {
namespace vss {

// Keeps the last few 16 KiB store blocks read from a volume, so that walking a record's chain
// and then reading its data, or reading the same record again while Init runs, reads each block
// from the volume once. Few, and in buffers of the thread's StoreBlockStock, given back on
// release: memory fresh to the process costs more at first touch than the block's read. Its size
// is the inner source's size. Shares the inner source; one thread at a time.
class StoreBlockCache : public ntfsparsercore::io::ISource {
 public:
  static constexpr size_t kBlocks = 4;

  explicit StoreBlockCache(std::shared_ptr<ntfsparsercore::io::ISource> inner);
  ~StoreBlockCache() override;
  StoreBlockCache(const StoreBlockCache&) = delete;
  StoreBlockCache& operator=(const StoreBlockCache&) = delete;

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override { return inner_->size(); }
  // Gives the kept blocks' memory back; later reads fill the cache again.
  void release();

 private:
  struct Block {
    uint64_t start = 0;
    uint64_t valid = 0;     // bytes the inner source delivered
    uint64_t lastUse = 0;
    std::vector<unsigned char> bytes;
  };

  // The cached block starting at `start`, read now when it is not there.
  const Block& blockAt(uint64_t start);

  std::shared_ptr<ntfsparsercore::io::ISource> inner_;
  std::vector<Block> blocks_;
  uint64_t clock_ = 0;
};

}  // namespace vss
}  // namespace trevincore
