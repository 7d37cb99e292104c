#include "common/log/logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <locale>
#include <set>
#include <sstream>

#include "common/log/config.h"
#include "common/log/line_escape.h"

namespace {

constexpr const char kDefaultComponent[] = "default_component";
constexpr int kInitialRotateCount = 50;
constexpr int kDestroyedRotateCount = 32;
constexpr mode_t kLogFileMode = 0600;

// Month names of the C locale: the time stamp never follows the process locale, so log
// files read the same on every machine.
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kMonthCount = sizeof(kMonths) / sizeof(kMonths[0]);
// "Mon dd hh:mm:ss " and its NUL, with room for any int the fields could hold.
constexpr std::size_t kStampBytes = 64;

// Everything the logger keeps. Made on first use and never destroyed, so lines logged while
// other static objects are built or torn down still find it.
struct LoggerState {
  std::map<std::string, int> levels;
  std::set<std::string> silenced;
  Logger::Type type = Logger::STDOUT_LOGGER;
  FILE* fp = stderr;
  bool owns_fp = false;  // fp is our log file, not a standard stream
  int64_t size = 0;      // bytes written since the file was opened or rotated
  int rotate_cnt = kInitialRotateCount;
  std::string path;
  std::mutex lock;
  bool use_lock = false;
  Logger::SafetyScope scope = Logger::ThreadSafe;
  // Rotations seen by every writer of the file and by this process; in this process they
  // only differ when another writer rotated (not possible while the count is process memory).
  uint64_t rotated_shared = 0;
  uint64_t rotated_private = 0;
  std::atomic<bool> initialized{true};
};

LoggerState& State() {
  static LoggerState* state = new LoggerState;
  return *state;
}

// The log is the service's own file: a FIFO at its name would hold the start (or hand every line
// to whoever reads it), and a link or another user's file would put the lines where that user
// chose. The open never waits; errno says why it failed (ELOOP: a link; ENXIO or EINVAL: no
// regular file; EPERM: another user's).
FILE* OpenLogFile(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kLogFileMode);
  if (fd < 0) return nullptr;
  struct stat st;
  int refused = fstat(fd, &st) != 0 ? errno : !S_ISREG(st.st_mode) ? EINVAL : st.st_uid != geteuid() ? EPERM : 0;
  if (refused == 0 && fcntl(fd, F_SETFL, O_APPEND) != 0) refused = errno;
  FILE* fp = refused == 0 ? fdopen(fd, "a") : nullptr;
  if (fp == nullptr) {
    if (refused == 0) refused = errno;
    close(fd);
    errno = refused;
  }
  return fp;
}

void CloseOwnedStream(LoggerState& s) {
  if (s.owns_fp && s.fp != nullptr) fclose(s.fp);
  if (s.owns_fp) s.fp = nullptr;
  s.owns_fp = false;
}

int FormatStamp(char* buf, std::size_t len) {
  time_t now = time(nullptr);
  struct tm local {};
  if (localtime_r(&now, &local) == nullptr) memset(&local, 0, sizeof(local));
  int month = local.tm_mon >= 0 && local.tm_mon < kMonthCount ? local.tm_mon : 0;
  return snprintf(buf, len, "%s %02d %02d:%02d:%02d ", kMonths[month], local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
}

// The formatted message; an empty text when formatting fails.
__attribute__((format(printf, 1, 0))) std::string FormatMessage(const char* format,
                                                                 va_list args) {
  va_list measure;
  va_copy(measure, args);
  int needed = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (needed < 0) return std::string();
  std::string text(static_cast<std::size_t>(needed) + 1, '\0');
  if (vsnprintf(&text[0], text.size(), format, args) < 0) return std::string();
  text.resize(static_cast<std::size_t>(needed));
  return text;
}

// Writes one line as a whole (the stream's own lock keeps other stdio users out of it) and
// flushes it. The message's own control characters are escaped, so text from outside can
// never start a line of its own. Returns the bytes written, or -1 when a write failed.
__attribute__((format(printf, 3, 0))) int PrintLine(FILE* fp, bool stamped, const char* format,
                                                    va_list args) {
  if (fp == nullptr) return 0;
  std::string line = logtext::escapeControlChars(FormatMessage(format, args));
  if (stamped && (line.empty() || line.back() != '\n')) line += '\n';
  flockfile(fp);
  int total = 0;
  bool failed = false;
  if (stamped) {
    char stamp[kStampBytes];
    int n = FormatStamp(stamp, sizeof(stamp));
    if (n < 0 || fputs(stamp, fp) == EOF) {
      failed = true;
    } else {
      total += n;
    }
  }
  if (fwrite(line.data(), 1, line.size(), fp) != line.size()) {
    failed = true;
  } else {
    total += static_cast<int>(line.size());
  }
  fflush(fp);
  funlockfile(fp);
  return failed ? -1 : total;
}

__attribute__((format(printf, 2, 3))) void PrintToStream(FILE* fp, const char* format, ...) {
  va_list args;
  va_start(args, format);
  PrintLine(fp, true, format, args);
  va_end(args);
}

// Size of the open log file; 0 (with a line saying why) when it cannot be read.
int64_t OpenFileSize(FILE* fp, const std::string& path) {
  struct stat st {};
  if (fstat(fileno(fp), &st) != 0) {
    PrintToStream(fp, "GetFileSizeEx(%s): error code %ld\n", path.c_str(),
                  static_cast<long>(errno));
    return 0;
  }
  return static_cast<int64_t>(st.st_size);
}

// A level value reads as a decimal number; anything that does not begin with one gives 0.
int ParseLevel(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  int level = 0;
  in >> level;
  return level;
}

std::string CopyName(const std::string& path, int index) {
  return path + "_" + std::to_string(index);
}

void ReloadLogFile(LoggerState& s) {
  if (s.type != Logger::FILE_LOGGER || s.scope != Logger::ProcessSafe ||
      s.rotated_private == s.rotated_shared) {
    return;
  }
  CloseOwnedStream(s);
  s.fp = OpenLogFile(s.path);
  if (s.fp == nullptr) return;
  s.owns_fp = true;
  s.size = OpenFileSize(s.fp, s.path);
  s.rotated_private = s.rotated_shared;
}

}  // namespace

int Logger::Initialize(Type type, const std::string& log_path, const std::string& level_path,
                       int rotate_cnt, SafetyScope scope) {
  LoggerState& s = State();
  s.initialized = false;
  // A stream left open by an earlier start would otherwise leak its descriptor.
  CloseOwnedStream(s);
  s.use_lock = false;
  s.rotated_shared = 0;
  s.rotated_private = 0;

  s.path = log_path;
  s.scope = type == FILE_LOGGER ? scope : NonSafe;
  s.use_lock = s.scope > NonSafe;

  s.levels[kDefaultComponent] = kDefaultLevel;
  if (!level_path.empty()) {
    Config config;
    config.read(level_path);  // a missing or broken file leaves the defaults
    for (const auto& entry : config.store) s.levels[entry.first] = ParseLevel(entry.second);
  }

  s.type = type;
  switch (type) {
    case SYSLOG_LOGGER:
      s.fp = nullptr;
      s.initialized = true;
      return 0;
    case STDOUT_LOGGER:
      s.fp = stdout;
      s.initialized = true;
      return 0;
    case STDERR_LOGGER:
      s.fp = stderr;
      s.initialized = true;
      return 0;
    default:
      break;
  }

  s.fp = nullptr;
  if (log_path.empty()) return -1;
  s.fp = OpenLogFile(log_path);
  if (s.fp == nullptr) return -1;
  s.owns_fp = true;
  s.rotate_cnt = rotate_cnt;
  s.size = OpenFileSize(s.fp, log_path);
  s.initialized = true;
  return 0;
}

void Logger::Destroy() {
  LoggerState& s = State();
  s.initialized = false;
  if (s.type == FILE_LOGGER || s.owns_fp) {
    CloseOwnedStream(s);
    s.type = STDERR_LOGGER;
    s.fp = stderr;
    s.path.clear();
    s.rotate_cnt = kDestroyedRotateCount;
  }
  s.use_lock = false;
}

void Logger::LogMsg(Level level, const std::string& component, const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogMsg2(level, component, format, args);
  va_end(args);
}

void Logger::LogMsg2(Level level, const std::string& component, const char* format,
                     va_list args) {
  LoggerState& s = State();
  if (!s.initialized || format == nullptr) return;
  if (level > GetCompLevel(component)) return;

  std::unique_lock<std::mutex> guard(s.lock, std::defer_lock);
  if (s.use_lock) guard.lock();
  if (s.type != SYSLOG_LOGGER && s.fp == nullptr) return;

  ReloadLogFile(s);
  int written = 0;
  if (s.type == ANDROID_LOGGER || s.type == SYSLOG_LOGGER) {
    PrintLine(stderr, false, format, args);
  } else {
    written = PrintLine(s.fp, true, format, args);
  }
  RotateIfFileBig(written);
}

bool Logger::IsNeedToLog(Level level, const std::string& component) {
  return State().initialized && level <= GetCompLevel(component);
}

void Logger::Silence(const std::string& component) { State().silenced.insert(component); }

int Logger::GetCompLevel(const std::string& component) {
  const LoggerState& s = State();
  if (s.silenced.count(component) != 0) return kSilencedLevel;
  const std::map<std::string, int>& levels = s.levels;
  auto it = levels.find(component);
  return it == levels.end() ? kDefaultLevel : it->second;
}

int Logger::RotateIfFileBig(int written) {
  LoggerState& s = State();
  if (s.type != FILE_LOGGER || written < 0) return 0;
  s.size += written;
  if (s.size <= kRotateSize) return 0;
  int rc = Rotate();
  s.size = 0;
  return rc;
}

int Logger::Rotate() {
  LoggerState& s = State();
  if (s.path.empty()) return -1;
  const int copies = s.rotate_cnt;
  if (copies > 0) {
    unlink(CopyName(s.path, copies - 1).c_str());
    for (int i = copies - 2; i >= 0; --i) {
      rename(CopyName(s.path, i).c_str(), CopyName(s.path, i + 1).c_str());
    }
    // When the live file cannot be moved, keep writing to it rather than lose every later line.
    if (rename(s.path.c_str(), CopyName(s.path, 0).c_str()) != 0) return -1;
  } else if (unlink(s.path.c_str()) != 0 && errno != ENOENT) {
    return -1;
  }

  CloseOwnedStream(s);
  s.fp = OpenLogFile(s.path);
  if (s.fp == nullptr) return -1;
  s.owns_fp = true;
  ++s.rotated_shared;
  ++s.rotated_private;
  return 0;
}
