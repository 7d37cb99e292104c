// The compress and upload stages of a backup pipeline against the test server's backup backend:
// what reaches the server, in which order, and how failures and stops end the stream.
#include <gtest/gtest.h>
#include <lz4.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths/data_directory.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_data.h"
#include "tests/warden/support/test_servers.h"
#include "warden/engine/backup/backup_compress_worker.h"
#include "warden/engine/backup/backup_upload_worker.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/engine/pipeline/pipeline_object.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kCbId[] = "cb-upload";
constexpr char kUuid[] = "upload-task";
constexpr uint64_t kRunningTaskId = 7;
constexpr uint64_t kChunk = 65536;
constexpr auto kGiveUp = std::chrono::seconds(30);

std::unique_ptr<testsupport::TempDir>& programRoot() {
  static std::unique_ptr<testsupport::TempDir> root;
  return root;
}

class UploadEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    programRoot() = std::make_unique<testsupport::TempDir>();
    const std::string programdata = programRoot()->file("programdata");
    ASSERT_EQ(0, mkdir(programdata.c_str(), 0700));
    ASSERT_TRUE(warden_test::openAgentData(programdata, ""));
    ServiceState::getInstance().setDataDir(platform::DataDirectory());
  }
  void TearDown() override {
    warden_test::closeAgentData();
    programRoot().reset();
  }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new UploadEnvironment);

// A data chunk of compressible bytes, or a skip record.
PObject* chunk(uint64_t index, bool data) {
  auto* object = new PObject;
  PObject& o = *object;
  o["image_name"] = "0.img";
  o["offset"] = static_cast<unsigned long long>(index * kChunk);
  o["length"] = static_cast<unsigned long long>(kChunk);
  o["unused"] = data ? 0 : 1;
  o["unchanged"] = 0;
  if (data) {
    PObject::buffer_type bytes;
    EXPECT_EQ(0, bytes.realloc_data(kChunk));
    for (uint64_t k = 0; k < kChunk; ++k) bytes.data[k] = static_cast<char>('a' + (k / 64 + index) % 7);
    bytes.data_length = kChunk;
    o["buffer"] = bytes;
  }
  return object;
}

// The first stage: hands on `count` objects (odd ones skip records); before object k it runs
// `before(k)` if given, and it stops the pipeline instead of object `stop_at` when that is set.
class SourceStage : public PipelineWorker {
 public:
  int count = 4;
  int stop_at = -1;
  std::function<void(int)> before;
  void Run() override {
    for (int k = 0; k < count && !manager()->isStopping(); ++k) {
      if (before) before(k);
      if (k == stop_at) {
        manager()->stop();
        return;
      }
      PObject* object = chunk(k, k % 2 == 0);
      manager()->addObject(object, deleteObject);
      handover(object);
    }
  }
};

class BackupUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    warden_test::emptyAgentDatabases();
    warden_test::resetAgentState();
    server_ = warden_test::newTestServer(warden_test::sharedCertificate());
    testserver::Script script;
    script.cb_id = kCbId;
    configure(script);
    server_->setScript(script);
    ASSERT_EQ(0, server_->start()) << server_->lastError();
    ConnectionSetting connection;
    connection.server_name = "127.0.0.1";
    connection.server_ip = "127.0.0.1";
    connection.server_port = server_->port();
    connection.username = "operator";
    connection.cb_id = kCbId;
    connection.token = "token-upload-secret";
    ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting(),
                                                warden_test::sharedCertificatePin());
    ServiceState::getInstance().setToken(connection.token);

    announce(kRunningTaskId);
  }

  // Lists running task `id` on the server and sends its device description.
  void announce(uint64_t id) {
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
    spec["snapshot_info"] = R"({"device_spec": {"images": [{"image_name": "0.img", "length": 1048576}]}})";
    ASSERT_EQ(0, ServerRequester::requestWithTimeout(spec, answer, 10));
  }
  void TearDown() override {
    server_->stop();
    warden_test::resetAgentState();
  }
  virtual void configure(testserver::Script&) {}

  // Runs source, compress and upload to their end; the upload's keep-alive wait is 1 s.
  void runPipeline(SourceStage& source, bool compression, bool encryption = false,
                   const std::string& resume_info = "") {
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
    ASSERT_EQ(0, context_.init(task));
    BackupCompressWorker compress(context_);
    BackupUploadWorker upload(context_);
    upload.setIntervals(1, std::chrono::milliseconds(5000));
    {
      PipelineManager manager;
      manager.addWorker(&source);
      manager.addWorker(&compress);
      manager.addWorker(&upload);
      manager.setProcessingObjectMax(20);
      manager.start();
      const auto give_up = std::chrono::steady_clock::now() + kGiveUp;
      while (!manager.isFinished() && std::chrono::steady_clock::now() < give_up) {
        // as the run does: a failed stage leaves the others waiting until the pipeline stops
        const std::string status = context_.getStatus();
        if (status == BackupContext::kStatusError || status == BackupContext::kStatusDisconnected) manager.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      ASSERT_TRUE(manager.isFinished());
    }
  }

  // The last upload, once it has ended.
  testserver::BackupBackend::UploadRecord lastUpload() {
    auto& backups = server_->backups();
    EXPECT_TRUE(backups.waitUntil([&] { return !backups.uploads().empty() && backups.uploads().back().ended; },
                                  kGiveUp));
    const auto uploads = backups.uploads();
    return uploads.empty() ? testserver::BackupBackend::UploadRecord() : uploads.back();
  }

  std::unique_ptr<testserver::TestServer> server_;
  uint64_t task_id_ = kRunningTaskId;
  BackupContext context_;
};

TEST_F(BackupUploadTest, StreamsEveryObjectAndClosesWithOrWithoutCompression) {
  struct Case {
    bool compression;
    bool encryption;
  };
  uint64_t id = kRunningTaskId;
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string("compression ") + (c.compression ? "on" : "off") + ", " +
                 (c.encryption ? "encrypted" : "plain"));
    announce(id++);
    SourceStage source;
    source.count = 6;
    runPipeline(source, c.compression, c.encryption);
    EXPECT_EQ(context_.getStatus(), "");
    const auto upload = lastUpload();
    EXPECT_TRUE(upload.accepted);
    EXPECT_FALSE(upload.resume);
    EXPECT_TRUE(upload.closed);
    EXPECT_EQ(upload.objects, 6u);
    EXPECT_EQ(upload.data_chunks, 3u);
    EXPECT_EQ(upload.compressed_chunks, c.compression ? 3u : 0u);
    EXPECT_TRUE(upload.refused.empty());
    // the first object brings a report at once; the close brings the last one
    ASSERT_GE(upload.performance.size(), 1u);
    EXPECT_TRUE(upload.performance.front().hasMember("send"));
    const std::vector<PObject> inits = warden_test::requestsOf(*server_, "backup", "upload_block");
    ASSERT_FALSE(inits.empty());
    EXPECT_FALSE(inits.back().hasMember("resume"));
  }
}

TEST_F(BackupUploadTest, ResumedRunSaysSoInTheInit) {
  SourceStage source;
  source.count = 0;
  runPipeline(source, true, false, R"({"0.img": {"current": 0}})");
  const std::vector<PObject> inits = warden_test::requestsOf(*server_, "backup", "upload_block");
  ASSERT_FALSE(inits.empty());
  EXPECT_EQ(inits.back()["resume"].asInteger(), 1);
}

TEST_F(BackupUploadTest, CompressedChunkHoldsTheLz4BlockOfTheBytes) {
  std::unique_ptr<PObject> object(chunk(2, true));
  const std::string original((*object)["buffer"].asBuffer().data, kChunk);
  ASSERT_TRUE(BackupCompressWorker::compressChunk(*object));
  const PObject& compressed = *object;
  EXPECT_EQ(compressed["compressed"].asInteger(), 1);
  EXPECT_EQ(compressed["length"].asUInt64(), kChunk);
  const auto& block = compressed["buffer"].asBuffer();
  EXPECT_LT(block.data_length, kChunk);
  std::string back(kChunk, '\0');
  ASSERT_EQ(LZ4_decompress_safe(block.data, &back[0], static_cast<int>(block.data_length), kChunk),
            static_cast<int>(kChunk));
  EXPECT_TRUE(back == original);
}

TEST_F(BackupUploadTest, StalledSourceKeepsTheChannelAlive) {
  SourceStage source;
  source.count = 3;
  source.before = [this](int k) {
    if (k != 1) return;
    // the source stalls until two keep-alives came through
    server_->backups().waitUntil(
        [&] { return !server_->backups().uploads().empty() && server_->backups().uploads()[0].keep_alives >= 2; },
        kGiveUp);
  };
  runPipeline(source, true);
  const auto upload = lastUpload();
  EXPECT_GE(upload.keep_alives, 2u);
  EXPECT_EQ(upload.objects, 3u);
  EXPECT_TRUE(upload.closed);
  EXPECT_EQ(context_.getStatus(), "");
}

TEST_F(BackupUploadTest, StoppedPipelineSendsNoClose) {
  SourceStage source;
  source.count = 6;
  source.stop_at = 3;
  runPipeline(source, true);
  const auto upload = lastUpload();
  EXPECT_TRUE(upload.accepted);
  EXPECT_FALSE(upload.closed);
  EXPECT_LE(upload.objects, 3u);
  // the stop came from elsewhere: the upload adds no outcome of its own
  EXPECT_EQ(context_.getStatus(), "");
}

class RefusedInitTest : public BackupUploadTest {
  void configure(testserver::Script& script) override {
    script.actions["backup/upload_block"] = warden_test::answerRule(R"({"success": 0})");
  }
};

TEST_F(RefusedInitTest, RefusedInitSendsNoObject) {
  SourceStage source;
  runPipeline(source, true);
  EXPECT_EQ(context_.getStatus(), BackupContext::kStatusDisconnected);
  const auto upload = lastUpload();
  EXPECT_EQ(upload.objects, 0u);
  EXPECT_FALSE(upload.closed);
}

class DroppedUploadTest : public BackupUploadTest {
  void configure(testserver::Script& script) override {
    std::string error;
    ASSERT_TRUE(testserver::Script::fromText(
        std::string(R"({"cb_id": ")") + kCbId + R"(", "upload_steps": [{"after_objects": 1, "drop": true}]})",
        script, error))
        << error;
  }
};

TEST_F(DroppedUploadTest, LostObjectMarksTheRunDisconnectedWithoutClose) {
  SourceStage source;
  source.count = 40;
  runPipeline(source, false);
  EXPECT_EQ(context_.getStatus(), BackupContext::kStatusDisconnected);
  const auto upload = lastUpload();
  EXPECT_TRUE(upload.dropped);
  EXPECT_FALSE(upload.closed);
}

}  // namespace

namespace {

// The messages that came on the upload exchange's connections, in arrival order.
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

TEST_F(BackupUploadTest, FirstObjectBringsAReportAtOnceAndTheCloseTheLast) {
  SourceStage source;
  source.count = 4;
  runPipeline(source, true);
  ASSERT_TRUE(lastUpload().closed);
  const std::vector<PObject> messages = uploadMessages(*server_);
  ASSERT_GE(messages.size(), 5u);
  EXPECT_EQ(messages[0]["subaction"].asString(), "upload_block");
  EXPECT_TRUE(messages[1].hasMember("image_name"));
  ASSERT_TRUE(messages[2].hasMember("performance"));
  EXPECT_TRUE(messages[2]["performance"].hasMember("send"));
  EXPECT_TRUE(messages[messages.size() - 2].hasMember("performance"));
  EXPECT_TRUE(messages.back().hasMember("close"));
}

TEST_F(RefusedInitTest, RefusedInitIsLoggedAsAFailedServerResponse) {
  const size_t log_start = warden_test::agentLogSize();
  SourceStage source;
  runPipeline(source, true);
  EXPECT_EQ(warden_test::countLogLinesFrom(log_start, "Server response failed"), 1);
  const std::vector<PObject> messages = uploadMessages(*server_);
  ASSERT_EQ(messages.size(), 1u);  // the init, and nothing after it
  EXPECT_EQ(messages[0]["subaction"].asString(), "upload_block");
}

}  // namespace
