/*
 * Formats a printf-style message into a string and hands it to Logger with the level word, the
 * source name and the line number in front.
 */
#include "lantern/ui-agent/ui_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace uilog {

namespace {

const char* LevelWord(int level) {
  switch (level) {
    case Logger::L_CRIT:
      return "CRIT";
    case Logger::L_ERR:
      return "ERROR";
    case Logger::L_WARNING:
      return "WARNING";
    case Logger::L_INFO:
      return "INFO";
    case Logger::L_DEBUG:
      return "DEBUG";
    default:
      return "LOG";
  }
}

}  // namespace

void logAt(int level, const char* component, const char* source, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // A first pass with no buffer only measures; it works on a copy because a va_list that has been
  // read cannot be read again.
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative length, from a formatting error, gives an empty message; size() + 1 lets vsnprintf
  // write its terminator into the slot std::string keeps after the text.
  std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
  va_end(args);
  Logger::LogMsg(static_cast<Logger::Level>(level), component, "[%s] ../ui-agent/%s(%d): %s", LevelWord(level), source,
                 line, message.c_str());
}

}  // namespace uilog
