#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

// The one process-wide logger. Everything is static: there is no logger object.
// Lines are UTF-8 text; each call passes a level, a component name and a printf format
// that carries its own line end (one is added when it is missing). A line is always one line:
// control characters in the formatted message, other than its final line feed, are written
// escaped ("\n", "\x1b"), whoever passed them.
// Initialize and Destroy run while no other thread logs; any thread may log otherwise.
class Logger {
 public:
  enum Type {
    ANDROID_LOGGER = 0,  // standard error, no time stamp (the file is still opened)
    SYSLOG_LOGGER = 1,   // standard error, no time stamp, no file
    STDOUT_LOGGER = 2,   // standard output, time-stamped
    STDERR_LOGGER = 3,   // standard error, time-stamped
    FILE_LOGGER = 4,     // the log file, time-stamped; the only type that rotates
  };

  // syslog numbers: a line of level L is written when L <= its component's level.
  enum Level {
    L_EMERG = 0,
    L_ALERT = 1,
    L_CRIT = 2,
    L_ERR = 3,
    L_WARNING = 4,
    L_NOTICE = 5,
    L_INFO = 6,
    L_DEBUG = 7,
  };

  enum SafetyScope {
    NonSafe = 0,
    ThreadSafe = 1,
    ProcessSafe = 2,
  };

  // Level of a component that the level file does not name.
  static constexpr int kDefaultLevel = 4;
  // Level of a silenced component: below every line's level.
  static constexpr int kSilencedLevel = -1;
  // Size past which the live file is rotated.
  static constexpr int64_t kRotateSize = 0x100000;

  // 0, or -1 when the logger could not be started (it is off then).
  // May be called again (after Destroy or not): the levels read earlier stay, the level of
  // "default_component" goes back to kDefaultLevel unless the level file names it.
  // The log file is created with mode 0600 and is not inherited by child processes. Only a
  // regular file of this user's is taken for it, never through a link at its name nor waiting
  // on a FIFO: -1 then with errno ELOOP (a link), ENXIO or EINVAL (no regular file) or EPERM
  // (another user's). A level file that is no regular file of root's or this user's is not read.
  static int Initialize(Type type, const std::string& log_path, const std::string& level_path,
                        int rotate_cnt, SafetyScope scope);
  static void Destroy();

  static void LogMsg(Level level, const std::string& component, const char* format, ...)
      __attribute__((format(printf, 3, 4)));
  static void LogMsg2(Level level, const std::string& component, const char* format,
                      va_list args) __attribute__((format(printf, 3, 0)));

  // Drops every line of `component` from now on, whatever the level file says: for a program
  // whose build of a library must write none. Called before any other thread logs.
  static void Silence(const std::string& component);

  // Callers ask before building costly arguments.
  static bool IsNeedToLog(Level level, const std::string& component);
  static int GetCompLevel(const std::string& component);

  // Steps of a log call, run under the line lock (or while no other thread logs).
  // Rotate moves the live file to "<path>_0" after shifting the older copies up by one
  // (at most rotate_cnt copies, "<path>_0" the newest; none when rotate_cnt < 1) and starts a
  // new live file; 0 or -1. A live file that cannot be moved keeps receiving lines.
  // RotateIfFileBig adds the bytes of one line to the running count and rotates once the
  // count passes kRotateSize, so the line that crosses the limit stays in the old file.
  static int Rotate();
  static int RotateIfFileBig(int written);
};
