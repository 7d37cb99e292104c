// A drive that stops answering under a restore of the real warden program (an ntfs-3g mount in
// the folder the restore works in, its process stopped, as an NFS or SMB server gone or a stuck
// USB bridge): a look that needs no fresh data does not wait on it; a call that must wait is said
// once its entry is held past the run's bound (made short here), and the run ends in an error once
// the wait ends; a stop held by it ends the service's process within the stop's limit, saying what
// held it, and the service starts again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace held_drive_e2e {

constexpr uint64_t kTaskId = 173;
constexpr char kEntryWait[] = "WARDEN_RESTORE_ENTRY_WAIT_SECONDS=2";
constexpr char kStopLimit[] = "WARDEN_STOP_LIMIT_SECONDS=5";

// What the restore brings: a file where the folder is, or a file into the mount.
enum class Served { kFileOverTheFolder, kFileIntoTheMount };
// Where the mount stands: in the folder, or at the name the folder would be kept under.
enum class MountAt { kInTheFolder, kAtItsKeptName };
// What follows once the restore is held: nothing, its drive answers again, or the service stops.
enum class Then { kNothing, kDriveAnswers, kServiceStops };

struct HeldCase {
  const char* name;
  MountAt mount_at;
  Served served;
  Then then;
  const char* completion;  // how the run ends where nothing holds it
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class RestoreHeldDriveE2E : public RestoreE2E, public ::testing::WithParamInterface<HeldCase> {
 protected:
  void TearDown() override {
    answerAgain();
    RestoreE2E::TearDown();
  }
  std::string place() const { return drive_.file("r"); }
  std::string mountPoint() const {
    return place() + (GetParam().mount_at == MountAt::kInTheFolder ? "/docs/mnt" : "/docs (kept by restore)");
  }
  void answerAgain() {
    if (stopped_ != 0) kill(stopped_, SIGCONT);
    stopped_ = 0;
  }
  // The activity entries that say the run is held on an entry, oldest first.
  std::vector<Json::Value> heldWarnings() {
    std::vector<Json::Value> out;
    for (const auto& entry : activity()) {
      if (entry.first == velmhbx::RESTORE_WARNING && entry.second.isMember("held_seconds")) out.push_back(entry.second);
    }
    return out;
  }
  // The first of them (null when there is none).
  Json::Value heldWarning() {
    const std::vector<Json::Value> held = heldWarnings();
    return held.empty() ? Json::Value() : held.front();
  }

  std::unique_ptr<testsupport::ScratchMount> mount_;
  pid_t stopped_ = 0;
};

TEST_P(RestoreHeldDriveE2E, TheHoldIsSaidAndNeverHoldsTheStop) {
  const HeldCase& c = GetParam();
  ASSERT_EQ(0, ::mkdir(place().c_str(), 0755));
  ASSERT_EQ(0, ::mkdir((place() + "/docs").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(place() + "/docs/old.txt", "the user's"));
  std::string why;
  mount_ = testsupport::ScratchMount::Ntfs(mountPoint(), 16ull << 20, &why);
  if (!mount_) GTEST_SKIP() << why;
  stopped_ = fuseProcessOf(mountPoint());
  if (stopped_ == 0) GTEST_SKIP() << "the ntfs-3g process of the mount is not found";
  ASSERT_EQ(0, kill(stopped_, SIGSTOP));
  serve(c.served == Served::kFileOverTheFolder ? "docs" : "docs/mnt/a.txt", "the backup's bytes");
  env_.push_back(kEntryWait);
  env_.push_back(kStopLimit);
  startWith(script({restoreTask(kTaskId, "C:\\r", "overwrite")}, R"("compression": "raw")"));

  if (c.then == Then::kNothing) {
    // Which mount an entry is on, and whether a name is taken, is known without asking the drive:
    // a folder that holds another file system stays whole, a kept name that is a mount point is
    // passed over, and the run ends.
    ASSERT_TRUE(warden_test::waitUntil([&] { return !completion(kTaskId).empty(); }, kWait, kStep))
        << "the restore waited on the drive that does not answer\n" << dataLog();
    EXPECT_EQ(c.completion, completion(kTaskId));
    EXPECT_TRUE(heldWarning().isNull());
    // A look at the mount point itself would wait on it.
    answerAgain();
    EXPECT_TRUE(isFolder(mountPoint()));
    const bool replaced = c.mount_at == MountAt::kAtItsKeptName;
    EXPECT_EQ(replaced, isFile(place() + "/docs")) << "whether the folder was replaced";
    finish();
    return;
  }
  ASSERT_TRUE(warden_test::waitUntil([&] { return !heldWarning().isNull(); }, kWait, kStep))
      << "the held entry was never said\n" << dataLog();
  const Json::Value warning = heldWarning();
  EXPECT_NE(std::string::npos, warning["path"].asString().find("C:\\r\\docs\\mnt")) << warning.toStyledString();
  EXPECT_GE(warning["held_seconds"].asInt64(), 2);

  if (c.then == Then::kDriveAnswers) {
    answerAgain();
    ASSERT_TRUE(warden_test::waitUntil([&] { return !completion(kTaskId).empty(); }, kWait, kStep)) << dataLog();
    EXPECT_EQ("error", completion(kTaskId));
    EXPECT_EQ(1u, heldWarnings().size()) << "said once";
    EXPECT_NE(std::string::npos, dataLog().find("the run ends in an error: 'C:\\r\\docs\\mnt")) << dataLog();
    finish();
    return;
  }
  const pid_t service = servicePid();
  const warden_test::RunResult stopped = warden("stop");
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find("The stop has not ended within 5 s")) << stopped.output << log;
  EXPECT_NE(std::string::npos, log.find("held by thread")) << log;
  EXPECT_NE(std::string::npos, log.find(mountPoint())) << "the path the held call names\n" << log;
  waitForKilledService(service);
  answerAgain();
  const warden_test::RunResult started = warden("start");
  EXPECT_EQ(0, started.exit_status) << started.output;
  finish();
}

const HeldCase kHeldCases[] = {
    {"AFileOverTheFolderHoldingTheMount", MountAt::kInTheFolder, Served::kFileOverTheFolder, Then::kNothing, "error"},
    {"AFileOverTheFolderWithTheMountAtItsKeptName", MountAt::kAtItsKeptName, Served::kFileOverTheFolder, Then::kNothing,
     "complete"},
    {"AFileIntoTheMountThenItsDriveAnswers", MountAt::kInTheFolder, Served::kFileIntoTheMount, Then::kDriveAnswers, ""},
    {"AFileIntoTheMountThenTheServiceStops", MountAt::kInTheFolder, Served::kFileIntoTheMount, Then::kServiceStops, ""},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreHeldDriveE2E, ::testing::ValuesIn(kHeldCases),
                         [](const ::testing::TestParamInfo<HeldCase>& param_info) { return param_info.param.name; });

}  // namespace held_drive_e2e
}  // namespace restore_e2e
