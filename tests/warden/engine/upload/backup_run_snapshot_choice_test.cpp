// Which snapshot a backup run uploads: the record of its version reused while its shadow copies
// live, a resume that goes on where the server's image stopped, a resume whose record or shadow
// copy is gone, and a snapshot in which one volume got no shadow copy.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/warden/engine/upload/backup_run_fixture.h"
#include "tests/warden/engine/upload/refusing_snapshot_backend.h"

namespace backup_run_test {
namespace {

// Counts the records in the registry's default folder, the same folder the fixture's Linux backend
// is built on, so an unchanged count between runs means no new shadow copy was made.
size_t registeredSnapshots() {
  std::vector<platform::SnapshotRecord> records;
  platform::SnapshotRegistry(platform::SnapshotRegistry::DefaultFolder()).list(&records);
  return records.size();
}

// The system database's snapshot rows for the task's uuid; the result code is not checked, and the
// tests compare only how many rows come back.
std::vector<SnapshotRecord> storedRows() {
  std::vector<SnapshotRecord> rows;
  SystemDB::instance().getSnapshotList(kUuid, &rows);
  return rows;
}

// The data objects (chunks and skip records) among upload messages.
std::vector<PObject> objectsOf(const std::vector<PObject>& messages) {
  std::vector<PObject> out;
  for (const PObject& m : messages) {
    // Only messages naming an image count as objects, as in the block-map test, so the offsets of
    // what stays can be summed in order.
    if (m.hasMember("image_name")) out.push_back(m);
  }
  return out;
}

TEST_F(BackupRunTest, LiveRecordOfTheVersionIsUploadedAgainWithoutANewSnapshot) {
  ASSERT_EQ(0, runBackup(listed(1)));
  const size_t snapshots = registeredSnapshots();
  ASSERT_GT(snapshots, 0u);
  ASSERT_EQ(storedRows().size(), 1u);

  // Version 1 runs a second time while its shadow copies still live: the stored record must be
  // reused, so the registry and the row count stay as they were.
  ASSERT_EQ(0, runBackup(listed(1)));
  EXPECT_EQ(registeredSnapshots(), snapshots);
  EXPECT_EQ(storedRows().size(), 1u);
  EXPECT_FALSE(activityOf(velmhbx::PC_SNAPSHOT_NOT_FOUND).has_value());
  const auto specs = server_->backups().deviceSpecs();
  ASSERT_EQ(specs.size(), 2u);
  EXPECT_FALSE(specs[1].resume);
  // The second device description is sent as a fresh one (resume 0), with the very snapshot_info
  // of the first.
  EXPECT_EQ(Json::Value(specs[1].snapshot_info), Json::Value(specs[0].snapshot_info));
  const std::vector<PObject> specRequests = warden_test::requestsOf(*server_, "backup", "update_device_spec");
  ASSERT_EQ(specRequests.size(), 2u);
  EXPECT_EQ(specRequests[1]["resume"].asInteger(), 0);
  EXPECT_EQ(completions(), (std::vector<std::string>{"complete", "complete"}));
  checkImage(1);
}

TEST_F(BackupRunTest, ResumeWithoutAUsableRecordFailsWithSnapshotNotFound) {
  struct Case {
    const char* name;
    bool record_kept;  // a first run left the record; its first shadow copy is then deleted
  };
  // Each case starts from empty agent databases, so the task row from SetUp is written again here
  // (without compression) before the run.
  for (const Case c : {Case{"record gone", false}, Case{"shadow copy gone", true}}) {
    SCOPED_TRACE(c.name);
    warden_test::emptyAgentDatabases();
    TaskInfo info;
    info.task_uuid = kUuid;
    info.id = 5;
    info.source_type = velmhbx::BARE_METAL;
    ASSERT_EQ(0, SystemDB::instance().updateTask(info));
    server_->clearRequests();
    std::string alias;
    if (c.record_kept) {
      ASSERT_EQ(0, runBackup(listed(1)));
      server_->clearRequests();
      LogDB::instance().clearLogs();
      for (const SnapshotInterval& interval : snapshot_.disk_images[0].intervals) {
        // The first interval carrying a snapshot id loses its registry record file; its alias
        // becomes the volume_name the failure must name, and it stays empty in the "record gone"
        // case.
        if (interval.snapshot_id.empty()) continue;
        alias = interval.alias_name;
        const platform::SnapshotRegistry registry(platform::SnapshotRegistry::DefaultFolder());
        ASSERT_EQ(0, std::remove(registry.recordPath(interval.snapshot_id).c_str()));
        break;
      }
      ASSERT_FALSE(alias.empty());
    }
    // The resume info points at offset 0 of 0.img; with no usable record the run has to fail
    // before any device description or block reaches the server.
    ASSERT_EQ(0, runBackup(listed(1, 0, R"({"0.img": {"current": "0", "transfer_current": "0"}})")));
    EXPECT_EQ(status_, BackupContext::kStatusError);
    const std::optional<LogData> entry = activityOf(velmhbx::PC_SNAPSHOT_NOT_FOUND);
    ASSERT_TRUE(entry.has_value());
    Json::Value event;
    ASSERT_TRUE(Json::Reader().parse(entry->event, event));
    ASSERT_TRUE(event.isMember("volume_name"));
    EXPECT_EQ(event["volume_name"].asString(), alias);
    // 61 is 60 plus version 1, the running-task id that listed() gives.
    EXPECT_EQ(event["running_task_id"].asInt(), 61);
    EXPECT_EQ(completions(), std::vector<std::string>{"error"});
    EXPECT_TRUE(warden_test::requestsOf(*server_, "backup", "update_device_spec").empty());
    EXPECT_TRUE(warden_test::requestsOf(*server_, "backup", "upload_block").empty());
  }
}

TEST_F(BackupRunTest, ResumedRunGoesOnWhereTheStoredImageEnds) {
  // the first run is cut short by the server taking its task away
  ASSERT_EQ(0, runHeld(listed(1), [&] { tasks_.replaceAll({}); }));
  ASSERT_TRUE(completions().empty());
  const std::vector<PObject> first = objectsOf(uploadMessages());
  ASSERT_FALSE(first.empty());
  const std::string image = first[0]["image_name"].asString();
  uint64_t current = 0;
  // The first run's objects must tile the image from 0 without gaps. For example, lengths of 4 MiB
  // and 4 MiB leave current at 8 MiB, and that becomes the resume point.
  for (const PObject& object : first) {
    ASSERT_EQ(object["offset"].asUInt64(), current) << "the stored objects are not one run from the start";
    current += object["length"].asUInt64();
  }
  server_->clearRequests();

  // The resume info gives current and transfer_current as decimal strings, both at the end of what
  // the server already holds.
  const std::string resume = "{\"" + image + "\": {\"current\": \"" + std::to_string(current) +
                             "\", \"transfer_current\": \"" + std::to_string(current) + "\"}}";
  ASSERT_EQ(0, runBackup(listed(1, 0, resume)));
  EXPECT_EQ(status_, "");
  // A resumed run sends no new description: the server still has only the first one, the upload
  // opens with resume 1, and its first object starts exactly at current.
  EXPECT_TRUE(warden_test::requestsOf(*server_, "backup", "update_device_spec").empty());
  EXPECT_EQ(server_->backups().deviceSpecs().size(), 1u);
  const std::vector<PObject> messages = uploadMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0]["resume"].asInteger(), 1);
  const std::vector<PObject> second = objectsOf(messages);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[0]["offset"].asUInt64(), current);
  EXPECT_TRUE(hasClose(messages));
  EXPECT_EQ(completions(), std::vector<std::string>{"complete"});
  checkImage(1);
}

TEST_F(BackupRunTest, VolumeWithoutShadowCopyMakesThePartialRun) {
  ASSERT_EQ(0, runBackup(listed(1)));
  std::string refused;
  for (const SnapshotInterval& interval : snapshot_.disk_images[0].intervals) {
    // D is the drive letter that SetUp's machine description gives partition 4, so this picks that
    // volume's name.
    if (interval.drive_letter == "D") refused = interval.volume_name;
  }
  ASSERT_FALSE(refused.empty());
  server_->clearRequests();

  // The backend wraps the Linux one with the D volume's name; that volume's interval must come out
  // skipped and the run partial, yet the upload still closes.
  auto backend = std::make_shared<RefusingSnapshotBackend>(linuxBackend(), refused);
  ASSERT_EQ(0, runBackup(listed(2), services(nullptr, backend)));
  EXPECT_EQ(status_, BackupContext::kStatusPartial);
  for (const SnapshotInterval& interval : snapshot_.disk_images[0].intervals) {
    if (interval.volume_name == refused) {
      EXPECT_EQ(interval.type, kIntervalSkipped);
    }
  }
  EXPECT_TRUE(hasClose(uploadMessages()));
  EXPECT_EQ(completions(), std::vector<std::string>{"partial"});
}

// A snapshot with a volume left without a shadow copy whose record then cannot be completed
// (the server identifier is not known): nothing is uploaded, and the server hears "error", not
// the "partial" that the snapshot set had said.
TEST_F(BackupRunTest, PartialSnapshotThatThenFailsIsReportedAsAnError) {
  ASSERT_EQ(0, runBackup(listed(1)));
  std::string refused;
  for (const SnapshotInterval& interval : snapshot_.disk_images[0].intervals) {
    if (interval.drive_letter == "D") refused = interval.volume_name;
  }
  ASSERT_FALSE(refused.empty());
  server_->clearRequests();

  SnapshotRunner::Services failing = services(nullptr, std::make_shared<RefusingSnapshotBackend>(linuxBackend(), refused));
  // With the server identifier unavailable, the partial snapshot cannot be completed: nothing is
  // uploaded and the completion says error.
  failing.cb_id = [](std::string&) { return -1; };
  ASSERT_EQ(0, runBackup(listed(2), failing));
  EXPECT_EQ(status_, BackupContext::kStatusError);
  EXPECT_TRUE(uploadMessages().empty());
  EXPECT_EQ(completions(), std::vector<std::string>{"error"});
}

}  // namespace
}  // namespace backup_run_test
