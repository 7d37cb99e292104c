#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "tests/cbtlib/support/two_snapshot_ids.h"

namespace cbtlib_test {

// Builds the two-snapshot volume described in two_snapshot_ids.h in `dir`: the volume image
// (stores on itself) and the snapshot registry under "<dir>/programdata/HarbrixAgent/shadow".
// Returns the volume image's path.
std::string BuildTwoSnapshotFixture(const std::string& dir);

// The 4 KiB blocks that changed, and those left when verifying.
std::set<uint64_t> TwoSnapshotChanged4K();
std::set<uint64_t> TwoSnapshotVerified4K();

// Contents of the live volume, the base's saved blocks and so of both snapshots.
constexpr unsigned char kLive10 = 'L', kBase10 = 'A', kSame11 = 'M', kNew130 = 'N';
constexpr unsigned char kLive512 = 'Q', kBase512 = 'P';

}  // namespace cbtlib_test
