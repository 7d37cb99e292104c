#pragma once

#include <cstdint>
#include <string>

#include "platform/files/contained_path.h"

// One hidden name that file placement makes in a folder that is not the agent's own, with what
// proves later what is the agent's under it: the folder's file system and inode, and the inode
// of the entry (hidden_names.h). Its payload in the ledger, a framed log record:
//   operation (1 byte: '+' the name is recorded, or recorded anew; '-' struck off)
//   kind (1 byte), then device, file system type, file system id, folder inode, inode, file
//   inode (8 bytes each, little endian)
//   then the drive folder, the folder below it, the hidden name and the original name, each as
//   its length (2 bytes, little endian) and its bytes
//   then, where it is known, the task the name was made for (8 bytes, little endian); a
//   payload without it (written before the task was kept) reads as task 0
namespace platform {

enum class HiddenKind : uint8_t {
  // A folder of the agent's own that files copied across file systems are assembled in before
  // they take their names: all it holds is the agent's.
  kStaging = 1,
  // A name that stands in for the folder `original` while the agent's file takes its name: it
  // holds first that file, then (swapped, or set aside) the folder.
  kStandIn = 2,
};

struct HiddenRecord {
  HiddenKind kind = HiddenKind::kStaging;
  ContainedPath folder;   // the folder the hidden name is in
  std::string name;       // the hidden name
  std::string original;   // kStandIn: the name of the folder it stands in for
  // The folder's file system: its device (st_dev), and its type and id (statfs), which a
  // device number that another mount took over later does not have.
  uint64_t device = 0;
  uint64_t fs_type = 0;
  uint64_t fs_id = 0;
  uint64_t folder_inode = 0;
  uint64_t inode = 0;       // kStaging: the folder made (0 until it is); kStandIn: the folder replaced
  uint64_t file_inode = 0;  // kStandIn: the agent's file meant to take the name `original`
  uint64_t task = 0;        // the running task the name was made for (0: none known)
};

// Fills in the file system and the inode of the open folder `folder`: 0 or an errno value.
int SetHiddenFolder(int folder, HiddenRecord* record);

// Whether `name` is one that the agent makes (it starts with kHiddenNamePrefix).
bool IsHiddenName(const std::string& name);
constexpr char kHiddenNamePrefix[] = ".harbrix-restore-";

// The ledger payload that records `record` ('+') or strikes its name off ('-').
std::string EncodeHiddenRecord(const HiddenRecord& record, bool struck);
// The record of a payload and whether it strikes; false for a payload that is not one.
bool DecodeHiddenRecord(const std::string& payload, HiddenRecord* record, bool* struck);

// The key a record is known by in the ledger: its folder and its name.
std::string HiddenRecordKey(const HiddenRecord& record);

}  // namespace platform
