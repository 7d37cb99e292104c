// The server's node listing in the real warden program, under the directory-backed service
// manager: the test server queues "list_nodes" events after the agent's first heartbeat, and
// the answers ("act_client_result") show the machine description's volumes and folders.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/test_server.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"

namespace {

using warden_test::answerRule;
using warden_test::RunResult;

// The same id is passed to the fixture and stored as device_uuid by storeConnection, so the
// service and its stored identity agree.
constexpr const char kUuid[] = "5E6F7081-92A3-B4C5-D6E7-F8091A2B3C4D";
// The server answers "account" with this token and storeConnection stores the same one, so the
// agent's stored credentials match what the server hands out.
constexpr const char kToken[] = "tok-nodes";
constexpr const char kCbId[] = "testserver-0001";
// kWait bounds how long answers() keeps looking for results; kPoll is the pause between looks.
constexpr auto kWait = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(50);

// The listings the server asks for, by event id.
constexpr const char kEvents[] = R"({"events": [
  {"action": "act_client", "id": 101, "webapi_task": {"subaction": "list_nodes"}},
  {"action": "act_client", "id": 102, "webapi_task": {"subaction": "list_nodes", "node_path": "C:"}},
  {"action": "act_client", "id": 103, "webapi_task": {"subaction": "list_nodes", "node_path": "C:/dir/"}},
  {"action": "act_client", "id": 104, "webapi_task": {"subaction": "list_nodes", "node_path": "C:\\files", "dir_only": 1}},
  {"action": "act_client", "id": 105, "webapi_task": {"subaction": "list_nodes", "node_path": "C:\\missing"}},
  {"action": "act_client", "id": 106, "webapi_task": {"subaction": "list_nodes", "node_path": "Q:\\"}},
  {"action": "act_client", "id": 107, "webapi_task": {"subaction": "list_nodes", "node_path": "C:\\..\\.."}, "after_ms": 200}
]})";

struct StatFs {
  uint64_t total = 0, free = 0;
};

// Runs `stat -f -c "%b %f %S"` for total blocks, free blocks and block size, then multiplies each
// count by the size: 1000 blocks of 4096 bytes give 4096000 bytes. If stat fails, the EXPECT
// records it and the fields read as 0.
StatFs statFs(const std::string& folder) {
  std::string out;
  EXPECT_EQ(testsupport::runProgram({"stat", "-f", "-c", "%b %f %S", folder}, &out), 0);
  std::istringstream fields(out);
  uint64_t blocks = 0, free_blocks = 0, size = 0;
  fields >> blocks >> free_blocks >> size;
  return StatFs{blocks * size, free_blocks * size};
}

class ListNodesEndToEnd : public warden_test::ServiceProcessTest {
 protected:
  ListNodesEndToEnd() : ServiceProcessTest("nodes", kUuid) {}

  // The base SetUp runs first, and the skip comes before any image is built. The machine
  // description, event-loop backend, scripted events and account answer are all set before start,
  // whose port storeConnection needs later.
  void SetUp() override {
    ServiceProcessTest::SetUp();
    if (!testsupport::haveDiskTools()) GTEST_SKIP() << "disk tools are not installed";
    makeMachine();
    server_ = warden_test::newTestServer(warden_test::sharedCertificate());
    backend_ = std::make_shared<testserver::EventLoopBackend>();
    testserver::EventLoopBackend::addTo(backend_, *server_);
    server_->setScript(warden_test::scriptFrom(kEvents));
    server_->setAction("account", answerRule(R"({"token": ")" + std::string(kToken) + R"("})"));
    ASSERT_EQ(0, server_->start()) << server_->lastError();
  }
  // Both pointers are checked because SetUp may skip or fail before creating them; the backend
  // stops before the server it was added to.
  void stopPeers() override {
    if (backend_) backend_->stop();
    if (server_) server_->stop();
  }

  // A GPT disk with NTFS on C:\ (partition 3) and E:\ (partition 4); C: and E: stand for
  // folders of the test.
  void makeMachine() {
    // c_ and e_ are the host folders that the machine description maps drive letters C and E to.
    c_ = dir_.path() + "/c";
    e_ = dir_.path() + "/e";
    // Parents are listed before their children so each mkdir finds its parent; an already existing
    // folder fails the assertion.
    for (const std::string& folder : {c_, e_, c_ + "/dir", c_ + "/dir/sub", c_ + "/files"}) {
      ASSERT_EQ(0, mkdir(folder.c_str(), 0755)) << folder;
    }
    // "files" holds only files, so listing it with dir_only set (event 104) has nothing to return.
    std::ofstream(c_ + "/dir/a.txt") << "a";
    std::ofstream(c_ + "/files/1.txt") << "1";
    std::ofstream(c_ + "/files/2.txt") << "2";
    std::string error;
    const std::string disk = dir_.path() + "/gpt.img";
    ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
    const std::string machine = dir_.path() + "/machine.json";
    std::ofstream(machine) << "{\"disks\": [{\"path\": \"" << disk << "\", \"partitions\": ["
                           << "{\"number\": 3, \"mount_paths\": [\"C:\\\\\"]},"
                           << "{\"number\": 4, \"mount_paths\": [\"E:\\\\\"]}]}],"
                           << " \"drives\": {\"C\": \"" << c_ << "\", \"E\": \"" << e_ << "\"}}";
    // These variables go into the environment of the warden program the fixture runs.
    env_.push_back("WARDEN_MACHINE=" + machine);
    env_.push_back("SystemDrive=C:");
  }

  // Writes into data_ the connection record pointing at the running test server, plus the stored
  // identity and a log database. It must run after SetUp has started the server and before
  // "install".
  void storeConnection() {
    std::filesystem::create_directories(data_);
    SystemDB db;
    ASSERT_EQ(0, db.init(data_ + "/system-db.sqlite"));
    ConnectionSetting stored;
    // The port is only known once the server has started, so it is read here rather than fixed.
    stored.server_name = "127.0.0.1:" + std::to_string(server_->port());
    stored.server_ip = "127.0.0.1";
    stored.server_port = server_->port();
    stored.username = "alice";
    stored.cb_id = kCbId;
    stored.token = kToken;
    ASSERT_EQ(0, db.addConnection(stored, ProxySetting()));
    // An enrolled agent has kept the identity it enrolled with since its first start.
    ASSERT_EQ(0, db.setSystemValue("device_uuid", kUuid));
    // The log database is initialised at its path in data_ alongside the system database.
    LogDB log_db;
    ASSERT_EQ(0, log_db.init(data_ + "/log-db.sqlite"));
  }

  // The answers by event id, once all seven arrived.
  std::map<uint64_t, PObject> answers() {
    std::map<uint64_t, PObject> by_id;
    warden_test::waitUntil(
        [&] {
          // The map is rebuilt on every look, so a repeated answer for one id replaces the earlier
          // one instead of counting twice toward seven.
          by_id.clear();
          for (const PObject& r : warden_test::requestsOf(*server_, "act_client_result")) {
            by_id[r["event_id"].asUInt64()] = r;
          }
          // If kWait runs out first, whatever arrived is returned and the size assertion in the
          // test shows the shortfall.
          return by_id.size() >= 7;
        },
        kWait, kPoll);
    return by_id;
  }

  // Appends "/" to folder paths and sorts, so comparisons do not depend on listing order: the
  // folder "C:\dir" becomes "C:\dir/".
  static std::vector<std::string> pathsOf(const PObject& answer) {
    std::vector<std::string> out;
    for (const PObject& node : answer["node_list"].asArray()) {
      out.push_back(node["path"].asString() + (node["is_dir"].asInteger() ? "/" : ""));
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string c_, e_;
  std::unique_ptr<testserver::TestServer> server_;
  std::shared_ptr<testserver::EventLoopBackend> backend_;
};

TEST_F(ListNodesEndToEnd, TheServerBrowsesVolumesAndFolders) {
  storeConnection();
  // "install" must succeed before "start"; dataLog is added to a failed start's output.
  RunResult run = warden("install");
  ASSERT_EQ(0, run.exit_status) << run.output;
  run = warden("start");
  ASSERT_EQ(0, run.exit_status) << run.output << dataLog();

  std::map<uint64_t, PObject> by_id = answers();
  ASSERT_EQ(by_id.size(), 7u) << dataLog();
  for (auto& item : by_id) EXPECT_EQ(item.second["action"].asString(), "act_client_result");

  // The volumes, with the sizes of their folders' file systems.
  const PObject& volumes = by_id[101];
  EXPECT_EQ(volumes["error_code"].asInteger(), 0u);
  ASSERT_EQ(volumes["node_list"].asArray().size(), 2u) << volumes.toString();
  const std::string folders[] = {c_, e_};
  const char* names[] = {"C:\\", "E:\\"};
  for (size_t i = 0; i < 2; ++i) {
    const PObject& node = volumes["node_list"].asArray()[i];
    EXPECT_EQ(node["name"].asString(), names[i]);
    EXPECT_EQ(node["path"].asString(), names[i]);
    EXPECT_EQ(node["is_dir"].asInteger(), 1u);
    EXPECT_EQ(node["file_system"].asString(), "NTFS");
    EXPECT_EQ(node["is_dynamic_volume"].asInteger(), 0u);
    // The total must equal what stat reports for the mapped folder; free space is checked only
    // through used_size being total minus free.
    const StatFs expected = statFs(folders[i]);
    EXPECT_EQ(node["total_size"].asUInt64(), expected.total);
    EXPECT_EQ(node["used_size"].asUInt64(),
              node["total_size"].asUInt64() - node["free_size"].asUInt64());
  }

  EXPECT_EQ(by_id[102]["error_code"].asInteger(), 0u);
  // Event 102 gave "C:" with no separator, and the entries join it with a backslash: "C:\dir".
  EXPECT_EQ(pathsOf(by_id[102]), (std::vector<std::string>{"C:\\dir/", "C:\\files/"}));
  // Event 103's forward slashes and trailing slash are kept as sent, so entries read
  // "C:/dir/a.txt".
  EXPECT_EQ(pathsOf(by_id[103]), (std::vector<std::string>{"C:/dir/a.txt", "C:/dir/sub/"}));
  // A folder of files, folders only: success without a list.
  EXPECT_EQ(by_id[104]["error_code"].asInteger(), 0u);
  EXPECT_FALSE(static_cast<const PObject&>(by_id[104]).hasMember("node_list"));
  // A missing folder (105) and a drive letter with no mapping (106) both give error code 3 and no
  // node_list.
  for (uint64_t id : {105, 106}) {
    EXPECT_EQ(by_id[id]["error_code"].asInteger(), 3u) << id;
    EXPECT_FALSE(static_cast<const PObject&>(by_id[id]).hasMember("node_list")) << id;
  }
  // Event 107 comes 200 ms later. "C:\..\.." lists the C folder itself, and its entries keep the
  // ".." segments exactly as received.
  EXPECT_EQ(pathsOf(by_id[107]),
            (std::vector<std::string>{"C:\\..\\..\\dir/", "C:\\..\\..\\files/"}));

  // "stop" precedes "uninstall", mirroring the install and start order above.
  run = warden("stop");
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
