/*
 * Writes test images in the shadow-copy store layout: header, catalog, store records and block
 * data at fixed byte offsets inside one file of fixed size. StoreWriter holds only the path and
 * size and opens the file for each positioned write. The free functions serialize catalog entries,
 * store information and descriptors as zeroed buffers with little-endian fields at the layout
 * offsets. SelfStoredVolume hands out store-size blocks from a moving offset, chains multi-block
 * records through their headers, and in build writes every store record before the catalog that
 * names them and the volume header last, since each needs offsets of what it points to.
 */
#include "tests/cbtlib/support/store_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "cbtlib/vss/store_layout.h"

namespace cbtlib_test {

namespace layout = trevincore::vss::layout;

namespace {

// Writes the lowest `width` bytes of value least significant first: 0x0102 with width 4 gives 02
// 01 00 00. The caller keeps at + width within out.
void putLe(Bytes& out, uint64_t at, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) {
    out[at + i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

void putGuid(Bytes& out, uint64_t at, const Guid& guid) {
  std::copy(guid.begin(), guid.end(), out.begin() + static_cast<long>(at));
}

// A zeroed catalog entry whose first 8 bytes hold its type; the builders below fill the body after
// kCatalogTypeSize.
Bytes entry(uint64_t type) {
  Bytes out(layout::kCatalogEntrySize, 0);
  putLe(out, 0, type, 8);
  return out;
}

uint64_t blocksFor(uint64_t bytes) {
  // Rounds up to whole data areas and never returns 0, so an empty buffer still gets one zeroed
  // block; one byte past a full area needs two.
  return std::max<uint64_t>(1, (bytes + layout::kBlockDataSize - 1) / layout::kBlockDataSize);
}

}  // namespace

// Throws invalid_argument on text ParseIdentifierText rejects, so a mistyped fixture id stops the
// test instead of yielding a zero GUID.
Guid G(const std::string& text) {
  Guid guid{};
  if (!trevincore::vss::ParseIdentifierText(text, &guid)) {
    throw std::invalid_argument("bad GUID text: " + text);
  }
  return guid;
}

StoreWriter::StoreWriter(std::string path, uint64_t volumeSize)
    : StoreWriter(std::move(path), volumeSize, true) {}

StoreWriter StoreWriter::Existing(std::string path, uint64_t volumeSize) {
  return StoreWriter(std::move(path), volumeSize, false);
}

// With create the file is truncated and extended to volumeSize, so unwritten regions read as
// zeros; Existing skips this and writes into a file left as it is.
StoreWriter::StoreWriter(std::string path, uint64_t volumeSize, bool create)
    : path_(std::move(path)), volumeSize_(volumeSize) {
  if (!create) {
    return;
  }
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(volumeSize)) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot create " + path_);
  }
  ::close(fd);
}

void StoreWriter::writeBytes(uint64_t at, const Bytes& bytes) {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  // A short write counts as failure like an open error; either one throws after the descriptor is
  // closed.
  const bool ok = fd >= 0 && pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at)) ==
                                 static_cast<ssize_t>(bytes.size());
  if (fd >= 0) ::close(fd);
  if (!ok) {
    throw std::runtime_error("cannot write " + path_);
  }
}

void StoreWriter::fill(uint64_t at, uint64_t length, unsigned char value) {
  writeBytes(at, Bytes(length, value));
}

// The format version Windows writes after the identifier of the volume header and of every
// store block. The reader under test ignores it; other readers of the format insist on it.
constexpr uint64_t kVersionOffset = 16;
constexpr uint64_t kStoreCreationTime = 40;  // in the store entry's body
constexpr uint64_t kFirstCreationTime = 133000000000000000ull;
constexpr uint32_t kVersion = 1;

void StoreWriter::writeVolumeHeader(const Guid& volumeId, const Guid& storageId,
                                    uint64_t catalogOffset, uint32_t recordType,
                                    uint64_t selfOffset) {
  Bytes header(layout::kVolumeHeaderSize, 0);
  std::memcpy(header.data() + layout::kVolumeHeaderIdentifier, layout::kVssIdentifier,
              layout::kGuidSize);
  putLe(header, kVersionOffset, kVersion, 4);
  putLe(header, layout::kVolumeHeaderRecordType, recordType, 4);
  putLe(header, layout::kVolumeHeaderSelfOffset, selfOffset, 8);
  putLe(header, layout::kVolumeHeaderCatalogOffset, catalogOffset, 8);
  putGuid(header, layout::kVolumeHeaderVolumeId, volumeId);
  putGuid(header, layout::kVolumeHeaderStorageId, storageId);
  writeBytes(layout::kVolumeHeaderOffset, header);
}

void StoreWriter::writeBlockHeader(uint64_t at, uint64_t selfOffset, uint64_t next,
                                   uint32_t recordType, const Guid* identifier) {
  Bytes header(layout::kBlockHeaderSize, 0);
  // A caller-given identifier replaces the standard one, letting a test write a block the reader
  // should refuse.
  if (identifier != nullptr) {
    putGuid(header, layout::kBlockIdentifier, *identifier);
  } else {
    std::memcpy(header.data() + layout::kBlockIdentifier, layout::kVssIdentifier,
                layout::kGuidSize);
  }
  putLe(header, kVersionOffset, kVersion, 4);
  putLe(header, layout::kBlockRecordType, recordType, 4);
  putLe(header, layout::kBlockSelfOffset, selfOffset, 8);
  putLe(header, layout::kBlockNextOffset, next, 8);
  writeBytes(at, header);
}

void StoreWriter::writeRecord(const std::vector<uint64_t>& blocks, const Bytes& data,
                              uint32_t recordType, uint64_t lastNext) {
  // Throws before anything is written, so an oversized record leaves the image untouched.
  if (data.size() > blocks.size() * layout::kBlockDataSize) {
    throw std::invalid_argument("record data does not fit its blocks");
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    // Each header links to the next block of the list and the last to lastNext, so the reader
    // follows the chain in the given block order.
    const uint64_t next = i + 1 < blocks.size() ? blocks[i + 1] : lastNext;
    writeBlockHeader(blocks[i], blocks[i], next, recordType);
    Bytes part(layout::kBlockDataSize, 0);
    const uint64_t from = i * layout::kBlockDataSize;
    // Blocks past the end of data still get a header and a zero-filled data area.
    if (from < data.size()) {
      const uint64_t n = std::min<uint64_t>(layout::kBlockDataSize, data.size() - from);
      std::copy(data.begin() + static_cast<long>(from), data.begin() + static_cast<long>(from + n),
                part.begin());
    }
    writeBytes(blocks[i] + layout::kBlockHeaderSize, part);
  }
}

Bytes StoreEntry(uint64_t volumeSize, const Guid& storeId, uint64_t sequence) {
  Bytes out = entry(layout::kEntryStore);
  const uint64_t body = layout::kCatalogTypeSize;
  putLe(out, body + layout::kStoreVolumeSize, volumeSize, 8);
  putGuid(out, body + layout::kStoreIdentifier, storeId);
  putLe(out, body + layout::kStoreSequence, sequence, 8);
  // Stores made by Windows carry distinct creation times after the sequence; other readers of
  // the format order the stores by them.
  putLe(out, body + kStoreCreationTime, kFirstCreationTime + sequence, 8);
  return out;
}

Bytes LocationEntry(const Guid& storeId, uint64_t blockList, uint64_t storeInformation,
                    uint64_t currentBitmap, uint64_t previousBitmap) {
  Bytes out = entry(layout::kEntryLocation);
  const uint64_t body = layout::kCatalogTypeSize;
  putLe(out, body + layout::kLocationBlockList, blockList, 8);
  putGuid(out, body + layout::kLocationIdentifier, storeId);
  putLe(out, body + layout::kLocationStoreInformation, storeInformation, 8);
  putLe(out, body + layout::kLocationCurrentBitmap, currentBitmap, 8);
  putLe(out, body + layout::kLocationPreviousBitmap, previousBitmap, 8);
  return out;
}

Bytes EmptyEntry() { return entry(layout::kEntryEmpty); }
Bytes EndEntry() { return entry(layout::kEntryEnd); }

Bytes StoreInformation(const Guid& snapshotId, const Guid& setId) {
  Bytes out(layout::kStoreInformationReadSize, 0);
  putGuid(out, layout::kStoreInformationSnapshotId, snapshotId);
  putGuid(out, layout::kStoreInformationSetId, setId);
  return out;
}

Bytes Descriptor(uint64_t original, uint64_t relative, uint64_t store, uint32_t flags,
                 uint32_t allocationBitmap) {
  Bytes out(layout::kDescriptorSize, 0);
  putLe(out, layout::kDescriptorAllocationBitmap, allocationBitmap, 4);
  putLe(out, layout::kDescriptorOriginalOffset, original, 8);
  putLe(out, layout::kDescriptorRelativeOffset, relative, 8);
  putLe(out, layout::kDescriptorStoreOffset, store, 8);
  putLe(out, layout::kDescriptorFlags, flags, 4);
  return out;
}

SelfStoredVolume::SelfStoredVolume(std::string path, uint64_t volumeSize, const Guid& volumeId,
                                   uint64_t firstFreeBlock)
    : writer_(std::move(path), volumeSize),
      volumeId_(volumeId),
      next_(firstFreeBlock * layout::kStoreBlockSize) {}

// Returns the byte offset of the first of `count` contiguous blocks and throws once the end would
// pass the volume size.
uint64_t SelfStoredVolume::allocate(uint64_t count) {
  const uint64_t at = next_;
  next_ += count * layout::kStoreBlockSize;
  if (next_ > writer_.volumeSize()) {
    throw std::runtime_error("fixture volume too small");
  }
  return at;
}

uint64_t SelfStoredVolume::writeRecordAnywhere(const Bytes& data, uint32_t recordType) {
  const uint64_t count = blocksFor(data.size());
  const uint64_t first = allocate(count);
  std::vector<uint64_t> blocks;
  for (uint64_t i = 0; i < count; ++i) {
    blocks.push_back(first + i * layout::kStoreBlockSize);
  }
  writer_.writeRecord(blocks, data, recordType);
  return first;
}

// The catalog lists every store entry first, then each store's location entry in the same order,
// then the end entry.
FixtureLayout SelfStoredVolume::build(const std::vector<FixtureStore>& stores) {
  FixtureLayout out;
  Bytes catalog;
  for (const FixtureStore& store : stores) {
    const Bytes e = StoreEntry(writer_.volumeSize(), store.storeId, store.sequence);
    catalog.insert(catalog.end(), e.begin(), e.end());
  }
  for (const FixtureStore& store : stores) {
    const uint64_t blockList = writeRecordAnywhere(store.blockList, layout::kRecordBlockList);
    const uint64_t info = writeRecordAnywhere(StoreInformation(store.snapshotId, store.setId),
                                              layout::kRecordStoreInformation);
    const uint64_t current = writeRecordAnywhere(store.currentBitmap, layout::kRecordBitmap);
    // A store without a previous bitmap records offset 0 for it and spends no block.
    const uint64_t previous = store.previousBitmap.empty()
                                  ? 0
                                  : writeRecordAnywhere(store.previousBitmap, layout::kRecordBitmap);
    const Bytes e = LocationEntry(store.storeId, blockList, info, current, previous);
    catalog.insert(catalog.end(), e.begin(), e.end());
    out.blockLists.push_back(blockList);
    out.storeInformation.push_back(info);
  }
  const Bytes end = EndEntry();
  catalog.insert(catalog.end(), end.begin(), end.end());
  // Written only after the records, since the location entries need their offsets; the header then
  // points at it, storage id equal to volume id.
  out.catalog = writeRecordAnywhere(catalog, layout::kRecordCatalog);
  writer_.writeVolumeHeader(volumeId_, volumeId_, out.catalog);
  return out;
}

}  // namespace cbtlib_test
