#include "tests/warden/engine/restore/e2e/kill_at_call.h"

#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/traced_process.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {

KillAtCall::~KillAtCall() {
  if (tracer_.joinable()) tracer_.join();
}

std::string KillAtCall::attach(pid_t pid, const std::string& call, const std::string& name, const std::string& log,
                               int when) {
  return attach(pid, call, std::vector<std::string>{name}, log, when);
}

std::string KillAtCall::attach(pid_t pid, const std::string& call, const std::vector<std::string>& names,
                               const std::string& log, int when) {
  if (!testsupport::haveProgram("strace")) return "strace is missing";
  std::vector<std::string> command = {"strace", "-f", "-qq", "-o", log};
  for (const std::string& name : names) command.insert(command.end(), {"-P", name});
  command.insert(command.end(), {"-e", "trace=" + call, "-e",
                                 "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(when), "-p",
                                 std::to_string(pid)});
  tracer_ = std::thread([command] { testsupport::runProgram(command); });
  if (warden_test::waitUntil([&] { return testsupport::everyThreadTraced(pid); }, kWait, kStep)) return "";
  return "strace could not attach to the service (ptrace not permitted here)";
}

}  // namespace restore_e2e
