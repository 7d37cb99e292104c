#include "platform/service/dir_service_files.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/files/durable_write.h"

namespace platform {
namespace dir_service_files {
namespace {

constexpr mode_t kPrivateFileMode = 0600;
constexpr int kDecimal = 10;

int WriteFile(const std::string& path, const std::string& text, int extra_flags) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | extra_flags,
                  kPrivateFileMode);
  if (fd < 0) return -errno;
  int rc = -WriteAll(fd, text);
  if (::close(fd) != 0 && rc == 0) rc = -errno;
  if (rc != 0) ::unlink(path.c_str());
  return rc;
}

int ReadFile(const std::string& path, std::string* text) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -errno;
  text->clear();
  char buffer[kMaxFileBytes + 1];
  int rc = 0;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) rc = -errno;
    if (n <= 0) break;
    text->append(buffer, static_cast<size_t>(n));
    if (text->size() > kMaxFileBytes) {
      rc = -EINVAL;
      break;
    }
  }
  ::close(fd);
  return rc;
}

std::map<std::string, std::string> KeyValues(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    size_t eq = line.find('=');
    if (eq != std::string::npos && eq > 0) out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

// A whole decimal number within [low, high].
bool ParseNumber(const std::string& text, long long low, long long high, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, kDecimal);
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  *value = v;
  return true;
}

std::string IdentityLines(const ProcessIdentity& process) {
  if (!process.Complete()) return std::string();
  return "start_time=" + std::to_string(process.start_time) + "\nboot_id=" + process.boot_id + "\n";
}

// The start time and boot id, when the file has them; a file of an older manager has neither.
int ParseIdentity(const std::map<std::string, std::string>& values, ProcessIdentity* process) {
  const auto start = values.find("start_time");
  const auto boot = values.find("boot_id");
  if (start == values.end() && boot == values.end()) return 0;
  long long start_time;
  if (start == values.end() || boot == values.end() || boot->second.empty() ||
      !ParseNumber(start->second, 1, INT64_MAX, &start_time)) {
    return -EINVAL;
  }
  process->start_time = static_cast<uint64_t>(start_time);
  process->boot_id = boot->second;
  return 0;
}

}  // namespace

int WriteRegistration(const std::string& path, const std::string& program) {
  if (program.empty() || program[0] != '/' || program.find('\n') != std::string::npos) {
    return -EINVAL;
  }
  return WriteFile(path, "program=" + program + "\nstart=auto\n", O_EXCL);
}

int ReadRegistration(const std::string& path, std::string* program) {
  std::string text;
  int rc = ReadFile(path, &text);
  if (rc != 0) return rc;
  auto values = KeyValues(text);
  auto it = values.find("program");
  if (it == values.end() || it->second.empty() || it->second[0] != '/') return -EINVAL;
  *program = it->second;
  return 0;
}

int WriteStatus(const std::string& path, const StatusRecord& record) {
  std::ostringstream text;
  text << "state=" << static_cast<uint32_t>(record.status.state) << "\n"
       << "controls=" << record.status.controls_accepted << "\n"
       << "exit_code=" << record.status.exit_code << "\n"
       << "check_point=" << record.status.check_point << "\n"
       << "wait_hint=" << record.status.wait_hint_ms << "\n"
       << "pid=" << record.process.pid << "\n"
       << IdentityLines(record.process);
  // One temporary name per process: the manager and the service may write at the same time.
  const std::string temporary = path + ".tmp." + std::to_string(::getpid());
  int rc = WriteFile(temporary, text.str(), O_TRUNC);
  if (rc != 0) return rc;
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    rc = -errno;
    ::unlink(temporary.c_str());
  }
  return rc;
}

int ReadStatus(const std::string& path, StatusRecord* record) {
  std::string text;
  int rc = ReadFile(path, &text);
  if (rc != 0) return rc;
  auto values = KeyValues(text);
  long long state, controls, exit_code, check_point, wait_hint, pid;
  if (!ParseNumber(values["state"], static_cast<long long>(ServiceState::kStopped),
                   static_cast<long long>(ServiceState::kRunning), &state) ||
      !ParseNumber(values["controls"], 0, UINT32_MAX, &controls) ||
      !ParseNumber(values["exit_code"], INT32_MIN, INT32_MAX, &exit_code) ||
      !ParseNumber(values["check_point"], 0, UINT32_MAX, &check_point) ||
      !ParseNumber(values["wait_hint"], 0, UINT32_MAX, &wait_hint) ||
      !ParseNumber(values["pid"], 0, INT32_MAX, &pid)) {
    return -EINVAL;
  }
  ProcessIdentity process;
  process.pid = static_cast<pid_t>(pid);
  rc = ParseIdentity(values, &process);
  if (rc != 0) return rc;
  record->status.state = static_cast<ServiceState>(state);
  record->status.controls_accepted = static_cast<uint32_t>(controls);
  record->status.exit_code = static_cast<int32_t>(exit_code);
  record->status.check_point = static_cast<uint32_t>(check_point);
  record->status.wait_hint_ms = static_cast<uint32_t>(wait_hint);
  record->process = process;
  return 0;
}

int WritePid(const std::string& path, const ProcessIdentity& process) {
  return WriteFile(path, std::to_string(process.pid) + "\n" + IdentityLines(process), O_TRUNC);
}

int ReadPid(const std::string& path, ProcessIdentity* process) {
  std::string text;
  int rc = ReadFile(path, &text);
  if (rc != 0) return rc;
  const size_t end = text.find('\n');
  long long value;
  if (!ParseNumber(text.substr(0, end), 1, INT32_MAX, &value)) return -EINVAL;
  ProcessIdentity read;
  read.pid = static_cast<pid_t>(value);
  rc = ParseIdentity(KeyValues(end == std::string::npos ? std::string() : text.substr(end + 1)), &read);
  if (rc != 0) return rc;
  *process = read;
  return 0;
}

}  // namespace dir_service_files
}  // namespace platform
