#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/contained_path.h"
#include "platform/files/hidden_record.h"

// What a sweep does with one hidden name of the ledger (hidden_names.h), whatever crash came
// between: it acts only where the folder it was made in is there, on the file system recorded
// (or, remounted under another device number, the same folder holding the same entry), and the
// entry under the name is still the one recorded; nothing it deletes crosses a mount point.
// - a staging folder of the agent's goes with what it holds;
// - the agent's file that never took its name goes;
// - a folder replaced goes only when the agent's own file stands at its name; else it gets its
//   name back where that is free, or a visible name beside it ("docs (kept by restore)"), and
//   the report says where it is.
// A name whose folder is not there now (a drive absent, another file system in its place) is
// kept for a later sweep; it goes once its entry is verifiably gone from that file system.
namespace platform {

// A folder of a user's that a restore meant to replace, now under a name of its own again or
// beside it.
struct KeptFolder {
  ContainedPath where;     // where it is now
  ContainedPath original;  // the name it had
  uint64_t task = 0;       // the running task that set it aside (0: not known)
};

struct SweepReport {
  std::vector<KeptFolder> kept;  // folders given back, one each
  size_t waiting = 0;            // names kept for a later sweep
  // Where the ledger file was set aside when it was refused, or kept as it was when records of
  // it were damaged ("" if neither).
  std::string refused;
  std::vector<size_t> damaged;   // where its damaged records started
  std::string cut;               // the ledger file, when a torn record was cut off its end
};

// Handles the entry of `record`: true when the record can go, false when it is kept (with
// *error set to a Windows error when something failed, 0 when the drive is not there now).
bool SweepHiddenEntry(const HiddenRecord& record, SweepReport* report, int* error);

// "<original> (kept by restore)", then " 2", " 3"...: a visible name for a folder beside the
// name it had, cut to fit NAME_MAX on a character boundary.
std::string KeptFolderName(const std::string& original, int number);

}  // namespace platform
