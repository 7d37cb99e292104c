#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "testserver/core/query_installer_download.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/queries/installer_stub.h"
#include "tests/warden/queries/query_fixture.h"
#include "warden/events/update_agent_handler.h"

namespace query_test {

// The self-update against the embedded server: a private temporary folder ($TMPDIR), a
// stand-in installer ($WARDEN_INSTALLER, a shell script that records its arguments and the
// package's SHA-256, then waits for the test's release) and a package of random bytes served
// by the test server's installer download, with scripted failures in front of it.
class UpdateAgentTest : public QueryTest {
 protected:
  // High descriptor number the test leaves open (inheritable) to see that the installer does
  // not get it.
  static constexpr int kLeakFd = 200;

  void SetUp() override;
  void TearDown() override;

  // Serves the package after `delays` "delay" answers; scripted steps come first.
  void serve(uint32_t delays, const std::string& build = "0700");
  // Steps for the next start_download requests, in order: "fail" (connection closed without
  // an answer), "delay" (a "delay" answer); afterwards the server plays as served.
  void script(const std::vector<std::string>& steps);
  void failFinishDownload() { fail_finish_download_ = true; }

  // The pause steps taken between one start_download request and the next.
  std::vector<int> pauses() const;

  UpdateAgentHandler::Hooks hooks();
  int startUpdate();

  const std::string& tempDir() const { return tmp_; }
  const std::string& servedBytes() const { return served_; }
  std::string servedDigest() const { return sha256Hex(served_); }
  // The private update folders left in the temporary folder.
  std::vector<std::string> updateFolders() const;

  // Waits (bounded) for `count` records of installer starts.
  std::vector<InstallerRecord> waitForRecords(size_t count) const {
    return waitForInstallerRecords(records_, count);
  }
  std::vector<InstallerRecord> records() const { return installerRecords(records_); }

  std::atomic<int> random_value_{0};
  std::atomic<int> sleeps_{0};
  std::atomic<int> slept_ms_{0};
  // The sleep hook raises the stop flag after this many pause steps (never when negative).
  std::atomic<int> stop_after_sleeps_{-1};

 private:
  std::unique_ptr<testsupport::TempDir> base_;
  std::string tmp_;
  std::string records_;
  std::string stub_;
  std::string served_;
  std::unique_ptr<testsupport::ScopedEnv> tmpdir_env_;
  std::unique_ptr<testsupport::ScopedEnv> installer_env_;

  struct Steps {
    std::mutex lock;
    std::deque<std::string> steps;
    std::vector<int> sleeps_at_request;  // the pause steps taken when each start_download came
  };
  std::shared_ptr<Steps> steps_ = std::make_shared<Steps>();
  std::atomic<bool> fail_finish_download_{false};
  int leak_fd_ = -1;
};

}  // namespace query_test
