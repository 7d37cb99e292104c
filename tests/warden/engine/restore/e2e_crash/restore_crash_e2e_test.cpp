// The placement of a restored file, killed at each of its steps in turn, as SQLite tests its own:
// the real warden program is killed as its write stage enters its 1st, 2nd, 3rd... call that
// changes a file system, until a run goes through without the kill (restore_crash_fixture.h).
//
// Shapes: after each kill the world changes or not (the user makes the name again where it was
// free; the drive is away for one start wherever something of the agent's stood hidden on it).
//
// Volumes: the volumes that do not keep an entry's number, exFAT, which numbers its entries anew
// whenever the kernel forgets them and at every mount, and ntfs-3g, which hands a deleted entry's
// number to the next one and shows a fresh volume as it showed the last. After the kills the
// drive is mounted again, memory runs short, another volume stands in its place for one start,
// and its user deletes the stray hidden entry and makes a new file at the name.
//
// Each time: at the name the whole old entry, the whole new file or what the user made, the old
// folder's files under a visible name, nothing hidden left after the next start, nothing on
// another file system touched, and nothing reported restored that is not whole.
#include <gtest/gtest.h>

#include "tests/warden/engine/restore/e2e_crash/restore_crash_fixture.h"

namespace restore_e2e {
namespace {

TEST_P(RestoreCrashE2E, KilledAtEveryStepOfThePlacement) { killAtEveryStep(); }

INSTANTIATE_TEST_SUITE_P(
    Shapes, RestoreCrashE2E,
    ::testing::Values(CrashCase{CrashShape::kNewFile, CrashLayout::kSameSystem},
                      CrashCase{CrashShape::kNewFile, CrashLayout::kOtherSystem},
                      CrashCase{CrashShape::kNewFile, CrashLayout::kNtfs3g},
                      CrashCase{CrashShape::kOverFile, CrashLayout::kSameSystem},
                      CrashCase{CrashShape::kOverFile, CrashLayout::kOtherSystem},
                      CrashCase{CrashShape::kOverFile, CrashLayout::kNtfs3g},
                      CrashCase{CrashShape::kOverFolder, CrashLayout::kSameSystem},
                      CrashCase{CrashShape::kOverFolder, CrashLayout::kOtherSystem},
                      CrashCase{CrashShape::kOverFolder, CrashLayout::kNtfs3g},
                      CrashCase{CrashShape::kOverMountFolder, CrashLayout::kSameSystem},
                      CrashCase{CrashShape::kOverMountFolder, CrashLayout::kOtherSystem},
                      CrashCase{CrashShape::kOverMountFolder, CrashLayout::kNtfs3g}),
    crashCaseName);

INSTANTIATE_TEST_SUITE_P(
    Volumes, RestoreCrashE2E,
    ::testing::Values(CrashCase{CrashShape::kNewFile, CrashLayout::kExfat, CrashWorld::kVolumeChanges},
                      CrashCase{CrashShape::kOverFile, CrashLayout::kExfat, CrashWorld::kVolumeChanges},
                      CrashCase{CrashShape::kOverFolder, CrashLayout::kExfat, CrashWorld::kVolumeChanges},
                      CrashCase{CrashShape::kOverFolder, CrashLayout::kNtfs3g, CrashWorld::kVolumeChanges}),
    crashCaseName);

}  // namespace
}  // namespace restore_e2e
