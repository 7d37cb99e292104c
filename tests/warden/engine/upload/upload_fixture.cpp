/*
 * Gives the upload tests their setting: a global environment opens the agent's databases once in a
 * temporary program-data directory, and each UploadTest starts a scripted test server, points the
 * agent's connection at it and announces a running task with a one-image device description.
 * runPipeline then records the task in the system database, initialises the shared BackupContext
 * and runs the given source with the compress and upload workers under one PipelineManager,
 * polling the context's status and stopping the pipeline on error or disconnect. uploadMessages
 * and lastUpload read back what the server received. announce and runPipeline need server_, so
 * SetUp must have run first.
 */
#include "tests/warden/engine/upload/upload_fixture.h"

#include <sys/stat.h>

#include <set>
#include <thread>

#include "platform/paths/data_directory.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_data.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/backup_compress_worker.h"
#include "warden/engine/backup/backup_upload_worker.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/state/service_state.h"

namespace upload_test {
namespace {

// Keep-alive wait in seconds that runPipeline gives the upload worker unless service_waits_ is
// set, so a test does not sit through the service's own wait.
constexpr int kTestKeepAliveSeconds = 1;
constexpr auto kTestReportInterval = std::chrono::milliseconds(5000);

// Function-local static: empty until the environment's SetUp and again after its TearDown, so the
// directory lives across every test of the program.
std::unique_ptr<testsupport::TempDir>& programRoot() {
  static std::unique_ptr<testsupport::TempDir> root;
  return root;
}

class UploadEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    programRoot() = std::make_unique<testsupport::TempDir>();
    const std::string programdata = programRoot()->file("programdata");
    // mkdir fails if the path exists, so this also catches a leftover directory.
    ASSERT_EQ(0, mkdir(programdata.c_str(), 0700));
    ASSERT_TRUE(warden_test::openAgentData(programdata, ""));
    ServiceState::getInstance().setDataDir(platform::DataDirectory());
  }
  void TearDown() override {
    warden_test::closeAgentData();
    programRoot().reset();
  }
};

// Runs at static initialisation; gtest owns the environment and calls SetUp before the first test
// and TearDown after the last.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new UploadEnvironment);

}  // namespace

void connectAgentTo(const testserver::TestServer& server, const std::string& cb_id, const std::string& token) {
  ConnectionSetting connection;
  connection.server_name = "127.0.0.1";
  connection.server_ip = "127.0.0.1";
  connection.server_port = server.port();
  connection.username = "operator";
  connection.cb_id = cb_id;
  connection.token = token;
  ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting(),
                                              warden_test::sharedCertificatePin());
  // The token is stored in the service state as well as in the connection settings.
  ServiceState::getInstance().setToken(connection.token);
}

// A connection counts from its first backup/upload_block request on; that request is kept too
// because the insert comes before the check. E.g. on connection 3: another request, then
// upload_block, then an object gives upload_block and the object only.
std::vector<PObject> uploadMessages(const testserver::TestServer& server) {
  std::vector<PObject> out;
  std::set<uint64_t> connections;
  for (const testserver::RequestRecord& r : server.requests()) {
    const PObject& request = r.request;
    if (r.action == "backup" && request["subaction"].asString() == "upload_block") connections.insert(r.connection_id);
    if (connections.count(r.connection_id) != 0) out.push_back(r.request);
  }
  return out;
}

// Order matters: databases and state are cleared before the server starts, configure edits the
// script before setScript, and announce comes last because it sends a request to the started
// server.
void UploadTest::SetUp() {
  warden_test::emptyAgentDatabases();
  warden_test::resetAgentState();
  server_ = warden_test::newTestServer(warden_test::sharedCertificate());
  testserver::Script script;
  script.cb_id = kCbId;
  configure(script);
  server_->setScript(script);
  ASSERT_EQ(0, server_->start()) << server_->lastError();
  connectAgentTo(*server_, kCbId, "token-upload-secret");
  announce(kRunningTaskId);
}

void UploadTest::TearDown() {
  // The server stops before the agent state is reset.
  server_->stop();
  warden_test::resetAgentState();
}

// task_id_ is what runPipeline later uses as the running task's id and version.
void UploadTest::announce(uint64_t id) {
  task_id_ = id;
  PObject listed;
  listed["id"] = static_cast<unsigned long long>(id);
  listed["type"] = 0;
  listed["status"] = 1;
  listed["backup_task"]["task_uuid"] = kUuid;
  listed["backup_task"]["version_id"] = static_cast<int>(id);
  listed["backup_task"]["base_version_id"] = 0;
  server_->eventLoop().setRunningTaskList(warden_test::listOf({listed}));
  PObject spec, answer;
  spec["action"] = "backup";
  spec["subaction"] = "update_device_spec";
  spec["resume"] = 0;
  spec["running_task_id"] = static_cast<unsigned long long>(id);
  // One image, 0.img, of 1048576 bytes (1 MiB).
  spec["snapshot_info"] = R"({"device_spec": {"images": [{"image_name": "0.img", "length": 1048576}]}})";
  ASSERT_EQ(0, ServerRequester::requestWithTimeout(spec, answer, 10));
}

void UploadTest::runPipeline(PipelineWorker& source, bool compression, bool encryption,
                             const std::string& resume_info) {
  // Task id 3 in the system database carries the compression and encryption flags; the running
  // task below refers to it by the same id.
  TaskInfo info;
  info.id = 3;
  info.task_uuid = kUuid;
  info.compression = compression;
  info.encryption = encryption;
  ASSERT_EQ(0, SystemDB::instance().updateTask(info));
  RunningTask task;
  task.id = task_id_;
  task.backup_task.task_id = 3;
  task.backup_task.task_uuid = kUuid;
  task.backup_task.version_id = static_cast<int>(task_id_);
  task.backup_task.resume_info = resume_info;
  // The context is initialised before the workers, which take it at construction.
  ASSERT_EQ(0, context_.init(task));
  BackupCompressWorker compress(context_);
  BackupUploadWorker upload(context_);
  if (!service_waits_) upload.setIntervals(kTestKeepAliveSeconds, kTestReportInterval);
  {
    // The manager holds pointers to the workers, so its block ends before they go out of scope.
    PipelineManager manager;
    manager.addWorker(&source);
    manager.addWorker(&compress);
    manager.addWorker(&upload);
    manager.setProcessingObjectMax(20);
    manager.start();
    // Overall deadline of kGiveUp (60 s); if it passes unfinished, the assert below fails.
    const auto give_up = std::chrono::steady_clock::now() + kGiveUp;
    // as the run does: a failed stage leaves the others waiting until the pipeline stops, and
    // the first look comes one poll after the start
    while (!manager.waitFinished(poll_interval_) && std::chrono::steady_clock::now() < give_up) {
      const std::string status = context_.getStatus();
      if (status == BackupContext::kStatusError || status == BackupContext::kStatusDisconnected) manager.stop();
    }
    ASSERT_TRUE(manager.isFinished());
  }
}

// Waits up to 60 s for the last upload record to be marked ended; a timeout only fails an
// expectation, and an empty list gives a default record.
testserver::BackupBackend::UploadRecord UploadTest::lastUpload() {
  auto& backups = server_->backups();
  EXPECT_TRUE(backups.waitUntil([&] { return !backups.uploads().empty() && backups.uploads().back().ended; },
                                kGiveUp));
  const auto uploads = backups.uploads();
  return uploads.empty() ? testserver::BackupBackend::UploadRecord() : uploads.back();
}

}  // namespace upload_test
