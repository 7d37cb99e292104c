// What the snapshot provider puts in place under a name of its own (a record, the digests of a
// copy) stands on disk before the call returns: the file is renamed into place, and then its
// folder is synced, as strace sees the calls of a child process that makes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/snapshot_registry.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/support/traced_child.h"

namespace placed_file_sync_test {

constexpr char kId[] = "0a000000-0000-4000-8000-000000000001";
constexpr char kSet[] = "05000000-0000-4000-8000-000000000005";
constexpr char kCalls[] = "rename,renameat,renameat2,fsync,fdatasync";

struct PlacedCase {
  const char* name;
  std::function<bool(const std::string& folder)> place;  // makes the file in `folder`; true when it did
  std::string leaf;                                      // the name it is placed under there
};

bool writeRecord(const std::string& folder) {
  platform::SnapshotRegistry registry(folder);
  platform::SnapshotRecord record;
  record.id = kId;
  record.setId = kSet;
  record.devicePath = registry.volumePath(kId);
  return registry.write(record) == ERR_OK;
}

bool writeDigests(const std::string& folder) {
  const std::string volume = folder + "/copy.vol";
  return testsupport::writeFile(volume, std::string(64 * 1024, 'v')) &&
         platform::WriteBlockDigests(volume, folder + "/copy.digest") == ERR_OK;
}

class PlacedFileSync : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedFileSync, FolderIsSyncedAfterTheRename) {
  testsupport::TempDir dir;
  const std::string folder = std::filesystem::canonical(dir.path()).string();
  const std::string placed = folder + "/" + GetParam().leaf;
  std::vector<std::string> lines;
  std::string why;
  const testsupport::TraceAttach traced =
      testsupport::TraceInChild([&] { GetParam().place(folder); }, kCalls, &lines, &why);
  if (traced == testsupport::TraceAttach::kUnavailable) GTEST_SKIP() << why;
  ASSERT_EQ(testsupport::TraceAttach::kAttached, traced) << why;
  ASSERT_TRUE(std::filesystem::is_regular_file(placed));
  std::string trace;
  for (const std::string& line : lines) trace += line + "\n";
  // Renamed by its path, or by its name in the folder open as a descriptor (strace shows the
  // descriptor's path before the name).
  size_t renamed = testsupport::FindTraceLine(lines, {"rename", "\"" + placed + "\"", "= 0"});
  if (renamed == lines.size()) {
    renamed = testsupport::FindTraceLine(lines, {"rename", "<" + folder + ">, \"" + GetParam().leaf + "\")", "= 0"});
  }
  ASSERT_LT(renamed, lines.size()) << "no rename into " << placed << ":\n" << trace;
  EXPECT_LT(testsupport::FindTraceLine(lines, {"fsync(", "<" + folder + ">", "= 0"}, renamed), lines.size())
      << "the folder is not synced after the rename:\n" << trace;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacedFileSync,
                         ::testing::Values(PlacedCase{"snapshot_record", writeRecord, std::string(kId) + ".json"},
                                           PlacedCase{"block_digests", writeDigests, "copy.digest"}),
                         [](const ::testing::TestParamInfo<PlacedCase>& param) { return std::string(param.param.name); });

}  // namespace placed_file_sync_test
