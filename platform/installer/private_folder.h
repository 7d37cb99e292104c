#pragma once

#include <string>

// The temporary folder and the private folders in it that hold files the agent receives on its
// own account (installer packages). Other users may write into the temporary folder, so nothing
// is ever placed there directly: each use gets a folder of its own that only the service can
// enter, and names inside it cannot be taken over through a link.

namespace platform {

// Longest temporary-folder path accepted, separator included.
constexpr size_t kMaxTempFolderLength = 4095;

// The temporary folder, ending in '/': $TMPDIR when it is an absolute path, else "/tmp".
// 0, or -1 when $TMPDIR is longer than kMaxTempFolderLength (out untouched).
int TempFolder(std::string* out);

// Makes a new folder "<parent><prefix>XXXXXX" (parent ends in '/', X random) with mode 0700;
// it never reuses an existing folder. 0 with its path (no trailing '/'), or -1 (errno set).
int MakePrivateFolder(const std::string& parent, const std::string& prefix, std::string* out);

// Deletes the files directly inside a folder made by MakePrivateFolder, then the folder. Links
// are removed, never followed; nested folders are left (and with them the folder).
void RemovePrivateFolder(const std::string& folder);

}  // namespace platform
