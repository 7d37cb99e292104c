#pragma once

#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/hidden/hidden_record.h"
#include "platform/files/hidden/hidden_sweep.h"

// Where a hidden name of the agent's went when it is no longer in the folder the ledger has it
// in: a user renamed or moved a folder above it ("Projects" to "Projects.old"). The name carries
// a random part, so wherever it stands it is the agent's entry. The search is bounded (a few
// folders down, a few thousand entries) and never enters another mount.
namespace platform {

// Folders below the start of a search that are looked in, counted from it.
constexpr int kHiddenSearchDepth = 4;
// Entries of a search looked at, at most.
constexpr size_t kHiddenSearchEntries = 20000;

// Looks for the entry `name` near `folder`: below the nearest folder above `folder` that is there
// now (the drive's folder at most). True, with *found the folder that holds it, when it was found.
bool FindHiddenName(const ContainedPath& folder, const std::string& name, ContainedPath* found);

// The user's entry of `record`, not found where the ledger has it (the last of report->absent),
// found near it and swept there (SweepHiddenEntry): true when the record can go, and it is no
// longer told absent.
bool SweepFoundElsewhere(const HiddenRecord& record, SweepReport* report, int* error);

}  // namespace platform
