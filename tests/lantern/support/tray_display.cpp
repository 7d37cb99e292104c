#include "tests/lantern/support/tray_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "tests/support/process.h"

extern char** environ;

namespace lanterntest {
namespace {

constexpr char kServer[] = "Xvfb";
constexpr char kScreen[] = "1024x768x24";
// The descriptor on which the server writes its display number once it accepts clients.
constexpr int kDisplayFd = 3;
// Generous, as for the program's own server: a loaded machine may take many seconds to start it.
constexpr int kServerStartMs = 60000;
constexpr int kServerAttempts = 3;
constexpr int kStopPolls = 100;
constexpr useconds_t kStopPollUs = 20000;
constexpr int kExecFailure = 127;

std::string& skipReason() {
  static std::string reason;
  return reason;
}

// Starts `argv` with its output on /dev/null and, when `display_fd` is given, that descriptor
// as kDisplayFd. The child is ended with SIGTERM when this process ends, so that a test that
// crashes leaves no server behind. The pid, or -1.
pid_t spawnQuiet(const std::vector<std::string>& argv, int display_fd = -1) {
  const std::string program = testsupport::findProgram(argv[0]);
  if (program.empty()) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // The child: only async-signal-safe calls until exec.
  if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) ::_exit(kExecFailure);
  const int null_in = ::open("/dev/null", O_RDONLY);
  const int null_out = ::open("/dev/null", O_WRONLY);
  if (null_in < 0 || null_out < 0) ::_exit(kExecFailure);
  ::dup2(null_in, STDIN_FILENO);
  ::dup2(null_out, STDOUT_FILENO);
  ::dup2(null_out, STDERR_FILENO);
  if (display_fd >= 0) ::dup2(display_fd, kDisplayFd);  // dup2 leaves the copy open across exec
  ::execve(program.c_str(), args.data(), environ);
  ::_exit(kExecFailure);
}

// SIGTERM, then SIGKILL when it has not ended within a bounded wait; reaps it.
void stopChild(pid_t* pid) {
  if (*pid <= 0) return;
  ::kill(*pid, SIGTERM);
  int status = 0;
  bool ended = false;
  for (int i = 0; i < kStopPolls && !ended; ++i) {
    ended = ::waitpid(*pid, &status, WNOHANG) == *pid;
    if (!ended) ::usleep(kStopPollUs);
  }
  if (!ended) {
    ::kill(*pid, SIGKILL);
    ::waitpid(*pid, &status, 0);
  }
  *pid = -1;
}

// The display number the server writes on `fd`, or empty when it ends or says nothing in time.
std::string readDisplayNumber(int fd) {
  std::string text;
  pollfd wait{fd, POLLIN, 0};
  while (text.find('\n') == std::string::npos) {
    const int ready = ::poll(&wait, 1, kServerStartMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return "";
    char buffer[32];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return "";
    text.append(buffer, static_cast<size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

std::string TrayDisplay::startServer() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return "";
  server_ = spawnQuiet(
      {kServer, "-displayfd", std::to_string(kDisplayFd), "-screen", "0", kScreen, "-nolisten", "tcp", "-noreset"},
      fds[1]);
  ::close(fds[1]);
  const std::string number = server_ > 0 ? readDisplayNumber(fds[0]) : std::string();
  ::close(fds[0]);
  if (number.empty()) stopChild(&server_);
  return number;
}

std::string TrayDisplay::start() {
  // Servers started at the same moment may pick the same free display; the one that loses its
  // lock ends at once, and another try picks the next display.
  std::string number;
  for (int attempt = 0; attempt < kServerAttempts && number.empty(); ++attempt) number = startServer();
  if (number.empty()) {
    stop();
    return "Xvfb did not start";
  }
  ::setenv("DISPLAY", (":" + number).c_str(), 1);
  tray_area_ = spawnQuiet({kTrayHost, "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"});
  if (tray_area_ <= 0) {
    stop();
    return "trayer did not start";
  }
  return "";
}

void TrayDisplay::stop() {
  stopChild(&tray_area_);
  stopChild(&server_);
}

std::string missingTrayProgram() {
  for (const char* program : {kServer, kTrayHost, "xdotool", "xwininfo"}) {
    if (!testsupport::haveProgram(program)) return program;
  }
  return "";
}

const std::string& traySkipReason() { return skipReason(); }

void setTraySkipReason(const std::string& reason) { skipReason() = reason; }

}  // namespace lanterntest
