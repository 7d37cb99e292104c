#pragma once

#include <cstdint>
#include <string>

// What `warden start` says last when the service did not start: the reason in words an
// administrator can act on, taken from the error lines the service wrote to its log during
// this start, and where to read more.

namespace WS {

// How a start ended, as startService() saw it.
enum class StartOutcome {
  kStarted,
  kNotInstalled,     // no service of that name is registered
  kAlreadyRunning,   // running or starting already
  kManagerFailed,    // the service manager could not be used or refused the start
  kDidNotRun,        // the service stopped, or never reached running, after the start
};

// The service's log: "log.txt" in the agent's data directory.
std::string serviceLogPath();

// Notes where the service log (and the service's own output, when it is a file) ends before a
// start, so that only what this start wrote counts.
class StartFailureReport {
 public:
  // `output_place`: the manager's OutputPlace; read only when it is an absolute path (a file).
  explicit StartFailureReport(std::string log_path, std::string output_place = std::string());

  // The line for `outcome` (not kStarted): the service `name`, its exit code when it stopped,
  // `output_place`, where its own output can be read ("" when unknown), and `killed`, the
  // manager's words for a signal that ended its process ("" when none did or it cannot tell).
  // The reason, first found: the kill, the data folder's refusal, the first error logged, the last
  // line of the service's own output.
  std::string line(StartOutcome outcome, const std::string& name, int32_t exit_code,
                   const std::string& output_place, const std::string& killed = std::string()) const;

  // The message of the first ERROR line that the log gained since construction, without its
  // time stamp and source place; "" when there is none.
  std::string firstNewError() const;
  // The same of the last WARNING line: what a start that goes on slowly says it waits for.
  std::string lastNewWarning() const;
  // The last line the service wrote to its output since construction, without its source tag
  // ("ws-service(N)"); "" when there is none or the output is no file.
  std::string lastNewOutputLine() const;

 private:
  std::string newMessage(const char* level_mark, bool last) const;

  std::string log_path_;
  uint64_t start_offset_;
  std::string output_file_;
  uint64_t output_offset_;
};

}  // namespace WS
