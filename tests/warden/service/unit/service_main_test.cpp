// The service thread in process: a scripted service object and a recording service manager
// around the real listener, shared-memory publication and control handling.

#include "warden/service/service_main.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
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
#include "warden/service/loopback_session.h"

namespace {

using platform::ServiceState;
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
  bool waitFor(ServiceState state) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] {
      for (const auto& r : reports_) {
        if (r.state == state) return true;
      }
      return false;
    });
  }
  std::vector<ServiceState> states() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ServiceState> out;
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

  int handle(const PObject& request, PObject& response) override {
    ++handled;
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
  ASSERT_TRUE(manager_.waitFor(ServiceState::kRunning));
  EXPECT_EQ(static_cast<uint32_t>(first_port_), publishedPort());
  EXPECT_EQ(WS::kRunningControls, manager_.last().controls_accepted);

  for (const char* action : {"get_status", "get_connection_info"}) {
    PObject answer;
    ASSERT_EQ(0, exchange(first_port_, request(action), &answer));
    EXPECT_EQ(action, answer["echo"]["action"].asString());
  }

  stopAndJoin();
  EXPECT_EQ((std::vector<ServiceState>{ServiceState::kStartPending, ServiceState::kRunning,
                                       ServiceState::kStopPending, ServiceState::kStopped}),
            manager_.states());
  EXPECT_EQ(0, manager_.last().exit_code);
  EXPECT_EQ(1, service_.stops.load());
  EXPECT_EQ(0u, publishedPort());
  EXPECT_LT(warden_test::connectTo(first_port_), 0) << "the listener is still open";
}

TEST_F(ServiceMainTest, ATakenFirstPortMovesToTheNextOne) {
  const int holder = warden_test::holdPort(first_port_);
  ASSERT_GE(holder, 0);
  run();
  ASSERT_TRUE(manager_.waitFor(ServiceState::kRunning));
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
  EXPECT_EQ((std::vector<ServiceState>{ServiceState::kStartPending, ServiceState::kStopped}),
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
  EXPECT_EQ(ServiceState::kStopped, manager_.last().state);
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
  ASSERT_TRUE(manager_.waitFor(ServiceState::kStartPending));
  while (service_.starts.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  manager_.control(platform::kServiceControlStop);
  gate.set_value();
  join();
  EXPECT_EQ((std::vector<ServiceState>{ServiceState::kStartPending, ServiceState::kRunning,
                                       ServiceState::kStopPending, ServiceState::kStopped}),
            manager_.states());
  EXPECT_EQ(0, manager_.last().exit_code);
  EXPECT_EQ(1, service_.stops.load());
  EXPECT_EQ(0, service_.handled.load());
}

TEST_F(ServiceMainTest, InterrogateChangesNothing) {
  run();
  ASSERT_TRUE(manager_.waitFor(ServiceState::kRunning));
  manager_.control(platform::kServiceControlInterrogate);
  PObject answer;
  EXPECT_EQ(0, exchange(first_port_, request("get_status"), &answer));
  EXPECT_EQ(ServiceState::kRunning, manager_.last().state);
  stopAndJoin();
}

TEST_F(ServiceMainTest, ARequestJustWithinTheLimitsIsAnswered) {
  run();
  ASSERT_TRUE(manager_.waitFor(ServiceState::kRunning));
  PObject big = request("get_status");
  big["pad"] = std::string(60000, 'x');
  PObject answer;
  ASSERT_EQ(0, exchange(first_port_, big, &answer));
  EXPECT_EQ(60000u, answer["echo"]["pad"].asString().size());
  stopAndJoin();
}

// Peers that misbehave lose their own connection only; the next client is served.
class MisbehavingPeer : public ServiceMainTest,
                        public ::testing::WithParamInterface<std::function<void(int)>> {};

TEST_P(MisbehavingPeer, TheNextClientIsServed) {
  run();
  ASSERT_TRUE(manager_.waitFor(ServiceState::kRunning));
  const int peer = warden_test::connectTo(first_port_);
  ASSERT_GE(peer, 0);
  GetParam()(peer);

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

INSTANTIATE_TEST_SUITE_P(
    Peers, MisbehavingPeer,
    ::testing::Values(
        // Connects and sends nothing: dropped after the request time-out.
        [](int) {},
        // Sends half a request and then nothing.
        [](int fd) {
          const std::string bytes = encodedRequest(10);
          sendAll(fd, bytes.substr(0, bytes.size() / 2));
        },
        // Closes its side at once.
        [](int fd) { ::shutdown(fd, SHUT_WR); },
        // Bytes that are no request.
        [](int fd) { sendAll(fd, std::string(64, '\xEE')); },
        // More values than a request may hold, in few bytes.
        [](int fd) {
          PObject r = request("get_status");
          PObject::array_type& list = r["list"].asArray();
          list.assign(WS::kMaxRequestValues + 1, PObject(1));
          MemoryPort port;
          PStream stream;
          stream.Send(port, r);
          sendAll(fd, port.takeOutput());
        },
        // One string over the budget.
        [](int fd) {
          PObject r = request("get_status");
          for (int i = 0; i < 3; ++i) r["pad" + std::to_string(i)] = std::string(30000, 'x');
          MemoryPort port;
          PStream stream;
          stream.Send(port, r);
          sendAll(fd, port.takeOutput());
        }));

}  // namespace
