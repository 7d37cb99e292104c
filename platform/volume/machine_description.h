#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// One disk of the machine description.
struct DiskDescription {
  std::string path;        // image file or block device
  bool removable = false;  // as the storage property query would report it
  // Partition number (as the partition table numbers it) to its Windows mount paths, each
  // "X:\" or "X:\folder\...\" with a trailing backslash; the first is the volume's mount path.
  std::map<int, std::vector<std::string>> mountPaths;
};

// What the machine looks like to the agent: its disks, and the folder each drive letter
// stands for (listings of Windows paths and restores resolve inside it).
// JSON, from the file named by $WARDEN_MACHINE, else "<data dir>/machine.json":
//   {"disks": [{"path": "/images/disk0.raw", "removable": false,
//               "partitions": [{"number": 2, "mount_paths": ["C:\\"]}]},
//              {"path": "/dev/sdb"}],
//    "drives": {"C": "/srv/drive-c"},
//    "shadow_storage_max_bytes": 21474836480,
//    "system_drive": "C"}
// Only "disks" with each "path" is required; mount paths may use '/' and may leave out the
// final backslash (they are stored in the form above, drive letter in upper case).
// A malformed value of an optional key ("removable", "mount_paths", "drives",
// "shadow_storage_max_bytes", "system_drive") is refused alone: the key keeps its default, the
// rest of the description serves, and `refused` says which (for the service to log).
struct RefusedKey {
  std::string key;    // where it stands, such as "disks[0].partitions[1].mount_paths"
  std::string value;  // the value as JSON text
};

struct MachineDescription {
  std::vector<DiskDescription> disks;
  std::map<char, std::string> driveFolders;  // upper-case drive letter to an absolute folder
  // The most the snapshot provider's copies may take (a positive count); 0 when not given.
  uint64_t shadowStorageMaxBytes = 0;
  char systemDrive = 0;  // the drive Windows runs from, upper case; 0 when not named
  std::vector<RefusedKey> refused;
};

// Where the description is looked for.
std::string MachineDescriptionPath();

// 0 with the description; ERR_NOENT when there is no description file; ERR_INVAL when it is
// not valid JSON (a duplicate key, nesting deeper than 16 levels, text after the value and a NUL
// byte included), holds a NUL character in a key or string (a path would be cut short), too
// large, or without its disks and their paths, and then `fault` (when given) says why in one
// line: the JSON error with its line and column, or the key and the value refused and what it
// must be.
int LoadMachineDescription(MachineDescription* out, std::string* fault = nullptr);
int ParseMachineDescription(const std::string& text, MachineDescription* out, std::string* fault = nullptr);

// "x:", "X:\dir", "x:/dir/" -> "X:\", "X:\dir\", "X:\dir\"; empty when the text does not begin
// with a drive letter and a colon or holds an empty, "." or ".." folder name.
std::string NormalizeMountPath(const std::string& text);

}  // namespace platform
