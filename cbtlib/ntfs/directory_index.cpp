/*
 * Walks a directory's index tree and hands each entry to a caller's callback. walkDirectoryIndex
 * picks the index root and allocation attributes and checks the root's block size. It then sets up
 * an IndexWalker and starts walkNode at the root's node header. walkNode goes down through
 * walkChild for an entry's sub-node before visiting that entry. walkChild reads index blocks from
 * the allocation attribute by VCN. The walker's visited set and stopped flag are shared by the
 * whole recursion, so a false callback result ends every level at once. directoryEntries and
 * listDirectory only collect what the walk reports.
 */
#include "cbtlib/ntfs/directory_index.h"

#include <algorithm>
#include <set>
#include <string>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/index.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/layout/multi_sector.h"
#include "cbtlib/ntfs/mft_reader.h"
#include "cbtlib/ntfs/usn_controller.h"

namespace ntfsparsercore {
namespace {

namespace idx = layout::index;
namespace attr = layout::attribute;

const std::u16string kDirectoryIndexName = u"$I30";

// v & (v - 1) clears the lowest set bit, so 4096 & 4095 gives 0; zero is excluded explicitly
// because it would also pass.
bool isPowerOfTwo(uint64_t v) { return v != 0 && (v & (v - 1)) == 0; }

// The attribute of `type` named $I30, else the first of that type.
std::optional<NtfsAttribute> pickIndexAttribute(std::vector<NtfsAttribute> all) {
  for (NtfsAttribute& a : all) {
    if (a.name16 == kDirectoryIndexName) {
      return std::move(a);
    }
  }
  // Falls back to the first attribute of the type when none is named $I30; an empty list gives
  // nothing.
  if (!all.empty()) {
    return std::move(all.front());
  }
  return std::nullopt;
}

class IndexWalker {
 public:
  explicit IndexWalker(const std::function<bool(const IndexEntry&)>& visit) : visit_(visit) {}

  void setBlocks(std::shared_ptr<attributes::readers::IReader> allocation, uint32_t blockSize,
                 uint64_t clusterSize) {
    allocation_ = std::move(allocation);
    blockSize_ = blockSize;
    // With 4096-byte clusters and 4096-byte blocks the unit is 4096, so VCN 3 is at byte 12288.
    // With 64 KiB clusters, 4096-byte blocks, or a zero cluster size, the unit is 512.
    vcnUnit_ = clusterSize > 0 && blockSize >= clusterSize ? clusterSize : idx::kSmallBlockVcnUnit;
  }

  // Walks the node whose header is at `node`, with `room` bytes from there to the end of its
  // container.
  void walkNode(const unsigned char* node, size_t room, unsigned depth) {
    if (room < idx::kNodeHeaderSize) {
      return;
    }
    const size_t first = loadLe32(node + idx::kNodeEntriesOffset);
    // Offsets count from the node header. Clamping to `room` keeps a bytes-in-use value larger
    // than the container from taking the scan outside it.
    const size_t end = std::min<size_t>(room, loadLe32(node + idx::kNodeBytesInUseOffset));
    size_t pos = first;
    // pos below the node header size would read the header as an entry; each entry's 16-byte
    // header must fit before `end`.
    while (!stopped_ && pos >= idx::kNodeHeaderSize && pos < end &&
           end - pos >= idx::kEntryHeaderSize) {
      const unsigned char* e = node + pos;
      const size_t length = loadLe16(e + idx::kEntryLengthOffset);
      const uint8_t flags = e[idx::kEntryFlagsOffset];
      const bool subNode = (flags & idx::kEntryFlagSubNode) != 0;
      const size_t minimum = idx::kEntryHeaderSize + (subNode ? idx::kSubNodeVcnSize : 0);
      // Also stops on a zero length, which would otherwise never advance pos.
      if (length < minimum || length > end - pos) {
        return;
      }
      if (subNode) {
        // The child is walked before its parent entry, which gives index order; its VCN is the
        // entry's last 8 bytes.
        walkChild(loadLe64(e + length - idx::kSubNodeVcnSize), depth + 1);
      }
      // The last entry only ends the node (and may point to a sub-node), so it is never visited.
      if (stopped_ || (flags & idx::kEntryFlagLast) != 0) {
        return;
      }
      IndexEntry entry;
      entry.recordNumber = layout::record::recordNumber(loadLe64(e + idx::kEntryReferenceOffset));
      const size_t keyLength = loadLe16(e + idx::kEntryKeyLengthOffset);
      // The key must fit after the entry header and any sub-node VCN: a 0x68-byte entry with a
      // sub-node allows a key of up to 80 bytes. A key that does not fit leaves the name empty,
      // but the entry is still visited.
      if (keyLength <= length - minimum) {
        entry.name = parseFileName(e + idx::kEntryKeyOffset, keyLength);
      }
      if (!visit_(entry)) {
        stopped_ = true;
        return;
      }
      pos += length;
    }
  }

 private:
  void walkChild(uint64_t vcn, unsigned depth) {
    // The VCN goes into `visited_` before the block is checked, so a bad or repeated VCN is never
    // read again; this also breaks cycles. The overflow test guards vcn * vcnUnit_.
    if (!allocation_ || depth > idx::kMaxDepth || !visited_.insert(vcn).second ||
        vcn > UINT64_MAX / vcnUnit_) {
      return;
    }
    const uint64_t position = vcn * vcnUnit_;
    const uint64_t size = allocation_->size();
    // The whole block must lie inside the allocation's data.
    if (position >= size || size - position < blockSize_) {
      return;
    }
    UsnController block(*allocation_, position, blockSize_, layout::multisector::kMagicIndx);
    // A block that fails the INDX read, or that stores a VCN other than the one asked for, is
    // skipped.
    if (!block.valid() || loadLe64(block.bytes().data() + idx::kBlockVcnOffset) != vcn) {
      return;
    }
    walkNode(block.bytes().data() + idx::kBlockNodeOffset, blockSize_ - idx::kBlockNodeOffset,
             depth);
  }

  // Held by reference: the walker must not outlive the callback it was built with.
  const std::function<bool(const IndexEntry&)>& visit_;
  std::shared_ptr<attributes::readers::IReader> allocation_;
  uint32_t blockSize_ = 0;
  uint64_t vcnUnit_ = 1;
  std::set<uint64_t> visited_;
  bool stopped_ = false;
};

}  // namespace

void walkDirectoryIndex(const MftReader& reader, const std::shared_ptr<const MftRecord>& directory,
                        const std::function<bool(const IndexEntry&)>& visit) {
  if (!directory || !directory->valid()) {
    return;
  }
  auto root = pickIndexAttribute(reader.attributesOfType(directory, attr::kTypeIndexRoot));
  if (!root || !root->resident || root->pieces.empty()) {
    return;
  }
  const AttributeHeader& piece = root->pieces.front();
  const unsigned char* value = piece.record->data() + piece.dataPosition;
  const size_t valueLength = static_cast<size_t>(piece.valueLength);
  // The value must hold the 16-byte root header and a node header.
  if (valueLength < idx::kRootHeaderSize + idx::kNodeHeaderSize) {
    return;
  }

  IndexWalker walker(visit);
  const uint32_t blockSize = loadLe32(value + idx::kRootBlockSizeOffset);
  // With an out-of-range block size, or no non-resident allocation, allocation_ stays empty and
  // walkChild ignores every sub-node, so only the root's entries are visited.
  if (isPowerOfTwo(blockSize) && blockSize >= idx::kMinBlockSize && blockSize <= idx::kMaxBlockSize) {
    auto allocation =
        pickIndexAttribute(reader.attributesOfType(directory, attr::kTypeIndexAllocation));
    if (allocation && !allocation->resident) {
      walker.setBlocks(reader.readers().createReader(*allocation), blockSize,
                       reader.readers().clusterSize());
    }
  }
  walker.walkNode(value + idx::kRootHeaderSize, valueLength - idx::kRootHeaderSize, 0);
}

std::vector<uint64_t> directoryEntries(const MftReader& reader,
                                       const std::shared_ptr<const MftRecord>& directory) {
  std::vector<uint64_t> numbers;
  walkDirectoryIndex(reader, directory, [&numbers](const IndexEntry& e) {
    numbers.push_back(e.recordNumber);
    return true;
  });
  return numbers;
}

std::vector<DirectoryItem> listDirectory(const MftReader& reader,
                                         const std::shared_ptr<const MftRecord>& directory) {
  static const std::string kSelf = ".";
  std::vector<DirectoryItem> items;
  walkDirectoryIndex(reader, directory, [&items](const IndexEntry& e) {
    // DOS-namespace entries are skipped; Win32-and-DOS entries are kept, as is any entry whose
    // name is not ".".
    if (e.name && e.name->nameSpace != attr::filename::kNamespaceDos && e.name->name != kSelf) {
      items.push_back({e.recordNumber, e.name->name});
    }
    return true;
  });
  return items;
}

}  // namespace ntfsparsercore
