/*
 * Starts an Xvfb server of the test's own and wraps the external programs (xdotool, xprop, import)
 * that tests use to find, inspect and drive windows on it. The XvfbServer constructor spawns the
 * server, reads its display number from a pipe that the server sees as descriptor 3, and only then
 * points DISPLAY at it through a ScopedEnv that lasts as long as the object. Any failing step
 * records a reason in unavailable_ and returns early, leaving display_ empty. The window helpers
 * each run one program on whatever DISPLAY names and turn its output into ids, text or a
 * ScreenRect.
 */
#include "tests/lantern/support/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "tests/support/process.h"

extern char** environ;

namespace lanterntest {

namespace {

// Xvfb writes its display number here once it accepts clients.
constexpr int kDisplayFd = 3;
// Generous: a loaded machine may take many seconds to start it.
constexpr int kStartLimitMs = 60000;
// Past this the server is killed, as the child process always is when it is destroyed.
constexpr int kStopLimitMs = 10000;
constexpr const char kScreen[] = "1024x768x24";

// Splits program output into lines and drops empty ones, so a trailing newline never yields an
// empty id; for example "0x1\n\n0x2\n" gives two entries.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) result.push_back(line);
  }
  return result;
}

}  // namespace

XvfbServer::XvfbServer(const std::string& log_file) {
  // Tools are checked before any pipe or process exists; the first missing one of the two names
  // the reason.
  for (const char* tool : {"Xvfb", "xdotool"}) {
    if (!testsupport::haveProgram(tool)) {
      unavailable_ = std::string(tool) + " is not installed";
      return;
    }
  }
  int pipe_fds[2];
  // O_CLOEXEC keeps both pipe ends out of the server; only the dup2 copy on descriptor 3 survives
  // exec, because a dup2 target does not inherit the flag.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    unavailable_ = "no pipe for Xvfb";
    return;
  }
  // The write end becomes descriptor 3 of the server, which prints its display number there.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The log is appended to, not truncated; stdout must be opened before the next action copies it
  // onto stderr.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], kDisplayFd);
  const std::string program = testsupport::findProgram("Xvfb");
  // The "3" after -displayfd must match kDisplayFd.
  const char* argv[] = {program.c_str(), "-displayfd", "3", "-ac", "-nolisten", "tcp", "-noreset",
                        "-screen", "0", kScreen, nullptr};
  pid_t pid = -1;
  const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end at once, so a server that exits without writing gives end of
  // file instead of a wait until the deadline.
  close(pipe_fds[1]);
  if (!spawned) {
    close(pipe_fds[0]);
    unavailable_ = "Xvfb did not start";
    return;
  }
  // From here server_ holds the pid, so the destructor signals the server even when no display
  // number arrives.
  server_ = std::make_unique<ChildProcess>(pid);
  std::string number;
  pollfd fd = {pipe_fds[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
  char c = 0;
  // One byte at a time, so nothing past the newline is consumed, and 100 ms poll slices let the
  // deadline be rechecked; a read of 0 (the server ended) stops the loop. For example "1\n" gives
  // number "1" and display ":1".
  while (c != '\n' && std::chrono::steady_clock::now() < deadline) {
    if (poll(&fd, 1, 100) <= 0) continue;
    if (read(pipe_fds[0], &c, 1) != 1) break;
    if (c != '\n') number += c;
  }
  close(pipe_fds[0]);
  // Covers both a timeout and a server that ended early.
  if (number.empty()) {
    unavailable_ = "Xvfb gave no display number (see " + log_file + ")";
    return;
  }
  display_ = ":" + number;
  // DISPLAY changes only once the server has said it accepts clients.
  env_ = std::make_unique<testsupport::ScopedEnv>("DISPLAY", display_);
}

XvfbServer::~XvfbServer() {
  // Ended as it asks to be, Xvfb removes its socket from /tmp/.X11-unix; killed, it leaves it.
  if (server_ == nullptr) return;
  server_->signal(SIGTERM);
  server_->wait(std::chrono::milliseconds(kStopLimitMs));
}

TrayHost::TrayHost(const std::string& log_file) {
  const std::string trayer = testsupport::findProgram(kTrayHost);
  // When trayer is not found, process_ stays null: started() is false and pid() is -1, with no
  // reason recorded.
  if (trayer.empty()) return;
  process_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{trayer, "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "200",
                               "--heighttype", "pixel", "--height", "32", "--expand", "false"},
      environmentWith({}), log_file);
}

// A window must match both the pid and the name pattern (--all); the exit status is ignored, so no
// match gives an empty vector.
std::vector<std::string> visibleWindows(pid_t pid, const std::string& name) {
  std::string output;
  testsupport::runProgram(
      {"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", name}, &output);
  return lines(output);
}

std::string windowName(const std::string& window) {
  std::string output;
  testsupport::runProgram({"xdotool", "getwindowname", window}, &output);
  const std::vector<std::string> found = lines(output);
  // The first non-empty line, or empty when xdotool fails or prints nothing.
  return found.empty() ? std::string() : found.front();
}

bool isPopupMenu(const std::string& window) {
  std::string type;
  // A failing xprop gives false; otherwise it is a substring test on xprop's output.
  return testsupport::runProgram({"xprop", "-id", window, "_NET_WM_WINDOW_TYPE"}, &type) == 0 &&
         type.find("_NET_WM_WINDOW_TYPE_POPUP_MENU") != std::string::npos;
}

std::optional<ScreenRect> windowGeometry(const std::string& window) {
  std::string shell;
  if (testsupport::runProgram({"xdotool", "getwindowgeometry", "--shell", window}, &shell) != 0) return std::nullopt;
  ScreenRect rect;
  // Base 0 accepts both "0x400006" and decimal ids.
  rect.id = std::strtoul(window.c_str(), nullptr, 0);
  // Reads the KEY=value lines of --shell; a key that never appears leaves its field at 0.
  for (const std::string& line : lines(shell)) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") rect.x = value;
    if (key == "Y") rect.y = value;
    if (key == "WIDTH") rect.width = value;
    if (key == "HEIGHT") rect.height = value;
  }
  return rect;
}

bool clickWindow(const std::string& window, int button) {
  const std::optional<ScreenRect> rect = windowGeometry(window);
  if (!rect) return false;
  // The coordinates are relative to the window, so a 22x22 window is clicked at 11,11; an unknown
  // window fails before the pointer moves.
  return testsupport::runProgram({"xdotool", "mousemove", "--window", window, std::to_string(rect->width / 2),
                                  std::to_string(rect->height / 2), "click", std::to_string(button)}) == 0;
}

bool pressKeys(const std::string& window, const std::vector<std::string>& keys) {
  // --sync waits until the focus has moved before the keys are sent, 50 ms apart.
  std::vector<std::string> argv = {"xdotool", "windowfocus", "--sync", window, "key", "--delay", "50"};
  argv.insert(argv.end(), keys.begin(), keys.end());
  return testsupport::runProgram(argv) == 0;
}

bool typeText(const std::string& window, const std::string& text) {
  return testsupport::runProgram({"xdotool", "windowfocus", "--sync", window, "type", "--delay", "20", text}) == 0;
}

bool saveScreen(const std::string& png) {
  return testsupport::runProgram({"import", "-window", "root", png}) == 0;
}

}  // namespace lanterntest
