#include "warden/host/start_failure.h"

#include <sys/stat.h>

#include <fstream>
#include <utility>

#include "platform/paths/data_directory.h"
#include "warden/log/log_file.h"

namespace WS {
namespace {

// A logged line reads "<time> [ERROR] <file> (<line>): <message>".
constexpr char kErrorMark[] = "[ERROR] ";
constexpr char kWarningMark[] = "[WARNING] ";
constexpr char kMessageMark[] = "): ";
// Enough to hold what a failed start logs; an error further on is not this start's first.
constexpr uint64_t kMaxReadBytes = 1 << 20;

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

// " More: <log>; the service's own output: <place>."
std::string whereToLook(const std::string& log_path, const std::string& output_place) {
  std::string text = " Its log: " + log_path;
  if (!output_place.empty()) text += "; its output: " + output_place;
  return text + ".";
}

}  // namespace

std::string serviceLogPath() { return platform::DataDirectory() + "/" + wlog::kLogFileName; }

StartFailureReport::StartFailureReport(std::string log_path)
    : log_path_(std::move(log_path)), start_offset_(fileSize(log_path_)) {}

std::string StartFailureReport::newMessage(const char* level_mark, bool last) const {
  std::ifstream in(log_path_, std::ios::binary);
  if (!in) return std::string();
  // A log rotated during the start begins anew.
  const uint64_t offset = fileSize(log_path_) < start_offset_ ? 0 : start_offset_;
  in.seekg(static_cast<std::streamoff>(offset));
  std::string line;
  std::string found;
  uint64_t read = 0;
  while (read < kMaxReadBytes && std::getline(in, line)) {
    read += line.size() + 1;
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

std::string StartFailureReport::line(StartOutcome outcome, const std::string& name, int32_t exit_code,
                                     const std::string& output_place) const {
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
  const std::string reason = firstNewError();
  if (!reason.empty()) {
    return "warden: the service did not start: " + reason + "." + whereToLook(log_path_, output_place);
  }
  return "warden: the service did not start (exit code " + std::to_string(exit_code) + ") and logged no error." +
         whereToLook(log_path_, output_place);
}

}  // namespace WS
