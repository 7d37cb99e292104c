/*
 * Reads and writes the small key=value text files that a service manager keeps in a folder: a
 * registration naming the program, a status record, a pid file with the process's identity, and a
 * lock path. Most writers go through Replace; WriteRegistration instead creates its file
 * exclusively, and OverwriteStatus rewrites an open descriptor in place. Readers all pass through
 * ReadSmallFile and then KeyValues and ParseNumber, and they store nothing in their output until
 * every field has parsed. The path overloads open the holding folder and call the descriptor
 * forms.
 */
#include "platform/service/dir_service_files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/files/durable_write.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace dir_service_files {
namespace {

constexpr mode_t kPrivateFileMode = 0600;
constexpr int kDecimal = 10;
constexpr const char kTemporaryInfix[] = ".tmp.";

// A line is split at its first '=', so a value may itself hold '='. Lines with no '=' or an empty
// key are skipped, and a repeated key keeps its last value.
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
  // Without this test, strtoll would read "" as 0 with end already at the terminator.
  if (text.empty()) return false;
  char* end = nullptr;
  // Cleared first so that an ERANGE from this call is not confused with an earlier errno.
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, kDecimal);
  // The *end test refuses trailing text such as "12x". Leading whitespace or a sign is still
  // accepted by strtoll.
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  *value = v;
  return true;
}

// The start time and boot id, when the file has them; a file of an older manager has neither.
int ParseIdentity(const std::map<std::string, std::string>& values, ProcessIdentity* process) {
  const auto start = values.find("start_time");
  const auto boot = values.find("boot_id");
  // When both keys are absent, the result is 0 and `process` keeps the fields it came with.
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

std::string IdentityLines(const ProcessIdentity& process) {
  // When the identity is incomplete, neither line is written, so a reader sees the same shape as a
  // file with no identity.
  if (!process.Complete()) return std::string();
  return "start_time=" + std::to_string(process.start_time) + "\nboot_id=" + process.boot_id + "\n";
}

// One temporary name per process: the manager and the service may write at the same time.
int Replace(int folder, const std::string& file, const std::string& text) {
  // For example, "status" written by pid 4242 goes through "status.tmp.4242".
  const std::string temporary = file + kTemporaryInfix + std::to_string(::getpid());
  return -ReplaceFileAt(folder, file, text, kPrivateFileMode, temporary);
}

std::string StatusText(const StatusRecord& record) {
  std::ostringstream text;
  text << "state=" << static_cast<uint32_t>(record.status.state) << "\n"
       << "controls=" << record.status.controls_accepted << "\n"
       << "exit_code=" << record.status.exit_code << "\n"
       << "check_point=" << record.status.check_point << "\n"
       << "wait_hint=" << record.status.wait_hint_ms << "\n"
       << "pid=" << record.process.pid << "\n"
       << IdentityLines(record.process);
  std::string out = text.str();
  // Padding with newlines makes every text at least kStatusFileBytes long, so an in-place rewrite
  // covers an older record up to that size. KeyValues skips the empty lines.
  if (out.size() < kStatusFileBytes) out.append(kStatusFileBytes - out.size(), '\n');
  return out;
}

// Runs `read` on the folder that holds `path` and the name in it.
template <typename Read>
int ReadByPath(const std::string& path, Read read) {
  // A path with no '/' is taken as a name inside FolderOf's result.
  UniqueFd folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return -errno;
  const size_t cut = path.rfind('/');
  return read(folder.get(), cut == std::string::npos ? path : path.substr(cut + 1));
}

}  // namespace

std::string IdentityText(const ProcessIdentity& process) {
  return std::to_string(process.pid) + "\n" + IdentityLines(process);
}

int ParseIdentityText(const std::string& text, ProcessIdentity* process) {
  const size_t end = text.find('\n');
  long long value;
  // The first line must be a pid from 1 to INT32_MAX, for example "4242\nstart_time=…\nboot_id=…".
  if (!ParseNumber(text.substr(0, end), 1, INT32_MAX, &value)) return -EINVAL;
  ProcessIdentity read;
  read.pid = static_cast<pid_t>(value);
  // Text with no newline yields an empty map, which ParseIdentity accepts as no identity.
  int rc = ParseIdentity(KeyValues(end == std::string::npos ? std::string() : text.substr(end + 1)), &read);
  if (rc != 0) return rc;
  *process = read;
  return 0;
}

int ReadSmallFile(int folder, const std::string& file, std::string* text) {
  // O_NOFOLLOW refuses a link at the name. O_NONBLOCK keeps the open of a FIFO from hanging before
  // the S_ISREG test.
  UniqueFd fd(::openat(folder, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return -errno;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return -errno;
  if (!S_ISREG(st.st_mode)) return -EINVAL;
  text->clear();
  // The buffer is one byte over the limit, so an oversized file is caught after the first full
  // read.
  char buffer[kMaxFileBytes + 1];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -errno;
    if (n == 0) return 0;
    text->append(buffer, static_cast<size_t>(n));
    // Exactly kMaxFileBytes is accepted; one byte more gives -EINVAL.
    if (text->size() > kMaxFileBytes) return -EINVAL;
  }
}

int WriteRegistration(int folder, const std::string& file, const std::string& program) {
  if (program.empty() || program[0] != '/' || program.find('\n') != std::string::npos) {
    return -EINVAL;
  }
  // O_EXCL means an existing registration is never overwritten; the caller gets -EEXIST instead.
  UniqueFd fd(::openat(folder, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       kPrivateFileMode));
  if (!fd.valid()) return -errno;
  int rc = -WriteAll(fd.get(), "program=" + program + "\nstart=auto\n");
  // Order matters: the file's data is synced, the file is closed, and then the folder is synced so
  // that its new name also lasts.
  if (rc == 0 && ::fsync(fd.get()) != 0) rc = -errno;
  if (fd.reset() != 0 && rc == 0) rc = -errno;
  if (rc == 0 && ::fsync(folder) != 0) rc = -errno;
  // Only a file this call created is removed, because a failed open has already returned.
  if (rc != 0) ::unlinkat(folder, file.c_str(), 0);
  return rc;
}

int ReadRegistration(int folder, const std::string& file, std::string* program) {
  std::string text;
  int rc = ReadSmallFile(folder, file, &text);
  if (rc != 0) return rc;
  auto values = KeyValues(text);
  auto it = values.find("program");
  // Only "program" is required here; other keys such as "start" are ignored.
  if (it == values.end() || it->second.empty() || it->second[0] != '/') return -EINVAL;
  *program = it->second;
  return 0;
}

int WriteStatus(int folder, const std::string& file, const StatusRecord& record) {
  return Replace(folder, file, StatusText(record));
}

// Writes at offset 0 with no rename, relying on StatusText's padding to cover the old contents.
int OverwriteStatus(int fd, const StatusRecord& record) {
  return -WriteAllAt(fd, StatusText(record), 0);
}

int ReadStatus(int folder, const std::string& file, StatusRecord* record) {
  std::string text;
  int rc = ReadSmallFile(folder, file, &text);
  if (rc != 0) return rc;
  auto values = KeyValues(text);
  long long state, controls, exit_code, check_point, wait_hint, pid;
  // operator[] yields "" for a missing key, and ParseNumber refuses "", so every key is required.
  // The pid may be 0 here, unlike in the pid file.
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
  // The record is filled only after every check has passed, so a failure leaves it unchanged.
  record->status.state = static_cast<ServiceState>(state);
  record->status.controls_accepted = static_cast<uint32_t>(controls);
  record->status.exit_code = static_cast<int32_t>(exit_code);
  record->status.check_point = static_cast<uint32_t>(check_point);
  record->status.wait_hint_ms = static_cast<uint32_t>(wait_hint);
  record->process = process;
  return 0;
}

int WritePid(int folder, const std::string& file, const ProcessIdentity& process) {
  return Replace(folder, file, IdentityText(process));
}

int ReadPid(int folder, const std::string& file, ProcessIdentity* process) {
  std::string text;
  int rc = ReadSmallFile(folder, file, &text);
  return rc != 0 ? rc : ParseIdentityText(text, process);
}

int WriteLockPath(int folder, const std::string& file, const std::string& lock_path) {
  if (lock_path.empty() || lock_path[0] != '/' || lock_path.find('\n') != std::string::npos) return -EINVAL;
  return Replace(folder, file, "path=" + lock_path + "\n");
}

int ReadLockPath(int folder, const std::string& file, std::string* lock_path) {
  std::string text;
  int rc = ReadSmallFile(folder, file, &text);
  if (rc != 0) return rc;
  // A missing "path" key reads as "" and is refused below.
  const std::string path = KeyValues(text)["path"];
  if (path.empty() || path[0] != '/') return -EINVAL;
  *lock_path = path;
  return 0;
}

int ReadRegistration(const std::string& path, std::string* program) {
  return ReadByPath(path, [&](int folder, const std::string& file) { return ReadRegistration(folder, file, program); });
}

int ReadStatus(const std::string& path, StatusRecord* record) {
  return ReadByPath(path, [&](int folder, const std::string& file) { return ReadStatus(folder, file, record); });
}

int ReadPid(const std::string& path, ProcessIdentity* process) {
  return ReadByPath(path, [&](int folder, const std::string& file) { return ReadPid(folder, file, process); });
}

}  // namespace dir_service_files
}  // namespace platform
