#pragma once

#include <mutex>
#include <string>

#include "warden/log/log.h"

// A cause that repeats at every try of something that keeps failing is said once: the first
// time, again only when it changes, and again after a success cleared it. A cause said at every
// try of a tight retry would fill the rotated logs within minutes and push out the one line
// that named it.
//
//   static SaidOnChange said;  // one per thing tried, for the life of the process
//   WLOG_ERROR_ON_CHANGE(said, kComponent, "get task failed (%d: '%s')\n", code, reason);
//   ...
//   said.clear();  // at the next success
//
// Thread-safe.
class SaidOnChange {
 public:
  SaidOnChange() = default;
  SaidOnChange(const SaidOnChange&) = delete;
  SaidOnChange& operator=(const SaidOnChange&) = delete;

  // Whether `cause` is to be said: true when it differs from the cause said last or nothing was
  // said since the last clear. Remembers it.
  bool changed(const std::string& cause);
  // A success: the next cause is said, whatever it is.
  void clear();

 private:
  std::mutex lock_;
  bool said_ = false;  // guarded by lock_
  std::string last_;   // guarded by lock_; the cause said last
};

// The log front ends of log.h for a cause that repeats: the line is written only when
// `said.changed` takes its formatted message.
#define WLOG_ON_CHANGE(said, level, component, ...)                                        \
  do {                                                                                     \
    const std::string said_message_ = ::wlog::formatText(__VA_ARGS__);                     \
    if ((said).changed(said_message_)) {                                                   \
      ::wlog::logAt(level, component, __FILE__, __LINE__, "%s", said_message_.c_str());   \
    }                                                                                      \
  } while (0)
#define WLOG_ERROR_ON_CHANGE(said, component, ...) WLOG_ON_CHANGE(said, Logger::L_ERR, component, __VA_ARGS__)
#define WLOG_WARNING_ON_CHANGE(said, component, ...) \
  WLOG_ON_CHANGE(said, Logger::L_WARNING, component, __VA_ARGS__)
