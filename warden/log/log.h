#pragma once

#include <string>

#include "common/log/logger.h"

// The service's log call front ends. Every line of the service reads
//   "[LEVEL] <source file without folders> (<line>): <message>"
// under a component whose configured level decides whether it is written (see Logger).
// Texts are UTF-8; a wide text is turned into UTF-8 with wideToUtf8 before it is passed.
//
//   WLOG_ERROR("default_component", "Cannot handle event of type '%s'\n", action.c_str());
//
// The message format is checked against its values at compile time. The front ends keep no
// state; any thread may log at any time.

namespace wlog {

// The part of a compiler file name after its last folder separator ('/' or '\'), or the
// whole name when it has none. Never null for a non-null name.
const char* baseName(const char* path);

// The level word of a line: "CRIT", "ERROR", "WARNING", "INFO", "DEBUG"; "LOG" for a level
// the service does not use.
const char* levelWord(int level);

// Writes "[<level word>] <base name of file> (<line>): " and the formatted message as one line.
// A message without a final line feed still gives a line of its own.
void logAt(int level, const std::string& component, const char* file, int line,
           const char* format, ...) __attribute__((format(printf, 5, 6)));

// The message as a line of the log would carry it; an empty text when formatting fails.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The service host's own lines that do not belong in the log file (the debugger output;
// standard error here), each written as a whole.
void debugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace wlog

#define WLOG_CRIT(component, ...) \
  ::wlog::logAt(Logger::L_CRIT, component, __FILE__, __LINE__, __VA_ARGS__)
#define WLOG_ERROR(component, ...) \
  ::wlog::logAt(Logger::L_ERR, component, __FILE__, __LINE__, __VA_ARGS__)
#define WLOG_WARNING(component, ...) \
  ::wlog::logAt(Logger::L_WARNING, component, __FILE__, __LINE__, __VA_ARGS__)
#define WLOG_INFO(component, ...) \
  ::wlog::logAt(Logger::L_INFO, component, __FILE__, __LINE__, __VA_ARGS__)
#define WLOG_DEBUG(component, ...) \
  ::wlog::logAt(Logger::L_DEBUG, component, __FILE__, __LINE__, __VA_ARGS__)
