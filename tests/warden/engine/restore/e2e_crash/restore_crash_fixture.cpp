#include "tests/warden/engine/restore/e2e_crash/restore_crash_fixture.h"

#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/service/dir_service_files.h"
#include "testserver/core/pobject_json.h"
#include "testserver/core/script.h"
#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e_crash/step_kill.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kDriveSize = 32ull << 20;
constexpr uint64_t kOtherSystemSize = 1ull << 20;
constexpr size_t kNewSize = 48 * 1024;
constexpr size_t kOldSize = 40 * 1024;
constexpr unsigned kNewSeed = 21;
constexpr unsigned kOldSeed = 22;
constexpr int kOtherFiles = 3;
// The service's own log and databases are written from every thread in every run.
constexpr char kLogName[] = "log.txt";
constexpr char kDatabaseMark[] = ".sqlite";
constexpr size_t kLogTail = 4000;
constexpr uint32_t kLongPollHoldMs = 10000;
constexpr uint64_t kFirstCrashTask = 200;
// Far more steps than any placement takes: a run that never goes through fails here.
constexpr int kMostSteps = 80;
constexpr char kSomethingElse[] = "something else at the name";

bool isUnder(const std::string& path, const std::string& top) { return path.compare(0, top.size() + 1, top + "/") == 0; }

const char* perturbationName(Perturbation perturbation) {
  switch (perturbation) {
    case Perturbation::kNothing:
      return "nothing changed";
    case Perturbation::kNameMadeAgain:
      return "the name made again by the user";
    case Perturbation::kDriveAway:
      return "the drive away for one start";
    case Perturbation::kRemount:
      return "the drive mounted again";
    case Perturbation::kCachesDropped:
      return "the kernel's entries and inodes dropped";
    case Perturbation::kAnotherVolume:
      return "another volume at the drive's place for one start";
    case Perturbation::kStrayReplaced:
      return "the drive mounted again, the stray hidden entry deleted and a file made at the name by the user";
  }
  return "";
}

}  // namespace

std::string crashCaseName(const ::testing::TestParamInfo<CrashCase>& info) {
  static const char* const kShapes[] = {"NewFile", "OverFile", "OverFolder", "OverFolderHoldingAMount"};
  static const char* const kLayouts[] = {"SameSystem", "OtherSystem", "Ntfs3g", "Exfat"};
  static const char* const kWorlds[] = {"", "_VolumeChanges"};
  return std::string(kShapes[static_cast<int>(info.param.shape)]) + "_" + kLayouts[static_cast<int>(info.param.layout)] +
         kWorlds[static_cast<int>(info.param.world)];
}

void PrintTo(const CrashCase& crash_case, std::ostream* out) {
  *out << crashCaseName(::testing::TestParamInfo<CrashCase>(crash_case, 0));
}

void RestoreCrashE2E::SetUp() {
  RestoreE2E::SetUp();
  // The service starts from this process (startService), with the environment its control
  // program would give it; no other thread runs yet.
  for (const std::string& entry : env_) {
    const size_t equals = entry.find('=');
    service_env_.push_back(std::make_unique<testsupport::ScopedEnv>(entry.substr(0, equals), entry.substr(equals + 1)));
  }
  if (!prepare()) GTEST_SKIP() << skipped_;
}

void RestoreCrashE2E::TearDown() {
  const pid_t pid = servicePid();
  RestoreE2E::TearDown();
  // A file system still in use by a service on its way out cannot be unmounted.
  if (pid > 0) warden_test::waitUntil([pid] { return warden_test::processEnded(pid); }, kWait, kCrashPoll);
  other_system_.reset();
  another_volume_.reset();
  drive_mount_.reset();
}

void RestoreCrashE2E::killAtEveryStep() {
  uint64_t task = kFirstCrashTask;
  for (int step = 1; step <= kMostSteps; ++step) {
    const bool killed = crashStep(step, &task);
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    ASSERT_FALSE(HasFatalFailure());
    if (!killed) {
      finish();
      return;
    }
  }
  FAIL() << "the run never went through without a kill";
}

bool RestoreCrashE2E::crashStep(int step, uint64_t* task) {
  // The first kill at a step is followed by the world's first change where that applies, else
  // by none; every other change that applies to what that kill left follows a kill of its own.
  const std::vector<Perturbation>& changes = perturbationsOf(GetParam().world);
  const Killed first = killAndFollow(step, changes.front(), task);
  if (!first.killed || !skipped_.empty() || HasFatalFailure()) return first.killed;
  for (size_t i = 1; i < changes.size() && skipped_.empty() && !HasFatalFailure(); ++i) {
    if (applies(changes[i], first)) killAndFollow(step, changes[i], task);
  }
  return true;
}

RestoreCrashE2E::Killed RestoreCrashE2E::killAndFollow(int step, Perturbation perturbation, uint64_t* task) {
  Killed killed;
  resetShape();
  if (HasFatalFailure()) return killed;
  killed = runKilledAt(step, ++*task);
  if (!skipped_.empty() || HasFatalFailure()) return killed;
  if (!killed.killed) {
    checkFinished(*task, "the run without a kill, after " + std::to_string(step - 1) + " steps");
    return killed;
  }
  // A placement whose calls depend on what earlier runs left may stop at another call than the
  // first time, where the perturbation has nothing to change.
  const Perturbation done = perturb(perturbation, killed) ? perturbation : Perturbation::kNothing;
  const std::string name = "killed at step " + std::to_string(step) + " (" + killed.call + "), " + perturbationName(done);
  // The steps in the test's output, to read a failure against.
  std::cout << "[   STEP   ] " << name << std::endl;
  startAgainAndCheck(*task, name);
  return killed;
}

bool RestoreCrashE2E::prepare() {
  const std::string point = drive_.file("c");
  switch (GetParam().layout) {
    case CrashLayout::kSameSystem:
      fs::create_directories(point);
      break;
    case CrashLayout::kOtherSystem:
      drive_mount_ = testsupport::ScratchMount::Tmpfs(point, kDriveSize, &skipped_);
      break;
    case CrashLayout::kNtfs3g:
      drive_mount_ = testsupport::ScratchMount::Ntfs(point, kDriveSize, &skipped_);
      break;
    case CrashLayout::kExfat:
      drive_mount_ = testsupport::ScratchMount::Exfat(point, kDriveSize, &skipped_);
      break;
  }
  if (!skipped_.empty()) return false;
  root_ = fs::canonical(point).string();
  folder_ = root_ + "/w";
  fs::create_directories(folder_);
  EXPECT_TRUE(testsupport::writeFile(dir_.file("machine.json"), R"({"disks": [], "drives": {"C": ")" + root_ + R"("}})"));
  // The trap watches the temporary folder from the first run on.
  fs::create_directories(tempFolder());
  EXPECT_EQ(0, ::chmod(tempFolder().c_str(), 0700));
  data_canonical_ = fs::canonical(data_).string();
  temp_canonical_ = fs::canonical(tempFolder()).string();
  const std::string bytes = randomBytes(kNewSize, kNewSeed);
  serve("docs", bytes);
  new_ = {{"", bytes}};
  startWith(script({}, R"("compression": "raw")"));
  if (HasFatalFailure()) return false;
  // Every new task wakes a held poll: a long hold spares the many starts one poll a second.
  server_->eventLoop().setLongPollHoldMs(kLongPollHoldMs);
  return true;
}

bool RestoreCrashE2E::isFolderShape() const {
  return GetParam().shape == CrashShape::kOverFolder || GetParam().shape == CrashShape::kOverMountFolder;
}

bool RestoreCrashE2E::counts(const std::string& path) const {
  if (isUnder(path, root_)) return true;
  // The download's temporary, before and after its placement, is the data folder's alone.
  if (!isUnder(path, data_canonical_) || isUnder(path, temp_canonical_)) return false;
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.compare(0, sizeof(kLogName) - 1, kLogName) != 0 && name.find(kDatabaseMark) == std::string::npos;
}

void RestoreCrashE2E::resetShape() {
  other_system_.reset();
  for (const std::string& name : testsupport::folderNames(folder_)) fs::remove_all(folder_ + "/" + name);
  // What an earlier kill left hidden failed that step already; each step starts from a clean
  // drive, so that it fails only for what it leaves itself, and its states are its own.
  std::error_code ec;
  for (const std::string& path : testsupport::namesBelow(root_, kAgentHiddenPrefix)) fs::remove_all(path, ec);
  made_again_.clear();
  beside_.clear();
  makeOld();
  old_ = testsupport::treeAt(targetPath());
}

void RestoreCrashE2E::makeOld() {
  const std::string docs = targetPath();
  switch (GetParam().shape) {
    case CrashShape::kNewFile:
      return;
    case CrashShape::kOverFile:
      ASSERT_TRUE(testsupport::writeFile(docs, randomBytes(kOldSize, kOldSeed)));
      return;
    case CrashShape::kOverFolder:
      fs::create_directories(docs + "/sub");
      ASSERT_TRUE(testsupport::writeFile(docs + "/a.txt", "the old folder's first file"));
      ASSERT_TRUE(testsupport::writeFile(docs + "/sub/b.bin", randomBytes(kOldSize, kOldSeed)));
      return;
    case CrashShape::kOverMountFolder:
      break;
  }
  fs::create_directories(docs);
  ASSERT_TRUE(testsupport::writeFile(docs + "/a.txt", "the old folder's first file"));
  std::string why;
  other_system_ = testsupport::ScratchMount::Tmpfs(docs + "/vol", kOtherSystemSize, &why);
  ASSERT_TRUE(other_system_) << why;
  for (int i = 1; i <= kOtherFiles; ++i) {
    const std::string name = "v" + std::to_string(i) + ".txt";
    ASSERT_TRUE(testsupport::writeFile(other_system_->path() + "/" + name, "another file system's " + name));
  }
  other_files_ = testsupport::treeAt(other_system_->path());
}

RestoreCrashE2E::Killed RestoreCrashE2E::runKilledAt(int step, uint64_t task_id) {
  Killed out;
  std::string why;
  const pid_t service = servicePid();
  auto trap = StepKill::Arm(tempFolder(), service, step, [this](const std::string& path) { return counts(path); }, &why);
  if (!trap) {
    skipped_ = why;
    return out;
  }
  Json::Value task;
  Json::Reader().parse(restoreTask(task_id, "C:\\w", "overwrite"), task);
  PObject listed;
  std::string error;
  EXPECT_TRUE(testserver::jsonToPObject(task, listed, error)) << error;
  server_->eventLoop().addRunningTask(listed);
  const bool ended = warden_test::waitUntil([&] { return trap->caught() || !runStatus(task_id).empty(); }, kWait, kCrashPoll);
  EXPECT_TRUE(ended) << "the run neither wrote its file nor ended";
  testsupport::SyscallKill* killer = trap->killer();
  if (trap->caught() && killer == nullptr) {
    skipped_ = trap->why();
    return out;
  }
  if (killer != nullptr) {
    EXPECT_TRUE(killer->waitForEnd(kWait)) << "the write stage never ended";
    out.killed = killer->killed();
    if (out.killed) out.call = killer->calls().back();
  }
  if (!out.killed) {
    EXPECT_TRUE(waitForRunEnd(task_id));
    return out;
  }
  waitForEnd(service);
  struct stat st;
  out.name_free = lstat(targetPath().c_str(), &st) != 0;
  out.hidden = hiddenState();
  const testsupport::FileTree at = testsupport::treeAt(targetPath());
  out.name_other = !out.name_free && at != old_ && at != new_;
  out.left = !out.hidden.empty() ? out.hidden : out.name_other ? kSomethingElse : "";
  out.stray = !strayEntries().empty();
  return out;
}

void RestoreCrashE2E::startAgainAndCheck(uint64_t task_id, const std::string& step) {
  testserver::ActionRule hold;
  hold.hold = true;
  server_->setAction("restore/get_file", hold);
  startService();
  if (!server_->waitForHeld(1, kWait)) {
    const std::string log = dataLog();
    FAIL() << step << ": the run sent again never asked for its files; the service said:\n"
           << testsupport::readFile(manager_->FilePath(warden_test::kServiceName, platform::dir_service_files::kLogSuffix))
           << "\n--- the end of log.txt ---\n" << log.substr(log.size() > kLogTail ? log.size() - kLogTail : 0);
  }
  checkState(step + ", once started again", false);
  server_->clearAction("restore/get_file");
  server_->releaseAll();
  ASSERT_TRUE(waitForRunEnd(task_id))
      << step << ": the run sent again never ended";
  checkFinished(task_id, step);
}

void RestoreCrashE2E::startService() {
  // Not by its control program, which waits a second at least before it looks whether the
  // service runs: the run's download, held, says so sooner.
  EXPECT_EQ(0, manager_->Start(warden_test::kServiceName));
}

std::string RestoreCrashE2E::runStatus(uint64_t task_id) const {
  // The server's record of completions stays small, where its log of requests grows with every
  // step.
  std::string status;
  for (const auto& completion : server_->eventLoop().completions()) {
    if (completion.action == "restore" && completion.running_task_id == task_id) status = completion.status;
  }
  return status;
}

bool RestoreCrashE2E::waitForRunEnd(uint64_t task_id) {
  return server_->eventLoop().waitUntil([&] { return !runStatus(task_id).empty(); }, kWait);
}

void RestoreCrashE2E::waitForEnd(pid_t service) { waitForKilledService(service); }

}  // namespace restore_e2e
