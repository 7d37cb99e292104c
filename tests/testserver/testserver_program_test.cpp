// The testserver program: options, port file, script, request log and stop by signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/testserver/testserver_test_support.h"

using testserver_test::Client;

// Passed to posix_spawn so that the child inherits the test's environment.
extern char** environ;

namespace {

// Upper bound both for the program to write its port file and for it to exit.
constexpr std::chrono::seconds kProgramWait{20};

// The program started with arguments; killed and reaped by the destructor if still running.
class Program {
 public:
  // argv[0] is the program path. The char pointers point into all, which lives until posix_spawn
  // returns, and the list ends with nullptr as posix_spawn requires. If the spawn fails, m_pid is
  // -1, so signal returns false and waitExit returns -1.
  explicit Program(const std::vector<std::string>& args) {
    std::vector<std::string> all = {testsupport::kTestserverProgram};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) m_pid = -1;
  }
  // Kills the child and then reaps it, so that no zombie is left. Nothing happens if waitExit has
  // already reaped it.
  ~Program() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
  }
  // Copying is deleted; otherwise two destructors would kill and reap the same pid.
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // False when the child is not running or the signal cannot be sent.
  bool signal(int number) const { return m_pid > 0 && ::kill(m_pid, number) == 0; }
  // The exit status, or -1 when it did not end normally within kProgramWait.
  int waitExit() {
    const auto deadline = std::chrono::steady_clock::now() + kProgramWait;
    while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      // WNOHANG lets the loop keep checking its deadline. Once the child is reaped, m_pid is set
      // to -1 so the destructor does not signal a pid that may belong to another process by then.
      const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
      if (done == m_pid) {
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  pid_t m_pid = -1;
};

// The port from the port file, once it is there; 0 after kProgramWait.
uint16_t waitForPort(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + kProgramWait;
  while (std::chrono::steady_clock::now() < deadline) {
    // The file is opened again on each pass because it may not exist yet or may still be empty;
    // the read fails until a number has been written.
    std::ifstream in(path);
    unsigned port = 0;
    if (in >> port) return static_cast<uint16_t>(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

// Port 0 lets the program choose a port, which it writes to the port file. The log must hold three
// lines, and the auth line shows the password as eight asterisks and never in clear text.
TEST(TestServerProgram, ServesScriptOverTlsLogsAndStopsOnSigterm) {
  tls_test::TempDir dir;
  const tls_test::CertFiles cert = tls_test::makeSelfSigned(dir, "server", "127.0.0.1", "");
  ASSERT_FALSE(cert.cert.empty());
  const std::string script = dir.file("script.json");
  std::ofstream(script) << R"({"cb_id": "cb-proc", "default": {"alive": 30},
                             "actions": {"auth": {"error": {"code": 1004}}}})";
  const std::string port_file = dir.file("port");
  const std::string log_file = dir.file("requests.jsonl");
  Program program({"--port", "0", "--port-file", port_file, "--cert", cert.cert, "--key", cert.key, "--script",
                   script, "--request-log", log_file});
  const uint16_t port = waitForPort(port_file);
  ASSERT_NE(port, 0);

  Client client;
  ASSERT_TRUE(client.connect(port));
  ASSERT_EQ(client.encrypt(), 0);
  EXPECT_EQ(client.call("query_server_info")["cb_id"].asString(), "cb-proc");
  PObject auth = testserver_test::action("auth");
  auth["password"] = "secret-pw";
  PObject answer;
  ASSERT_EQ(client.request(auth, answer), 0);
  EXPECT_EQ(answer["error"]["code"].asInteger(), 1004u);

  // SIGTERM must make the program exit with status 0 and close the client's connection.
  ASSERT_TRUE(program.signal(SIGTERM));
  EXPECT_EQ(program.waitExit(), 0);
  EXPECT_TRUE(client.closedByServer());

  std::ifstream in(log_file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One log line per request: encrypt_channel (plain), query_server_info and auth (both TLS).
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("\"encrypt_channel\""), std::string::npos);
  EXPECT_NE(lines[0].find("\"tls\":false"), std::string::npos);
  EXPECT_NE(lines[2].find("\"tls\":true"), std::string::npos);
  EXPECT_NE(lines[2].find("\"password\":\"********\""), std::string::npos);
  EXPECT_EQ(lines[2].find("secret-pw"), std::string::npos);
}

// No --port is given here. SIGINT must still end the program with status 0 while a long_poll is
// held, and the held connection must be closed.
TEST(TestServerProgram, SigintStopsWhileARequestIsHeld) {
  tls_test::TempDir dir;
  const std::string script = dir.file("script.json");
  std::ofstream(script) << R"({"actions": {"long_poll": {"hold": true}}})";
  const std::string port_file = dir.file("port");
  Program program({"--port-file", port_file, "--script", script});
  const uint16_t port = waitForPort(port_file);
  ASSERT_NE(port, 0);
  Client client;
  ASSERT_TRUE(client.connect(port));
  ASSERT_EQ(client.send(testserver_test::action("long_poll")), 0);
  ASSERT_TRUE(program.signal(SIGINT));
  EXPECT_EQ(program.waitExit(), 0);
  EXPECT_TRUE(client.closedByServer());
}

// The script lists a backup after the first heart_beat; its upload lands in the --store folder.
TEST(TestServerProgram, StoresUploadedImagesUnderTheStoreFolder) {
  tls_test::TempDir dir;
  const std::string script = dir.file("script.json");
  std::ofstream(script) << R"({"running_tasks": [{"task": {"id": 3, "type": 0, "status": 1,
                               "backup_task": {"task_uuid": "u-3", "version_id": 2}}}]})";
  const std::string port_file = dir.file("port");
  Program program({"--port-file", port_file, "--script", script, "--store", dir.file("store")});
  const uint16_t port = waitForPort(port_file);
  ASSERT_NE(port, 0);
  // The script sets no alive, so the server closes the connection after each answer; that is why
  // every call opens a new connection.
  const auto call = [port](const PObject& request) {
    Client client;
    PObject answer;
    if (!client.connect(port) || client.request(request, answer) != 0) answer = "failed";
    return answer;
  };
  // This heart_beat comes before the backup calls that refer to running_task_id 3.
  EXPECT_TRUE(call(testserver_test::action("heart_beat")).isMap());
  PObject spec = testserver_test::action("backup");
  spec["subaction"] = "update_device_spec";
  spec["running_task_id"] = 3;
  // snapshot_info is JSON text in a string. It declares one image, 0.img, whose length is the
  // string "10".
  spec["snapshot_info"] = R"({"device_spec": {"images": [{"image_name": "0.img", "length": "10"}]}})";
  EXPECT_FALSE(call(spec).hasMember("error"));

  Client client;
  ASSERT_TRUE(client.connect(port));
  // upload_block opens an upload on this connection. The chunk is then sent without waiting for an
  // answer, and only the close message gets one.
  PObject init = testserver_test::action("backup");
  init["subaction"] = "upload_block";
  init["running_task_id"] = 3;
  PObject answer;
  ASSERT_EQ(client.request(init, answer), 0);
  ASSERT_EQ(answer["success"].asInteger(), 1u);
  PObject chunk;
  chunk["image_name"] = "0.img";
  chunk["offset"] = 0;
  chunk["length"] = 10;
  chunk["unused"] = 0;
  chunk["unchanged"] = 0;
  PObject::buffer_type bytes;
  bytes.assign("0123456789", 10);
  chunk["buffer"] = bytes;
  ASSERT_EQ(client.send(chunk), 0);
  PObject close;
  close["close"] = 1;
  ASSERT_EQ(client.request(close, answer), 0);

  // The image lands at store/<task_uuid>/<version_id>/<image_name>, here store/u-3/2/0.img, and
  // holds the ten bytes that were sent.
  std::ifstream image(dir.file("store") + "/u-3/2/0.img");
  std::string content;
  std::getline(image, content);
  EXPECT_EQ(content, "0123456789");
  ASSERT_TRUE(program.signal(SIGTERM));
  EXPECT_EQ(program.waitExit(), 0);
}

// Command-line errors (a port above 65535, an unknown option, an extra argument) must exit with
// status 2. Startup failures (a bad or missing script, an unusable listen address, missing
// certificate files) must exit with 1.
TEST(TestServerProgram, BadStartsExitWithAFailure) {
  tls_test::TempDir dir;
  const std::string bad_script = dir.file("bad.json");
  std::ofstream(bad_script) << R"({"actions": {"a": {"hold": "yes"}}})";
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::vector<Case> cases = {
      {{"--port", "70000"}, 2},
      {{"--bogus"}, 2},
      {{"extra"}, 2},
      {{"--script", bad_script}, 1},
      {{"--script", dir.file("missing.json")}, 1},
      {{"--listen", "not-an-address"}, 1},
      {{"--cert", dir.file("missing.crt"), "--key", dir.file("missing.key")}, 1},
  };
  for (const Case& c : cases) {
    // Only the first argument is traced, which is enough to tell the cases apart.
    SCOPED_TRACE(c.args[0]);
    Program program(c.args);
    EXPECT_EQ(program.waitExit(), c.status);
  }
}

}  // namespace
