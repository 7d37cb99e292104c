#pragma once

#include <cstddef>
#include <string>

// The hidden names the restore's ledger (placement_ledger.h) records for the agent's staging
// folders: the agent's prefix and a random part of 64 bits, as hex, which no one can take before
// the agent makes it; what stands under one later is proven the agent's only by the identity
// recorded (ledger_sweep.h). A placeholder's content is such a random text too.
namespace platform {

// How many random names are tried before a folder is taken to hold them all.
constexpr int kHiddenNameTries = 32;

// `bytes` random bytes, as lower-case hex, into *text: 0 or an errno value.
int RandomHex(size_t bytes, std::string* text);

// A hidden name that the open folder `folder` does not hold now: 0, EEXIST when none of
// kHiddenNameTries was free, or an errno value.
int FreeHiddenName(int folder, std::string* name);

// Whether the record of the hidden name `name` of `folder`, whose making failed with `error`, may
// be struck off: the name was another's (EEXIST), or nothing stands under it. A file system can
// fail a make yet leave the entry behind (mkdir on a full FAT drive under FUSE answers EPERM):
// that name keeps its record until the sweep removes it.
bool FailedMakeLeftNothing(int folder, const std::string& name, int error);

}  // namespace platform
