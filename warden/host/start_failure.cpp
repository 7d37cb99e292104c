#include "warden/host/start_failure.h"

#include <sys/stat.h>

#include <cctype>
#include <sstream>
#include <utility>

#include "platform/files/file_text.h"
#include "platform/paths/data_directory.h"
#include "warden/host/service_exit_codes.h"
#include "warden/log/log_file.h"

namespace WS {
namespace {

// A logged line reads "<time> [ERROR] <file> (<line>): <message>".
constexpr char kErrorMark[] = "[ERROR] ";
constexpr char kWarningMark[] = "[WARNING] ";
constexpr char kMessageMark[] = "): ";
// A line of the service's own output reads "<tag>(<line>)<message>".
constexpr char kTagOpen = '(';
constexpr char kTagEnd = ')';
// Enough to hold what a failed start logs; an error further on is not this start's first.
constexpr uint64_t kMaxReadBytes = 1 << 20;

// The tail of `path` from `offset` (from its start when it has shrunk since), at most
// kMaxReadBytes.
// Never waits: another user may have left a FIFO at the name.
std::string readFrom(const std::string& path, uint64_t offset) {
  std::string text;
  if (platform::ReadRegularFileFrom(path, offset, kMaxReadBytes, &text) != 0) return std::string();
  return text;
}

uint64_t fileSize(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

// `line` without its leading "<tag>(<digits>)", when it has one.
std::string withoutTag(const std::string& line) {
  const size_t open = line.find(kTagOpen);
  const size_t end = line.find(kTagEnd);
  if (open == std::string::npos || open == 0 || end == std::string::npos || end <= open + 1) return line;
  for (size_t i = 0; i < open; ++i) {
    if (!std::islower(static_cast<unsigned char>(line[i])) && line[i] != '-') return line;
  }
  for (size_t i = open + 1; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return line;
  }
  return line.substr(end + 1);
}

// " Its log: <log>; its output: <place>."
std::string whereToLook(const std::string& log_path, const std::string& output_place) {
  std::string text = " Its log: " + log_path;
  if (!output_place.empty()) text += "; its output: " + output_place;
  return text + ".";
}

// " Its output: <place>.", or "" when the place is unknown.
std::string whereToLook(const std::string& output_place) {
  return output_place.empty() ? std::string() : " Its output: " + output_place + ".";
}

}  // namespace

std::string serviceLogPath() { return platform::DataDirectory() + "/" + wlog::kLogFileName; }

// The output place is a file only when it is an absolute path; a command that shows the output
// (a journal's) leaves nothing here to read.
StartFailureReport::StartFailureReport(std::string log_path, std::string output_place)
    : log_path_(std::move(log_path)),
      start_offset_(fileSize(log_path_)),
      output_file_(!output_place.empty() && output_place[0] == '/' ? std::move(output_place) : std::string()),
      output_offset_(output_file_.empty() ? 0 : fileSize(output_file_)) {}

std::string StartFailureReport::newMessage(const char* level_mark, bool last) const {
  // A log rotated during the start begins anew.
  const uint64_t offset = fileSize(log_path_) < start_offset_ ? 0 : start_offset_;
  std::istringstream in(readFrom(log_path_, offset));
  std::string line;
  std::string found;
  while (std::getline(in, line)) {
    const size_t mark = line.find(level_mark);
    if (mark == std::string::npos) continue;
    const size_t message = line.find(kMessageMark, mark);
    if (message == std::string::npos) continue;
    const std::string text = trimmed(line.substr(message + sizeof(kMessageMark) - 1));
    if (text.empty()) continue;
    found = text;
    if (!last) break;
  }
  return found;
}

std::string StartFailureReport::firstNewError() const { return newMessage(kErrorMark, false); }

std::string StartFailureReport::lastNewWarning() const { return newMessage(kWarningMark, true); }

std::string StartFailureReport::lastNewOutputLine() const {
  if (output_file_.empty()) return std::string();
  const uint64_t offset = fileSize(output_file_) < output_offset_ ? 0 : output_offset_;
  std::istringstream lines(readFrom(output_file_, offset));
  std::string line;
  std::string found;
  while (std::getline(lines, line)) {
    const std::string text = trimmed(withoutTag(line));
    if (!text.empty()) found = text;
  }
  return found;
}

std::string StartFailureReport::line(StartOutcome outcome, const std::string& name, int32_t exit_code,
                                     const std::string& output_place, const std::string& killed) const {
  switch (outcome) {
    case StartOutcome::kStarted:
      return std::string();
    case StartOutcome::kNotInstalled:
      return "warden: there is no service \"" + name + "\" to start; install it first with `warden install`.";
    case StartOutcome::kAlreadyRunning:
      return "warden: the service \"" + name + "\" is already running; `warden stop` stops it.";
    case StartOutcome::kManagerFailed:
      return "warden: the service manager did not start \"" + name + "\" (the lines above say how it failed)." +
             (output_place.empty() ? std::string() : " The service's output: " + output_place + ".");
    case StartOutcome::kDidNotRun:
      break;
  }
  if (!killed.empty()) {
    return "warden: the service did not start: its process was " + killed + "." + whereToLook(log_path_, output_place);
  }
  // A copy that found its data folder held or unusable wrote nothing there; its output says why.
  if (exit_code == kDataFolderRefusedExitCode) {
    const std::string said = lastNewOutputLine();
    if (!said.empty()) return "warden: the service did not start: " + said + "." + whereToLook(output_place);
    return "warden: the service did not start: another service holds its data folder or its lock cannot be taken "
           "(exit code " + std::to_string(exit_code) + ")." + whereToLook(output_place);
  }
  const std::string reason = firstNewError();
  if (!reason.empty()) {
    return "warden: the service did not start: " + reason + "." + whereToLook(log_path_, output_place);
  }
  // It wrote why to its own output only, as a service does before its log is open.
  const std::string said = lastNewOutputLine();
  if (!said.empty()) {
    return "warden: the service did not start (exit code " + std::to_string(exit_code) + "); its output ends: " + said +
           "." + whereToLook(log_path_, output_place);
  }
  return "warden: the service did not start (exit code " + std::to_string(exit_code) + ") and logged no error." +
         whereToLook(log_path_, output_place);
}

}  // namespace WS
