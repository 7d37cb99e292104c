// Block lists read in batches must give every descriptor the record holds, in order, and end
// where the first descriptor that cannot be read lies, as a read of one at a time does.
#include "cbtlib/vss/block_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/store_layout.h"
#include "cbtlib/vss/vss_record.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

namespace layout = trevincore::vss::layout;
using trevincore::vss::BlockDescriptor;
using trevincore::vss::BlockListReader;
using trevincore::vss::VssRecord;

constexpr uint64_t kListBlock = layout::kStoreBlockSize;
constexpr uint64_t kListData = layout::kBlockDataSize;
constexpr uint64_t kPerBlock = kListData / layout::kDescriptorSize;  // 508
constexpr uint64_t kListVolumeSize = 64 * kListBlock;
const std::vector<uint64_t> kListBlocks = {10 * kListBlock, 30 * kListBlock, 20 * kListBlock};

// Reads of a bad stretch, from `failFrom` to the end of its store block, fail once armed (a disk
// that goes bad after the record was opened); a read that reaches it delivers what lies before.
class FailingSource : public ntfsparsercore::io::ISource {
 public:
  FailingSource(std::shared_ptr<ntfsparsercore::io::ISource> inner, uint64_t failFrom)
      : inner_(std::move(inner)),
        failFrom_(failFrom),
        failTo_(failFrom - failFrom % kListBlock + kListBlock) {}
  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override {
    if (armed_ && offset < failTo_ && offset + length > failFrom_) {
      return offset >= failFrom_ ? 0 : inner_->read(buffer, failFrom_ - offset, offset);
    }
    return inner_->read(buffer, length, offset);
  }
  uint64_t size() const override { return inner_->size(); }
  void arm() { armed_ = true; }

 private:
  std::shared_ptr<ntfsparsercore::io::ISource> inner_;
  uint64_t failFrom_;
  uint64_t failTo_;
  bool armed_ = false;
};

// Descriptor i names original block i and store block i + 7, flags i % 4.
Bytes listOf(uint64_t count) {
  Bytes list;
  for (uint64_t i = 0; i < count; ++i) {
    const Bytes d = Descriptor(i * kListBlock, 0, (i + 7) * kListBlock, static_cast<uint32_t>(i % 4),
                               static_cast<uint32_t>(i));
    list.insert(list.end(), d.begin(), d.end());
  }
  return list;
}

std::vector<BlockDescriptor> readAll(std::shared_ptr<VssRecord> record) {
  BlockListReader reader(std::move(record));
  std::vector<BlockDescriptor> out;
  BlockDescriptor d;
  while (reader.next(&d)) out.push_back(d);
  return out;
}

void expectDescriptors(const std::vector<BlockDescriptor>& got, uint64_t count,
                       const char* what) {
  ASSERT_EQ(got.size(), count) << what;
  for (uint64_t i = 0; i < count; ++i) {
    EXPECT_EQ(got[i].originalOffset, i * kListBlock) << what << " " << i;
    EXPECT_EQ(got[i].storeOffset, (i + 7) * kListBlock) << what << " " << i;
    EXPECT_EQ(got[i].flags, i % 4) << what << " " << i;
    EXPECT_EQ(got[i].allocationBitmap, i) << what << " " << i;
  }
}

TEST(BlockListTest, EveryDescriptorComesInOrderAcrossBlocksAndBatches) {
  testsupport::TempDir dir;
  // Three blocks hold 1524 descriptors: none of the batches lines up with a block's end.
  StoreWriter writer(dir.file("vol.img"), kListVolumeSize);
  writer.writeRecord(kListBlocks, listOf(3 * kPerBlock), layout::kRecordBlockList);
  ntfsparsercore::io::SourceFactory factory;
  auto record = std::make_shared<VssRecord>(factory.openFile(writer.path()), kListBlocks[0]);
  ASSERT_EQ(record->blocks().size(), 3u);
  expectDescriptors(readAll(record), 3 * kPerBlock, "whole list");
  expectDescriptors(readAll(std::make_shared<VssRecord>(nullptr, kListBlocks[0])), 0, "no source");
}

TEST(BlockListTest, AListEndsAtItsFirstUnreadableDescriptor) {
  testsupport::TempDir dir;
  StoreWriter writer(dir.file("vol.img"), kListVolumeSize);
  writer.writeRecord(kListBlocks, listOf(3 * kPerBlock), layout::kRecordBlockList);
  ntfsparsercore::io::SourceFactory factory;
  struct Case {
    const char* what;
    uint64_t failFrom;  // volume offset from which reads of its block fail
    uint64_t readable;  // descriptors before it
  } cases[] = {
      {"the second block's data", kListBlocks[1] + layout::kBlockHeaderSize, kPerBlock},
      {"inside a descriptor of the second block",
       kListBlocks[1] + layout::kBlockHeaderSize + 100 * layout::kDescriptorSize + 5,
       kPerBlock + 100},
      {"the last descriptor", kListBlocks[2] + kListBlock - layout::kDescriptorSize, 3 * kPerBlock - 1},
  };
  for (const Case& c : cases) {
    auto source = std::make_shared<FailingSource>(factory.openFile(writer.path()), c.failFrom);
    auto record = std::make_shared<VssRecord>(source, kListBlocks[0]);
    ASSERT_EQ(record->blocks().size(), 3u) << c.what;
    source->arm();
    expectDescriptors(readAll(record), c.readable, c.what);
  }
}

}  // namespace
}  // namespace cbtlib_test
