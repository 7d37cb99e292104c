#pragma once

#include <string>

// The service's own log, opened at each start (common/log/logger.h).

// Opens the log at `log_file` with the levels of `level_file`, thread-safe, keeping the rotated
// copies the service keeps. 0, or -1 after a line on standard error (which the service manager
// keeps and the start relays) that says which file was refused and why.
int initializeServiceLog(const std::string& log_file, const std::string& level_file);
