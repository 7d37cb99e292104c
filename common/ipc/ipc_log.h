#pragma once

#include "common/log/logger.h"

// Every line of loopback messaging goes to this component.
namespace ipc_log {
constexpr const char kComponent[] = "ipc";
}  // namespace ipc_log
