#include "tests/support/traced_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/traced_process.h"

namespace testsupport {
namespace {

constexpr auto kAttachWait = std::chrono::seconds(20);
constexpr auto kAttachStep = std::chrono::milliseconds(10);

// Until strace has attached to `pid`; false once strace has ended without it or after kAttachWait.
bool waitUntilTraced(pid_t pid, const std::atomic<bool>& ended) {
  const auto end = std::chrono::steady_clock::now() + kAttachWait;
  while (!everyThreadTraced(pid)) {
    if (ended || std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kAttachStep);
  }
  return true;
}

}  // namespace

bool TraceInChild(const std::function<void()>& action, const std::string& calls, std::vector<std::string>* lines,
                  std::string* why) {
  if (!haveProgram("strace")) {
    *why = "strace is missing";
    return false;
  }
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) {
    *why = "no pipe";
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(go[1]);
    char byte = 0;
    const bool started = read(go[0], &byte, 1) == 1;
    if (started) action();
    _exit(0);
  }
  close(go[0]);
  if (child < 0) {
    close(go[1]);
    *why = "no child process";
    return false;
  }
  TempDir dir;
  const std::string log = dir.file("trace.log");
  std::atomic<bool> ended{false};
  std::thread tracer([&] {
    runProgram({"strace", "-y", "-e", "trace=" + calls, "-o", log, "-p", std::to_string(child)});
    ended = true;
  });
  const bool attached = waitUntilTraced(child, ended);
  if (attached) {
    const char byte = 1;
    (void)!write(go[1], &byte, 1);
  } else {
    kill(child, SIGKILL);
  }
  close(go[1]);
  int status = 0;
  waitpid(child, &status, 0);
  tracer.join();
  if (!attached) {
    *why = "strace could not attach to a child process (ptrace not permitted here)";
    return false;
  }
  lines->clear();
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '-' && line[0] != '+') lines->push_back(line);
  }
  return true;
}

size_t FindTraceLine(const std::vector<std::string>& lines, const std::vector<std::string>& parts, size_t from) {
  for (size_t i = from; i < lines.size(); ++i) {
    bool all = true;
    for (const std::string& part : parts) all = all && lines[i].find(part) != std::string::npos;
    if (all) return i;
  }
  return lines.size();
}

}  // namespace testsupport
