#pragma once

#include "common/log/logger.h"

// Every line of the stream encoding goes to this component.
namespace stream_log {
constexpr const char kComponent[] = "stream";
}  // namespace stream_log
