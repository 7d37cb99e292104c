// Another local user must not be able to silence this user's single-instance program: a socket
// of that user's, wherever it waits, is neither taken for a running copy nor sent the message.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/uikit/single_application.h"
#include "tests/support/build_paths.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uid_t kOtherUid = 65534;
constexpr char kListening = 'L';

// A process of another user (uid 65534) listening on local sockets at the given paths and keeping
// every byte that anyone sends it. It binds while it still runs as root (so the test needs no
// folder that the other user can reach) and listens only after switching users: the kernel then
// records it as the other user's socket. It stops when the test closes its control pipe.
class Squatter {
 public:
  explicit Squatter(const std::vector<std::string>& paths) {
    int control[2];
    int report[2];
    if (::pipe(control) != 0 || ::pipe(report) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(control[1]);
      ::close(report[0]);
      ::_exit(serve(paths, control[0], report[1]));
    }
    ::close(control[0]);
    ::close(report[1]);
    m_control = control[1];
    m_report = report[0];
    char ready = 0;
    m_listening = ::read(m_report, &ready, 1) == 1 && ready == kListening;
  }

  ~Squatter() { stop(); }
  Squatter(const Squatter&) = delete;
  Squatter& operator=(const Squatter&) = delete;

  bool listening() const { return m_listening; }

  // Ends the squatter; what it was sent.
  std::string stop() {
    if (m_pid <= 0) return m_received;
    ::close(m_control);
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(m_report, buffer, sizeof(buffer))) > 0) m_received.append(buffer, static_cast<size_t>(got));
    ::close(m_report);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    return m_received;
  }

 private:
  static int listenAt(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ::unlink(path.c_str());
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return -1;
    ::chmod(path.c_str(), 0777);
    return fd;
  }

  static int serve(const std::vector<std::string>& paths, int control, int report) {
    std::vector<pollfd> watched{{control, POLLIN, 0}};
    for (const std::string& path : paths) {
      const int fd = listenAt(path);
      if (fd < 0) return 2;
      watched.push_back({fd, POLLIN, 0});
    }
    if (::setgid(kOtherUid) != 0 || ::setuid(kOtherUid) != 0) return 3;
    for (size_t i = 1; i < watched.size(); ++i) {
      if (::listen(watched[i].fd, 8) != 0) return 4;
    }
    if (::write(report, &kListening, 1) != 1) return 5;
    for (;;) {
      if (::poll(watched.data(), watched.size(), -1) < 0) return 6;
      if (watched[0].revents != 0) return 0;  // the test is done
      for (size_t i = 1; i < watched.size(); ++i) {
        if (watched[i].revents == 0) continue;
        if ((watched[i].revents & POLLIN) == 0) return 7;
        const int peer = ::accept(watched[i].fd, nullptr, nullptr);
        if (peer < 0) continue;
        char buffer[256];
        ssize_t got = 0;
        // A sender writes its message and closes; a prober only connects and closes.
        while ((got = ::read(peer, buffer, sizeof(buffer))) > 0) {
          if (::write(report, buffer, static_cast<size_t>(got)) != got) return 8;
        }
        ::close(peer);
      }
    }
  }

  pid_t m_pid = -1;
  int m_control = -1;
  int m_report = -1;
  bool m_listening = false;
  std::string m_received;
};

struct Place {
  const char* what;
  bool squat_runtime_folder;     // a socket in $XDG_RUNTIME_DIR, a folder of this user's
  bool runtime_folder_is_other;  // $XDG_RUNTIME_DIR itself is the other user's folder
  bool squat_fallback_folder;    // the other user made the fallback folder in $TMPDIR first
};

TEST(InstanceSquatterTest, AnotherUsersSocketIsNeitherBelievedNorSentTheMessage) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a process as another user";
  const Place places[] = {
      {"socket in the runtime folder", true, false, false},
      {"runtime folder of the other user", true, true, false},
      {"fallback folder made by the other user", false, false, true},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    testsupport::TempDir temp;
    const std::string name = "harbrix-squat-" + std::to_string(::getpid());
    const std::string runtime = temp.file("runtime");
    const std::string tmp = temp.file("tmp");
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(tmp.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(tmp.c_str(), 01777), 0);
    if (place.runtime_folder_is_other) {
      ASSERT_EQ(::chown(runtime.c_str(), kOtherUid, kOtherUid), 0);
    }
    // Where a copy that trusted the temporary folder would look.
    std::vector<std::string> paths{tmp + "/" + name};
    if (place.squat_runtime_folder) paths.push_back(runtime + "/" + name);
    if (place.squat_fallback_folder) {
      const std::string fallback = tmp + "/harbrix-lantern-" + std::to_string(::getuid());
      ASSERT_EQ(::mkdir(fallback.c_str(), 0777), 0);
      ASSERT_EQ(::chown(fallback.c_str(), kOtherUid, kOtherUid), 0);
      paths.push_back(fallback + "/" + name);
    }
    Squatter squatter(paths);
    ASSERT_TRUE(squatter.listening());

    std::vector<std::string> command{"env"};
    if (place.squat_fallback_folder) {
      command.push_back("-u");
      command.push_back("XDG_RUNTIME_DIR");
    } else {
      command.push_back("XDG_RUNTIME_DIR=" + runtime);
    }
    command.push_back(std::string(QtSingleApplication::kNameVariable) + "=" + name);
    command.push_back("TMPDIR=" + tmp);
    command.push_back(testsupport::kUikitSecondInstance);
    command.push_back("open");
    std::string output;
    ASSERT_EQ(testsupport::runProgram(command, &output), 0);
    // The program ran as the first copy: it neither exited as if silenced nor sent "open".
    EXPECT_EQ(output, "first\n");
    EXPECT_EQ(squatter.stop(), "");
  }
}

}  // namespace
