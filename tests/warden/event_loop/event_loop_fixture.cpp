#include "tests/warden/event_loop/event_loop_fixture.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/log/logger.h"
#include "platform/paths/data_directory.h"
#include "tests/common/tls/tls_test_support.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/control_clock.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"
#include "warden/db/system_db.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"
#include "warden/workers/worker_pool.h"

namespace event_loop_test {
namespace {

constexpr int kLogRotations = 5;
constexpr auto kGiveUp = std::chrono::seconds(60);
constexpr auto kPollStep = std::chrono::milliseconds(5);

struct ProgramFiles {
  tls_test::TempDir root;
  tls_test::CertFiles cert;
};

ProgramFiles*& environment() {
  static ProgramFiles* env = nullptr;
  return env;
}

std::string logPath() { return platform::DataDirectory() + "/log.txt"; }

size_t logSize() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(logPath(), ec);
  return ec ? 0 : static_cast<size_t>(size);
}

class EventLoopEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    environment() = new ProgramFiles;
    ProgramFiles& env = *environment();
    env.cert = tls_test::makeSelfSigned(env.root, "server", "localhost", "DNS:localhost,IP:127.0.0.1");
    const std::string programdata = env.root.file("programdata");
    ASSERT_EQ(0, mkdir(programdata.c_str(), 0700));
    ASSERT_EQ(0, setenv("PROGRAMDATA", programdata.c_str(), 1));
    const std::string data_dir = platform::DataDirectory();
    ASSERT_EQ(0, mkdir(data_dir.c_str(), 0700));
    const std::string levels = env.root.file("levels.conf");
    std::ofstream(levels) << "default_component = 7\nserver_requester = 7\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, logPath(), levels, kLogRotations, Logger::ThreadSafe));
    ASSERT_EQ(0, SystemDB::instance().init(data_dir + "/system-db.sqlite"));
    ASSERT_EQ(0, LogDB::instance().init(data_dir + "/log-db.sqlite"));
    ServiceState::getInstance().setDataDir(data_dir);
  }
  void TearDown() override {
    raiseStopFlag();
    WorkerPool::getInstance().stop();
    LogDB::instance().deinit();
    Logger::Destroy();
    delete environment();
    environment() = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new EventLoopEnvironment);

void emptyDatabases() {
  SystemDB& system_db = SystemDB::instance();
  system_db.removeConnection();
  system_db.removeAllTasks();
  std::vector<SnapshotRecord> snapshots;
  system_db.getSnapshotList("", &snapshots);
  for (const SnapshotRecord& snapshot : snapshots) system_db.removeSnapshot(snapshot.id);
  LogDB::instance().clearLogs();
  // The second take ends the report that the first one started.
  std::vector<LogData> drained;
  LogReportQueue::instance().takeAll(&drained);
  LogReportQueue::instance().takeAll(&drained);
}

void resetState() {
  ServiceState& state = ServiceState::getInstance();
  state.setStatus(STATUS_SLOT_BOTH, 0, PObject());
  state.setNextBackupTime(0);
  state.setToken("");
  state.setDisconnected(false);
  state.setRunningTaskAborted(false);
  state.clearFinishedTasks();
  state.setStopFlag(false);
  EventList::getInstance().clear();
  RunningTaskList::getInstance().clear();
  ConnectionHolder::getInstance().clear();
  WorkerSignals::getInstance().setPullPending(false);
}

}  // namespace

std::string EventLoopTest::serverPin() { return tls_test::signatureOf(environment()->cert.cert); }

void raiseStopFlag() {
  ServiceState::getInstance().setStopFlag(true);
  WorkerSignals::getInstance().notifyAll();
}

void EventLoopTest::SetUp() {
  emptyDatabases();
  resetState();
  log_offset_ = logSize();
  backend_ = std::make_shared<testserver::EventLoopBackend>();
  startServer();
  ConnectionSetting connection;
  connection.server_name = "127.0.0.1";
  connection.server_ip = "127.0.0.1";
  connection.server_port = port_;
  connection.username = "operator";
  connection.cb_id = kCbId;
  connection.token = "token-event-loop";
  ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting(), serverPin());
  ServiceState::getInstance().setToken(connection.token);
  ASSERT_EQ(0, SystemDB::instance().addConnection(connection, ProxySetting()));
}

void EventLoopTest::TearDown() {
  raiseStopFlag();
  WorkerPool::getInstance().stop();
  if (backend_) backend_->stop();
  stopServer();
  resetState();
}

void EventLoopTest::startServer(uint16_t port) {
  testserver::TestServer::Options options;
  options.port = port;
  options.cert_file = environment()->cert.cert;
  options.key_file = environment()->cert.key;
  server_ = std::make_unique<testserver::TestServer>(options);
  testserver::Script script;
  script.cb_id = kCbId;
  server_->setScript(script);
  testserver::EventLoopBackend::addTo(backend_, *server_);
  ASSERT_EQ(0, server_->start()) << server_->lastError();
  port_ = server_->port();
}

void EventLoopTest::stopServer() {
  if (server_) server_->stop();
}

void EventLoopTest::restartServer() {
  stopServer();
  startServer(port_);
}

std::vector<Event> EventLoopTest::drainEvents() {
  EventList& events = EventList::getInstance();
  std::vector<Event> out;
  Event event;
  while (events.pop(event)) {
    out.push_back(event);
    events.finish(event.seq);
  }
  return out;
}

std::vector<std::string> EventLoopTest::actionsOf(const std::vector<Event>& events) {
  std::vector<std::string> actions;
  for (const Event& event : events) actions.push_back(event.action);
  return actions;
}

std::vector<PObject> EventLoopTest::requestsOf(const std::string& action) const {
  std::vector<PObject> out;
  for (const testserver::RequestRecord& record : server_->requests()) {
    if (record.action == action) out.push_back(record.request);
  }
  return out;
}

int EventLoopTest::countLogLines(const std::string& text) const {
  std::ifstream in(logPath());
  in.seekg(static_cast<std::streamoff>(log_offset_));
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

bool EventLoopTest::waitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return true;
}

struct Background::State {
  std::thread thread;
  std::atomic<bool> done{false};
};

Background::Background(std::function<void()> body) : state_(std::make_shared<State>()) {
  std::shared_ptr<State> state = state_;
  state_->thread = std::thread([state, body = std::move(body)] {
    body();
    state->done = true;
  });
}

Background::~Background() {
  if (state_->thread.joinable()) raiseStopFlag();
  join();
}

bool Background::done() const { return state_->done; }

void Background::join() {
  if (state_->thread.joinable()) state_->thread.join();
}

}  // namespace event_loop_test
