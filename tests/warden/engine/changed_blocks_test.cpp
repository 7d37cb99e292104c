// The changed-block map through the tracker: its calls and log lines, Windows-made snapshots,
// and snapshots of the Linux provider (cloned on XFS with reflink, copied elsewhere).
#include "warden/engine/changed_block_context.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cbtlib/support/windows_images.h"
#include "tests/warden/engine/engine_log.h"

namespace {

struct Script {
  int32_t init = 0;
  int32_t size = CBTLIB_SIZE_ONLY;
  int32_t fill = CBTLIB_OK;
  std::vector<std::string> seen;  // Init's volume and identifiers
  int freed = 0;
};
Script* script = nullptr;
TrackerHandle* const kHandle = reinterpret_cast<TrackerHandle*>(0x1000);

TrackerCalls scriptedCalls() {
  TrackerCalls calls;
  calls.init = [](TrackerHandle** out, const char* volume, const char* base, const char* target,
                  uint64_t block, int32_t) {
    script->seen = {volume, base, target, std::to_string(block)};
    if (script->init == 0) *out = kHandle;
    return script->init;
  };
  calls.get_diff_bitmap = [](TrackerHandle*, void* buffer, uint64_t* size) {
    if (buffer == nullptr) {
      *size = 3;
      return script->size;
    }
    static_cast<unsigned char*>(buffer)[2] = 0x40;
    return script->fill;
  };
  calls.free_handle = [](TrackerHandle* handle) { script->freed += handle == kHandle; };
  return calls;
}

TEST(ChangedBlockContext, TrackerCalls) {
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
    ChangedBlockContext changed;
    EXPECT_EQ(changed.load("\\\\?\\Volume{v}\\", "{aaaa}", "b{b}b", scriptedCalls()), c.result);
    EXPECT_EQ(s.seen, (std::vector<std::string>{"\\\\?\\Volume{v}\\", "aaaa", "bbb", "4096"}));
    EXPECT_EQ(changed.m_base_snapshot_id, "aaaa");
    EXPECT_EQ(changed.m_new_snapshot_id, "bbb");
    EXPECT_EQ(changed.m_granularity, 4096u);
    EXPECT_EQ(s.freed, c.freed);
    EXPECT_EQ(log.count("morvek querycbt '\\\\?\\Volume{v}\\' 'aaaa' 'bbb'"), 1);
    if (c.line != nullptr) {
      EXPECT_EQ(log.count(c.line), 1);
    }
    if (c.result == 0) {
      EXPECT_EQ(changed.m_bits, (std::vector<uint8_t>{0, 0, 0x40}));
    }
  }
  script = nullptr;
}

TEST(ChangedBlockContext, WindowsSnapshotsOfOneVolume) {
  std::string why;
  auto images = cbtlib_test::WindowsImages::Open(&why);
  if (!images) GTEST_SKIP() << why;
  using Images = cbtlib_test::WindowsImages;
  ChangedBlockContext changed;
  ASSERT_EQ(changed.load(Images::kVolume1, std::string("{") + Images::kVolume1Snapshot1 + "}",
                         std::string("{") + Images::kVolume1Snapshot2 + "}"),
            0);
  ASSERT_EQ(Images::kClusterSize, ChangedBlockContext::kBlockSize);
  for (uint64_t cluster = Images::kVolume1FirstChanged; cluster <= Images::kVolume1LastChanged;
       ++cluster) {
    ASSERT_TRUE(changed.checkBlock(cluster * 4096, 4096)) << cluster;
  }
}

}  // namespace
