#pragma once

#include <string>

// The "service-status" file in the data directory, which the desktop program reads before it
// asks the service for its connection. Its whole content is one of these words.
constexpr const char* kServiceStatusUpdating = "updating";
constexpr const char* kServiceStatusRunning = "running";
constexpr const char* kServiceStatusUpdateError = "update_error";

constexpr const char* kServiceStatusFileName = "service-status";

// Replaces the file with one holding `text` (no line end), readable by everyone, whole and
// durably. A file that cannot be written is silently left as it is (the data directory may
// not exist yet).
void writeServiceStatus(const std::string& data_dir, const std::string& text);
