// The service thread in process: a scripted service object and a recording service manager
// around the real listener, shared-memory publication and control handling.

#include "warden/service/service_main.h"

#include <gtest/gtest.h>
#include <errno.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <ostream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/stream/memory_port.h"
#include "common/stream/stream.h"
#include "platform/shm/share_memory.h"
#include "tests/warden/support/loopback_ports.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"
#include "warden/service/loopback_server.h"
#include "warden/service/loopback_session.h"

namespace {

using ManagerState = platform::ServiceState;
using platform::ServiceStatus;
using warden_test::exchange;
using warden_test::publishedPort;

constexpr auto kPatience = std::chrono::seconds(30);

// Records reports and the registered handler; reports come from the service thread.
class RecordingManager : public platform::ServiceManager {
 public:
  int Open() override { return 0; }
  int Install(const std::string&, const std::string&) override { return 0; }
  int Exists(const std::string&) override { return 0; }
  int Start(const std::string&) override { return 0; }
  int Stop(const std::string&) override { return 0; }
  int Uninstall(const std::string&) override { return 0; }
  int Query(const std::string&, ServiceStatus*) override { return 0; }
  int RunDispatcher(platform::ServiceMainFn) override { return 0; }
  int RegisterControlHandler(platform::ServiceControlHandler handler) override {
    handler_.store(handler);
    return 0;
  }
  int ReportStatus(const ServiceStatus& status) override {
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back(status);
    changed_.notify_all();
    return 0;
  }

  void control(uint32_t code) {
    platform::ServiceControlHandler handler = handler_.load();
    ASSERT_NE(nullptr, handler);
    handler(code);
  }
  // Waits until a report of `state` was made; false when none came in time.
  bool waitFor(ManagerState state) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] {
      for (const auto& r : reports_) {
        if (r.state == state) return true;
      }
      return false;
    });
  }
  // Waits until `count` reports of `state` were made; false when they did not come in time.
  bool waitForCount(ManagerState state, size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] {
      size_t seen = 0;
      for (const auto& r : reports_) seen += r.state == state ? 1 : 0;
      return seen >= count;
    });
  }
  std::vector<ServiceStatus> reports() {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
  }
  std::vector<ManagerState> states() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ManagerState> out;
    for (const auto& r : reports_) out.push_back(r.state);
    return out;
  }
  ServiceStatus last() {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_.empty() ? ServiceStatus() : reports_.back();
  }

 private:
  std::atomic<platform::ServiceControlHandler> handler_{nullptr};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ServiceStatus> reports_;
};

// Answers {"echo": request}; start can be held until released.
class ScriptedService : public WS::WindowsService {
 public:
  int start_result = 0;
  std::shared_future<void> start_gate;  // waited for by start when valid
  std::atomic<int> starts{0};
  std::atomic<int> stops{0};
  std::atomic<int> handled{0};
  std::function<void(const PObject&)> on_handle;  // called on the service thread when set
  std::function<void()> on_stop;                  // called by stop when set

  int handle(const PObject& request, PObject& response) override {
    ++handled;
    if (on_handle) on_handle(request);
    response["echo"] = request;
    return 0;
  }
  int start() override {
    ++starts;
    if (start_gate.valid()) start_gate.wait();
    return start_result;
  }
  int stop() override {
    ++stops;
    if (on_stop) on_stop();
    return 0;
  }
};

class ServiceMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shm_name_ = warden_test::privateShmName("svcmain");
    ::setenv(ShareMemory::kNameVariable, shm_name_.c_str(), 1);
    WS::resetServiceStatus();
    WS::setServiceManager(&manager_);
    first_port_ = warden_test::freePortPair();
    ASSERT_GT(first_port_, 0);
  }
  void TearDown() override {
    if (thread_.joinable()) {
      manager_.control(platform::kServiceControlStop);
      thread_.join();
    }
    WS::setServiceManager(nullptr);
    ::unsetenv(ShareMemory::kNameVariable);
  }

  void run() {
    thread_ = std::thread([this] { WS::runServiceMain(service_, first_port_); });
  }
  void join() { thread_.join(); }
  // Stops the running service and waits for the service thread.
  void stopAndJoin() {
    manager_.control(platform::kServiceControlStop);
    join();
  }

  RecordingManager manager_;
  ScriptedService service_;
  std::string shm_name_;
  int first_port_ = -1;
  std::thread thread_;
};

PObject request(const std::string& action) {
  PObject r;
  r["action"] = action;
  return r;
}

TEST_F(ServiceMainTest, ServesRequestsUntilStoppedThenWithdrawsThePort) {
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  EXPECT_EQ(static_cast<uint32_t>(first_port_), publishedPort());
  EXPECT_EQ(WS::kRunningControls, manager_.last().controls_accepted);

  for (const char* action : {"get_status", "get_connection_info"}) {
    PObject answer;
    ASSERT_EQ(0, exchange(first_port_, request(action), &answer));
    EXPECT_EQ(action, answer["echo"]["action"].asString());
  }

  stopAndJoin();
  EXPECT_EQ((std::vector<ManagerState>{ManagerState::kStartPending, ManagerState::kRunning,
                                       ManagerState::kStopPending, ManagerState::kStopped}),
            manager_.states());
  EXPECT_EQ(0, manager_.last().exit_code);
  EXPECT_EQ(1, service_.stops.load());
  EXPECT_EQ(0u, publishedPort());
  // Closed at once should it connect: the freed port may already be another program's listener,
  // which a connection that never speaks would keep waiting.
  const int peer = warden_test::connectTo(first_port_);
  if (peer >= 0) ::close(peer);
  EXPECT_LT(peer, 0) << "the listener is still open";
}

// A stop that outlasts the wait hint goes on reporting stop-pending with a rising check point, so
// a controller waiting for the stop does not give it up as failed.
TEST_F(ServiceMainTest, ALongStopKeepsReportingProgress) {
  bool progressed = false;
  service_.on_stop = [&] { progressed = manager_.waitForCount(ManagerState::kStopPending, 3); };
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  stopAndJoin();
  EXPECT_TRUE(progressed);
  const std::vector<ServiceStatus> reports = manager_.reports();
  ASSERT_GE(reports.size(), 5u);
  EXPECT_EQ(ManagerState::kStopped, reports.back().state);
  EXPECT_EQ(0, reports.back().exit_code);
  uint32_t check_point = 0;
  for (size_t i = 2; i + 1 < reports.size(); ++i) {
    EXPECT_EQ(ManagerState::kStopPending, reports[i].state);
    EXPECT_EQ(WS::kPendingWaitHintMs, reports[i].wait_hint_ms);
    EXPECT_GT(reports[i].check_point, check_point);
    check_point = reports[i].check_point;
  }
}

// A start that outlasts the wait hint (a database's set-up on a disk another program keeps busy)
// goes on reporting start-pending with a rising check point, so a controller waiting for the
// start does not give it up as failed while the service goes on to run.
TEST_F(ServiceMainTest, ALongStartKeepsReportingProgress) {
  std::promise<void> gate;
  service_.start_gate = gate.get_future().share();
  run();
  const bool progressed = manager_.waitForCount(ManagerState::kStartPending, 3);
  gate.set_value();
  EXPECT_TRUE(progressed) << "one start-pending report while the start ran for " << kPatience.count() << " s";
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  stopAndJoin();
  const std::vector<ServiceStatus> reports = manager_.reports();
  uint32_t check_point = 0;
  for (size_t i = 0; i < reports.size() && reports[i].state == ManagerState::kStartPending; ++i) {
    EXPECT_EQ(WS::kPendingWaitHintMs, reports[i].wait_hint_ms);
    EXPECT_GT(reports[i].check_point, check_point);
    check_point = reports[i].check_point;
  }
}

TEST_F(ServiceMainTest, ATakenFirstPortMovesToTheNextOne) {
  const int holder = warden_test::holdPort(first_port_);
  ASSERT_GE(holder, 0);
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  EXPECT_EQ(static_cast<uint32_t>(first_port_ + 1), publishedPort());
  PObject answer;
  EXPECT_EQ(0, exchange(first_port_ + 1, request("get_status"), &answer));
  stopAndJoin();
  ::close(holder);
}

TEST_F(ServiceMainTest, AFailedStartStopsTheServiceWithoutListening) {
  service_.start_result = -1;
  run();
  join();
  EXPECT_EQ((std::vector<ManagerState>{ManagerState::kStartPending, ManagerState::kStopped}),
            manager_.states());
  EXPECT_EQ(-1, manager_.last().exit_code);
  EXPECT_EQ(1, service_.stops.load());
  EXPECT_EQ(0u, publishedPort());
  EXPECT_TRUE(warden_test::portFree(first_port_));
}

TEST_F(ServiceMainTest, NoFreePortStopsTheServiceWithExitCodeMinusOne) {
  // The search ends at the last port, so holding it leaves nothing to bind.
  const int holder = warden_test::holdPort(WS::kLoopbackPortLimit - 1);
  if (holder < 0) GTEST_SKIP() << "port 65535 is in use";
  first_port_ = WS::kLoopbackPortLimit - 1;
  run();
  join();
  EXPECT_EQ(ManagerState::kStopped, manager_.last().state);
  EXPECT_EQ(-1, manager_.last().exit_code);
  EXPECT_EQ(1, service_.stops.load());
  EXPECT_EQ(0u, publishedPort());
  ::close(holder);
}

// A stop while the service starts is not lost: once it runs, it stops.
TEST_F(ServiceMainTest, AStopDuringStartIsHonouredOnceStartUpEnds) {
  std::promise<void> gate;
  service_.start_gate = gate.get_future().share();
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kStartPending));
  while (service_.starts.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  manager_.control(platform::kServiceControlStop);
  gate.set_value();
  join();
  EXPECT_EQ((std::vector<ManagerState>{ManagerState::kStartPending, ManagerState::kRunning,
                                       ManagerState::kStopPending, ManagerState::kStopped}),
            manager_.states());
  EXPECT_EQ(0, manager_.last().exit_code);
  EXPECT_EQ(1, service_.stops.load());
  EXPECT_EQ(0, service_.handled.load());
}

TEST_F(ServiceMainTest, InterrogateChangesNothing) {
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  manager_.control(platform::kServiceControlInterrogate);
  PObject answer;
  EXPECT_EQ(0, exchange(first_port_, request("get_status"), &answer));
  EXPECT_EQ(ManagerState::kRunning, manager_.last().state);
  stopAndJoin();
}

TEST_F(ServiceMainTest, ARequestJustWithinTheLimitsIsAnswered) {
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  PObject big = request("get_status");
  big["pad"] = std::string(60000, 'x');
  PObject answer;
  ASSERT_EQ(0, exchange(first_port_, big, &answer));
  EXPECT_EQ(60000u, answer["echo"]["pad"].asString().size());
  stopAndJoin();
}

// An encoded request {"action": "get_status", "pad": <string of `pad` bytes>}.
std::string encodedRequest(size_t pad) {
  PObject r = request("get_status");
  r["pad"] = std::string(pad, 'x');
  MemoryPort port;
  PStream stream;
  EXPECT_EQ(0, stream.Send(port, r));
  return port.takeOutput();
}

void sendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the service may close on us half-way
    sent += static_cast<size_t>(n);
  }
}

// Whether the socket is still open on the service's side: nothing to read, no end of stream.
bool stillOpen(int fd) {
  char byte;
  const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// Whether the service closed the socket, waiting for it at most `patience`.
bool closedByService(int fd, std::chrono::milliseconds patience) {
  pollfd entry{fd, POLLIN, 0};
  if (::poll(&entry, 1, static_cast<int>(patience.count())) <= 0) return false;
  char byte;
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// Reads the service's answer up to the end of the stream and decodes it.
bool receiveAnswer(int fd, PObject* answer) {
  std::string received;
  char buffer[4096];
  pollfd entry{fd, POLLIN, 0};
  while (::poll(&entry, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) > 0) {
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) break;
    received.append(buffer, static_cast<size_t>(n));
  }
  MemoryPort port(received);
  PStream stream;
  return stream.Recv(port, *answer) == PStream::ERR_OK;
}

// Sockets opened by a test, closed with it.
class Peers {
 public:
  ~Peers() {
    for (int fd : fds_) ::close(fd);
  }
  int open(int port) {
    const int fd = warden_test::connectTo(port);
    EXPECT_GE(fd, 0);
    fds_.push_back(fd);
    return fd;
  }
  const std::vector<int>& fds() const { return fds_; }

 private:
  std::vector<int> fds_;
};

// Only a run that ended before the first idle peer's time-out can tell whether the service
// waited for that peer; a slower run proves nothing either way.
bool withinRequestTimeout(std::chrono::steady_clock::time_point since) {
  return std::chrono::steady_clock::now() - since < WS::kRequestTimeout;
}

TEST_F(ServiceMainTest, IdleConnectionsDoNotHoldUpARequest) {
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  for (size_t idle : {size_t{12}, size_t{200}}) {
    SCOPED_TRACE(idle);
    Peers peers;
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < idle; ++i) peers.open(first_port_);
    PObject answer;
    ASSERT_EQ(0, exchange(first_port_, request("get_status"), &answer));
    EXPECT_EQ("get_status", answer["echo"]["action"].asString());
    if (!withinRequestTimeout(start)) continue;
    // The newest idle peers still wait for their time-out; beyond the cap the oldest went.
    const std::vector<int>& fds = peers.fds();
    const size_t kept = std::min(idle, WS::kMaxOpenConnections - 1);
    for (size_t i = fds.size() - kept; i < fds.size(); ++i) EXPECT_TRUE(stillOpen(fds[i])) << i;
    if (idle > WS::kMaxOpenConnections) {
      EXPECT_TRUE(closedByService(fds.front(), std::chrono::milliseconds(0)));
    }
  }
  stopAndJoin();
}

TEST_F(ServiceMainTest, SlowPeersDoNotHoldUpARequest) {
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  const std::string bytes = encodedRequest(10);
  Peers peers;
  const auto start = std::chrono::steady_clock::now();
  constexpr size_t kSlowPeers = 50;
  for (size_t i = 0; i < kSlowPeers; ++i) sendAll(peers.open(first_port_), bytes.substr(0, 1));
  PObject answer;
  ASSERT_EQ(0, exchange(first_port_, request("get_status"), &answer));
  EXPECT_EQ(1, service_.handled.load());
  if (withinRequestTimeout(start)) {
    for (int fd : peers.fds()) EXPECT_TRUE(stillOpen(fd));
  }
  // The second byte of every slow peer, then the rest: each is answered once it is whole.
  for (int fd : peers.fds()) sendAll(fd, bytes.substr(1, 1));
  for (int fd : peers.fds()) sendAll(fd, bytes.substr(2));
  if (!withinRequestTimeout(start)) {
    stopAndJoin();
    GTEST_SKIP() << "too slow a run: the slow peers may have timed out";
  }
  for (int fd : peers.fds()) {
    PObject echoed;
    ASSERT_TRUE(receiveAnswer(fd, &echoed)) << "a slow peer was not answered";
    EXPECT_EQ("get_status", echoed["echo"]["action"].asString());
  }
  EXPECT_EQ(static_cast<int>(kSlowPeers) + 1, service_.handled.load());
  stopAndJoin();
}

TEST_F(ServiceMainTest, RequestsAreHandledInTheOrderTheyBecameWhole) {
  std::vector<std::string> order;
  service_.on_handle = [&](const PObject& r) { order.push_back(r["action"].asString()); };
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  PObject first = request("first");
  MemoryPort encoded;
  PStream stream;
  ASSERT_EQ(0, stream.Send(encoded, first));
  const std::string bytes = encoded.takeOutput();
  Peers peers;
  const auto start = std::chrono::steady_clock::now();
  const int early = peers.open(first_port_);
  sendAll(early, bytes.substr(0, bytes.size() - 1));
  PObject answer;
  ASSERT_EQ(0, exchange(first_port_, request("second"), &answer));
  sendAll(early, bytes.substr(bytes.size() - 1));
  if (!withinRequestTimeout(start)) {
    stopAndJoin();
    GTEST_SKIP() << "too slow a run: the early peer may have timed out";
  }
  PObject late;
  ASSERT_TRUE(receiveAnswer(early, &late)) << "the early peer was not answered";
  EXPECT_EQ("first", late["echo"]["action"].asString());
  stopAndJoin();
  EXPECT_EQ((std::vector<std::string>{"second", "first"}), order);
}

TEST_F(ServiceMainTest, AStopEndsTheServiceWithIdleConnectionsOpen) {
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  Peers peers;
  for (int i = 0; i < 5; ++i) peers.open(first_port_);
  sendAll(peers.fds().back(), encodedRequest(10).substr(0, 3));
  PObject answer;
  ASSERT_EQ(0, exchange(first_port_, request("get_status"), &answer));
  stopAndJoin();
  EXPECT_EQ(ManagerState::kStopped, manager_.last().state);
  for (int fd : peers.fds()) EXPECT_TRUE(closedByService(fd, std::chrono::milliseconds(0)));
}

// What a misbehaving peer does on its connection.
struct PeerCase {
  const char* name;
  std::function<void(int)> act;
};

void PrintTo(const PeerCase& c, std::ostream* out) { *out << c.name; }

// Peers that misbehave lose their own connection only; the next client is served.
class MisbehavingPeer : public ServiceMainTest, public ::testing::WithParamInterface<PeerCase> {};

TEST_P(MisbehavingPeer, TheNextClientIsServed) {
  run();
  ASSERT_TRUE(manager_.waitFor(ManagerState::kRunning));
  const int peer = warden_test::connectTo(first_port_);
  ASSERT_GE(peer, 0);
  GetParam().act(peer);

  PObject answer;
  ASSERT_EQ(0, exchange(first_port_, request("get_status"), &answer));
  EXPECT_EQ("get_status", answer["echo"]["action"].asString());
  // The misbehaving peer got no answer: its connection was closed.
  char byte;
  EXPECT_LE(::recv(peer, &byte, 1, 0), 0);
  EXPECT_EQ(1, service_.handled.load());
  ::close(peer);
  stopAndJoin();
}

INSTANTIATE_TEST_SUITE_P(
    Peers, MisbehavingPeer,
    ::testing::Values(
        // Connects and sends nothing: dropped after the request time-out.
        PeerCase{"SendsNothing", [](int) {}},
        PeerCase{"SendsHalfARequest",
                 [](int fd) {
                   const std::string bytes = encodedRequest(10);
                   sendAll(fd, bytes.substr(0, bytes.size() / 2));
                 }},
        PeerCase{"ClosesItsSideAtOnce", [](int fd) { ::shutdown(fd, SHUT_WR); }},
        PeerCase{"SendsBytesThatAreNoRequest", [](int fd) { sendAll(fd, std::string(64, '\xEE')); }},
        // More values than a request may hold, in few bytes.
        PeerCase{"SendsTooManyValues",
                 [](int fd) {
                   PObject r = request("get_status");
                   PObject::array_type& list = r["list"].asArray();
                   list.assign(WS::kMaxRequestValues + 1, PObject(1));
                   MemoryPort port;
                   PStream stream;
                   stream.Send(port, r);
                   sendAll(fd, port.takeOutput());
                 }},
        PeerCase{"SendsAStringOverTheBudget",
                 [](int fd) {
                   PObject r = request("get_status");
                   for (int i = 0; i < 3; ++i) r["pad" + std::to_string(i)] = std::string(30000, 'x');
                   MemoryPort port;
                   PStream stream;
                   stream.Send(port, r);
                   sendAll(fd, port.takeOutput());
                 }}),
    [](const ::testing::TestParamInfo<PeerCase>& peer_info) { return std::string(peer_info.param.name); });

}  // namespace
