/*
 * Keeps a block set as ascending runs plus a list of blocks added out of order, and switches once
 * to a bitmap when those cost more than the map would; from then on every add goes straight to the
 * bits. settle merges the list into the runs and runs before each read of the set, so readers see
 * one form only.
 */
#include "cbtlib/core/block_set.h"

#include <algorithm>
#include <utility>

namespace trevincore {
namespace {

constexpr uint64_t kBitsPerByte = 8;

// Appends [first, end) to ascending runs, joining a run it touches or overlaps.
void appendRun(BlockRuns& runs, uint64_t first, uint64_t end) {
  // Touching runs join too: [2,5) then [5,7) give [2,7), and so do out-of-order single blocks
  // merged by settle.
  if (!runs.empty() && first <= runs.back().second) {
    runs.back().second = std::max(runs.back().second, end);
  } else {
    runs.emplace_back(first, end);
  }
}

}  // namespace

// At least one byte, so the set always covers at least 8 blocks.
BlockSet::BlockSet(uint64_t bitmapBytes)
    : bitmapBytes_(std::max<uint64_t>(bitmapBytes, 1)), bitLimit_(bitmapBytes_ * kBitsPerByte) {}

void BlockSet::addRun(uint64_t first, uint64_t end) {
  // The end is cut at the map's last bit; a run that starts past it adds nothing.
  end = std::min(end, bitLimit_);
  if (first >= end) return;
  if (bits_) {
    bits_->setRange(first, end);
    return;
  }
  appendRun(runs_, first, end);
  bound();
}

void BlockSet::add(uint64_t block) {
  if (block >= bitLimit_) return;
  if (bits_) {
    bits_->set(block);
    return;
  }
  unordered_.push_back(block);
  bound();
}

void BlockSet::settle() {
  if (unordered_.empty()) return;
  std::sort(unordered_.begin(), unordered_.end());
  BlockRuns merged;
  merged.reserve(runs_.size() + unordered_.size());
  auto run = runs_.begin();
  for (const uint64_t block : unordered_) {
    // Runs starting at or before each sorted block go first, keeping the merge ascending; a block
    // already covered leaves the run as it is.
    for (; run != runs_.end() && run->first <= block; ++run) appendRun(merged, run->first, run->second);
    appendRun(merged, block, block + 1);
  }
  for (; run != runs_.end(); ++run) appendRun(merged, run->first, run->second);
  merged.shrink_to_fit();
  runs_ = std::move(merged);
  std::vector<uint64_t>().swap(unordered_);
}

void BlockSet::bound() {
  const auto cost = [this] {
    return runs_.size() * sizeof(BlockRuns::value_type) + unordered_.size() * sizeof(uint64_t);
  };
  // For a map of 1024 bytes, settling starts above 1024 bytes of runs and list, and bits take over
  // only if more than 512 remain after it.
  if (cost() <= bitmapBytes_) return;
  settle();  // blocks listed twice, or next to each other, may fit after all
  if (cost() <= bitmapBytes_ / 2) return;
  // settle has already emptied the list, so only the runs need copying into the bits.
  bits_ = std::make_shared<BitMap>(bitmapBytes_);
  for (const auto& r : runs_) bits_->setRange(r.first, r.second);
  BlockRuns().swap(runs_);
}

std::shared_ptr<BitMap> BlockSet::bits() {
  settle();
  return bits_;
}

BlockRuns BlockSet::takeRuns() {
  settle();
  return std::move(runs_);
}

void BlockSet::orInto(BitMap& target) {
  settle();
  if (bits_) {
    target.orWith(*bits_);
    return;
  }
  for (const auto& r : runs_) target.setRange(r.first, r.second);
}

}  // namespace trevincore
