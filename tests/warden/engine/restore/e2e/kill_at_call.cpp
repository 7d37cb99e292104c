/*
 * Kills a traced process at a chosen system call by attaching strace with a SIGKILL injection at
 * the `when`-th matching call. The call may be limited to calls that name given paths. The
 * one-name overload forwards to the list form. The tracer object is kept as a member, and the
 * attach result is turned into "" or a reason.
 */
#include "tests/warden/engine/restore/e2e/kill_at_call.h"

#include <gtest/gtest.h>

#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

namespace restore_e2e {

KillAtCall::~KillAtCall() = default;

std::string KillAtCall::attach(pid_t pid, const std::string& call, const std::string& name, const std::string& log,
                               int when) {
  return attach(pid, call, std::vector<std::string>{name}, log, when);
}

std::string KillAtCall::attach(pid_t pid, const std::string& call, const std::vector<std::string>& names,
                               const std::string& log, int when) {
  // -f follows all threads and children, -qq silences strace's own attach messages, and -o sends
  // the trace to `log`.
  std::vector<std::string> options = {"-f", "-qq", "-o", log};
  // Each name becomes a -P path filter, so only calls on those paths count toward `when`.
  for (const std::string& name : names) options.insert(options.end(), {"-P", name});
  options.insert(options.end(), {"-e", "trace=" + call, "-e",
                                 "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(when)});
  tracer_ = std::make_unique<testsupport::AttachedStrace>(options, pid);
  std::string why;
  const testsupport::TraceAttach attached = tracer_->waitAttached(kWait, &why);
  if (attached == testsupport::TraceAttach::kFailed) ADD_FAILURE() << why;
  return attached == testsupport::TraceAttach::kAttached ? "" : why;
}

}  // namespace restore_e2e
