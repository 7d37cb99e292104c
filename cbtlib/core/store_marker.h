#pragma once

#include <memory>

#include "cbtlib/core/bitmap.h"
#include "common/blocks/block_set.h"
#include "cbtlib/vss/vss_record.h"

namespace trevincore {

// Marks the blocks a store's block list names into a set of 16 KiB blocks (or a bitmap of them).
// Plain: every listed block. Overlay: every block with an overlay descriptor, listed once or
// more (the newest store's own changes to its snapshot).
// Unused descriptors and empty (all-zero) slots change nothing.
enum class MarkMode { kPlain, kOverlay };
void MarkBlockList(std::shared_ptr<vss::VssRecord> blockList, MarkMode mode,
                   blocks::BlockSet& target);
void MarkBlockList(std::shared_ptr<vss::VssRecord> blockList, MarkMode mode, BitMap& target);

}  // namespace trevincore
