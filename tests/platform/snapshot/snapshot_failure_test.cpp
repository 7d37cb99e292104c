// A snapshot that fails other than for want of room says which of its files failed: the copy,
// its digests, its record, or the storage's mark (with what to do about a damaged one).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "common/base/error_code.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_files.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/snapshot/storage_mark.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

constexpr char kId[] = "1d000000-0000-4000-8000-00000000001d";
constexpr char kSetId[] = "5e000000-0000-4000-8000-00000000005e";
constexpr size_t kVolumeBytes = 256 * 1024;

struct Blocked {
  const char* name;
  std::string entry;  // the name a folder takes in the registry folder, in the file's way
  std::string said;   // the start of what the failure says, before the path of `entry`
};

void PrintTo(const Blocked& blocked, std::ostream* out) { *out << blocked.name; }

class SnapshotFailure : public ::testing::TestWithParam<Blocked> {};

TEST_P(SnapshotFailure, NamesTheFileThatFailed) {
  testsupport::TempDir dir;
  const SnapshotRegistry registry(dir.file("shadow"));
  ASSERT_EQ(0, mkdir(registry.folder().c_str(), 0700));
  ASSERT_EQ(0, mkdir((registry.folder() + "/" + GetParam().entry).c_str(), 0700));
  ASSERT_TRUE(testsupport::writeFile(dir.file("disk.img"), std::string(kVolumeBytes, 'v')));
  Volume volume;
  volume.diskPath = dir.file("disk.img");
  volume.length = kVolumeBytes;
  SnapshotRecord record;
  record.id = kId;
  record.setId = kSetId;
  ShadowStorageNotes notes;
  const int rc = TakeVolumeSnapshot(registry, notes, volume, {}, &record);
  if (rc == ERR_OK && record.method == SnapshotRecord::kClone) GTEST_SKIP() << "a clone keeps no digests";
  EXPECT_EQ(ERR_IO, rc);
  std::string reason;
  ASSERT_TRUE(notes.lastFailure(&reason));
  EXPECT_NE(std::string::npos, reason.find(GetParam().said + registry.folder() + "/" + GetParam().entry + "'"))
      << reason;
}

const Blocked kBlocked[] = {
    {"TheCopy", std::string(kId) + ".vol", "the copy '"},
    {"TheDigests", std::string(kId) + ".digest", "the digests '"},
    {"TheRecord", std::string(kId) + ".json", "the record '"},
    {"TheMark", kStorageMarkName, "the shadow storage's mark '"},
};

std::string blockedName(const ::testing::TestParamInfo<Blocked>& blocked) { return blocked.param.name; }

INSTANTIATE_TEST_SUITE_P(Files, SnapshotFailure, ::testing::ValuesIn(kBlocked), blockedName);

}  // namespace
}  // namespace platform
