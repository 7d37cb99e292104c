#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/lantern/support/child_process.h"
#include "tests/lantern/support/x_display.h"
#include "tests/support/build_paths.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

namespace lanterntest {

// The X server that the program tests of one test program share: made on first use, ended
// when the program ends.
XvfbServer& sharedXServer();

// The lantern program, laid out as installed in a folder of the test's own
// ("<root>/app/bin/lantern", "<root>/app/resource" with a level file that logs everything,
// "<root>/app/INFO" when a test writes one), shown on the shared X server. Every start gets
// this install's private data folder (PROGRAMDATA), instance lock and instance socket name, and
// the shared-memory name that the test gives (a warden's, or one nobody publishes).
// The program is the build's (testsupport::kLanternProgram) with its resources. Not copyable.
class LanternInstall {
 public:
  // Generous: under the sanitizers on a loaded machine the program alone may take many seconds
  // to start. The waits end as soon as what they wait for happens.
  static constexpr std::chrono::milliseconds kWindowLimit{60000};
  static constexpr std::chrono::milliseconds kExitLimit{60000};

  LanternInstall();
  LanternInstall(const LanternInstall&) = delete;
  LanternInstall& operator=(const LanternInstall&) = delete;

  // Writes "<root>/app/INFO" with `text`; removes it for null.
  void writeInfo(const char* text);
  // Starts lantern with `shm_name` and the variables of `extra_env` ("NAME=value"). As another
  // user (testsupport::kOtherUid) when `other_user` is set: with setpriv, from a copy of the
  // layout in a folder that user can reach, and a data folder of that user's.
  std::unique_ptr<ChildProcess> start(const std::string& shm_name, const std::vector<std::string>& extra_env = {},
                                      bool other_user = false);
  // Why a start as another user cannot work here, or "".
  std::string otherUserUnavailable();

  // The first visible window of `pid` with the title "Harbrix", waiting for one up to `limit`;
  // "" when none came.
  std::string waitForWindow(pid_t pid, std::chrono::milliseconds limit = kWindowLimit) const;
  // The log of this install's lantern starts by this user, or by the other user.
  std::string uiLog(bool other_user = false) const;

  const std::string& app() const { return app_; }
  // A file of this install's folder, beside the layout (for the logs of helper programs).
  std::string file(const std::string& name) const { return root_.file(name); }

 private:
  // The layout copied where the other user can reach it, made on first use.
  testsupport::OtherUserFolder& otherUserFolder();

  testsupport::TempDir root_;
  // The program's runtime folder (its instance socket): in the temporary folder, not under the
  // build folder, whose path may be longer than a socket's address allows.
  testsupport::TempDir runtime_;
  std::string app_;  // "<root>/app"
  std::unique_ptr<testsupport::OtherUserFolder> other_user_;
  std::string lock_name_;
  std::string instance_name_;
};

// A test with a fresh LanternInstall; skipped when the X server cannot run.
class LanternProgramTest : public ::testing::Test {
 protected:
  static constexpr std::chrono::milliseconds kWindowLimit = LanternInstall::kWindowLimit;
  static constexpr std::chrono::milliseconds kExitLimit = LanternInstall::kExitLimit;

  void SetUp() override;

  std::unique_ptr<LanternInstall> install;
};

}  // namespace lanterntest
