// The real warden program against what a local user can do to it: idle and slow loopback
// clients, request text that would forge log lines, a permissive umask and a data folder left
// open to all.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "common/stream/memory_port.h"
#include "common/stream/stream.h"
#include "tests/support/file_text.h"
#include "tests/warden/support/loopback_ports.h"
#include "tests/warden/support/service_process_fixture.h"
#include "warden/service/loopback_session.h"

namespace {

using warden_test::RunResult;

constexpr const char kUuid[] = "1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F5";

mode_t modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(0, ::stat(path.c_str(), &st)) << path;
  return st.st_mode & 07777;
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

bool stillOpen(int fd) {
  char byte;
  const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

std::vector<std::string> linesWith(const std::string& text, const std::string& needle) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(needle) != std::string::npos) found.push_back(line);
  }
  return found;
}

class ServiceHardening : public warden_test::ServiceProcessTest {
 protected:
  ServiceHardening() : ServiceProcessTest("harden", kUuid) {}

  void start() {
    ASSERT_EQ(0, warden("install").exit_status);
    const RunResult run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output << dataLog();
  }
  void stop() {
    EXPECT_EQ(0, warden("stop").exit_status);
    EXPECT_EQ(0, warden("uninstall").exit_status);
  }
  // get_status straight from this process, as the desktop program asks it.
  bool statusAnswered() {
    PObject request;
    request["action"] = "get_status";
    PObject answer;
    return warden_test::exchange(static_cast<int>(warden_test::publishedPort()), request, &answer) == 0 &&
           answer["status"].isInteger();
  }
};

TEST_F(ServiceHardening, IdleAndSlowClientsDoNotHoldUpTheDesktopProgram) {
  start();
  const int port = static_cast<int>(warden_test::publishedPort());
  ASSERT_GT(port, 0);
  for (size_t idle : {size_t{12}, size_t{200}}) {
    SCOPED_TRACE(idle);
    Peers peers;
    const auto since = std::chrono::steady_clock::now();
    for (size_t i = 0; i < idle; ++i) peers.open(port);
    ASSERT_TRUE(statusAnswered());
    // Answered before any idle peer ran into its time-out: it did not wait for them.
    if (std::chrono::steady_clock::now() - since < WS::kRequestTimeout) {
      EXPECT_TRUE(stillOpen(peers.fds().back()));
    }
  }

  // Fifty clients that send a byte each and then dawdle.
  MemoryPort encoded;
  PStream stream;
  PObject request;
  request["action"] = "get_status";
  ASSERT_EQ(0, stream.Send(encoded, request));
  const std::string bytes = encoded.takeOutput();
  Peers slow;
  const auto since = std::chrono::steady_clock::now();
  for (int i = 0; i < 50; ++i) ASSERT_EQ(1, ::send(slow.open(port), bytes.data(), 1, MSG_NOSIGNAL));
  ASSERT_TRUE(statusAnswered());
  if (std::chrono::steady_clock::now() - since < WS::kRequestTimeout) {
    for (int fd : slow.fds()) EXPECT_TRUE(stillOpen(fd));
  }

  // A stop with all of them still open ends the service.
  stop();
  for (int fd : slow.fds()) {
    pollfd entry{fd, POLLIN, 0};
    EXPECT_EQ(1, ::poll(&entry, 1, 0)) << "the connection outlived the service";
  }
}

TEST_F(ServiceHardening, RequestTextCannotForgeLogLines) {
  start();
  const RunResult run = client(R"({"action": "get_status\nJan 01 00:00:00 [ERROR] forged-line \u001b[31mred"})");
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ("null\n", run.output);
  stop();
  const std::vector<std::string> lines = linesWith(dataLog(), "forged-line");
  ASSERT_EQ(1u, lines.size()) << dataLog();
  EXPECT_NE(std::string::npos, lines[0].find("get_status\\nJan 01 00:00:00 [ERROR] forged-line \\x1b[31mred"))
      << lines[0];
  EXPECT_NE(0u, lines[0].rfind("Jan 01 00:00:00 [ERROR] forged-line", 0)) << "a line of its own";
}

TEST_F(ServiceHardening, TheDataFolderModeDoesNotFollowTheUmask) {
  ASSERT_EQ(0, ::mkdir(common_.c_str(), 0755));
  const mode_t saved = ::umask(0);
  start();
  ::umask(saved);
  EXPECT_EQ(0755u, modeOf(data_));
  EXPECT_EQ(0600u, modeOf(data_ + "/system-db.sqlite"));
  EXPECT_EQ(0600u, modeOf(data_ + "/log.txt"));
  EXPECT_EQ(0644u, modeOf(data_ + "/service-status"));
  stop();
}

// A data folder left world-writable may hold what anyone put there: it is refused, not used as
// found, and nothing is made in it.
TEST_F(ServiceHardening, ADataFolderLeftOpenToAllIsRefused) {
  ASSERT_EQ(0, ::mkdir(common_.c_str(), 0755));
  ASSERT_EQ(0, ::mkdir(data_.c_str(), 0700));
  ASSERT_EQ(0, ::chmod(data_.c_str(), 0777));
  ASSERT_EQ(0, warden("install").exit_status);
  const RunResult run = warden("start");
  EXPECT_NE(0, run.exit_status) << run.output;
  EXPECT_NE(std::string::npos,
            run.output.find("The data folder '" + data_ + "' is refused: other users may write it (mode 0777)"))
      << run.output;
  EXPECT_EQ(0777u, modeOf(data_));
  for (const char* file : {"service.lock", "system-db.sqlite", "log-db.sqlite", "log.txt", "service-status"}) {
    EXPECT_NE(0, ::access((data_ + "/" + file).c_str(), F_OK)) << file;
  }
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
