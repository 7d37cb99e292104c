#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/file_tree.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

// The real warden program killed at each step of placing one restored file, over whatever a
// user may have at the name, on drives laid out as users have them; after each kill the world
// changes (or not), the service starts again and the run is sent again. What must hold each
// time: at the name the whole old entry or the whole new file, the old folder's files under a
// visible name, nothing hidden left, nothing on another file system touched, and what the user
// made meanwhile kept.
namespace restore_e2e {

// Every name the agent hides in a user's folder starts so.
constexpr char kAgentHiddenPrefix[] = ".harbrix-restore-";
// How often the test looks again at what it waits for without an event to wait on.
constexpr auto kCrashPoll = std::chrono::milliseconds(20);

// What stands at the name before the run: nothing, a file, a folder, or a folder that holds the
// mount point of another file system (which must not be replaced).
enum class CrashShape { kNewFile, kOverFile, kOverFolder, kOverMountFolder };
// Where the drive is: beside the data folder on one file system, on another file system (a
// tmpfs), on ntfs-3g (FUSE: no unnamed files, no rename that swaps or refuses to replace), or
// on exFAT through exfat-fuse (no links either, and an entry's inode number changes whenever
// the kernel forgets it and on every mount).
enum class CrashLayout { kSameSystem, kOtherSystem, kNtfs3g, kExfat };
// What happens between the kill and the next start.
enum class Perturbation {
  kNothing,
  kNameMadeAgain,    // the user makes the name again where the kill left it free
  kDriveAway,        // the drive away for one start
  kRemount,          // the drive unmounted and mounted again
  kCachesDropped,    // memory short: the kernel forgets the entries and inodes nothing holds
  kAnotherVolume,    // a fresh volume of the same kind at the drive's place for one start
  kStrayReplaced,    // the drive remounted, the user deletes the stray hidden entry and makes a
                     // new file at the name
};
// Which changes of the world follow the kills (restore_crash_world.cpp holds their table): the
// user's and a drive away, or what a volume does across a remount, short memory, another volume
// and its user.
enum class CrashWorld { kUserAndDrive, kVolumeChanges };

struct CrashCase {
  CrashShape shape;
  CrashLayout layout;
  CrashWorld world = CrashWorld::kUserAndDrive;
};

class RestoreCrashE2E : public RestoreE2E, public ::testing::WithParamInterface<CrashCase> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The run killed at its 1st, 2nd, 3rd... step, each followed as crashStep says, until one goes
  // through without the kill; then the service is stopped.
  void killAtEveryStep();
  // Kills a new run at the step-th counted call of its write stage, changes the world as the
  // kill allows, starts the service again, checks what its sweeps left, and checks the run sent
  // again once it ended (task ids from ++*task). False when the run went through without the
  // kill.
  bool crashStep(int step, uint64_t* task);

  std::string skipped_;  // why the test cannot run here

 private:
  // How a run that was to be killed at a step ended.
  struct Killed {
    bool killed = false;
    std::string call;        // the call it was killed at
    bool name_free = false;  // nothing had the name afterwards
    std::string hidden;      // what of the agent's stood hidden on the drive afterwards ("" for nothing)
    // What the kill left that a later start must make sense of: `hidden`, or what stands at the
    // name when it is neither the old entry nor the new file ("" for neither).
    std::string left;
    bool name_other = false;  // the name held neither the old entry nor the new file
    bool stray = false;       // strayEntries() held something
  };

  // Sets up the drive and enrols the service; false (the test skipped) where this machine
  // cannot mount.
  bool prepare();
  // Puts the shape's old entry at the name for a new run.
  void resetShape();
  void makeOld();
  // One kill at the step, the perturbation (nothing where it does not apply) and what follows.
  Killed killAndFollow(int step, Perturbation perturbation, uint64_t* task);
  // Lists a new restore task and kills the service at the step-th counted call of its write
  // stage; a run that went through is left to finish.
  Killed runKilledAt(int step, uint64_t task_id);
  // Whether a call on this whole path is a step: on the drive, or on the agent's bookkeeping in
  // the data folder (not its temporaries, log or databases).
  bool counts(const std::string& path) const;
  // Changes the world after the kill (restore_crash_world.cpp); false when the perturbation does
  // not apply to what the kill left.
  bool perturb(Perturbation perturbation, const Killed& killed);
  // Whether it applies to what the kill left: changes of the volume once for each state a kill
  // leaves, for a sweep meets the same entries at the same places after every other kill that
  // leaves it.
  bool applies(Perturbation perturbation, const Killed& killed) const;
  // The hidden entries in the target's folder that do not hold the old entry.
  std::vector<std::string> strayEntries() const;
  // The user's new file at the name, with the inode number `freed` where the file system hands
  // that on (0: any).
  void saveAtTheName(ino_t freed);
  // One start while the drive is away or another stands in its place: it sweeps before it
  // reports running, then it is killed; a run it began meanwhile waits at its download.
  void startOnce();
  // What stands hidden on the drive and at the name, told without the hidden names' random part.
  std::string hiddenState() const;
  bool takeDriveAway();
  // `as_before`: with the device number it had, where nothing else took it meanwhile.
  bool bringDriveBack(bool as_before = false);
  // While the drive is away: a fresh volume of its kind at its place, with the destination
  // folder, as a user would have on another drive.
  bool putAnotherVolume();
  // The next start (whose run waits at its download), the checks of what its sweeps left, and
  // the run sent again, finished and checked.
  void startAgainAndCheck(uint64_t task_id, const std::string& step);
  // The checks (restore_crash_checks.cpp) of a run that went through to its end.
  void checkFinished(uint64_t task_id, const std::string& step);
  // What the name, the folder and the drive hold now: at the name the whole old entry, the whole
  // new file or what the user made there; the old folder's files at the name or beside it under
  // a visible name that a warning names; where the file system keeps no identity of its entries,
  // the new file left under a kept name, said (leftFiles); nothing else in the folder; nothing hidden; no
  // temporary; the other file system as it was.
  void checkState(const std::string& when, bool finished);
  // The visible name beside the target that holds the old folder's files, or what a kill in its
  // deletion left of them ("" when none).
  std::string besideName() const;
  // The agent's new file a kill left under a kept name beside the folder it was to replace, or the
  // empty file it was to be renamed over (exFAT keeps no links), where the file system keeps no
  // identity that tells either from another's file (ntfs-3g, exFAT through FUSE): it stays there,
  // visible, and is said.
  std::vector<std::string> leftFiles() const;
  bool warned(const std::string& name);
  // The status the run of the task ended with ("" while it has not), and a wait for it.
  std::string runStatus(uint64_t task_id) const;
  bool waitForRunEnd(uint64_t task_id);
  // Starts the installed service, not waiting for it to run.
  void startService();
  // Waits until the killed service has ended and its manager says so.
  void waitForEnd(pid_t service);
  std::string targetPath() const { return folder_ + "/docs"; }
  bool isFolderShape() const;

  std::string root_;    // the drive C:, canonical
  std::string folder_;  // the restore's destination folder on it
  std::string data_canonical_;
  std::string temp_canonical_;
  std::unique_ptr<testsupport::ScratchMount> drive_mount_;
  std::unique_ptr<testsupport::ScratchMount> other_system_;  // mounted in the old folder
  testsupport::FileTree old_;
  testsupport::FileTree new_;
  testsupport::FileTree made_again_;   // what the user made at the name, when they did
  testsupport::FileTree other_files_;  // what the other file system holds
  std::string beside_;                 // where the old folder's files went, when not at the name
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> service_env_;
  std::unique_ptr<testsupport::ScratchMount> another_volume_;  // at the drive's place meanwhile
  // For each perturbation met once for each state: the states it was applied to.
  std::map<Perturbation, std::set<std::string>> met_;
};

std::string crashCaseName(const ::testing::TestParamInfo<CrashCase>& info);
void PrintTo(const CrashCase& crash_case, std::ostream* out);
// The changes of a world in the order they follow the kills at a step (restore_crash_world.cpp).
const std::vector<Perturbation>& perturbationsOf(CrashWorld world);

}  // namespace restore_e2e
