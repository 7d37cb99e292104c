// `warden start` with the real warden ends with why the service did not start, in the service's
// own words where it could write no log, or with the signal that killed it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "platform/service/dir_service_files.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/warden_program.h"

namespace {

using warden_test::RunResult;
namespace files = platform::dir_service_files;

constexpr const char kWhyUuid[] = "9B3F5D27-4C8E-4A1B-8D6F-2E7C9A0B5D14";

class StartSaysWhy : public warden_test::ServiceProcessTest {
 protected:
  StartSaysWhy() : ServiceProcessTest("why", kWhyUuid) {}
  std::string outputPath() const { return manager_->FilePath(warden_test::kServiceName, files::kLogSuffix); }
  std::string whereToLook() const { return " Its log: " + data_ + "/log.txt; its output: " + outputPath() + "."; }
  // `warden start` with its own output alone, in `folder`.
  RunResult start(const std::string& folder) {
    return warden_test::runWithEnv({testsupport::kWardenProgram, "start"}, env_, folder);
  }
};

// A link planted at the log's name is refused, and the service can say why only in its own
// output: the start's last line says what that output says, not that nothing was said.
TEST_F(StartSaysWhy, ARefusedLogIsToldInTheServicesOwnWords) {
  std::filesystem::create_directories(data_);
  ASSERT_EQ(0, ::chmod(data_.c_str(), 0755));
  const std::string target = dir_.file("elsewhere.txt");
  ASSERT_EQ(0, ::symlink(target.c_str(), (data_ + "/log.txt").c_str()));
  ASSERT_EQ(0, warden("install").exit_status);
  const RunResult run = start(dir_.path());
  EXPECT_EQ(1, run.exit_status) << run.output;
  std::string said = warden_test::lastLine(testsupport::readFile(outputPath()));
  said = said.substr(said.find(')') + 1);
  while (!said.empty() && (said.back() == '.' || said.back() == ' ')) said.pop_back();
  EXPECT_NE(std::string::npos, said.find("initialize log failed")) << said;
  const std::string last = warden_test::lastLine(run.output);
  EXPECT_EQ(0u, last.find("warden: the service did not start")) << run.output;
  EXPECT_NE(std::string::npos, last.find(said + "." + whereToLook())) << run.output;
  EXPECT_EQ(std::string::npos, last.find("logged no error")) << run.output;
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// The service killed by a signal while it starts (here while it waits for a database another
// program holds): the start's last line names the signal.
TEST_F(StartSaysWhy, AStartKilledBySignalSaysWhichSignal) {
  ASSERT_EQ(0, warden("install").exit_status);
  ASSERT_EQ(0, warden("start").exit_status);  // makes the databases
  ASSERT_EQ(0, warden("stop").exit_status);
  sqlite3* holder = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((data_ + "/system-db.sqlite").c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
  const std::string output_dir = dir_.file("start");
  ASSERT_EQ(0, ::mkdir(output_dir.c_str(), 0700));
  std::future<RunResult> started = std::async(std::launch::async, [&] {
    return start(output_dir);
  });
  const bool waiting = warden_test::waitUntil(
      [&] { return testsupport::readFile(output_dir + "/run-output.txt").find("is busy") != std::string::npos; },
      std::chrono::seconds(60), std::chrono::milliseconds(50));
  const pid_t service = servicePid();
  if (waiting && service > 0) ::kill(service, SIGKILL);
  const RunResult run = started.get();
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_TRUE(waiting) << run.output;
  ASSERT_GT(service, 0);
  EXPECT_EQ(1, run.exit_status) << run.output;
  EXPECT_EQ("warden: the service did not start: its process was killed by signal 9 (Killed)." + whereToLook(),
            warden_test::lastLine(run.output))
      << run.output;
  waitForKilledService(service);
  EXPECT_EQ(0, warden("start").exit_status);
  EXPECT_EQ(0, warden("stop").exit_status);
}

}  // namespace
