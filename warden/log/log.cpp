#include "warden/log/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/log/line_escape.h"

namespace wlog {

namespace {

// Formats into a buffer of exactly the needed length; an empty text when formatting fails.
__attribute__((format(printf, 1, 0))) std::string formatList(const char* format, va_list args) {
  va_list measure;
  va_copy(measure, args);
  int needed = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (needed < 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  if (vsnprintf(buffer.data(), buffer.size(), format, args) < 0) return std::string();
  return std::string(buffer.data(), static_cast<size_t>(needed));
}

}  // namespace

std::string formatText(const char* format, ...) {
  if (format == nullptr) return std::string();
  va_list args;
  va_start(args, format);
  std::string text = formatList(format, args);
  va_end(args);
  return text;
}

const char* baseName(const char* path) {
  if (path == nullptr) return "";
  const char* base = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') base = p + 1;
  }
  return base;
}

const char* levelWord(int level) {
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

void logAt(int level, const std::string& component, const char* file, int line,
           const char* format, ...) {
  Logger::Level lv = static_cast<Logger::Level>(level);
  if (format == nullptr || !Logger::IsNeedToLog(lv, component)) return;
  va_list args;
  va_start(args, format);
  std::string message = formatList(format, args);
  va_end(args);
  // Every line ends with exactly one line feed, whether the message brought its own or not.
  if (!message.empty() && message.back() == '\n') message.pop_back();
  // The message is passed as a value, never as a format: it may carry user text with '%'.
  Logger::LogMsg(lv, component, "[%s] %s (%d): %s\n", levelWord(level), baseName(file), line,
                 message.c_str());
}

void debugPrint(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  std::string text = formatList(format, args);
  va_end(args);
  // Requests from outside are quoted in these lines too: one call, one line.
  text = logtext::escapeControlChars(text);
  fwrite(text.data(), 1, text.size(), stderr);
  fflush(stderr);
}

}  // namespace wlog
