// The device identity with the real warden program and a test server: once used it stays what
// the server knows, whatever happens to one of its two copies or to the machine's own identity;
// with both copies gone and a connection stored the start stops and names `warden forget-server`;
// the kept file and its folder reach the disk when it is made.
//
// A machine that gives no identity of its own (a container) is played in a private mount
// namespace, where /etc/machine-id reads empty (or holds a test's id) and the firmware's UUID
// is hidden; that needs root, unshare and a root that can be made private, and is skipped
// without them.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/base/service_status.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/private_mounts.h"
#include "tests/support/process.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "testserver/core/test_server.h"

namespace {

using warden_test::requestsOf;
using warden_test::RunResult;

constexpr const char kMachineUuid[] = "2B7C4E91-5D3A-4F60-9E18-C4A7B05D9E21";
constexpr const char kLaterMachineId[] = "3d1219c7c4c5404aaa1f6d2a48adfda4";
constexpr const char kLaterMachineUuid[] = "3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4";
constexpr auto kIdentityWait = std::chrono::seconds(60);
constexpr auto kIdentityPoll = std::chrono::milliseconds(300);
constexpr int kCannotHide = 99;

// The shell that hides the machine's identity, then runs "$0" "$1"; "$2" stands in for
// /etc/machine-id. It ends with kCannotHide when the namespace cannot be set up.
std::string hidingScript(const std::string& empty_folder) {
  return "mount --make-rprivate / && { [ ! -e /etc/machine-id ] || mount --bind \"$2\" /etc/machine-id; } && "
         "{ [ ! -d /sys/class/dmi/id ] || mount --bind '" + empty_folder + "' /sys/class/dmi/id; } || exit " +
         std::to_string(kCannotHide) + "; exec \"$0\" \"$1\"";
}

class DeviceIdentityE2E : public warden_test::ServiceProcessTest {
 protected:
  DeviceIdentityE2E() : ServiceProcessTest("identity", kMachineUuid) {}

  void stopPeers() override {
    if (server_) server_->stop();
  }

  void startServer() {
    server_ = warden_test::newTestServer(warden_test::sharedCertificate());
    server_->setScript(warden_test::scriptFrom(
        R"({"cb_id": "cb-identity", "actions": {"account": {"answer": {"auth_type": 5}}, )"
        R"("heart_beat": {"answer": {"server": {"package_version": {"build": "621"}}}}, )"
        R"("long_poll": {"delay_ms": 500, "answer": {"has_event": 0}}}})"));
    ASSERT_EQ(0, server_->start()) << server_->lastError();
  }
  void enrol() {
    const Json::Value answer =
        send(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
             R"("address": "127.0.0.1:)" + std::to_string(server_->port()) +
             R"(", "username": "alice", "password": "secret"}})");
    ASSERT_EQ(SS_IDLE, answer["status"].asInt()) << answer.toStyledString();
  }
  // The device UUIDs of the server's first `count` logins, waiting for them; fewer when they did
  // not all come.
  std::vector<std::string> loginUuids(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + kIdentityWait;
    while (requestsOf(*server_, "auth").size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kIdentityPoll);
    }
    std::vector<std::string> uuids;
    for (const PObject& login : requestsOf(*server_, "auth")) uuids.push_back(login["device_uuid"].asString());
    return uuids;
  }

  // Empty when the machine's identity can be hidden here; otherwise why not.
  std::string cannotHide() {
    const std::string why = testsupport::whyNoPrivateMountNamespace();
    if (!why.empty()) return "hiding the machine's identity: " + why;
    const RunResult probe = hidden("", "/dev/null", testsupport::findProgram("true"));
    if (probe.exit_status != 0) return "a private mount namespace cannot be set up here: " + probe.output;
    return std::string();
  }
  // `warden action` (or `program`) on a machine without firmware UUID, whose /etc/machine-id
  // is `machine_id` (a file; /dev/null for none). The service that `start` spawns lives there too.
  RunResult hidden(const std::string& action, const std::string& machine_id,
                   const std::string& program = testsupport::kWardenProgram) {
    return warden_test::runWithEnv(hiddenCommand(action, machine_id, program), hiddenEnv(), dir_.path());
  }
  std::vector<std::string> hiddenCommand(const std::string& action, const std::string& machine_id,
                                         const std::string& program = testsupport::kWardenProgram) {
    const std::string empty = dir_.path() + "/empty";
    std::filesystem::create_directories(empty);
    return {testsupport::findProgram("unshare"), "-m", "sh", "-c", hidingScript(empty), program, action, machine_id};
  }
  // The service's environment without the stand-in for the machine's identity.
  std::vector<std::string> hiddenEnv() const {
    std::vector<std::string> env;
    for (const std::string& one : env_) {
      if (one.rfind("WARDEN_PRODUCT_UUID=", 0) != 0) env.push_back(one);
    }
    return env;
  }
  // Enrols on a first start of a machine without identity and stops; the identity it used.
  std::string enrolWithoutMachineIdentity() {
    startServer();
    EXPECT_EQ(0, warden("install").exit_status);
    const RunResult run = hidden("start", "/dev/null");
    EXPECT_EQ(0, run.exit_status) << run.output;
    enrol();
    const std::vector<std::string> uuids = loginUuids(1);
    EXPECT_EQ(0, warden("stop").exit_status);
    return uuids.empty() ? std::string() : uuids[0];
  }

  std::string keptFile() const { return data_ + "/device-uuid"; }
  void deleteStoredUuid() {
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((data_ + "/system-db.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr));
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, "DELETE FROM system_table WHERE key = 'device_uuid';", nullptr, nullptr,
                                      nullptr));
    sqlite3_close(db);
  }
  std::string storedUuid() const { return systemValue("SELECT value FROM system_table WHERE key = 'device_uuid';"); }

  std::unique_ptr<testserver::TestServer> server_;
};

TEST_F(DeviceIdentityE2E, ADeletedFileIsRestoredFromTheDatabaseAndTheServerSeesTheSameDevice) {
  const std::string why = cannotHide();
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string first = enrolWithoutMachineIdentity();
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(first + "\n", testsupport::readFile(keptFile()));
  ASSERT_EQ(first, storedUuid());

  std::filesystem::remove(keptFile());
  const RunResult run = hidden("start", "/dev/null");
  ASSERT_EQ(0, run.exit_status) << run.output;
  const std::vector<std::string> uuids = loginUuids(2);
  ASSERT_EQ(2u, uuids.size()) << "the token login after the restart";
  EXPECT_EQ(first, uuids[1]) << "the server saw another device";
  EXPECT_EQ(first + "\n", testsupport::readFile(keptFile()));
  EXPECT_NE(std::string::npos, dataLog().find("Device UUID from the system database, " + keptFile() +
                                              " was missing and is written again")) << dataLog();
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

TEST_F(DeviceIdentityE2E, AMachineIdThatAppearsLaterDoesNotReplaceTheIdentity) {
  const std::string why = cannotHide();
  if (!why.empty()) GTEST_SKIP() << why;
  if (!std::filesystem::exists("/etc/machine-id")) {
    GTEST_SKIP() << "this machine has no /etc/machine-id for a test's machine id to stand in for";
  }
  const std::string first = enrolWithoutMachineIdentity();
  ASSERT_FALSE(first.empty());

  const std::string machine_id = dir_.path() + "/machine-id";
  ASSERT_TRUE(testsupport::writeFile(machine_id, std::string(kLaterMachineId) + "\n"));
  const RunResult run = hidden("start", machine_id);
  ASSERT_EQ(0, run.exit_status) << run.output;
  const std::vector<std::string> uuids = loginUuids(2);
  ASSERT_EQ(2u, uuids.size()) << "the token login after the restart";
  EXPECT_EQ(first, uuids[1]) << "the machine id replaced the identity the server knows";
  EXPECT_NE(kLaterMachineUuid, uuids[1]);
  EXPECT_EQ(first + "\n", testsupport::readFile(keptFile()));
  EXPECT_EQ(first, storedUuid());
  EXPECT_NE(std::string::npos, dataLog().find(std::string("the machine now gives ") + kLaterMachineUuid +
                                              " (from /etc/machine-id), which does not replace it")) << dataLog();
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

TEST_F(DeviceIdentityE2E, BothCopiesGoneWithAStoredConnectionStopTheStartUntilForgetServer) {
  startServer();
  ASSERT_EQ(0, warden("install").exit_status);
  ASSERT_EQ(0, warden("start").exit_status);
  enrol();
  ASSERT_EQ(1u, loginUuids(1).size());
  ASSERT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(std::string(kMachineUuid) + "\n", testsupport::readFile(keptFile())) << "the machine's own, kept";

  std::filesystem::remove(keptFile());
  deleteStoredUuid();
  RunResult run = warden("start");
  EXPECT_EQ(1, run.exit_status) << run.output;
  const std::string last =
      warden_test::lastLine(run.output.substr(0, run.output.find("\n--- the service's output ---")));
  EXPECT_EQ(0u, last.find("warden: the service did not start: No device UUID: neither " + keptFile() +
                          " nor the system database holds the identity this agent used with the server at 127.0.0.1:" +
                          std::to_string(server_->port()) + " (cb-identity)"))
      << run.output;
  EXPECT_NE(std::string::npos, last.find("Run `warden forget-server` to drop that connection")) << last;
  EXPECT_FALSE(std::filesystem::exists(keptFile()));
  EXPECT_EQ("", storedUuid());
  EXPECT_EQ(1u, requestsOf(*server_, "auth").size()) << "no login under another identity";

  run = warden("forget-server");
  ASSERT_EQ(0, run.exit_status) << run.output;
  run = warden("start");
  ASSERT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ(std::string(kMachineUuid) + "\n", testsupport::readFile(keptFile()));
  EXPECT_EQ(kMachineUuid, storedUuid());
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// strace is the oracle: after the file gets its name, the next sync the service makes is its
// folder's, before anything else is written. On a machine without identity where the namespace
// can be had, as the file was made before; else from the machine's own.
TEST_F(DeviceIdentityE2E, TheKeptFileAndItsFolderReachTheDiskWhenItIsMade) {
  if (!testsupport::haveProgram("strace") || testsupport::runProgram({"strace", "-o", "/dev/null", "true"}) != 0) {
    GTEST_SKIP() << "needs strace and the right to trace a process";
  }
  ASSERT_EQ(0, warden("install").exit_status);
  const bool hide = cannotHide().empty();
  const std::string trace = dir_.path() + "/trace.txt";
  std::vector<std::string> command = {testsupport::findProgram("strace"), "-f", "-y", "-qq", "-e",
                                      "trace=link,linkat,fsync,fdatasync", "-o", trace, "sh", "-c",
                                      "\"$@\"; started=$?; \"$0\" stop; exit $started", testsupport::kWardenProgram};
  const std::vector<std::string> start =
      hide ? hiddenCommand("start", "/dev/null") : std::vector<std::string>{testsupport::kWardenProgram, "start"};
  command.insert(command.end(), start.begin(), start.end());
  // The service is stopped whatever the start did: strace waits for every process it follows.
  // A leak check cannot run under a tracer, and would fail the traced programs' exits.
  std::vector<std::string> env = hide ? hiddenEnv() : env_;
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  const RunResult run = warden_test::runWithEnv(command, env, dir_.path());
  ASSERT_EQ(0, run.exit_status) << run.output;
  const std::string kept = testsupport::readFile(keptFile());
  ASSERT_EQ(37u, kept.size()) << kept;

  std::istringstream lines(testsupport::readFile(trace));
  std::string line;
  std::string linked_by;
  std::string first_sync;
  while (std::getline(lines, line)) {
    const std::string pid = line.substr(0, line.find(' '));
    if (linked_by.empty() && line.find("link(") != std::string::npos &&
        line.find("\"" + keptFile() + "\")") != std::string::npos && line.find(" = 0") != std::string::npos) {
      linked_by = pid;
    } else if (!linked_by.empty() && pid == linked_by && line.find("sync(") != std::string::npos) {
      first_sync = line;
      break;
    }
  }
  ASSERT_FALSE(linked_by.empty()) << testsupport::readFile(trace);
  EXPECT_NE(std::string::npos, first_sync.find("fsync(")) << first_sync;
  EXPECT_NE(std::string::npos, first_sync.find("<" + data_ + ">")) << "the first sync after the link: " << first_sync;
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
