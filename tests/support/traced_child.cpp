/*
 * Runs an action in a forked child only once strace holds every thread of that child, then returns
 * the calls it made. The child blocks reading a close-on-exec pipe while the parent starts an
 * AttachedStrace that logs into a TempDir and waits for the attach. The parent then either writes
 * the go byte or kills the child. Leaving the tracer's scope joins strace, which ends with the
 * child, so the log is complete before it is read and filtered.
 */
#include "tests/support/traced_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace testsupport {
namespace {

constexpr auto kAttachWait = std::chrono::seconds(20);

}  // namespace

TraceAttach TraceInChild(const std::function<void()>& action, const std::string& calls,
                         std::vector<std::string>* lines, std::string* why) {
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) {
    *why = "no pipe";
    return TraceAttach::kFailed;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(go[1]);
    char byte = 0;
    // If the parent closed its end without writing a byte, read returns 0 and the action is
    // skipped, so nothing ever runs untraced.
    const bool started = read(go[0], &byte, 1) == 1;
    if (started) action();
    _exit(0);
  }
  close(go[0]);
  if (child < 0) {
    close(go[1]);
    *why = "no child process";
    return TraceAttach::kFailed;
  }
  TempDir dir;
  const std::string log = dir.file("trace.log");
  TraceAttach attached = TraceAttach::kFailed;
  {
    AttachedStrace tracer({"-y", "-e", "trace=" + calls, "-o", log}, child);
    attached = tracer.waitAttached(kAttachWait, why);
    if (attached == TraceAttach::kAttached) {
      const char byte = 1;
      (void)!write(go[1], &byte, 1);
    } else {
      kill(child, SIGKILL);
    }
    close(go[1]);
    int status = 0;
    waitpid(child, &status, 0);
  }
  if (attached != TraceAttach::kAttached) return attached;
  lines->clear();
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    // Lines starting with '-' or '+' are strace's signal and exit notices, not calls.
    if (!line.empty() && line[0] != '-' && line[0] != '+') lines->push_back(line);
  }
  return attached;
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
