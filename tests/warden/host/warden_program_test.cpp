// The warden program end to end under the directory-backed service manager: every action's
// lines and exit status, the service really started, running, stopped and deleted.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/dir_service_manager.h"
#include "platform/service/process_identity.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/private_mounts.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/warden_program.h"

namespace {

using warden_test::hasLine;
using warden_test::RunResult;
using platform::ServiceState;
using platform::ServiceStatus;
namespace files = platform::dir_service_files;

class WardenProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    scm_ = dir_.path() + "/scm";
    // The service publishes its port under a name of its own, so tests can run side by side.
    env_ = {"WARDEN_SCM=dir:" + scm_, "PROGRAMDATA=" + dir_.path(),
            "HARBRIX_SHM_NAME=/harbrix-host-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(++instance_),
            "WARDEN_PRODUCT_UUID=6F1D3C52-9A41-4E0B-8C2D-1B7E5A9F0C34"};
    manager_ = std::make_unique<platform::DirServiceManager>(scm_);
  }
  void TearDown() override {
    // A service left running by a failed test must not outlive it.
    for (const char* name : {"Windows Warden", "MyName"}) {
      files::StatusRecord record;
      if (files::ReadStatus(manager_->FilePath(name, files::kStatusSuffix), &record) == 0 &&
          record.status.state != ServiceState::kStopped) {
        platform::SignalIfRunning(record.process, SIGKILL);
      }
    }
  }

  RunResult warden(std::vector<std::string> args, const std::string& program = testsupport::kWardenProgram) {
    args.insert(args.begin(), program);
    return warden_test::runWithEnv(args, env_, dir_.path());
  }
  ServiceStatus query(const std::string& name = "Windows Warden") {
    ServiceStatus status;
    EXPECT_EQ(0, manager_->Query(name, &status));
    return status;
  }
  std::string serviceLog(const std::string& name = "Windows Warden") {
    return testsupport::readFile(manager_->FilePath(name, files::kLogSuffix));
  }

  static inline int instance_ = 0;
  testsupport::TempDir dir_;
  std::string scm_;
  std::vector<std::string> env_;
  std::unique_ptr<platform::DirServiceManager> manager_;
};

// Runs one service through every action twice in a row. Each repeat shows how a second attempt
// behaves: a repeated install or start exits 1, a repeated stop exits 0 and only waits, and a
// repeated uninstall exits 1. After the first stop, the status read through the manager and the
// service's own log confirm that the process really ran and took the stop.
TEST_F(WardenProgram, InstallStartStopUninstall) {
  RunResult run = warden({"install"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Service installed successfully")) << run.output;
  EXPECT_TRUE(hasLine(run.output, "service-main", "Install service Done: Windows Warden"));

  run = warden({"install"});
  EXPECT_EQ(1, run.exit_status);
  EXPECT_TRUE(hasLine(run.output, "ws-service", "CreateService failed (17)")) << run.output;

  run = warden({"start"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Service start pending...")) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Wait status 4 successfully.")) << run.output;
  EXPECT_TRUE(hasLine(run.output, "service-main", "Start service Done: Windows Warden"));
  ServiceStatus status = query();
  EXPECT_EQ(ServiceState::kRunning, status.state);
  EXPECT_EQ(5u, status.controls_accepted);

  // A second start exits 1 yet still prints the "Done" line, and the service it found stays
  // running.
  run = warden({"start"});
  EXPECT_EQ(1, run.exit_status);
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Service already running")) << run.output;
  EXPECT_TRUE(hasLine(run.output, "service-main", "Start service Done: Windows Warden"));
  EXPECT_EQ(ServiceState::kRunning, query().state);

  run = warden({"stop"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Wait status 1 successfully.")) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Service stopped successfully")) << run.output;
  EXPECT_TRUE(hasLine(run.output, "service-main", "Stop service Done: Windows Warden"));
  status = query();
  EXPECT_EQ(ServiceState::kStopped, status.state);
  EXPECT_EQ(0, status.exit_code);
  const std::string log = serviceLog();
  EXPECT_TRUE(hasLine(log, "ws-service", "Start service 'Windows Warden' ServiceMain")) << log;
  EXPECT_TRUE(hasLine(log, "ws-service", "Catch signal 1")) << log;

  // Stopping a stopped service only waits.
  run = warden({"stop"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Wait status 1 successfully."));
  EXPECT_EQ(std::string::npos, run.output.find("Service stopped successfully"));
  EXPECT_NE(std::string::npos, run.output.find("warden: the service \"Windows Warden\" was not running.")) << run.output;

  // Uninstall is only tried after the stop, so the service is deleted while stopped.
  run = warden({"uninstall"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Service deleted successfully"));
  EXPECT_TRUE(hasLine(run.output, "service-main", "UnInstall service Done: Windows Warden"));

  run = warden({"uninstall"});
  EXPECT_EQ(1, run.exit_status);
  EXPECT_TRUE(hasLine(run.output, "ws-service", "OpenService failed (2)")) << run.output;
}

// A machine that gives no identity of its own, as a container may be: in a private mount
// namespace /etc/machine-id reads empty and the firmware's UUID is hidden. The service then
// starts with an identity it makes and keeps; a kept file that holds no UUID stops the start,
// and `warden start` says so in its last line.
TEST_F(WardenProgram, AMachineWithoutAnIdentityStartsWithTheOneItMadeAndKeeps) {
  // An empty reason means a private mount namespace can be made here; anything else skips the test
  // with that reason.
  const std::string why = testsupport::whyNoPrivateMountNamespace();
  if (!why.empty()) GTEST_SKIP() << "hiding the machine's identity: " << why;
  const std::string empty = dir_.path() + "/empty";
  std::filesystem::create_directories(empty);
  std::vector<std::string> env;
  // Drops WARDEN_PRODUCT_UUID from the fixture's environment, so the service has to look for an
  // identity on the machine or in its kept file.
  for (const std::string& one : env_) {
    if (one.rfind("WARDEN_PRODUCT_UUID=", 0) != 0) env.push_back(one);
  }
  // The service that `start` spawns lives in the namespace of the command.
  const std::string hide =
      "mount --make-rprivate / && { [ ! -e /etc/machine-id ] || mount --bind /dev/null /etc/machine-id; } && "
      "{ [ ! -d /sys/class/dmi/id ] || mount --bind '" + empty + "' /sys/class/dmi/id; } || exit 99; exec \"$0\" \"$1\"";
  // unshare keeps the propagation as it is: making it private fails where the root is not a
  // mount point, and the script's own mount --make-rprivate says so (99).
  const auto hidden = [&](const std::string& program, const char* action) {
    // With sh -c, the first word after the script becomes $0 and the second becomes $1. So the
    // script's closing exec runs program with action inside the namespace the mounts were just
    // changed in.
    return warden_test::runWithEnv(
        {testsupport::findProgram("unshare"), "-m", "--propagation", "unchanged", "sh", "-c", hide, program, action},
        env, dir_.path());
  };
  // A probe that runs `true` through the same script. If unshare or the script's mounts fail here,
  // the test skips rather than failing on the warden runs that follow.
  RunResult run = hidden(testsupport::findProgram("true"), "");
  if (run.exit_status != 0) GTEST_SKIP() << "no private mount namespace here: " << run.output;
  run = hidden(testsupport::kWardenProgram, "install");
  ASSERT_EQ(0, run.exit_status) << run.output;

  // The kept identity lives under PROGRAMDATA, which SetUp points at the temp folder, in the
  // HarbrixAgent directory.
  const std::string kept = dir_.path() + "/HarbrixAgent/device-uuid";
  const std::string log = dir_.path() + "/HarbrixAgent/log.txt";
  std::filesystem::create_directories(dir_.path() + "/HarbrixAgent");
  testsupport::writeFile(kept, "not a uuid\n");
  run = hidden(testsupport::kWardenProgram, "start");
  EXPECT_EQ(1, run.exit_status) << run.output;
  std::string output = run.output;
  while (!output.empty() && output.back() == '\n') output.pop_back();
  // If the output holds no newline, rfind gives npos, and npos + 1 wraps to 0, so the whole output
  // counts as the last line.
  const std::string last = output.substr(output.rfind('\n') + 1);
  // A find result of 0 means the last line begins with this text. Extra words after the expected
  // sentence are allowed.
  EXPECT_EQ(0u, last.find("warden: the service did not start: No device UUID: the machine gives none (tried "
                          "/sys/class/dmi/id/product_uuid: missing; /etc/machine-id: empty), and " + kept +
                          " cannot be used (it holds no UUID): Invalid argument. Its log: " + log +
                          "; its output: " + manager_->FilePath("Windows Warden", files::kLogSuffix) + "."))
      << run.output;
  // A failed start leaves the unusable file exactly as it was; nothing overwrites it.
  EXPECT_EQ("not a uuid\n", testsupport::readFile(kept));

  std::filesystem::remove(kept);
  run = hidden(testsupport::kWardenProgram, "start");
  ASSERT_EQ(0, run.exit_status) << run.output;
  const std::string made = testsupport::readFile(kept);
  EXPECT_EQ(37u, made.size()) << made;
  struct stat info {};
  ASSERT_EQ(0, ::stat(kept.c_str(), &info));
  // Masking with 07777 keeps only the permission and special bits, dropping the file-type bits
  // that st_mode also carries.
  EXPECT_EQ(0644u, info.st_mode & 07777);
  EXPECT_NE(std::string::npos, testsupport::readFile(log).find(
      "Device UUID from " + kept + ", made now since the machine gives none (tried /sys/class/dmi/id/product_uuid: "
      "missing; /etc/machine-id: empty)")) << testsupport::readFile(log);
  // The stop runs outside the namespace; it reaches the service through the manager's files.
  ASSERT_EQ(0, warden({"stop"}).exit_status);

  // A second start in the same hidden namespace must reuse the file it made, byte for byte, and
  // log that the identity was made earlier.
  run = hidden(testsupport::kWardenProgram, "start");
  ASSERT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ(made, testsupport::readFile(kept));
  EXPECT_NE(std::string::npos, testsupport::readFile(log).find("Device UUID from " + kept + ", made earlier"));
  EXPECT_EQ(0, warden({"stop"}).exit_status);
  EXPECT_EQ(0, warden({"uninstall"}).exit_status);
}

// Every action that needs an installed service fails the same way when nothing is installed.
TEST_F(WardenProgram, ActionsOnAServiceThatIsNotInstalledFail) {
  for (const char* action : {"start", "stop", "uninstall"}) {
    RunResult run = warden({action});
    EXPECT_EQ(1, run.exit_status) << action;
    EXPECT_TRUE(hasLine(run.output, "ws-service", "OpenService failed (2)")) << run.output;
  }
}

TEST_F(WardenProgram, TheSecondArgumentNamesTheService) {
  RunResult run = warden({"install", "MyName"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "service-main", "Install service Done: MyName"));
  EXPECT_EQ(0, manager_->Exists("MyName"));
  EXPECT_EQ(-ENOENT, manager_->Exists("Windows Warden"));

  // Without a name, uninstall targets the default name. It fails because only MyName exists, and
  // MyName is left in place.
  run = warden({"uninstall"});
  EXPECT_EQ(1, run.exit_status);
  EXPECT_TRUE(hasLine(run.output, "service-main", "UnInstall service Done: Windows Warden"));
  EXPECT_EQ(0, manager_->Exists("MyName"));

  EXPECT_EQ(0, warden({"uninstall", "MyName"}).exit_status);
  EXPECT_EQ(-ENOENT, manager_->Exists("MyName"));
}

// No argument runs the dispatcher, which fails outside both managers.
TEST_F(WardenProgram, TheDispatcherFailsOutsideTheServiceManagers) {
  RunResult run = warden({});
  EXPECT_EQ(1, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Fail to Register service control, error code = 107"))
      << run.output;
  // SetUp puts WARDEN_SCM first in env_, so overwriting env_[0] switches the manager and leaves
  // the rest of the environment as it was.
  env_[0] = "WARDEN_SCM=systemd";
  run = warden({});
  EXPECT_EQ(1, run.exit_status);
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Fail to Register service control, error code = 107"))
      << run.output;
  // A manager the environment names wrongly is no manager at all.
  env_[0] = "WARDEN_SCM=elsewhere";
  run = warden({"install"});
  EXPECT_EQ(1, run.exit_status);
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Failed to OpenSCManager: 22")) << run.output;
}

// Interrogate (SIGHUP) is seen and changes nothing; a program path with blanks works.
TEST_F(WardenProgram, InterrogateLeavesTheServiceRunning) {
  const std::string folder = dir_.path() + "/program folder";
  ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
  const std::string program = folder + "/warden";
  std::filesystem::copy_file(testsupport::kWardenProgram, program);
  // Only the install uses the copied program, so the service is registered with a path that
  // contains a blank. Later calls run the default program against that registration.
  ASSERT_EQ(0, warden({"install"}, program).exit_status);
  RunResult run = warden({"start"});
  ASSERT_EQ(0, run.exit_status) << run.output;

  files::StatusRecord record;
  ASSERT_EQ(0, files::ReadStatus(manager_->FilePath("Windows Warden", files::kStatusSuffix), &record));
  // Checking for a positive pid first keeps kill from reaching a whole process group: pid 0 or a
  // negative pid would signal a group rather than one process.
  ASSERT_GT(record.process.pid, 0);
  ASSERT_EQ(0, ::kill(record.process.pid, SIGHUP));
  bool seen = false;
  // Polls the log for up to 500 × 20 ms, about 10 s, because the service handles the signal on its
  // own schedule.
  for (int i = 0; i < 500 && !seen; ++i) {
    seen = hasLine(serviceLog(), "ws-service", "Catch signal 4");
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(seen) << serviceLog();
  EXPECT_EQ(ServiceState::kRunning, query().state);

  EXPECT_EQ(0, warden({"stop"}).exit_status);
  EXPECT_EQ(ServiceState::kStopped, query().state);
  EXPECT_EQ(0, warden({"uninstall"}).exit_status);
}

// Another program holds the system database locked as the service starts: `warden start` says
// so, naming the file and the holder's process, and goes on waiting as the service does; once the
// lock goes, it runs.
TEST_F(WardenProgram, StartSaysTheSystemDatabaseIsBusyAndWaitsForIt) {
  ASSERT_EQ(0, warden({"install"}).exit_status);
  // The first start creates the database files that the lock below is taken on; the service is
  // then stopped so a later start meets the lock.
  RunResult run = warden({"start"});  // makes the databases
  ASSERT_EQ(0, run.exit_status) << run.output;
  ASSERT_EQ(0, warden({"stop"}).exit_status);

  const std::string database = dir_.path() + "/HarbrixAgent/system-db.sqlite";
  // Opened without SQLITE_OPEN_CREATE, so this open fails unless the earlier start made the file.
  sqlite3* holder = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(database.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
  const std::string output_dir = dir_.path() + "/start";
  ASSERT_EQ(0, ::mkdir(output_dir.c_str(), 0700));
  // Runs the start on another thread so this thread can watch its output while holding the lock.
  // Its own output folder keeps its run-output.txt apart from the fixture's runs.
  std::future<RunResult> started = std::async(std::launch::async, [&] {
    return warden_test::runWithEnv({testsupport::kWardenProgram, "start"}, env_, output_dir);
  });
  // The pid named is this test's own, since this process holds the exclusive transaction.
  const std::string said = "warden: the service is still starting: Database '" + database +
                           "' is busy: another process holds a lock on it (pid " + std::to_string(::getpid()) +
                           "); waiting up to 300 s.";
  const bool told = warden_test::waitUntil(
      [&] { return testsupport::readFile(output_dir + "/run-output.txt").find(said) != std::string::npos; },
      std::chrono::seconds(60), std::chrono::milliseconds(50));
  // Commits whether or not the message was seen; otherwise the start would keep waiting and get()
  // below would block.
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr));
  sqlite3_close(holder);
  run = started.get();
  // Checked only after get(), so a failure can print the finished run's output.
  EXPECT_TRUE(told) << run.output;
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ(ServiceState::kRunning, query().state);
  EXPECT_NE(std::string::npos, testsupport::readFile(dir_.path() + "/HarbrixAgent/log.txt")
                                   .find("[WARNING] busy_wait.cpp"));

  EXPECT_EQ(0, warden({"stop"}).exit_status);
  EXPECT_EQ(0, warden({"uninstall"}).exit_status);
}

// After a reboot the status file names the service running as a process id that another process
// now holds, here a `sleep` of the test: `warden stop` leaves that process alone and says the
// service was not running, and `warden start` starts the service.
TEST_F(WardenProgram, AStatusNamingAnotherProcessNeitherStopsItNorRefusesTheStart) {
  ASSERT_EQ(0, warden({"install"}).exit_status);
  // A child process that stays alive and whose pid the status file will claim for the service.
  const pid_t stranger = ::fork();
  ASSERT_GE(stranger, 0);
  if (stranger == 0) {
    ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  platform::ProcessIdentity identity;
  ASSERT_EQ(0, platform::ReadProcessIdentity(stranger, &identity));
  const std::string status_path = manager_->FilePath("Windows Warden", files::kStatusSuffix);
  // The status names the child by its real pid and start time, with a boot_id written alongside
  // them.
  testsupport::writeFile(status_path, "state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=" +
                                          std::to_string(stranger) + "\nstart_time=" +
                                          std::to_string(identity.start_time) +
                                          "\nboot_id=00000000-0000-0000-0000-000000000000\n");
  // waitpid with WNOHANG returns 0 while the child is still running. Once the child has exited,
  // the call reaps it and returns its pid, so alive() then reports false.
  const auto alive = [stranger] { return ::waitpid(stranger, nullptr, WNOHANG) == 0; };

  RunResult run = warden({"stop"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("warden: the service \"Windows Warden\" was not running.")) << run.output;
  EXPECT_EQ(std::string::npos, run.output.find("Service stopped successfully")) << run.output;
  // The stop must neither signal nor wait on the child.
  EXPECT_TRUE(alive());

  run = warden({"start"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ(ServiceState::kRunning, query().state);
  files::StatusRecord record;
  ASSERT_EQ(0, files::ReadStatus(status_path, &record));
  // The start spawned a new process rather than taking the child's pid as the running service.
  EXPECT_NE(stranger, record.process.pid);
  run = warden({"stop"});
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", "Service stopped successfully")) << run.output;
  // Stopping the real service still leaves the child untouched; the test kills and reaps it itself
  // before uninstalling.
  EXPECT_TRUE(alive());
  ::kill(stranger, SIGKILL);
  ::waitpid(stranger, nullptr, 0);
  EXPECT_EQ(0, warden({"uninstall"}).exit_status);
}

}  // namespace
