// The real warden program stopped, or told to abort its running tasks, while a backup upload is
// on its way: the test server holds the upload after a few objects, so the agent is still
// sending when the stop or the abort comes. Neither a close nor a check_complete may follow.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "common/base/proto_error.h"
#include "platform/service/service_manager.h"
#include "testserver/core/test_server.h"
#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/test_servers.h"

namespace {

using enginetest::kMiB;
constexpr char kProductUuid[] = "5C1E2D3F-4A5B-4C6D-8E7F-9A0B1C2D3E4F";
constexpr char kTaskUuid[] = "interrupted-backup";
constexpr auto kWait = std::chrono::seconds(60);
constexpr auto kStep = std::chrono::milliseconds(100);
constexpr uint64_t kVolumeStart = kMiB;
constexpr uint64_t kVolumeBytes = 160 * kMiB;
// Far more than the socket buffers and the pipeline's objects in flight hold, so the agent is
// still sending while the server holds the upload.
constexpr uint64_t kPayloadBytes = 112 * kMiB;

// A GPT disk with one NTFS volume ("C:") that holds a file of random bytes.
bool makeBusyDisk(const std::string& disk, const std::string& scratch, std::string* error) {
  testsupport::RunOptions quiet;
  if (testsupport::runProgram({"truncate", "-s", std::to_string(kVolumeStart + kVolumeBytes + 2 * kMiB), disk},
                              quiet) != 0 ||
      testsupport::runProgram({"sgdisk", "-n", "1:2048:+160M", "-t", "1:0700", disk}, quiet) != 0 ||
      !testsupport::formatPartition(disk, kVolumeStart, kVolumeBytes, "ntfs", "Busy")) {
    *error = "cannot make the disk";
    return false;
  }
  std::string payload(kPayloadBytes, '\0');
  std::mt19937_64 random(20);
  for (size_t i = 0; i + 8 <= payload.size(); i += 8) {
    const uint64_t word = random();
    payload.replace(i, 8, reinterpret_cast<const char*>(&word), 8);
  }
  if (!testsupport::writeFile(scratch, payload) ||
      !enginetest::ntfsCopyInto(disk, kVolumeStart, kVolumeStart + kVolumeBytes, scratch, "/busy.bin")) {
    *error = "cannot fill the volume";
    return false;
  }
  std::remove(scratch.c_str());
  return true;
}

class BackupInterruptE2E : public warden_test::ServiceProcessTest {
 protected:
  BackupInterruptE2E() : ServiceProcessTest("bkint", kProductUuid) {}

  void SetUp() override {
    ServiceProcessTest::SetUp();
    if (!testsupport::haveDiskTools() || !testsupport::haveProgram("ntfscp")) {
      GTEST_SKIP() << "disk tools or ntfs-3g tools missing";
    }
    const std::string disk = dir_.file("busy.img");
    std::string error;
    ASSERT_TRUE(makeBusyDisk(disk, dir_.file("payload"), &error)) << error;
    env_.push_back("WARDEN_MACHINE=" + enginetest::writeMachineDescription(dir_.path(), {{disk, {{1, "C:\\"}}}}));
    env_.push_back("SystemDrive=C:");
    // The stages' start and stop lines show when the read stage has ended.
    ASSERT_EQ(0, ::mkdir(common_.c_str(), 0700));
    ASSERT_EQ(0, ::mkdir(data_.c_str(), 0700));
    ASSERT_TRUE(testsupport::writeFile(data_ + "/service.debug", "running_task_backup = 6\ndefault_component = 6\n"));

    server_ = warden_test::newTestServer(warden_test::sharedCertificate());
    server_->setScript(warden_test::scriptFrom(std::string(R"({"cb_id": "cb-interrupt",
        "actions": {"account": {"answer": {"auth_type": 5}}},
        "tasks": [{"id": 9, "task_uuid": ")") + kTaskUuid + R"(", "name": "busy", "source_type": 1,
                   "compression": 0, "encryption": 0}],
        "running_tasks": [{"after": "first_heart_beat", "after_ms": 300, "task": {"id": 71, "type": 0,
            "status": 1, "backup_task": {"task_id": 9, "task_uuid": ")" + kTaskUuid + R"(",
            "task_name": "busy", "version_id": 1, "base_version_id": 0}}}],
        "upload_steps": [{"after_objects": 2, "hold": true}]})"));
    ASSERT_EQ(0, server_->start()) << server_->lastError();
    ASSERT_EQ(0, warden("install").exit_status);
    const warden_test::RunResult started = warden("start");
    ASSERT_EQ(0, started.exit_status) << started.output;
    send(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
         R"("address": "127.0.0.1:)" + std::to_string(server_->port()) +
         R"(", "username": "alice", "password": "secret"}})");
  }
  void stopPeers() override {
    if (server_) server_->stop();
  }

  // Waits until the server holds the upload with objects received.
  bool uploadHeld() {
    return server_->waitForHeld(1, kWait) && !server_->backups().uploads().empty() &&
           server_->backups().uploads()[0].objects > 0;
  }
  bool uploadEnded() {
    return server_->backups().waitUntil(
        [&] { return !server_->backups().uploads().empty() && server_->backups().uploads()[0].ended; }, kWait);
  }
  bool closeSent() const {
    for (const testserver::RequestRecord& r : server_->requests()) {
      const PObject& request = r.request;
      if (request.hasMember("close")) return true;
    }
    return false;
  }

  std::unique_ptr<testserver::TestServer> server_;
};

TEST_F(BackupInterruptE2E, ServiceStopMidUploadSendsNoCloseAndNoCompletion) {
  ASSERT_TRUE(uploadHeld());
  // The command's own wait may give up first: a send blocked on the full socket sees the stop
  // only at the end of its 3-second wait slice, and the service stops a moment later.
  warden("stop");
  ASSERT_TRUE(warden_test::waitUntil([&] { return query().state == platform::ServiceState::kStopped; }, kWait, kStep))
      << testsupport::readFile(data_ + "/log.txt");
  // Whatever the agent had sent before it went may now be read: it ends without a close.
  server_->release("backup");
  ASSERT_TRUE(uploadEnded());
  EXPECT_FALSE(server_->backups().uploads()[0].closed);
  EXPECT_FALSE(closeSent());
  EXPECT_TRUE(warden_test::requestsOf(*server_, "backup", "check_complete").empty());
  const std::string log = testsupport::readFile(data_ + "/log.txt");
  EXPECT_NE(log.find("RunningTaskWorker: stop"), std::string::npos);
  EXPECT_NE(log.find("LogDB has been deinitialzed"), std::string::npos);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

TEST_F(BackupInterruptE2E, AbortOfRunningTasksMidUploadSendsNoCloseAndNoCompletion) {
  ASSERT_TRUE(uploadHeld());
  // the next heartbeat answer tells the agent its account expired: running tasks are aborted
  testserver::ActionRule expired;
  PObject error;
  error["code"] = static_cast<int>(SPROTO_ERR_USER_EXPIRED);
  error["reason"] = "expired";
  expired.error = error;
  server_->setAction("heart_beat", expired);
  const std::string log = data_ + "/log.txt";
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return testsupport::readFile(log).find("BackupPrepareWorker: stop") != std::string::npos; }, kWait,
      kStep))
      << "the read stage never ended";
  // the read stage ended long before its input did: the run stopped the pipeline; now the held
  // stream may drain
  server_->release("backup");
  ASSERT_TRUE(uploadEnded());
  EXPECT_FALSE(server_->backups().uploads()[0].closed);
  EXPECT_FALSE(closeSent());
  EXPECT_TRUE(warden_test::requestsOf(*server_, "backup", "check_complete").empty());
  const warden_test::RunResult stopped = warden("stop");
  EXPECT_EQ(0, stopped.exit_status) << stopped.output;
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
