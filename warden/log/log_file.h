#pragma once

// The service's log file, in the agent's data directory.

namespace wlog {

constexpr const char kLogFileName[] = "log.txt";

}  // namespace wlog
