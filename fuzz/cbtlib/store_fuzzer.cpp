// Feeds volumes built from fuzz input through the shadow-copy store reader and the block
// processor: volume header, catalog, store information, block lists, allocation bitmaps,
// rebuilt snapshot contents.
//
// Input, by the low two bits of the first byte:
//   0, 2 - the rest is a raw volume image;
//   1    - a volume of kBlocks store blocks whose block 0 holds a valid volume header (catalog
//          at block 1) and whose blocks 1.. have valid block headers; the next kBlocks - 1 bytes
//          give each block's next block (0 ends the chain, values wrap), the remaining bytes
//          fill the blocks' data in order;
//   3    - a well-formed catalog of one to three stores whose sequence numbers, volume sizes,
//          snapshot sets, block descriptors and allocation bitmaps come from the input, so that
//          most inputs reach the bitmaps and the block walk.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "cbtlib/core/block_processor.h"
#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/snapshot_query.h"
#include "cbtlib/vss/store_layout.h"
#include "cbtlib/vss/volume_provider.h"

namespace {

namespace layout = trevincore::vss::layout;
// The built volumes are this many store blocks long; block 0 holds the volume header and block 1
// the catalog.
constexpr uint64_t kBlocks = 32;
// Raw images are cut at this many input bytes, selector byte included, which bounds memory per
// run.
constexpr size_t kMaxRawImage = 4 << 20;

class MemorySource : public ntfsparsercore::io::ISource {
 public:
  explicit MemorySource(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  // Reads at or past the end return 0, and reads across the end are short: with 100 bytes, offset
  // 90 and length 20 copy 10.
  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override {
    if (offset >= bytes_.size()) return 0;
    const uint64_t n = std::min<uint64_t>(length, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, n);
    return n;
  }
  uint64_t size() const override { return bytes_.size(); }

 private:
  std::vector<unsigned char> bytes_;
};

// Writes the low width bytes of value in little-endian order.
void putLe(unsigned char* at, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Builds the mode-1 volume. Each block from 1 on gets the identifier, its own offset and a next
// offset taken from one input byte modulo kBlocks: 37 gives block 5. Once the input runs out, the
// next offset is 0, which ends the chain. Input left after those kBlocks - 1 bytes fills the
// blocks' data areas in order, at most kBlockDataSize each.
std::vector<unsigned char> buildVolume(const uint8_t* data, size_t size) {
  std::vector<unsigned char> image(kBlocks * layout::kStoreBlockSize, 0);
  unsigned char* header = image.data() + layout::kVolumeHeaderOffset;
  std::memcpy(header + layout::kVolumeHeaderIdentifier, layout::kVssIdentifier, layout::kGuidSize);
  putLe(header + layout::kVolumeHeaderRecordType, layout::kVolumeHeaderType, 4);
  putLe(header + layout::kVolumeHeaderSelfOffset, layout::kVolumeHeaderOffset, 8);
  // The catalog offset is one block size, so the catalog sits in block 1.
  putLe(header + layout::kVolumeHeaderCatalogOffset, layout::kStoreBlockSize, 8);
  header[layout::kVolumeHeaderVolumeId] = 1;
  header[layout::kVolumeHeaderStorageId] = 1;
  size_t at = 0;
  for (uint64_t b = 1; b < kBlocks; ++b) {
    unsigned char* block = image.data() + b * layout::kStoreBlockSize;
    const uint64_t next = at < size ? data[at++] % kBlocks : 0;
    std::memcpy(block + layout::kBlockIdentifier, layout::kVssIdentifier, layout::kGuidSize);
    putLe(block + layout::kBlockSelfOffset, b * layout::kStoreBlockSize, 8);
    putLe(block + layout::kBlockNextOffset, next * layout::kStoreBlockSize, 8);
  }
  for (uint64_t b = 1; b < kBlocks && at < size; ++b) {
    const size_t n = std::min<size_t>(layout::kBlockDataSize, size - at);
    std::memcpy(image.data() + b * layout::kStoreBlockSize + layout::kBlockHeaderSize, data + at, n);
    at += n;
  }
  return image;
}

// Hands out input bytes; zeros once they run out.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Little-endian: bytes 0x34 then 0x12 with width 2 give 0x1234, and bytes past the input count
  // as zero.
  uint64_t word(int width) {
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(byte()) << (8 * i);
    return v;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Sets the block's identifier and self offset and copies data into the data area, cut to
// kBlockDataSize. The next offset is left as buildVolume wrote it.
void writeBlock(std::vector<unsigned char>& image, uint64_t block, const std::vector<unsigned char>& data) {
  unsigned char* at = image.data() + block * layout::kStoreBlockSize;
  std::memcpy(at + layout::kBlockIdentifier, layout::kVssIdentifier, layout::kGuidSize);
  putLe(at + layout::kBlockSelfOffset, block * layout::kStoreBlockSize, 8);
  if (!data.empty()) {
    std::memcpy(at + layout::kBlockHeaderSize, data.data(),
                std::min<size_t>(data.size(), layout::kBlockDataSize));
  }
}

// Builds the mode-3 volume on top of an empty mode-1 volume, whose next offsets are all 0. Store i
// takes the four blocks starting at 2 + 4i: block list, store information, current bitmap and
// previous bitmap. Three stores therefore use blocks 2 to 13, and the shared data blocks start at
// kFirstDataBlock.
std::vector<unsigned char> buildStores(const uint8_t* data, size_t size) {
  constexpr uint64_t kFirstDataBlock = 14;
  constexpr uint64_t kRecordsPerStore = 4;
  Bytes in(data, size);
  std::vector<unsigned char> image = buildVolume(nullptr, 0);
  const int stores = 1 + in.byte() % 3;
  std::vector<unsigned char> catalog;
  // Appends one zeroed catalog entry, puts its type in the first 8 bytes and returns where its
  // fields start. Resizing may move the vector, so the pointer is valid only until the next call;
  // each entry is filled before the next one is made.
  auto entry = [&](uint64_t type) {
    catalog.resize(catalog.size() + layout::kCatalogEntrySize, 0);
    unsigned char* e = catalog.data() + catalog.size() - layout::kCatalogEntrySize;
    putLe(e, type, 8);
    return e + layout::kCatalogTypeSize;
  };
  for (int i = 0; i < stores; ++i) {
    const uint64_t first = 2 + kRecordsPerStore * static_cast<uint64_t>(i);
    unsigned char* store = entry(layout::kEntryStore);
    // The volume size is a multiple of 512 from 0 to 1099 * 512 bytes.
    putLe(store + layout::kStoreVolumeSize, (in.word(2) % 1100) * 512, 8);
    // The store entry and location entry of store i carry the same identifier byte, 0x10 + i.
    store[layout::kStoreIdentifier] = static_cast<unsigned char>(0x10 + i);
    putLe(store + layout::kStoreSequence, in.byte(), 8);
    unsigned char* location = entry(layout::kEntryLocation);
    location[layout::kLocationIdentifier] = static_cast<unsigned char>(0x10 + i);
    putLe(location + layout::kLocationBlockList, first * layout::kStoreBlockSize, 8);
    putLe(location + layout::kLocationStoreInformation, (first + 1) * layout::kStoreBlockSize, 8);
    putLe(location + layout::kLocationCurrentBitmap, (first + 2) * layout::kStoreBlockSize, 8);
    // An odd byte links the previous bitmap; its block is written below either way.
    if (in.byte() & 1) {
      putLe(location + layout::kLocationPreviousBitmap, (first + 3) * layout::kStoreBlockSize, 8);
    }

    // Up to 15 descriptors. Each store offset points into blocks kFirstDataBlock to kBlocks - 1: a
    // byte of 20 gives block 14 + 20 % 18 = 16.
    std::vector<unsigned char> list(layout::kDescriptorSize * (in.byte() % 16), 0);
    for (size_t d = 0; d < list.size(); d += layout::kDescriptorSize) {
      putLe(&list[d + layout::kDescriptorOriginalOffset], in.word(1) * 4096, 8);
      putLe(&list[d + layout::kDescriptorRelativeOffset], in.word(1) * layout::kStoreBlockSize, 8);
      putLe(&list[d + layout::kDescriptorStoreOffset],
            (kFirstDataBlock + in.byte() % (kBlocks - kFirstDataBlock)) * layout::kStoreBlockSize, 8);
      // Only the low three flag bits come from the input.
      putLe(&list[d + layout::kDescriptorFlags], in.byte() & 7, 4);
    }
    writeBlock(image, first, list);
    std::vector<unsigned char> info(layout::kStoreInformationReadSize, 0);
    info[layout::kStoreInformationSnapshotId] = static_cast<unsigned char>(0x20 + i);
    info[layout::kStoreInformationSetId] = in.byte();
    writeBlock(image, first + 1, info);
    // Each of the two bitmap blocks gets 16 input bytes.
    for (uint64_t map = first + 2; map <= first + 3; ++map) {
      std::vector<unsigned char> bits(16);
      for (auto& b : bits) b = in.byte();
      writeBlock(image, map, bits);
    }
  }
  // The end entry closes the catalog after all stores.
  entry(layout::kEntryEnd);
  writeBlock(image, 1, catalog);
  // Each data block, header included, is filled with its own block number, so rebuilt contents
  // show which block they came from.
  for (uint64_t b = kFirstDataBlock; b < kBlocks; ++b) {
    std::memset(image.data() + b * layout::kStoreBlockSize, static_cast<int>(b), layout::kStoreBlockSize);
  }
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Empty input has no selector byte.
  if (size == 0) return 0;
  std::vector<unsigned char> image;
  switch (data[0] & 3) {
    case 1:
      image = buildVolume(data + 1, size - 1);
      break;
    case 3:
      image = buildStores(data + 1, size - 1);
      break;
    default:
      // Modes 0 and 2 use the raw input after the selector, at most kMaxRawImage - 1 bytes.
      image.assign(data + 1, data + std::min(size, kMaxRawImage));
  }
  auto factory = std::make_shared<ntfsparsercore::io::SourceFactory>();
  std::shared_ptr<ntfsparsercore::io::ISource> source =
      factory->wrapInCache(std::make_shared<MemorySource>(std::move(image)), 16384);
  auto volume = std::make_shared<trevincore::vss::VssVolume>(source);

  // The query knows the snapshots the stores name, so the range selection can succeed.
  auto catalog = trevincore::vss::ReadCatalog(*volume);
  std::vector<trevincore::vss::Snapshot> list = trevincore::vss::BuildSnapshotList(catalog, catalog);
  std::vector<trevincore::SnapshotProperties> known;
  // Each snapshot's identity is read from its store, so the query knows the snapshot and set ids
  // that the pair below asks for.
  for (const auto& snapshot : list) {
    const trevincore::vss::StoreIdentity identity = trevincore::vss::ReadStoreIdentity(snapshot, *volume);
    trevincore::SnapshotProperties p;
    p.snapshotId = identity.snapshotId;
    p.setId = identity.setId;
    known.push_back(p);
  }
  // A volume with no readable snapshots gives nothing to select, so the run ends here.
  if (known.empty()) return 0;
  trevincore::SnapshotQuery query(known);
  // The range runs from the first to the last known snapshot, which is the same snapshot when only
  // one exists.
  const trevincore::SnapshotIdPair pair{trevincore::vss::IdentifierText(known.front().snapshotId),
                                        trevincore::vss::IdentifierText(known.back().snapshotId)};
  trevincore::VolumeProvider provider(factory);
  trevincore::BlockProcessor processor(4096, 1);
  // A failed process call ends the run before any block is read.
  if (processor.process(query, provider, volume, volume, pair) != 0) return 0;
  std::vector<unsigned char> block(4096);
  // At most 64 calls. Length is reset each time because next() may change it, and a negative
  // result stops the loop.
  for (int i = 0; i < 64; ++i) {
    uint64_t length = block.size();
    if (processor.next(block.data(), &length, true) < 0) break;
  }
  return 0;
}
