// An incremental backup run by the real warden program after ntfscp changed the disk: it sends
// what changed, the server's image of the new version stands for the changed disk, and the
// agent's transfer progress starts again from nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"

namespace backup_e2e {
namespace {

constexpr int kStatusUpload = 0x3003;

// Whether sample i is the last of a stretch of upload samples.
bool endsUpload(const std::vector<StatusSample>& samples, size_t i) {
  return samples[i].status == kStatusUpload && (i + 1 == samples.size() || samples[i + 1].status != kStatusUpload);
}

TEST_F(BackupE2E, AnIncrementalAfterChangesSendsThemAndVerifies) {
  // Both device descriptions are held until the snapshot state of their run was seen; the ends
  // of both uploads wait a second, long enough to be seen.
  startWith(TaskFlags{true, false}, kHeldSpec,
            R"("upload_steps": [{"close_delay_ms": 1000}, {"close_delay_ms": 1000}])");
  StatusPoller poller(env_, dir_.file("poll"));
  SpecReleaser releaser(*server_, poller);
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));

  // A file rewritten, one grown, one added.
  ASSERT_TRUE(source_->put(0, "random.bin", SourceDisk::randomBytes(1536 * 1024, 21)));
  ASSERT_TRUE(source_->put(0, "readme.txt", "Harbrix end-to-end backup, second edition\n"));
  ASSERT_TRUE(source_->put(1, "added.txt", std::string(200000, 'a')));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  poller.stop();
  expectImageMatches(storedImage(2), *source_, dir_.path());

  const std::vector<PObject> specs = backupRequests("update_device_spec");
  ASSERT_EQ(2u, specs.size());
  EXPECT_EQ(0u, specs[1]["resume"].asUInt64());
  EXPECT_EQ(snapshotContent(2), specs[1]["snapshot_info"].asString());
  const auto uploads = server_->backups().uploads();
  ASSERT_EQ(2u, uploads.size());
  EXPECT_FALSE(uploads[1].resume);
  EXPECT_TRUE(uploads[1].closed);
  const auto full = server_->images()->report(kTaskUuid, 1);
  const auto incremental = server_->images()->report(kTaskUuid, 2);
  ASSERT_EQ(1u, incremental.size());
  EXPECT_TRUE(incremental[0].complete());
  EXPECT_GT(incremental[0].unchanged_bytes, 0u);
  EXPECT_LT(incremental[0].data_bytes, full[0].data_bytes) << "the incremental sends the changed blocks only";

  // Each upload reached its total; the second run starts from nothing.
  const std::vector<StatusSample> samples = poller.samples();
  size_t upload_ends = 0;
  bool second_snapshot_seen = false;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (upload_ends == 1 && samples[i].status == kStatusSnapshot) {
      second_snapshot_seen = true;
      EXPECT_EQ(0u, samples[i].progress);
      EXPECT_EQ(0u, samples[i].total);
    }
    if (!endsUpload(samples, i)) continue;
    ++upload_ends;
    EXPECT_GT(samples[i].total, 0u);
    EXPECT_EQ(samples[i].total, samples[i].progress);
  }
  EXPECT_EQ(2u, upload_ends);
  EXPECT_TRUE(second_snapshot_seen);
  finish();
}

}  // namespace
}  // namespace backup_e2e
