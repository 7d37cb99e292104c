#pragma once

#include <cstddef>
#include <cstdint>

// Directory indexes ($I30):
//   $INDEX_ROOT value: root header (16 bytes: 0 indexed attribute type (4), 4 collation rule (4),
//     8 index block size (4), 12 clusters per block (1)), then a node header.
//   Index block ("INDX", a multi-sector structure): 16 VCN of the block (8), node header at 24.
//   Node header (16 bytes): 0 entries offset (4), 4 bytes in use (4), 8 bytes allocated (4),
//     all counted from the node header's start.
//   Index entry: 0 MFT reference (8), 8 entry length (2), 10 key length (2), 12 flags (1),
//     key at 16; with a sub-node the child's VCN is the entry's last 8 bytes.
namespace ntfsparsercore {
namespace layout {
namespace index {

constexpr size_t kRootHeaderSize = 16;
constexpr size_t kRootTypeOffset = 0;
constexpr size_t kRootCollationOffset = 4;
constexpr size_t kRootBlockSizeOffset = 8;
constexpr size_t kRootClustersPerBlockOffset = 12;
constexpr uint32_t kCollationFileName = 1;

constexpr size_t kNodeHeaderSize = 16;
constexpr size_t kNodeEntriesOffset = 0;
constexpr size_t kNodeBytesInUseOffset = 4;
constexpr size_t kNodeBytesAllocatedOffset = 8;

constexpr size_t kBlockVcnOffset = 16;
constexpr size_t kBlockNodeOffset = 24;
constexpr size_t kBlockHeaderSize = 24;

constexpr size_t kEntryReferenceOffset = 0;
constexpr size_t kEntryLengthOffset = 8;
constexpr size_t kEntryKeyLengthOffset = 10;
constexpr size_t kEntryFlagsOffset = 12;
constexpr size_t kEntryHeaderSize = 16;
constexpr size_t kEntryKeyOffset = 16;
constexpr size_t kSubNodeVcnSize = 8;
constexpr uint8_t kEntryFlagSubNode = 0x01;
constexpr uint8_t kEntryFlagLast = 0x02;

// VCNs of index blocks count clusters, or 512-byte units when blocks are smaller than a cluster.
constexpr uint64_t kSmallBlockVcnUnit = 512;

// Bounds for what we accept from disk.
constexpr uint32_t kMinBlockSize = 512;
constexpr uint32_t kMaxBlockSize = 64u << 10;
constexpr unsigned kMaxDepth = 32;

}  // namespace index
}  // namespace layout
}  // namespace ntfsparsercore
