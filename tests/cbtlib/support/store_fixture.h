#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cbtlib/vss/guid.h"

namespace cbtlib_test {

using Bytes = std::vector<unsigned char>;
using trevincore::vss::Guid;

// A GUID from its text form (tests spell identifiers the way the system prints them).
Guid G(const std::string& text);

// Writes shadow-copy store structures into a (sparse) volume image, byte by byte from the store
// layout, so tests can build good and damaged stores alike.
class StoreWriter {
 public:
  // Creates or truncates `path` to `volumeSize` bytes.
  StoreWriter(std::string path, uint64_t volumeSize);
  // Writes into an existing image as it is.
  static StoreWriter Existing(std::string path, uint64_t volumeSize);

  const std::string& path() const { return path_; }
  uint64_t volumeSize() const { return volumeSize_; }

  void writeBytes(uint64_t at, const Bytes& bytes);
  void fill(uint64_t at, uint64_t length, unsigned char value);

  void writeVolumeHeader(const Guid& volumeId, const Guid& storageId, uint64_t catalogOffset,
                         uint32_t recordType = 1, uint64_t selfOffset = 0x1E00);
  // One store block header at `at`.
  void writeBlockHeader(uint64_t at, uint64_t selfOffset, uint64_t next, uint32_t recordType,
                        const Guid* identifier = nullptr);
  // A record over `blocks` holding `data` (at most blocks.size() * 16256 bytes), chained in
  // order; the last block's next offset is `lastNext` (0 ends the chain).
  void writeRecord(const std::vector<uint64_t>& blocks, const Bytes& data, uint32_t recordType,
                   uint64_t lastNext = 0);

 private:
  StoreWriter(std::string path, uint64_t volumeSize, bool create);

  std::string path_;
  uint64_t volumeSize_;
};

// Catalog entries and other record bodies.
Bytes StoreEntry(uint64_t volumeSize, const Guid& storeId, uint64_t sequence);
Bytes LocationEntry(const Guid& storeId, uint64_t blockList, uint64_t storeInformation,
                    uint64_t currentBitmap, uint64_t previousBitmap);
Bytes EmptyEntry();
Bytes EndEntry();
Bytes StoreInformation(const Guid& snapshotId, const Guid& setId);
// `allocationBitmap`: for an overlay, bit s set when the overlay holds 512-byte sector s.
Bytes Descriptor(uint64_t original, uint64_t relative, uint64_t store, uint32_t flags,
                 uint32_t allocationBitmap = 0);

// A whole volume whose stores lie on itself: the stores are laid out from `firstFreeBlock` on,
// each record in its own blocks.
struct FixtureStore {
  Guid storeId;
  Guid snapshotId;
  Guid setId;
  uint64_t sequence = 0;
  Bytes blockList;       // descriptors
  Bytes currentBitmap;   // allocation bitmap, one bit per 16 KiB
  Bytes previousBitmap;  // empty: none
};

struct FixtureLayout {
  uint64_t catalog = 0;
  std::vector<uint64_t> blockLists;
  std::vector<uint64_t> storeInformation;
};

class SelfStoredVolume {
 public:
  SelfStoredVolume(std::string path, uint64_t volumeSize, const Guid& volumeId,
                   uint64_t firstFreeBlock);

  // Reserves `count` 16 KiB blocks, returns the offset of the first.
  uint64_t allocate(uint64_t count);
  StoreWriter& writer() { return writer_; }
  // Writes header, catalog and every store's records.
  FixtureLayout build(const std::vector<FixtureStore>& stores);

 private:
  uint64_t writeRecordAnywhere(const Bytes& data, uint32_t recordType);

  StoreWriter writer_;
  Guid volumeId_;
  uint64_t next_;
};

}  // namespace cbtlib_test
