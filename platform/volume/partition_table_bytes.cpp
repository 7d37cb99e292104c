#include "platform/volume/partition_table_bytes.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

namespace platform {
namespace {

// The classic MBR: four 16-byte entries at 446, the signature 55 AA at 510.
constexpr size_t kMbrEntriesOffset = 446;
constexpr size_t kMbrEntrySize = 16;
constexpr size_t kMbrEntryCount = 4;
constexpr size_t kMbrEntryType = 4;
constexpr size_t kMbrEntryStart = 8;    // first sector, 32-bit little-endian
constexpr size_t kMbrEntrySectors = 12; // sector count, 32-bit little-endian
constexpr size_t kMbrSignatureOffset = 510;
constexpr unsigned char kMbrSignature[2] = {0x55, 0xAA};
constexpr size_t kMbrMinimumBytes = 512;
constexpr unsigned char kGptProtectiveType = 0xEE;
// Extended containers: CHS, LBA, and the Linux one.
constexpr unsigned char kExtendedTypes[] = {0x05, 0x0F, 0x85};

// The GPT header: "EFI PART", then at 72 the first sector of the entry array, at 80 the entry
// count and at 84 the size of one entry.
constexpr char kGptSignature[] = "EFI PART";
constexpr size_t kGptSignatureSize = 8;
constexpr size_t kGptEntriesLba = 72;
constexpr size_t kGptEntryCount = 80;
constexpr size_t kGptEntrySize = 84;
constexpr size_t kGptHeaderMinimumBytes = 88;
constexpr uint64_t kPrimaryGptLba = 1;

// Beyond these a disk is not kept: real tables hold 128 entries of 128 bytes, and chains of a
// few dozen logical partitions.
constexpr uint64_t kMaxGptEntryBytes = 128 * 1024;
constexpr size_t kMaxChainSectors = 256;

uint32_t le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint64_t le64(const unsigned char* p) {
  return static_cast<uint64_t>(le32(p)) | static_cast<uint64_t>(le32(p + 4)) << 32;
}

bool readFully(int fd, unsigned char* out, uint64_t length, uint64_t offset) {
  uint64_t done = 0;
  while (done < length) {
    const ssize_t got = pread(fd, out + done, static_cast<size_t>(length - done),
                              static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return false;
    }
    done += static_cast<uint64_t>(got);
  }
  return true;
}

class RegionReader {
 public:
  RegionReader(int fd, uint64_t diskSize, std::vector<TableRegion>* out)
      : fd_(fd), diskSize_(diskSize), out_(out) {}

  // The region read and kept; null when it lies outside the disk or cannot be read.
  const TableRegion* add(uint64_t offset, uint64_t length, bool gptBackup) {
    if (length == 0 || offset > diskSize_ || length > diskSize_ - offset) {
      return nullptr;
    }
    TableRegion region;
    region.offset = offset;
    region.gptBackup = gptBackup;
    region.bytes.resize(static_cast<size_t>(length));
    if (!readFully(fd_, region.bytes.data(), length, offset)) {
      failed_ = true;
      return nullptr;
    }
    out_->push_back(std::move(region));
    return &out_->back();
  }
  bool failed() const { return failed_; }

 private:
  int fd_;
  uint64_t diskSize_;
  std::vector<TableRegion>* out_;
  bool failed_ = false;
};

bool isExtended(unsigned char type) {
  for (unsigned char t : kExtendedTypes) {
    if (type == t) return true;
  }
  return false;
}

const unsigned char* mbrEntry(const TableRegion& sector, size_t i) {
  return sector.bytes.data() + kMbrEntriesOffset + i * kMbrEntrySize;
}

bool hasMbrSignature(const TableRegion& sector) {
  return sector.bytes.size() >= kMbrMinimumBytes &&
         std::memcmp(sector.bytes.data() + kMbrSignatureOffset, kMbrSignature, 2) == 0;
}

// A GPT header at `lba` and the entry array it names. False when the array is too large to keep.
bool addGpt(RegionReader& reader, uint64_t lba, uint32_t sectorSize, bool backup) {
  const TableRegion* header = reader.add(lba * sectorSize, sectorSize, backup);
  if (header == nullptr || header->bytes.size() < kGptHeaderMinimumBytes ||
      std::memcmp(header->bytes.data(), kGptSignature, kGptSignatureSize) != 0) {
    return true;  // nothing more to depend on: the header's own bytes say it is not one
  }
  const uint64_t entriesLba = le64(header->bytes.data() + kGptEntriesLba);
  const uint64_t bytes = static_cast<uint64_t>(le32(header->bytes.data() + kGptEntryCount)) *
                         le32(header->bytes.data() + kGptEntrySize);
  if (bytes > kMaxGptEntryBytes) {
    return false;
  }
  if (entriesLba > UINT64_MAX / sectorSize) {
    return true;  // no parser reads there
  }
  reader.add(entriesLba * sectorSize, bytes, backup);
  return true;
}

// Every extended boot record of the chain that starts at sector `start`, as a parser follows it:
// each record's first extended entry links the next, relative to the chain's start.
bool addChain(RegionReader& reader, uint64_t start, uint32_t sectorSize, std::set<uint64_t>* seen) {
  uint64_t current = start;
  while (seen->insert(current).second) {
    if (seen->size() > kMaxChainSectors) {
      return false;
    }
    const TableRegion* record = reader.add(current * sectorSize, sectorSize, false);
    if (record == nullptr || !hasMbrSignature(*record)) {
      return true;
    }
    uint64_t next = 0;
    for (size_t i = 0; i < kMbrEntryCount; ++i) {
      const unsigned char* entry = mbrEntry(*record, i);
      if (le32(entry + kMbrEntrySectors) != 0 && isExtended(entry[kMbrEntryType])) {
        next = le32(entry + kMbrEntryStart);
        break;
      }
    }
    if (next == 0) {
      return true;
    }
    current = start + next;
  }
  return true;
}

}  // namespace

bool ReadTableRegions(int fd, uint64_t diskSize, uint32_t sectorSize,
                      std::vector<TableRegion>* out) {
  out->clear();
  if (sectorSize < kMbrMinimumBytes) {
    return false;
  }
  RegionReader reader(fd, diskSize, out);
  const TableRegion* first = reader.add(0, sectorSize, false);
  if (first == nullptr) {
    return false;
  }
  // Copied: later adds may move the regions.
  const TableRegion mbr = *first;
  bool protective = false;
  for (size_t i = 0; i < kMbrEntryCount; ++i) {
    protective = protective || mbrEntry(mbr, i)[kMbrEntryType] == kGptProtectiveType;
  }
  bool bounded = true;
  if (protective) {
    const uint64_t sectors = diskSize / sectorSize;
    bounded = addGpt(reader, kPrimaryGptLba, sectorSize, false) &&
              (sectors <= kPrimaryGptLba + 1 || addGpt(reader, sectors - 1, sectorSize, true));
  } else if (hasMbrSignature(mbr)) {
    std::set<uint64_t> seen;
    for (size_t i = 0; i < kMbrEntryCount && bounded; ++i) {
      const unsigned char* entry = mbrEntry(mbr, i);
      const uint64_t start = le32(entry + kMbrEntryStart);
      if (isExtended(entry[kMbrEntryType]) && start != 0) {
        bounded = addChain(reader, start, sectorSize, &seen);
      }
    }
  }
  if (!bounded || reader.failed()) {
    return false;
  }
  MergeAdjacentRegions(out);
  return true;
}

void MergeAdjacentRegions(std::vector<TableRegion>* regions) {
  std::vector<TableRegion> merged;
  for (TableRegion& region : *regions) {
    TableRegion* last = merged.empty() ? nullptr : &merged.back();
    if (last != nullptr && last->gptBackup == region.gptBackup &&
        last->offset + last->bytes.size() == region.offset) {
      last->bytes.insert(last->bytes.end(), region.bytes.begin(), region.bytes.end());
    } else {
      merged.push_back(std::move(region));
    }
  }
  *regions = std::move(merged);
}

bool SameTableBytes(int fd, const std::vector<TableRegion>& regions,
                    std::vector<unsigned char>* scratch) {
  for (const TableRegion& region : regions) {
    if (scratch->size() < region.bytes.size()) {
      scratch->resize(region.bytes.size());
    }
    if (!readFully(fd, scratch->data(), region.bytes.size(), region.offset) ||
        std::memcmp(scratch->data(), region.bytes.data(), region.bytes.size()) != 0) {
      return false;
    }
  }
  return true;
}

bool SameRegions(const std::vector<TableRegion>& a, const std::vector<TableRegion>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].offset != b[i].offset || a[i].bytes != b[i].bytes) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
