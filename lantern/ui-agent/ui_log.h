#pragma once

#include "common/log/logger.h"

// lantern's log lines: "[LEVEL] ../ui-agent/<source>(<line>): <message>", as in
// "[ERROR] ../ui-agent/service-communicator(42): Fail to read port info". The message format is
// checked at compile time, and its arguments are only evaluated when the component's level
// admits the line. Any thread may log.
namespace uilog {

constexpr const char kDefaultComponent[] = "default_component";

// Writes one line: the prefix above, then the formatted message.
void logAt(int level, const char* component, const char* source, int line, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

}  // namespace uilog

// A line under `component` instead of the default one.
#define UI_LOG_TO(level, component, source, ...)                          \
  do {                                                                    \
    if (Logger::IsNeedToLog(level, component)) {                          \
      ::uilog::logAt(level, component, source, __LINE__, __VA_ARGS__);    \
    }                                                                     \
  } while (0)

#define UI_LOG(level, source, ...) UI_LOG_TO(level, uilog::kDefaultComponent, source, __VA_ARGS__)

#define UI_LOG_ERROR(source, ...) UI_LOG(Logger::L_ERR, source, __VA_ARGS__)
#define UI_LOG_INFO(source, ...) UI_LOG(Logger::L_INFO, source, __VA_ARGS__)
