#include "platform/volume/partition_table.h"

#include <blkid.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "common/base/error_code.h"
#include "platform/volume/disk_file.h"
#include "platform/volume/partition_table_cache.h"

namespace platform {
namespace {

// libblkid reports partition starts and sizes in 512-byte units whatever the sector size.
constexpr uint64_t kBlkidSectorBytes = 512;
// Far more than any real table holds; bounds the walk over a crafted extended chain.
constexpr int kMaxPartitions = 256;
// The boot indicator of an MBR entry, as libblkid passes it on in the partition's flags.
constexpr unsigned long long kMbrBootIndicator = 0x80;
// MBR partition types inside which libblkid looks for a further label (BSD, UnixWare, Solaris,
// Minix): their tables depend on bytes inside the partition, so they are never kept.
constexpr int kNestedLabelTypes[] = {0xA5, 0xA6, 0xA9, 0x63, 0x82, 0x81};
// The primary GPT header lies in the disk's second sector.
constexpr uint64_t kPrimaryGptLba = 1;

// A probe over a descriptor it does not own.
class Probe {
 public:
  explicit Probe(int fd) : probe_(blkid_new_probe()) {
    if (probe_ != nullptr && blkid_probe_set_device(probe_, fd, 0, 0) != 0) {
      blkid_free_probe(probe_);
      probe_ = nullptr;
    }
  }
  ~Probe() {
    if (probe_ != nullptr) {
      blkid_free_probe(probe_);
    }
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  blkid_probe get() const { return probe_; }

 private:
  blkid_probe probe_;
};

bool hasNestedLabels(const PartitionTable& table) {
  for (const PartitionEntry& entry : table.partitions) {
    for (int type : kNestedLabelTypes) {
      if (table.kind == PartitionTable::kMbr && entry.mbrType == type) {
        return true;
      }
    }
  }
  return false;
}

std::string lowerCase(const char* text) {
  std::string out = text != nullptr ? text : "";
  for (char& c : out) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// libblkid prints the MBR disk signature as "0x%08x" (or plain hex in older releases).
bool parseSignature(const char* id, uint32_t* out) {
  if (id == nullptr || *id == '\0') {
    return false;
  }
  char* end = nullptr;
  const unsigned long value = std::strtoul(id, &end, 16);
  if (end == id || *end != '\0' || value > 0xFFFFFFFFul) {
    return false;
  }
  *out = static_cast<uint32_t>(value);
  return true;
}

// The table libblkid finds; `tableOffset` is where the header it used lies.
int parseTable(blkid_probe probe, PartitionTable* out, uint64_t* tableOffset) {
  blkid_probe_enable_superblocks(probe, 0);
  blkid_probe_enable_partitions(probe, 1);
  blkid_probe_set_partitions_flags(probe, BLKID_PARTS_ENTRY_DETAILS);
  blkid_partlist list = blkid_probe_get_partitions(probe);
  if (list == nullptr) {
    return ERR_NOENT;
  }
  blkid_parttable table = blkid_partlist_get_table(list);
  if (table == nullptr) {
    return ERR_NOENT;
  }
  PartitionTable parsed;
  const std::string type = lowerCase(blkid_parttable_get_type(table));
  if (type == "gpt") {
    parsed.kind = PartitionTable::kGpt;
  } else if (type == "dos") {
    parsed.kind = PartitionTable::kMbr;
    if (!parseSignature(blkid_parttable_get_id(table), &parsed.mbrSignature)) {
      parsed.mbrSignature = 0;
    }
  } else {
    return ERR_NOENT;
  }
  const blkid_loff_t headerAt = blkid_parttable_get_offset(table);
  *tableOffset = headerAt > 0 ? static_cast<uint64_t>(headerAt) : 0;
  const blkid_loff_t size = blkid_probe_get_size(probe);
  parsed.diskSize = size > 0 ? static_cast<uint64_t>(size) : 0;

  int count = blkid_partlist_numof_partitions(list);
  if (count < 0) {
    return ERR_IO;
  }
  if (count > kMaxPartitions) {
    count = kMaxPartitions;
  }
  for (int i = 0; i < count; ++i) {
    blkid_partition part = blkid_partlist_get_partition(list, i);
    if (part == nullptr || blkid_partition_is_extended(part)) {
      continue;
    }
    const blkid_loff_t start = blkid_partition_get_start(part);
    const blkid_loff_t sectors = blkid_partition_get_size(part);
    if (start < 0 || sectors <= 0) {
      continue;
    }
    const uint64_t offset = static_cast<uint64_t>(start) * kBlkidSectorBytes;
    const uint64_t length = static_cast<uint64_t>(sectors) * kBlkidSectorBytes;
    if (offset / kBlkidSectorBytes != static_cast<uint64_t>(start) ||
        length / kBlkidSectorBytes != static_cast<uint64_t>(sectors) ||
        offset > parsed.diskSize || length > parsed.diskSize - offset) {
      continue;
    }
    PartitionEntry entry;
    entry.number = blkid_partition_get_partno(part);
    entry.offset = offset;
    entry.length = length;
    if (parsed.kind == PartitionTable::kGpt) {
      entry.uniqueGuid = lowerCase(blkid_partition_get_uuid(part));
      entry.typeGuid = lowerCase(blkid_partition_get_type_string(part));
    } else {
      entry.mbrType = blkid_partition_get_type(part);
      entry.bootable = (blkid_partition_get_flags(part) & kMbrBootIndicator) != 0;
      entry.logical = blkid_partition_is_logical(part) != 0;
    }
    parsed.partitions.push_back(entry);
  }
  *out = std::move(parsed);
  return ERR_OK;
}

}  // namespace

// libblkid checks a GPT's checksums at every parse, which costs more than reading the table; a
// table whose bytes read the same as when it was parsed is taken from the cache instead. The
// bytes are read before and after the parse, and kept only when both agree, so a table written
// meanwhile is not kept under bytes it was not parsed from.
int ReadPartitionTable(const std::string& diskPath, PartitionTable* out) {
  PartitionTableCache& cache = PartitionTableCache::ForThisThread();
  // An image file's status is read before its bytes: a write after this point shows in the
  // status the next time, even one that lands while the bytes below are compared.
  FileSignature signature;
  const bool imageFile = ReadFileSignature(diskPath, &signature);
  if (imageFile && cache.findUnchanged(diskPath, signature, out)) {
    return ERR_OK;
  }
  DiskFile disk;
  if (!OpenDiskFile(diskPath, &disk)) {
    return ERR_IO;
  }
  const int fd = disk.fd->get();
  const DiskIdentity& identity = disk.identity;
  if (cache.find(identity, fd, out)) {
    if (imageFile) {
      cache.noteSignature(identity, diskPath, signature);
    }
    return ERR_OK;
  }
  const Probe probe(fd);
  if (probe.get() == nullptr) {
    return ERR_IO;
  }
  const uint32_t sectorSize = blkid_probe_get_sectorsize(probe.get());
  std::vector<TableRegion> before;
  const bool keepable = ReadTableRegions(fd, identity.size, sectorSize, &before);
  PartitionTable parsed;
  uint64_t tableOffset = 0;
  const int rc = parseTable(probe.get(), &parsed, &tableOffset);
  std::vector<TableRegion> after;
  if (rc == ERR_OK && keepable && !hasNestedLabels(parsed) &&
      ReadTableRegions(fd, identity.size, sectorSize, &after) && SameRegions(before, after)) {
    // A parse from the primary GPT does not depend on the backup.
    if (parsed.kind == PartitionTable::kGpt && tableOffset == kPrimaryGptLba * sectorSize) {
      after.erase(std::remove_if(after.begin(), after.end(),
                                 [](const TableRegion& r) { return r.gptBackup; }),
                  after.end());
    }
    cache.keep(identity, parsed, std::move(after));
    if (imageFile) {
      cache.noteSignature(identity, diskPath, signature);
    }
  } else {
    cache.forget(identity);
  }
  if (rc == ERR_OK) {
    *out = std::move(parsed);
  }
  return rc;
}

}  // namespace platform
