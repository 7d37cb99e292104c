#include "tests/support/traced_process.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/process_report.h"

namespace testsupport {
namespace {

constexpr char kTracerField[] = "TracerPid:";
constexpr auto kAttachStep = std::chrono::milliseconds(10);
// What strace says, and ends with, where the kernel refuses ptrace (a container, Yama).
constexpr char kNotPermitted[] = "Operation not permitted";

// The number after `field` in the /proc status file `path`; 0 when it is not there.
pid_t statusNumber(const std::string& path, const char* field) {
  const std::string status = readFile(path);
  const size_t at = status.find(field);
  return at == std::string::npos ? 0 : static_cast<pid_t>(std::atoi(status.c_str() + at + std::strlen(field)));
}

// Whether `traced` holds of every thread of the process `pid` (false once it is gone).
template <typename Traced>
bool everyThread(pid_t pid, Traced traced) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  const std::vector<std::string> names = folderNames(tasks);
  return !names.empty() && std::all_of(names.begin(), names.end(), [&](const std::string& task) {
    return traced(statusNumber(tasks + "/" + task + "/status", kTracerField));
  });
}

}  // namespace

bool everyThreadTraced(pid_t pid) {
  return everyThread(pid, [](pid_t tracer) { return tracer != 0; });
}

AttachedStrace::AttachedStrace(const std::vector<std::string>& options, pid_t pid)
    : pid_(pid), before_(statusNumber("/proc/" + std::to_string(pid) + "/status", kTracerField)) {
  if (!haveProgram("strace")) return;
  std::vector<std::string> argv = {"strace"};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.insert(argv.end(), {"-p", std::to_string(pid)});
  started_ = true;
  tracer_ = std::thread([this, argv] {
    RunOptions run;
    run.output = &output_;
    run.errorsToOutput = true;
    runProgram(argv, run);
    ended_ = true;
  });
}

AttachedStrace::~AttachedStrace() {
  if (tracer_.joinable()) tracer_.join();
}

TraceAttach AttachedStrace::waitAttached(std::chrono::milliseconds limit, std::string* why) {
  if (!started_) {
    *why = "strace is missing";
    return TraceAttach::kUnavailable;
  }
  const auto end = std::chrono::steady_clock::now() + limit;
  // Traced by this strace, not by a tracer that held the process before it started.
  const auto ours = [this](pid_t tracer) { return tracer != 0 && tracer != before_; };
  while (!everyThread(pid_, ours)) {
    if (ended_) {
      const bool refused = output_.find(kNotPermitted) != std::string::npos;
      *why = (refused ? "strace may not attach here (ptrace not permitted): " : "strace ended without attaching: ") +
             output_;
      return refused ? TraceAttach::kUnavailable : TraceAttach::kFailed;
    }
    if (std::chrono::steady_clock::now() > end) {
      *why = "strace did not hold every thread of process " + std::to_string(pid_) + " within " +
             std::to_string(limit.count()) + " ms; the process: " + processReport(pid_);
      return TraceAttach::kFailed;
    }
    std::this_thread::sleep_for(kAttachStep);
  }
  return TraceAttach::kAttached;
}

}  // namespace testsupport
