// The placement of a restored file killed at each of its steps (restore_crash_fixture.h) on the
// volumes that do not keep an entry's number: exFAT, which numbers its entries anew whenever the
// kernel forgets them and at every mount, and ntfs-3g, which hands a deleted entry's number to
// the next one and shows a fresh volume as it showed the last. After the kills the drive is
// mounted again, memory runs short, another volume stands in its place for one start, and its
// user deletes the stray hidden entry and makes a new file at the name. Each time: at the name
// the whole old entry, the whole new file or what the user made, the old folder's files under a
// visible name, nothing hidden left after the next start, and nothing reported restored that is
// not whole.
#include <gtest/gtest.h>

#include "tests/warden/engine/restore/e2e/restore_crash_fixture.h"

namespace restore_e2e {
namespace crash_volumes {

TEST_P(RestoreCrashE2E, KilledAtEveryStepOfThePlacement) { killAtEveryStep(); }

INSTANTIATE_TEST_SUITE_P(
    Volumes, RestoreCrashE2E,
    ::testing::Values(CrashCase{CrashShape::kNewFile, CrashLayout::kExfat, CrashWorld::kVolumeChanges},
                      CrashCase{CrashShape::kOverFile, CrashLayout::kExfat, CrashWorld::kVolumeChanges},
                      CrashCase{CrashShape::kOverFolder, CrashLayout::kExfat, CrashWorld::kVolumeChanges},
                      CrashCase{CrashShape::kOverFolder, CrashLayout::kNtfs3g, CrashWorld::kVolumeChanges}),
    crashCaseName);

}  // namespace crash_volumes
}  // namespace restore_e2e
