/*
 * Formats a printf-style line, adds a final line feed when one is missing, and passes the result
 * to the debug output as one %s argument so that its text is never formatted twice.
 */
#include "warden/host/host_print.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "warden/log/log.h"

namespace WS {

void hostPrint(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  // Measuring uses a copy because vsnprintf consumes the list it is given.
  int needed = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text;
  if (needed > 0) {
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<size_t>(needed));
  }
  va_end(args);
  if (text.empty() || text.back() != '\n') text += '\n';
  wlog::debugPrint("%s", text.c_str());
}

}  // namespace WS
