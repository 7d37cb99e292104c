// The real warden under the directory-backed manager never runs twice on one data folder,
// whatever the manager's files say and however a copy is started: the running service keeps
// its databases (their inodes) and stays the only warden on the folder.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <utility>
#include <future>
#include <string>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "platform/service/service_lock.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/private_mounts.h"
#include "tests/support/process.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using platform::ProcessIdentity;
using warden_test::RunResult;
namespace files = platform::dir_service_files;

constexpr const char kOneServiceUuid[] = "3A5C7E91-2B4D-4F60-8A1C-9E0D2F4B6C81";
// Display name of a second service installed beside this test's one.
constexpr const char kOtherName[] = "Other Warden";
// Text a refused copy writes, searched for in its output or in its log.
constexpr const char kAnotherRuns[] = "Another service runs on the data folder";
// How long copies that are ending are waited out, polled every kPoll.
constexpr auto kSettleLimit = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(20);

ino_t inodeOf(const std::string& path) {
  // Gives 0 when stat fails, so a missing database shows as inode 0 in the comparison.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class OneServicePerDataFolder : public warden_test::ServiceProcessTest {
 protected:
  OneServicePerDataFolder() : ServiceProcessTest("one-service", kOneServiceUuid) {}

  std::string file(const char* suffix) const { return manager_->FilePath(warden_test::kServiceName, suffix); }
  std::vector<ino_t> databaseInodes() const {
    // The order is fixed so that two readings compare as vectors; a database removed or made anew
    // changes its inode and fails the comparison.
    return {inodeOf(data_ + "/system-db.sqlite"), inodeOf(data_ + "/log-db.sqlite")};
  }
  RunResult wardenAs(const std::vector<std::string>& args, const std::string& output_dir) {
    std::vector<std::string> argv = {testsupport::kWardenProgram};
    argv.insert(argv.end(), args.begin(), args.end());
    // Output goes into `output_dir`, so runs started at once each write their own output file.
    return warden_test::runWithEnv(argv, env_, output_dir);
  }
  // `warden action` in a mount namespace of its own where /proc shows nothing; exit status 99
  // when no such namespace can be made here.
  RunResult wardenWithoutProc(const char* action) {
    // unshare -m gives the shell its own mount namespace, and a tmpfs mounted over /proc hides
    // every process there; "$0" and "$1" are the warden program and the action given after the
    // script, and exec makes warden replace the shell.
    return warden_test::runWithEnv({testsupport::findProgram("unshare"), "-m", "/bin/sh", "-c",
                                    "mount -t tmpfs none /proc || exit 99; exec \"$0\" \"$1\"",
                                    testsupport::kWardenProgram, action},
                                   env_, dir_.path());
  }

  // The warden processes (not yet ended) whose manager is this test's: the services and copies.
  std::vector<pid_t> wardensHere() const {
    std::vector<pid_t> out;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return out;
    // The trailing NUL matters because /proc/<pid>/environ separates its entries with NUL:
    // "WARDEN_SCM=dir:/t/scm" must not match a process whose folder is "/t/scm2".
    const std::string mark = std::string("WARDEN_SCM=dir:") + scm_ + '\0';
    while (dirent* entry = ::readdir(proc)) {
      // Entries such as "self" or "net" are not numbers; atoi gives 0 for them and they are
      // skipped.
      const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
      if (pid <= 0) continue;
      const std::string base = "/proc/" + std::to_string(pid);
      char exe[PATH_MAX] = {};
      // Processes whose exe link cannot be read, as those already gone, are skipped; the zeroed
      // buffer and the size minus one keep the path terminated.
      if (::readlink((base + "/exe").c_str(), exe, sizeof(exe) - 1) <= 0) continue;
      if (std::string(exe) != testsupport::kWardenProgram) continue;
      if (testsupport::readFile(base + "/environ").find(mark) == std::string::npos) continue;
      // Processes that processEnded reports as ended are left out, so only live wardens are
      // counted.
      if (!warden_test::processEnded(pid)) out.push_back(pid);
    }
    ::closedir(proc);
    return out;
  }
  // Waits out copies that are ending, then expects `service` alone on the folder.
  void expectAlone(const ProcessIdentity& service) {
    // A refused copy can still be ending when its command returns, so the count is first allowed
    // to settle to at most one, and then the one left must be the service itself.
    EXPECT_TRUE(warden_test::waitUntil([&] { return wardensHere().size() <= 1; }, kSettleLimit, kPoll));
    EXPECT_EQ(std::vector<pid_t>{service.pid}, wardensHere());
    EXPECT_TRUE(platform::IsRunning(service));
  }

  void startService() {
    // Both steps must succeed; a failed ASSERT here only leaves this helper.
    ASSERT_EQ(0, warden("install").exit_status);
    const RunResult run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output;
  }
  // Status and pid files as a build that kept no identities wrote them.
  void writeOldFiles(pid_t pid) {
    // These records carry no start_time or boot_id, so they name the service's pid without proving
    // which process it is.
    testsupport::writeFile(file(files::kStatusSuffix), "state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=" +
                                                          std::to_string(pid) + "\n");
    testsupport::writeFile(file(files::kPidSuffix), std::to_string(pid) + "\n");
  }
};

void expectAlreadyRunning(const RunResult& run) {
  // A refusal ends with exit status 1 and a "ws-service(<digits>)Service already running" line.
  EXPECT_EQ(1, run.exit_status) << run.output;
  EXPECT_TRUE(warden_test::hasLine(run.output, "ws-service", "Service already running")) << run.output;
}

// Each value is one way of trying to get a second warden onto the running service's data folder.
enum class Route {
  kFilesOfAnOlderBuild,
  kAStartKilledBeforeItsPidFile,
  kUninstallThenInstall,
  kTheProgramRunByHandWithTheServicesName,
  kASecondServiceName,
  kNoProcFileSystemForTheControls,
};

class Routes : public OneServicePerDataFolder, public ::testing::WithParamInterface<std::pair<const char*, Route>> {
 protected:
  // Tries to make a second service beside the running one `service`.
  void attempt(Route route, const ProcessIdentity& service) {
    switch (route) {
      case Route::kFilesOfAnOlderBuild:
        writeOldFiles(service.pid);
        expectAlreadyRunning(warden("start"));
        break;
      case Route::kAStartKilledBeforeItsPidFile:
        // state=2 with pid 0 and no pid file: the files describe a start still under way that has
        // no process.
        testsupport::writeFile(file(files::kStatusSuffix),
                               "state=2\ncontrols=0\nexit_code=0\ncheck_point=0\nwait_hint=10000\npid=0\n");
        ::unlink(file(files::kPidSuffix).c_str());
        expectAlreadyRunning(warden("start"));
        break;
      case Route::kUninstallThenInstall: {
        // Uninstalling while the service runs succeeds, yet the next install is refused with
        // "still runs" and a start fails.
        EXPECT_EQ(0, warden("uninstall").exit_status);
        const RunResult run = warden("install");
        EXPECT_EQ(1, run.exit_status) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("still runs")) << run.output;
        EXPECT_EQ(1, warden("start").exit_status);
        break;
      }
      case Route::kTheProgramRunByHandWithTheServicesName: {
        std::vector<std::string> env = env_;
        // The program is run directly, with the service name in its environment, under a
        // 120-second timeout in case it does not end by itself.
        env.push_back(std::string(platform::kServiceNameVariable) + "=" + warden_test::kServiceName);
        const RunResult run =
            warden_test::runWithEnv({"/usr/bin/timeout", "120", testsupport::kWardenProgram}, env, dir_.path());
        EXPECT_NE(std::string::npos, run.output.find(kAnotherRuns)) << run.output;
        break;
      }
      case Route::kASecondServiceName: {
        // A second name installs, but its start fails and the reason is written in that service's
        // own log file.
        EXPECT_EQ(0, wardenAs({"install", kOtherName}, dir_.path()).exit_status);
        const RunResult run = wardenAs({"start", kOtherName}, dir_.path());
        EXPECT_EQ(1, run.exit_status) << run.output;
        const std::string log = testsupport::readFile(manager_->FilePath(kOtherName, files::kLogSuffix));
        EXPECT_NE(std::string::npos, log.find(kAnotherRuns)) << log;
        break;
      }
      case Route::kNoProcFileSystemForTheControls:
        noProc();
        break;
    }
  }

  void noProc() {
    const std::string why = testsupport::whyNoPrivateMountNamespace();
    // Skips when no private mount namespace can be made, before or while running the copy.
    if (!why.empty()) GTEST_SKIP() << "hiding /proc: " << why;
    RunResult run = wardenWithoutProc("start");
    if (run.exit_status == 99) GTEST_SKIP() << "no private mount namespace here: " << run.output;
    expectAlreadyRunning(run);
    // Nothing proves the holder's identity: nothing is signalled, and it is not taken for gone.
    run = wardenWithoutProc("stop");
    EXPECT_EQ(1, run.exit_status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("its process cannot be proven")) << run.output;
  }
};

TEST_P(Routes, NeverTwoServicesOnOneDataFolder) {
  startService();
  files::StatusRecord started;
  // The service is identified by its status file, and the identity must be complete so that
  // expectAlone can check it is the same process.
  ASSERT_EQ(0, files::ReadStatus(file(files::kStatusSuffix), &started));
  const ProcessIdentity service = started.process;
  ASSERT_TRUE(service.Complete());
  // The database inodes are read before the attempt and compared after it, to show the running
  // service kept its files.
  const std::vector<ino_t> inodes = databaseInodes();
  attempt(GetParam().second, service);
  expectAlone(service);
  EXPECT_EQ(inodes, databaseInodes());
}

// The first member of each pair names the test instance.
const std::pair<const char*, Route> kRoutes[] = {
    {"FilesOfAnOlderBuild", Route::kFilesOfAnOlderBuild},
    {"AStartKilledBeforeItsPidFile", Route::kAStartKilledBeforeItsPidFile},
    {"UninstallThenInstall", Route::kUninstallThenInstall},
    {"TheProgramRunByHandWithTheServicesName", Route::kTheProgramRunByHandWithTheServicesName},
    {"ASecondServiceName", Route::kASecondServiceName},
    {"NoProcFileSystemForTheControls", Route::kNoProcFileSystemForTheControls},
};

INSTANTIATE_TEST_SUITE_P(Each, Routes, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<std::pair<const char*, Route>>& route) {
                           // The instances are named as
                           // Each/Routes.NeverTwoServicesOnOneDataFolder/FilesOfAnOlderBuild and
                           // so on.
                           return std::string(route.param.first);
                         });

// Two starts at once of a stopped service, each in a round of its own: one service comes of it
// and the other start says it is already running or finds it running.
TEST_F(OneServicePerDataFolder, TwoStartsAtOnceMakeOneService) {
  constexpr int kRounds = 3;
  ASSERT_EQ(0, warden("install").exit_status);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each round reuses the same two folders; the return of mkdir is not checked, so the folders
    // already left by an earlier round do not count as an error.
    const std::string first = dir_.file("first"), second = dir_.file("second");
    ::mkdir(first.c_str(), 0700);
    ::mkdir(second.c_str(), 0700);
    // Both starts are launched at once, each writing its output into its own folder.
    auto a = std::async(std::launch::async, [&] { return wardenAs({"start"}, first); });
    auto b = std::async(std::launch::async, [&] { return wardenAs({"start"}, second); });
    const RunResult ra = a.get(), rb = b.get();
    // At least one start must succeed, and every start that fails must say the service is already
    // running.
    EXPECT_TRUE(ra.exit_status == 0 || rb.exit_status == 0) << ra.output << "\n---\n" << rb.output;
    for (const RunResult* run : {&ra, &rb}) {
      if (run->exit_status != 0) {
        EXPECT_TRUE(warden_test::hasLine(run->output, "ws-service", "Service already running")) << run->output;
      }
    }
    EXPECT_TRUE(warden_test::waitUntil([&] { return wardensHere().size() <= 1; }, kSettleLimit, kPoll));
    // After settling, exactly one warden runs on the folder.
    EXPECT_EQ(1u, wardensHere().size());
    // The stop must succeed so that the next round starts from a stopped service.
    const RunResult stop = warden("stop");
    ASSERT_EQ(0, stop.exit_status) << stop.output;
  }
}

}  // namespace
