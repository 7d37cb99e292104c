// The placement of a restored file, killed at each of its steps in turn, as SQLite tests its own:
// the real warden program is killed as its write stage enters its 1st, 2nd, 3rd... call that
// changes a file system, until a run goes through without the kill. After each kill the world
// changes or not (the user makes the name again where it was free; the drive is away for one
// start wherever something of the agent's stood hidden on it), the service starts, and the run
// is sent again. Each time: at the name the whole old entry or the whole new file, the old
// folder's files under a visible name, nothing hidden left, nothing on another file system
// touched, and what the user made kept.
#include <gtest/gtest.h>

#include <string>

#include "tests/warden/engine/restore/e2e/restore_crash_fixture.h"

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

}  // namespace
}  // namespace restore_e2e
