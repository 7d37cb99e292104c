// The upload's keep-alive pace in real time: a source that stalls for 12 s between two objects
// gets exactly two {"alive": 1} on the channel, one after each 5-second wait. Slow by nature:
// the stall is the scenario itself.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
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

constexpr char kCbId[] = "cb-pace";
constexpr char kUuid[] = "pace-task";
constexpr uint64_t kRunningTaskId = 9;
constexpr uint64_t kChunk = 4096;
constexpr auto kStall = std::chrono::seconds(12);
constexpr auto kGiveUp = std::chrono::seconds(60);

PObject* skipRecord(uint64_t index) {
  auto* object = new PObject;
  PObject& o = *object;
  o["image_name"] = "0.img";
  o["offset"] = static_cast<unsigned long long>(index * kChunk);
  o["length"] = static_cast<unsigned long long>(kChunk);
  o["unused"] = 1;
  o["unchanged"] = 0;
  return object;
}

// Hands on two skip records with the stall between them.
class StallingSource : public PipelineWorker {
 public:
  void Run() override {
    for (uint64_t k = 0; k < 2 && !manager()->isStopping(); ++k) {
      if (k == 1) std::this_thread::sleep_for(kStall);
      PObject* object = skipRecord(k);
      manager()->addObject(object, deleteObject);
      handover(object);
    }
  }
};

TEST(KeepAlivePace, TwelveSecondStallBringsTwoKeepAlives) {
  testsupport::TempDir root;
  const std::string programdata = root.file("programdata");
  ASSERT_EQ(0, mkdir(programdata.c_str(), 0700));
  ASSERT_TRUE(warden_test::openAgentData(programdata, ""));
  ServiceState::getInstance().setDataDir(platform::DataDirectory());

  std::unique_ptr<testserver::TestServer> server = warden_test::newTestServer(warden_test::sharedCertificate());
  testserver::Script script;
  script.cb_id = kCbId;
  server->setScript(script);
  ASSERT_EQ(0, server->start()) << server->lastError();
  ConnectionSetting connection;
  connection.server_name = "127.0.0.1";
  connection.server_ip = "127.0.0.1";
  connection.server_port = server->port();
  connection.username = "operator";
  connection.cb_id = kCbId;
  connection.token = "token-pace";
  ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting(),
                                              warden_test::sharedCertificatePin());
  ServiceState::getInstance().setToken(connection.token);

  PObject listed;
  listed["id"] = static_cast<unsigned long long>(kRunningTaskId);
  listed["type"] = 0;
  listed["status"] = 1;
  listed["backup_task"]["task_uuid"] = kUuid;
  listed["backup_task"]["version_id"] = 1;
  server->eventLoop().setRunningTaskList(warden_test::listOf({listed}));
  PObject spec, answer;
  spec["action"] = "backup";
  spec["subaction"] = "update_device_spec";
  spec["resume"] = 0;
  spec["running_task_id"] = static_cast<unsigned long long>(kRunningTaskId);
  spec["snapshot_info"] = R"({"device_spec": {"images": [{"image_name": "0.img", "length": 8192}]}})";
  ASSERT_EQ(0, ServerRequester::requestWithTimeout(spec, answer, 10));

  TaskInfo info;
  info.id = 3;
  info.task_uuid = kUuid;
  ASSERT_EQ(0, SystemDB::instance().updateTask(info));
  RunningTask task;
  task.id = kRunningTaskId;
  task.backup_task.task_id = 3;
  task.backup_task.task_uuid = kUuid;
  task.backup_task.version_id = 1;
  BackupContext context;
  ASSERT_EQ(0, context.init(task));
  {
    StallingSource source;
    BackupCompressWorker compress(context);
    BackupUploadWorker upload(context);  // the service's own 5-second keep-alive wait
    PipelineManager manager;
    manager.addWorker(&source);
    manager.addWorker(&compress);
    manager.addWorker(&upload);
    manager.setProcessingObjectMax(20);
    manager.start();
    const auto give_up = std::chrono::steady_clock::now() + kGiveUp;
    while (!manager.isFinished() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(manager.isFinished());
  }
  EXPECT_EQ(context.getStatus(), "");

  // the upload's messages in order: init, object, alive, alive, object, close (skip records
  // bring no figures to report)
  std::vector<std::string> kinds;
  std::set<uint64_t> upload_connections;
  for (const testserver::RequestRecord& r : server->requests()) {
    const PObject& m = r.request;
    if (r.action == "backup" && m["subaction"].asString() == "upload_block") upload_connections.insert(r.connection_id);
    if (upload_connections.count(r.connection_id) == 0) continue;
    kinds.push_back(m.hasMember("image_name")    ? "object"
                    : m.hasMember("alive")       ? "alive"
                    : m.hasMember("performance") ? "report"
                    : m.hasMember("close")       ? "close"
                                                 : m["subaction"].asString());
  }
  std::vector<std::string> between;
  bool after_first = false;
  for (const std::string& kind : kinds) {
    if (kind == "object") {
      if (after_first) break;
      after_first = true;
    } else if (after_first && kind == "alive") {
      between.push_back(kind);
    }
  }
  EXPECT_EQ(between, (std::vector<std::string>{"alive", "alive"}));
  EXPECT_EQ(server->backups().uploads().back().keep_alives, 2u);
  EXPECT_EQ(kinds.back(), "close");

  server->stop();
  warden_test::resetAgentState();
  warden_test::closeAgentData();
}

}  // namespace
