#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Builders of on-disk NTFS structures for tests, written from the layout headers the reader
// uses, so that a fixture and the parser agree on every offset by name.
namespace ntfstest {

using Bytes = std::vector<unsigned char>;

void storeLe(Bytes& b, size_t offset, uint64_t value, size_t width);

// Applies the update sequence as a writer does: saves the last two bytes of every 512-byte
// stride into the array at `usaOffset` and puts `usn` in their place.
void protect(Bytes& structure, uint16_t usaOffset, uint16_t usn = 0x0001);

// $FILE_NAME value (66 bytes plus the name).
Bytes fileNameValue(uint64_t parent, const std::u16string& name, uint8_t nameSpace);

// An MFT record with its attributes; build() gives the protected on-disk bytes.
class RecordBuilder {
 public:
  explicit RecordBuilder(uint32_t size = 1024, uint16_t flags = 0x0001);

  RecordBuilder& baseReference(uint64_t reference);
  RecordBuilder& resident(uint32_t type, const Bytes& value, uint16_t id,
                          const std::u16string& name = u"", uint16_t flags = 0);
  RecordBuilder& nonResident(uint32_t type, const Bytes& runList, uint64_t dataSize, uint16_t id,
                             uint64_t startingVcn = 0, uint16_t flags = 0,
                             uint16_t compressionUnit = 0, const std::u16string& name = u"",
                             std::optional<uint64_t> initializedSize = std::nullopt);
  // Raw attribute bytes, placed as they are.
  RecordBuilder& raw(const Bytes& attribute);

  Bytes build() const;
  // The record before protection (what the reader must see after fixups).
  Bytes plain() const;

 private:
  uint32_t size_;
  uint16_t flags_;
  uint64_t base_ = 0;
  std::vector<Bytes> attributes_;
};

// One index entry of a directory index.
struct TestIndexEntry {
  uint64_t reference = 0;
  std::u16string name;
  uint8_t nameSpace = 1;
  std::optional<uint64_t> child;  // VCN of the sub-node
  bool last = false;
};

// A node (header and entries); a last entry is appended when the list does not end with one.
Bytes indexNode(const std::vector<TestIndexEntry>& entries, size_t headerPadding = 0);
// $INDEX_ROOT value over a node.
Bytes indexRootValue(uint32_t blockSize, const std::vector<TestIndexEntry>& entries);
// A protected "INDX" block of `blockSize` bytes.
Bytes indexBlock(uint64_t vcn, uint32_t blockSize, const std::vector<TestIndexEntry>& entries);

// A boot sector with the given raw geometry fields.
Bytes bootSector(uint16_t bytesPerSector, uint8_t sectorsPerCluster, uint64_t totalSectors,
                 uint64_t mftCluster, int8_t clustersPerRecord);

// A small volume image: 4096-byte clusters, 1024-byte records, the MFT at cluster 4.
class VolumeBuilder {
 public:
  static constexpr uint64_t kClusterSize = 4096;
  static constexpr uint32_t kRecordSize = 1024;
  static constexpr uint64_t kMftCluster = 4;
  static constexpr uint64_t kMftRecords = 64;

  explicit VolumeBuilder(uint64_t clusters = 256);
  // Places a record (record 0 is made by build()).
  VolumeBuilder& record(uint64_t index, const RecordBuilder& record);
  VolumeBuilder& clusters(uint64_t firstCluster, const Bytes& bytes);
  Bytes build() const;

 private:
  uint64_t clusters_;
  std::vector<std::pair<uint64_t, Bytes>> records_;
  std::vector<std::pair<uint64_t, Bytes>> data_;
};

// A run list for runs of (cluster count, absolute first cluster or nullopt for a hole).
Bytes runList(const std::vector<std::pair<uint64_t, std::optional<int64_t>>>& runs);

}  // namespace ntfstest
