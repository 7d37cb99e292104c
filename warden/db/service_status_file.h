#pragma once

#include <string>

// The "service-status" file in the data directory, which the desktop program reads before it
// asks the service for its connection. Its whole content is one of these words.
constexpr const char* kServiceStatusUpdating = "updating";
constexpr const char* kServiceStatusRunning = "running";
constexpr const char* kServiceStatusUpdateError = "update_error";

constexpr const char* kServiceStatusFileName = "service-status";

// Replaces the file with one holding `text` (no line end), readable by everyone, whole and
// durably. 0, or the errno of the failed write, rename or sync, said in one ERROR line that
// names the file (the desktop program then reads what the file held before, or, after a failed
// folder sync, the new text not yet on disk for good); a data directory that does not exist yet
// (before the first start) is ENOENT without a line.
int writeServiceStatus(const std::string& data_dir, const std::string& text);
