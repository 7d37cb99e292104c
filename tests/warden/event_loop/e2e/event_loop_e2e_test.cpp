// The event loop of the real warden program: enrolled through the loopback client against a test
// server in this process, which then hands it events, tasks and running tasks, and goes away
// for a while.
#include <gtest/gtest.h>
#include <json/json.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/dir_service_manager.h"
#include "platform/shm/share_memory.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/test_server.h"
#include "tests/common/tls/tls_test_support.h"
#include "tests/warden/host/host_test_util.h"

namespace {

namespace files = platform::dir_service_files;

constexpr const char kService[] = "Windows Warden";
constexpr const char kUuid[] = "6F1D2E3B-4C5D-4E6F-8071-8293A4B5C6D7";
constexpr int kStatusIdle = 0x2000;
constexpr int kStatusError = 0xF000;
constexpr auto kStatusPoll = std::chrono::milliseconds(500);
constexpr uint32_t kHoldMs = 200;
// Covers a heartbeat pause after a failure and the reconnection on a slow machine.
constexpr auto kWait = std::chrono::seconds(60);
// Enrolment completes without a confirmation; the agent starts its loops at once.
const char kScript[] = R"({"cb_id": "cb-loop-e2e", "actions": {"account": {"answer": {"auth_type": 5}}}})";

Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return Json::Value();
  return value;
}

PObject listOf(const std::vector<PObject>& elements) {
  PObject array;
  array.asArray() = elements;
  return array;
}

PObject task(uint64_t id, const std::string& uuid) {
  PObject t;
  t["id"] = static_cast<unsigned long long>(id);
  t["task_uuid"] = uuid;
  t["name"] = "task " + uuid;
  return t;
}

class EventLoopE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    scm_ = dir_.path() + "/scm";
    data_ = dir_.path() + "/programdata/HarbrixAgent";
    shm_ = "/harbrix-event-loop-" + std::to_string(::getpid());
    env_ = {"WARDEN_SCM=dir:" + scm_, "PROGRAMDATA=" + dir_.path() + "/programdata",
            std::string(ShareMemory::kNameVariable) + "=" + shm_, std::string("WARDEN_PRODUCT_UUID=") + kUuid};
    manager_ = std::make_unique<platform::DirServiceManager>(scm_);
    cert_ = tls_test::makeSelfSigned(dir_, "server", "127.0.0.1", "IP:127.0.0.1");
    ASSERT_FALSE(cert_.cert.empty());
    backend_ = std::make_shared<testserver::EventLoopBackend>();
    backend_->setLongPollHoldMs(kHoldMs);
    startServer(0);
  }
  void TearDown() override {
    files::StatusRecord record;
    if (files::ReadStatus(manager_->FilePath(kService, files::kStatusSuffix), &record) == 0 && record.pid > 0 &&
        record.status.state != platform::ServiceState::kStopped) {
      ::kill(record.pid, SIGKILL);
    }
    ::shm_unlink(shm_.c_str());
    backend_->stop();
    if (server_) server_->stop();
  }

  void startServer(uint16_t port) {
    testserver::TestServer::Options options;
    options.port = port;
    options.cert_file = cert_.cert;
    options.key_file = cert_.key;
    server_ = std::make_unique<testserver::TestServer>(options);
    testserver::Script script;
    std::string error;
    ASSERT_TRUE(testserver::Script::fromText(kScript, script, error)) << error;
    server_->setScript(script);
    testserver::EventLoopBackend::addTo(backend_, *server_);
    ASSERT_EQ(0, server_->start()) << server_->lastError();
  }

  host_test::RunResult warden(const std::string& action) {
    return host_test::runProgram({WARDEN_PROGRAM, action}, env_, dir_.path());
  }
  Json::Value send(const std::string& request) {
    const host_test::RunResult run = host_test::runProgram({LOOPBACK_CLIENT, request}, env_, dir_.path());
    EXPECT_EQ(0, run.exit_status) << request << "\n" << run.output;
    return parse(run.output);
  }

  size_t requestCount(const std::string& action) const {
    const std::vector<testserver::RequestRecord> records = server_->requests();
    return static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                             [&](const testserver::RequestRecord& r) { return r.action == action; }));
  }
  bool waitForRequest(const std::string& action) {
    return backend_->waitUntil([&] { return requestCount(action) > 0; }, kWait);
  }
  // Every id of the done-event reports, each report ascending.
  std::vector<uint64_t> doneIds() const {
    std::vector<uint64_t> ids;
    for (const std::vector<uint64_t>& report : backend_->doneEventReports()) {
      EXPECT_TRUE(std::is_sorted(report.begin(), report.end()));
      ids.insert(ids.end(), report.begin(), report.end());
    }
    return ids;
  }
  bool waitForDone(uint64_t id) {
    return backend_->waitUntil(
        [&] {
          const std::vector<uint64_t> ids = doneIds();
          return std::find(ids.begin(), ids.end(), id) != ids.end();
        },
        kWait);
  }
  bool waitForStatus(int status) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < deadline) {
      if (send(R"({"action": "get_status"})")["status"].asInt() == status) return true;
      std::this_thread::sleep_for(kStatusPoll);
    }
    return false;
  }
  std::string systemValue(const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2((data_ + "/system-db.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        value = text != nullptr ? reinterpret_cast<const char*>(text) : "";
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
  }

  tls_test::TempDir dir_;
  tls_test::CertFiles cert_;
  std::string scm_;
  std::string data_;
  std::string shm_;
  std::vector<std::string> env_;
  std::unique_ptr<platform::DirServiceManager> manager_;
  std::shared_ptr<testserver::EventLoopBackend> backend_;
  std::unique_ptr<testserver::TestServer> server_;
};

TEST_F(EventLoopE2E, EventsTasksAndAnOutage) {
  backend_->setTaskList(listOf({task(12, "U12")}));
  ASSERT_EQ(0, warden("install").exit_status);
  const host_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;

  const uint16_t port = server_->port();
  send(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
       R"("address": "127.0.0.1:)" + std::to_string(port) + R"(", "username": "alice", "password": "secret"}})");
  ASSERT_TRUE(waitForRequest("get_task"));
  ASSERT_TRUE(waitForRequest("long_poll"));
  ASSERT_TRUE(backend_->waitUntil([&] { return backend_->reportedHostNames().size() == 1; }, kWait));

  // A changed task list and a running task, each announced by a server event.
  backend_->setTaskList(listOf({task(12, "U12"), task(13, "U13")}));
  const uint64_t change = backend_->queueEvent("change_task");
  ASSERT_TRUE(waitForDone(change));
  PObject waiting;
  waiting["id"] = 5;
  waiting["type"] = 0;
  waiting["status"] = 2;  // a state the agent does not run
  backend_->setRunningTaskList(listOf({waiting}));
  const uint64_t update = backend_->queueEvent("update_running_task");
  ASSERT_TRUE(waitForDone(update));

  // The server goes away until the agent shows the lost connection, then comes back on the
  // same address.
  server_->stop();
  ASSERT_TRUE(waitForStatus(kStatusError));
  startServer(port);
  const uint64_t after = backend_->queueEvent("change_task");
  ASSERT_TRUE(waitForDone(after));
  EXPECT_EQ(1u, requestCount("query_server_info"));
  EXPECT_EQ(kStatusIdle, send(R"({"action": "get_status"})")["status"].asInt());

  std::vector<uint64_t> done = doneIds();
  std::sort(done.begin(), done.end());
  EXPECT_EQ((std::vector<uint64_t>{change, update, after}), done);
  EXPECT_EQ(0u, backend_->openEventCount());

  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
  EXPECT_EQ("2", systemValue("SELECT count(*) FROM task_table;"));
  EXPECT_EQ("U13", systemValue("SELECT task_uuid FROM task_table WHERE id = 13;"));
  EXPECT_EQ(std::string::npos, host_test::readFile(data_ + "/log.txt").find("secret"));
}

}  // namespace
