// The changed-block map through the tracker: its calls and log lines, Windows-made snapshots,
// and snapshots of the Linux provider (cloned on XFS with reflink, copied elsewhere).
#include "warden/engine/changed_blocks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cbtlib/support/windows_images.h"
#include "tests/warden/engine/engine_log.h"

namespace {

// What the scripted tracker calls return, and what they record: the arguments Init saw and how
// often the handle was freed.
struct Script {
  int32_t init = 0;
  int32_t size = CBTLIB_SIZE_ONLY;
  int32_t fill = CBTLIB_OK;
  std::vector<std::string> seen;  // Init's volume and identifiers
  int freed = 0;
};
// The scripted lambdas capture nothing, so they reach the current case's script through this
// pointer; it is set per case and cleared afterwards.
Script* script = nullptr;
// A handle value the lambdas never dereference; Init hands it out only on success, and free_handle
// counts only this one.
TrackerHandle* const kHandle = reinterpret_cast<TrackerHandle*>(0x1000);

TrackerCalls scriptedCalls() {
  TrackerCalls calls;
  calls.init = [](TrackerHandle** out, const char* volume, const char* base, const char* target,
                  uint64_t block, int32_t) {
    script->seen = {volume, base, target, std::to_string(block)};
    if (script->init == 0) *out = kHandle;
    return script->init;
  };
  // Always reports 3 bytes. Only a size query with a null buffer gets the scripted result, so a
  // copy made through this call gets CBTLIB_BAD_ARGUMENT instead.
  calls.get_diff_bitmap = [](TrackerHandle*, void* buffer, uint64_t* size) {
    *size = 3;
    return buffer == nullptr ? script->size : CBTLIB_BAD_ARGUMENT;
  };
  // Byte 2 is 0x40 and the rest are 0, so a successful load joins to {0, 0, 0x40}; a range past
  // the 3 reported bytes is refused.
  calls.get_diff_bitmap_range = [](TrackerHandle*, uint64_t first, void* buffer, uint64_t* count) {
    if (first + *count > 3) return CBTLIB_BAD_ARGUMENT;
    for (uint64_t i = 0; i < *count; ++i) {
      static_cast<unsigned char*>(buffer)[i] = first + i == 2 ? 0x40 : 0;
    }
    return script->fill;
  };
  calls.free_handle = [](TrackerHandle* handle) { script->freed += handle == kHandle; };
  return calls;
}

// What streamChangedBlocks gave: its result, the pieces joined, the map's size.
struct Loaded {
  int result = 0;
  std::vector<uint8_t> bits;
  uint64_t bytes = 0;
};

// Collects every piece the callback gives, in order, together with the map size that
// streamChangedBlocks writes.
Loaded load(const std::string& volume, const std::string& base, const std::string& target,
            const TrackerCalls& calls = TrackerCalls()) {
  Loaded loaded;
  loaded.result = streamChangedBlocks(
      volume, base, target,
      [&loaded](const uint8_t* bytes, size_t count) {
        loaded.bits.insert(loaded.bits.end(), bytes, bytes + count);
      },
      &loaded.bytes, calls);
  return loaded;
}

// A failed Init gives no handle, so nothing is freed. Once Init has succeeded, the handle is freed
// even when a later call fails.
TEST(ChangedBlocks, TrackerCalls) {
  const struct {
    const char* name;
    int32_t init;
    int32_t size;
    int32_t fill;
    int result;
    int freed;
    const char* line;
  } cases[] = {
      {"success", 0, CBTLIB_SIZE_ONLY, CBTLIB_OK, 0, 1, nullptr},
      {"Init fails", -2, CBTLIB_SIZE_ONLY, CBTLIB_OK, -1, 0, "Init error -2"},
      {"the size query gives 0", 0, 0, CBTLIB_OK, -1, 1, "GetDiffBitmap for size error 0"},
      {"the copy fails", 0, CBTLIB_SIZE_ONLY, -2, -1, 1, "GetDiffBitmap error -2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Script s;
    s.init = c.init;
    s.size = c.size;
    s.fill = c.fill;
    script = &s;
    engine_test::LogWatch log;
    const Loaded changed = load("\\\\?\\Volume{v}\\", "{aaaa}", "b{b}b", scriptedCalls());
    EXPECT_EQ(changed.result, c.result);
    // Braces are dropped from the identifiers wherever they stand, "b{b}b" giving "bbb", and Init
    // is given 4096 as the block size.
    EXPECT_EQ(s.seen, (std::vector<std::string>{"\\\\?\\Volume{v}\\", "aaaa", "bbb", "4096"}));
    EXPECT_EQ(s.freed, c.freed);
    EXPECT_EQ(log.count("morvek querycbt '\\\\?\\Volume{v}\\' 'aaaa' 'bbb'"), 1);
    if (c.line != nullptr) {
      EXPECT_EQ(log.count(c.line), 1);
    }
    if (c.result == 0) {
      EXPECT_EQ(changed.bits, (std::vector<uint8_t>{0, 0, 0x40}));
      EXPECT_EQ(changed.bytes, 3u);
    }
  }
  script = nullptr;
}

TEST(ChangedBlocks, WindowsSnapshotsOfOneVolume) {
  std::string why;
  auto images = cbtlib_test::WindowsImages::Open(&why);
  // Without the images there is nothing to read; the reason comes back in why.
  if (!images) GTEST_SKIP() << why;
  using Images = cbtlib_test::WindowsImages;
  const Loaded changed = load(Images::kVolume1, std::string("{") + Images::kVolume1Snapshot1 + "}",
                              std::string("{") + Images::kVolume1Snapshot2 + "}");
  ASSERT_EQ(changed.result, 0);
  // One bit per cluster holds only when a cluster is exactly one changed block.
  ASSERT_EQ(Images::kClusterSize, kChangedBlockSize);
  for (uint64_t cluster = Images::kVolume1FirstChanged; cluster <= Images::kVolume1LastChanged;
       ++cluster) {
    ASSERT_LT(cluster / 8, changed.bits.size());
    // Cluster c is bit c % 8 of byte c / 8; cluster 10, for example, is bit 2 of byte 1.
    ASSERT_TRUE((changed.bits[cluster / 8] >> (cluster % 8)) & 1) << cluster;
  }
}

}  // namespace
