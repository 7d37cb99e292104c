/*
 * Gives the test program one private data folder with agent databases and log levels, through a
 * global environment. Each test resets that shared state, starts a TLS test server with its own
 * backend and stores it as the agent's connection. Teardown stops the agent's loops first, by
 * raising the stop flag, waking waiters and stopping the pool, and only then the backend and
 * server. Background runs a loop body on its own thread and ends it when destroyed.
 */
#include "tests/warden/event_loop/event_loop_fixture.h"

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/paths/data_directory.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_data.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"
#include "warden/workers/worker_pool.h"

namespace event_loop_test {
namespace {

constexpr auto kGiveUp = std::chrono::seconds(60);
constexpr auto kPollStep = std::chrono::milliseconds(5);
constexpr mode_t kPrivateFolder = 0700;

// Function-local, so it is built on first use rather than depending on the order of
// namespace-scope statics.
std::unique_ptr<testsupport::TempDir>& programRoot() {
  static std::unique_ptr<testsupport::TempDir> root;
  return root;
}

class EventLoopEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    programRoot() = std::make_unique<testsupport::TempDir>();
    const std::string programdata = programRoot()->file("programdata");
    // The folder is made owner-only before the agent data is opened in it; the assertion fails if
    // it already exists.
    ASSERT_EQ(0, mkdir(programdata.c_str(), kPrivateFolder));
    const std::string levels = programRoot()->file("levels.conf");
    std::ofstream(levels) << "default_component = 7\nserver_requester = 7\n";
    ASSERT_TRUE(warden_test::openAgentData(programdata, levels));
    ServiceState::getInstance().setDataDir(platform::DataDirectory());
  }
  void TearDown() override {
    // The loops are stopped before the databases they write are closed and the folder is deleted.
    raiseStopFlag();
    WorkerPool::getInstance().stop();
    warden_test::closeAgentData();
    programRoot().reset();
  }
};

// Kept only for its side effect: gtest runs the registered environment around all tests and takes
// ownership of it.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new EventLoopEnvironment);

}  // namespace

std::string EventLoopTest::serverPin() { return warden_test::sharedCertificatePin(); }

void raiseStopFlag() {
  // Waking every waiter after the flag is set lets loops blocked in a wait notice it.
  ServiceState::getInstance().setStopFlag(true);
  WorkerSignals::getInstance().notifyAll();
}

void EventLoopTest::SetUp() {
  warden_test::emptyAgentDatabases();
  warden_test::resetAgentState();
  // countLogLines reads only past this offset, so lines from earlier tests are not counted.
  log_offset_ = warden_test::agentLogSize();
  backend_ = std::make_shared<testserver::EventLoopBackend>();
  startServer();
  ConnectionSetting connection;
  connection.server_name = "127.0.0.1";
  connection.server_ip = "127.0.0.1";
  connection.server_port = port_;
  connection.username = "operator";
  connection.cb_id = kCbId;
  connection.token = "token-event-loop";
  // The same connection becomes current, pinned to the test certificate, and is stored in the
  // system database.
  ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting(), serverPin());
  ServiceState::getInstance().setToken(connection.token);
  ASSERT_EQ(0, SystemDB::instance().addConnection(connection, ProxySetting()));
}

void EventLoopTest::TearDown() {
  raiseStopFlag();
  WorkerPool::getInstance().stop();
  if (backend_) backend_->stop();
  stopServer();
  warden_test::resetAgentState();
}

void EventLoopTest::startServer(uint16_t port) {
  server_ = warden_test::newTestServer(warden_test::sharedCertificate(), port);
  testserver::Script script;
  script.cb_id = kCbId;
  server_->setScript(script);
  testserver::EventLoopBackend::addTo(backend_, *server_);
  ASSERT_EQ(0, server_->start()) << server_->lastError();
  // With port 0 the server picks a free port; keeping the real one lets restartServer reopen the
  // same address.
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
    // Each event is finished right after it is popped, so none stays open.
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
  return warden_test::requestsOf(*server_, action);
}

int EventLoopTest::countLogLines(const std::string& text) const {
  return warden_test::countLogLinesFrom(log_offset_, text);
}

bool EventLoopTest::waitFor(const std::function<bool()>& condition) {
  return warden_test::waitUntil(condition, kGiveUp, kPollStep);
}

struct Background::State {
  std::thread thread;
  std::atomic<bool> done{false};
};

Background::Background(std::function<void()> body) : state_(std::make_shared<State>()) {
  std::shared_ptr<State> state = state_;
  // The thread holds its own copy of the state, and done is set only after body returns.
  state_->thread = std::thread([state, body = std::move(body)] {
    body();
    state->done = true;
  });
}

Background::~Background() {
  // A thread still joinable may still be looping, so the stop flag is raised before the join waits
  // on it.
  if (state_->thread.joinable()) raiseStopFlag();
  join();
}

bool Background::done() const { return state_->done; }

void Background::join() {
  if (state_->thread.joinable()) state_->thread.join();
}

}  // namespace event_loop_test
