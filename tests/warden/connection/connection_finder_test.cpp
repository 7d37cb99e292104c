/*
 * Tests ConnectionFinder end to end against TLS test servers on the loopback interface. A test
 * feeds input through addDefaultStages and calls run(), which returns 0 with the winner in
 * found(), or -1 with resultCode and resultMessage set. The cases cover literals and names,
 * invalid and unreachable input, an abort during a held request, a pinned signature, a CONNECT
 * proxy, and a name whose addresses only partly answer. The fixture's LogCapture lets tests count
 * log lines as evidence of what the finder tried.
 */
#include "warden/connection/connection_finder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/kov/abort_flag.h"
#include "tests/warden/connection/connection_test_support.h"
#include "tests/warden/connection/mini_proxy.h"
#include "warden/connection/candidate_producers.h"
#include "warden/connection/peer_certificates.h"

namespace {

using conn_test::Certificates;
using conn_test::LogCapture;
using testserver::ActionRule;

// The re-run child is started with this variable set, so it fails instead of starting yet another
// child when the private hosts file did not help.
constexpr char kPrivateHostsVariable[] = "HARBRIX_CONNECTION_TEST_PRIVATE_HOSTS";

struct Expected {
  int rc;
  std::string host;
  int port;
  int32_t kind;
};

// SetUp stops the test early if the log could not start or the certificates are missing. Each test
// gets its own fresh log file.
class ConnectionFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(log_.ok());
    ASSERT_FALSE(Certificates::get().server.cert.empty());
  }

  // The system picks the port; the result is null, with a failure already recorded, when the
  // server did not start.
  static std::unique_ptr<testserver::TestServer> serverOn(const std::string& address) {
    return conn_test::startServer(Certificates::get().server, address);
  }

  LogCapture log_;
};

TEST_F(ConnectionFinderTest, LiteralsAndNamesWithAPortFindTheServer) {
  auto v4 = serverOn("127.0.0.1");
  auto v6 = serverOn("::1");
  ASSERT_NE(v4, nullptr);
  ASSERT_NE(v6, nullptr);
  const std::string p4 = std::to_string(v4->port());
  const std::string p6 = std::to_string(v6->port());
  struct Case {
    std::string input;
    Expected expected;
  };
  // The IPv6 literal comes back in expanded form, and a name found through resolution is flagged
  // kResolved rather than kGlobalLiteral.
  const std::vector<Case> cases = {
      {"127.0.0.1:" + p4, {0, "127.0.0.1", v4->port(), ConnectionCandidate::kGlobalLiteral}},
      {"[::1]:" + p6, {0, "0:0:0:0:0:0:0:1", v6->port(), ConnectionCandidate::kGlobalLiteral}},
      {"localhost:" + p4, {0, "127.0.0.1", v4->port(), ConnectionCandidate::kResolved}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ConnectionFinder finder;
    finder.addDefaultStages(c.input, nullptr);
    ASSERT_EQ(finder.run(), c.expected.rc) << finder.resultMessage();
    EXPECT_EQ(finder.found().host, c.expected.host);
    EXPECT_EQ(finder.found().port, c.expected.port);
    EXPECT_EQ(finder.found().flags, c.expected.kind);
    EXPECT_EQ(finder.resultCode(), 0);
    EXPECT_EQ(finder.resultMessage(), "");
  }
  size_t queries = 0;
  for (const auto& record : v4->requests()) queries += record.action == "query_server_info" ? 1 : 0;
  EXPECT_EQ(queries, 2u);
}

TEST_F(ConnectionFinderTest, FailuresCarryTheirCodeAndMessage) {
  int closed_port;
  {
    auto gone = serverOn("127.0.0.1");
    ASSERT_NE(gone, nullptr);
    closed_port = gone->port();
  }
  const std::string unreachable = "127.0.0.1:" + std::to_string(closed_port);
  struct Case {
    std::string input;
    int32_t code;
    std::string message;
  };
  // Malformed and empty inputs both give kInvalidInput. The unreachable address gives
  // kConnectFailed, with the input repeated in the message.
  const std::vector<Case> cases = {
      {"localhost:80x", ConnectionFinder::kInvalidInput, "Input is invalid or cannot be resolved"},
      {"", ConnectionFinder::kInvalidInput, "Input is invalid or cannot be resolved"},
      {unreachable, ConnectionFinder::kConnectFailed, "Failed to connect to server address: " + unreachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ConnectionFinder finder;
    finder.addDefaultStages(c.input, nullptr);
    EXPECT_EQ(finder.run(), -1);
    EXPECT_EQ(finder.resultCode(), c.code);
    EXPECT_EQ(finder.resultMessage(), c.message);
    EXPECT_TRUE(finder.found().host.empty());
  }
  // Both stages read the malformed port.
  EXPECT_EQ(log_.count("[ERROR] candidate_producers.cpp"), 2u);
  // The exact count of 2 also shows that the empty input logs nothing from the producers.
  EXPECT_EQ(log_.count("invalid port: 80x"), 2u);
}

// The server holds query_server_info without answering. Once one request is held (waiting up to 20
// s), the stopper thread sets the abort flag, and run must return -1 with kInterrupted and log the
// abort once.
TEST_F(ConnectionFinderTest, AnAbortEndsTheSearch) {
  auto server = serverOn("127.0.0.1");
  ASSERT_NE(server, nullptr);
  ActionRule hold;
  hold.hold = true;
  server->setAction("query_server_info", hold);
  int stop = 0;
  FlagAborter aborter(&stop);
  std::thread stopper([&] {
    if (server->waitForHeld(1, std::chrono::seconds(20))) kov::setAbortFlag(&stop, 1);
  });
  ConnectionFinder finder;
  finder.setAborter(&aborter);
  finder.addDefaultStages("127.0.0.1:" + std::to_string(server->port()), nullptr);
  EXPECT_EQ(finder.run(), -1);
  stopper.join();
  EXPECT_EQ(finder.resultCode(), ConnectionFinder::kInterrupted);
  EXPECT_EQ(finder.resultMessage(), "Interrupted");
  EXPECT_EQ(log_.count("Connection finder is aborted"), 1u);
}

// Pinning the server's own signature succeeds, while pinning the other certificate's signature
// makes run fail.
TEST_F(ConnectionFinderTest, APinnedSignatureRefusesAnotherServer) {
  auto server = serverOn("127.0.0.1");
  ASSERT_NE(server, nullptr);
  const std::string input = "127.0.0.1:" + std::to_string(server->port());
  struct Case {
    const char* name;
    std::string pin;
    int rc;
  };
  for (const Case& c : {Case{"its own", tls_test::signatureOf(Certificates::get().server.cert), 0},
                        Case{"another", tls_test::signatureOf(Certificates::get().other.cert), -1}}) {
    SCOPED_TRACE(c.name);
    ConnectionFinder finder;
    // Clearing the stored refusals first means lastRefusal reports only what this run caused.
    peer_certificates::clear();
    finder.setPin("cb-pinned", c.pin);
    finder.addDefaultStages(input, nullptr);
    EXPECT_EQ(finder.run(), c.rc);
    // A refusal is told with the server the pin belongs to.
    peer_certificates::Refusal refusal;
    // lastRefusal returns true exactly when the run was refused, and the refusal records the pin's
    // cb id and signature.
    EXPECT_EQ(c.rc != 0, peer_certificates::lastRefusal(&refusal));
    if (c.rc != 0) {
      EXPECT_EQ("cb-pinned", refusal.cb_id);
      EXPECT_EQ(c.pin, refusal.pinned_signature);
    }
  }
}

// Through an authenticating proxy, the winner's flags combine kGlobalLiteral with kViaProxy, and
// the proxy must have recorded at least one request head.
TEST_F(ConnectionFinderTest, ThroughAProxyEveryMethodIsTriedAndTheWinnerIsMarked) {
  auto server = serverOn("127.0.0.1");
  ASSERT_NE(server, nullptr);
  conn_test::MiniProxy proxy;
  ASSERT_GT(proxy.port(), 0);
  ProxySetting setting;
  setting.use_proxy = true;
  setting.proxy_ip = "127.0.0.1";
  setting.proxy_port = static_cast<uint16_t>(proxy.port());
  setting.active_auth = true;
  setting.user_name = "u";
  setting.password = "p";
  const std::string input = "127.0.0.1:" + std::to_string(server->port());

  ConnectionFinder finder;
  finder.addDefaultStages(input, &setting);
  ASSERT_EQ(finder.run(), 0) << finder.resultMessage();
  EXPECT_EQ(finder.found().flags, ConnectionCandidate::kGlobalLiteral | ConnectionCandidate::kViaProxy);
  EXPECT_GE(proxy.heads().size(), 1u);

  // Usable only with an address: without one nothing is marked, yet every test still goes
  // through a proxy channel, which cannot connect.
  setting.proxy_ip.clear();
  ConnectionFinder unusable;
  unusable.addDefaultStages(input, &setting);
  EXPECT_EQ(unusable.run(), -1);
  EXPECT_EQ(unusable.resultCode(), ConnectionFinder::kConnectFailed);
}

// The addresses the system's resolver gives for a name, as text.
std::set<std::string> addressesOf(const std::string& name) {
  std::set<std::string> out;
  std::vector<ConnectionCandidate> candidates;
  // A failed lookup yields an empty set, which the caller treats like a host file without both
  // addresses.
  if (resolveHost(name, kDefaultServerPort, candidates) == 0) {
    for (const ConnectionCandidate& c : candidates) out.insert(c.host);
  }
  return out;
}

// "localhost" resolving to both loopback addresses with the server on only one of them.
// Where the machine's hosts file lists only one, the test runs itself again in a private
// mount namespace whose /etc/hosts lists both (the machine's file is not touched).
TEST_F(ConnectionFinderTest, ANameWithSeveralAddressesFindsTheOneThatAnswers) {
  const std::set<std::string> both = {"127.0.0.1", "::1"};
  if (addressesOf("localhost") != both) {
    // A set variable means this process is already the re-run child, so the test fails instead of
    // recursing.
    ASSERT_EQ(std::getenv(kPrivateHostsVariable), nullptr) << "the private hosts file did not take effect";
    tls_test::TempDir dir;
    std::ofstream(dir.file("hosts")) << "127.0.0.1 localhost\n::1 localhost\n";
    char self[4096];
    // readlink does not terminate the string, so one byte is kept free for the terminating NUL.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    // The filter makes the child run only this one test.
    const std::string filter = std::string("--gtest_filter=") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Inside sh -c, $0 is the private hosts file, $1 this binary and $2 the filter. The bind mount
    // hides the real /etc/hosts only inside the new namespace. The marker is printed only after
    // the mount succeeds, and the variable is set for the exec'd child.
    const std::string script = std::string("mount --bind \"$0\" /etc/hosts || exit 97; echo NAMESPACE-READY; ") +
                               kPrivateHostsVariable + "=1 exec \"$1\" \"$2\"";
    tls_test::Child child({"unshare", "-m", "--propagation", "private", "sh", "-c", script, dir.file("hosts"), self,
                           filter});
    ASSERT_TRUE(child.started());
    child.closeInput();
    const std::string output = child.readAll(120);
    const int status = child.wait();
    // Without the marker, the namespace or the bind mount could not be made, so the test is
    // skipped rather than failed.
    if (output.find("NAMESPACE-READY") == std::string::npos) {
      GTEST_SKIP() << "\"localhost\" has one address here and no private mount namespace can be made";
    }
    EXPECT_EQ(status, 0) << output;
    // googletest prints this summary line only when exactly one test ran and passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return;
  }

  // Each round has a server on only one loopback address, so the finder must test both resolved
  // addresses. It must report the one that answered, after exactly one logged failure and two
  // resolve lines.
  for (const std::string address : {"127.0.0.1", "::1"}) {
    SCOPED_TRACE(address);
    auto server = serverOn(address);
    ASSERT_NE(server, nullptr);
    const size_t failed_before = log_.count("Failed to test connection through '");
    const size_t resolved_before = log_.count("resolve localhost -> ");
    ConnectionFinder finder;
    finder.addDefaultStages("localhost:" + std::to_string(server->port()), nullptr);
    ASSERT_EQ(finder.run(), 0) << finder.resultMessage();
    EXPECT_EQ(finder.found().host, address);
    EXPECT_EQ(finder.found().flags, ConnectionCandidate::kResolved);
    // The other address was tested too, and failed.
    EXPECT_EQ(log_.count("Failed to test connection through '"), failed_before + 1);
    EXPECT_EQ(log_.count("resolve localhost -> "), resolved_before + 2);
  }
}

}  // namespace
