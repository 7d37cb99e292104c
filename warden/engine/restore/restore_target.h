#pragma once

#include <functional>
#include <string>

#include "platform/files/contained_path.h"

// Where a restored entry goes. The server names it by a Windows path ("C:\Users\a.txt"; its
// '/' already turned into '\'); the entry lands inside the folder that the drive letter stands
// for, and nowhere else: only "<letter>:" alone or followed by '\' is accepted (no UNC or
// device path, no drive-relative or rooted path), ".." is refused, empty and "." names are
// skipped, and the later file operations never follow a link below the drive's folder.

// The target a received "path" names: the path with every '/' taken as '\'.
std::string restoreTargetOf(std::string path);

// The folder of a drive letter (one character), or false when the letter is not mapped.
using DriveFolderLookup = std::function<bool(const std::string& letter, std::string* folder)>;

enum RestoreTargetResult {
  RESTORE_TARGET_OK = 0,
  // not "<letter>:\...", a ".." name, or a character Windows forbids in names after the
  // drive: <>:"|?* and the bytes 0x00-0x1F
  RESTORE_TARGET_MALFORMED = -1,
  RESTORE_TARGET_UNMAPPED = -2,   // the drive letter has no folder
};

// The drive folder and the names below it ('/'-joined; empty for the drive's root).
RestoreTargetResult resolveRestoreTarget(const std::string& target, const DriveFolderLookup& drives,
                                         platform::ContainedPath* out);

// The drive folders of the machine description (platform::DriveFolder: a letter in either
// case); no letter is mapped when there is no readable description.
DriveFolderLookup machineDriveFolders();

// The Windows path of an entry below a drive folder ("C:\r\docs"), by the first letter whose
// folder it is; the path itself ('/'-joined) when no letter stands for that folder.
std::string windowsPathOf(const platform::ContainedPath& path, const DriveFolderLookup& drives);

// How the entry `path` stands to the agent's data folder `data_dir`, which no restore may change
// (the restore's ledger, its databases): compared by the folders themselves, so that a
// link or a bind mount that leads there counts too (platform/files/folder_reach.h).
enum class DataFolderReach {
  kApart,
  kInside,  // the data folder itself, or below it
  kHolds,   // a folder above it
  kUnread,  // not known: a folder on the way, or the data folder, could not be read
};
DataFolderReach dataFolderReachOf(const platform::ContainedPath& path, const std::string& data_dir);
