#include "cbtlib/vss/vss_record.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "cbtlib/vss/guid.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {
namespace {

constexpr size_t kShortChain = 32;

}  // namespace

VssRecord::VssRecord(std::shared_ptr<ntfsparsercore::io::ISource> source, uint64_t startOffset)
    : source_(std::move(source)) {
  if (!source_) {
    return;
  }
  const uint64_t sourceSize = source_->size();
  // Most chains are a few blocks long: those are searched for a repeat directly, and only a
  // longer chain gets a set of its offsets (a chain can run to every block of the volume).
  std::unordered_set<uint64_t> visited;
  uint64_t offset = startOffset;
  while (offset != 0) {
    unsigned char header[layout::kBlockHeaderReadSize];
    // A block must lie wholly inside the volume; a chain can then hold at most one entry per
    // block of the volume, which also bounds the visited set.
    const bool inside = offset <= sourceSize && sourceSize - offset >= layout::kStoreBlockSize;
    if (!inside || source_->read(header, sizeof(header), offset) != sizeof(header) ||
        std::memcmp(header + layout::kBlockIdentifier, layout::kVssIdentifier,
                    layout::kGuidSize) != 0 ||
        LoadLe64(header + layout::kBlockSelfOffset) != offset) {
      blocks_.clear();
      recordType_ = 0;
      return;
    }
    if (blocks_.size() < kShortChain) {
      if (std::find(blocks_.begin(), blocks_.end(), offset) != blocks_.end()) {
        return;
      }
    } else {
      if (visited.empty()) {
        visited.insert(blocks_.begin(), blocks_.end());
      }
      if (!visited.insert(offset).second) {
        return;
      }
    }
    blocks_.push_back(offset);
    recordType_ = LoadLe32(header + layout::kBlockRecordType);
    offset = LoadLe64(header + layout::kBlockNextOffset);
  }
}

uint64_t VssRecord::dataSize() const { return blocks_.size() * layout::kBlockDataSize; }

uint64_t VssRecord::read(void* buffer, uint64_t length, uint64_t position) {
  if (buffer == nullptr || !source_) {
    return 0;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  uint64_t index = position / layout::kBlockDataSize;
  uint64_t inBlock = position % layout::kBlockDataSize;
  uint64_t done = 0;
  while (done < length) {
    if (index >= blocks_.size()) {
      return 0;
    }
    const uint64_t n = std::min(length - done, layout::kBlockDataSize - inBlock);
    const uint64_t at = blocks_[index] + layout::kBlockHeaderSize + inBlock;
    const uint64_t got = source_->read(out + done, n, at);
    if (got != n) {
      return 0;
    }
    done += n;
    ++index;
    inBlock = 0;
  }
  return length;
}

}  // namespace vss
}  // namespace trevincore
