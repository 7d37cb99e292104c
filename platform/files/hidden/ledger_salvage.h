#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/contained_path.h"
#include "platform/files/hidden/hidden_names.h"

// What a copy of the ledger of hidden names that was kept aside (refused, or damaged; framed_log.h)
// still names is given back, as the ledger's own names are: a give-back never deletes.
// - The whole records of a refused copy are recorded again in the ledger (adopt), so that its
//   sweep handles them with the rest; those of a damaged copy went on in the ledger when it was
//   read (and may be struck since), so they are not.
// - Where records may be lost (damage, a torn end, a link or anything but a regular file, which
//   holds nothing to read), the agent's hidden names (a prefix and 16 random hex digits) that
//   stand in the folders the copy's records name and anywhere on every drive (each walked whole,
//   drive_walk.h), and that no record of the ledger names, are given back under a visible name:
//   the name the copy recorded where it has one, else kUnknownOriginal (kept by restore).
//   Nothing is deleted, no mount point entered or renamed; a folder not there now is passed over.
//   The drives walked whole are kept beside the copy, so that the walk goes on across starts.
// Once every drive has been walked, the copy is removed: runs no longer meet it. A copy whose
// salvage failed, or with a drive still to walk (not there, or its walk cut short), is kept for
// the next one. Not thread-safe against a restore writing the same ledger: run where
// the ledger's sweep runs.
namespace platform {

// The name an entry is given back under, "(kept by restore)" added, when its name is lost.
constexpr char kUnknownOriginal[] = "name unknown";

// An entry under a hidden name that no record names, given back.
struct FoundHidden {
  ContainedPath hidden;    // where it stood, under the hidden name
  ContainedPath kept;      // where it stands now
  std::string original;    // the name a copy recorded for it ("" when not known)
  // The running task its record names, else the last one the copy's records name (0: none).
  uint64_t task = 0;
};

// A drive a salvage could not walk whole, and why.
struct UnwalkedDrive {
  std::string folder;  // the drive's folder
  int error = 0;       // the errno value that stopped the walk (ENOENT: the drive is not there)
};

struct SalvagedCopy {
  std::string path;     // the copy
  size_t adopted = 0;   // its records recorded again in the ledger
  bool lost = false;    // records may be lost: the folders and the drives were looked through
  std::vector<std::string> walked;      // drives walked whole by this salvage
  std::vector<UnwalkedDrive> unwalked;  // drives still to walk
  int error = 0;        // 0: salvaged and removed; else the errno value that kept it
};

struct LedgerSalvage {
  std::vector<SalvagedCopy> copies;
  std::vector<FoundHidden> found;
};

// Salvages every copy `ledger` kept aside; `drives`: the drives' folders. 0, or the first errno
// value met (the copies it kept are in report->copies).
int SalvageKeptLedgers(HiddenNameLedger& ledger, const std::vector<std::string>& drives, LedgerSalvage* report);

// The folders a copy's records name (each once), then the drives' folders: where what it names
// may be hidden.
std::vector<ContainedPath> PlacesOfKeptLedger(const std::string& copy, const std::vector<std::string>& drives);

// The drives of `drives` that the salvage of the copy `copy`, whose records may be lost, has not
// walked whole yet (none for a copy that lost nothing).
std::vector<std::string> DrivesStillToWalk(const std::string& copy, const std::vector<std::string>& drives);

// Whether `name` is a hidden name as the agent makes them: the prefix and 16 lowercase hex digits.
bool IsAgentsHiddenName(const std::string& name);

}  // namespace platform
