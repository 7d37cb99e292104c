#pragma once

#include "lantern/ui-agent/ui_log.h"

// The controller's log lines, under its own component so its level can be set apart.
namespace clientmanagerlog {
constexpr const char kComponent[] = "client_manager_debug";
constexpr const char kSource[] = "client-manager";
}  // namespace clientmanagerlog

#define CM_LOG_INFO(...) UI_LOG_TO(Logger::L_INFO, clientmanagerlog::kComponent, clientmanagerlog::kSource, __VA_ARGS__)
#define CM_LOG_ERROR(...) UI_LOG_TO(Logger::L_ERR, clientmanagerlog::kComponent, clientmanagerlog::kSource, __VA_ARGS__)
