/*
 * Builds the self-update fixture's world: a temporary base folder holding tmp, records and an
 * installer stub, and a 300 KiB package of seeded pseudo-random bytes. TMPDIR and the installer
 * variable point into that folder, and a descriptor is held open at kLeakFd. serve wraps the
 * server's installer-download handler with scripted steps kept in a shared Steps object. hooks
 * gives the handler a test-set random value and a sleep that only counts, so pauses are measured
 * in steps instead of waited out. TearDown undoes this in reverse and releases waiting installers
 * before the folder goes.
 */
#include "tests/warden/queries/update_agent_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/installer/installer.h"
#include "tests/support/file_text.h"
#include "warden/events/self_update_pacing.h"
#include "warden/state/service_state.h"

namespace query_test {
namespace {

constexpr size_t kPackageBytes = 300 * 1024;
// A fixed seed makes the served bytes, and so their digest, identical on every run.
constexpr unsigned kPackageSeed = 12345;

}  // namespace

void UpdateAgentTest::SetUp() {
  QueryTest::SetUp();
  // Each case begins a run of attempts of its own.
  SelfUpdatePacing::instance().reset();
  base_ = std::make_unique<testsupport::TempDir>();
  tmp_ = base_->file("tmp");
  records_ = base_->file("records");
  stub_ = base_->file("installer-stub");
  // Both folders are private to the owner (0700).
  ASSERT_EQ(0, mkdir(tmp_.c_str(), 0700));
  ASSERT_EQ(0, mkdir(records_.c_str(), 0700));
  ASSERT_TRUE(writeInstallerStub(stub_, records_, kLeakFd));

  std::mt19937 generator(kPackageSeed);
  served_.resize(kPackageBytes);
  // The cast keeps the low byte of each 32-bit draw.
  for (char& c : served_) c = static_cast<char>(generator());
  ASSERT_TRUE(testsupport::writeFile(base_->file("served.msi"), served_));

  tmpdir_env_ = std::make_unique<testsupport::ScopedEnv>("TMPDIR", tmp_);
  installer_env_ = std::make_unique<testsupport::ScopedEnv>(platform::kInstallerVariable, stub_);

  // An inheritable descriptor, as a careless library might leave one.
  const int fd = open("/dev/null", O_RDONLY);
  ASSERT_GE(fd, 0);
  // dup2 places the descriptor at exactly kLeakFd (200), so the stub can check that number. The
  // original is then closed, so only the high descriptor stays open.
  leak_fd_ = dup2(fd, kLeakFd);
  close(fd);
  ASSERT_EQ(kLeakFd, leak_fd_);
  connect();
}

void UpdateAgentTest::TearDown() {
  // The descriptor is closed first, while the base fixture is still intact.
  if (leak_fd_ >= 0) close(leak_fd_);
  QueryTest::TearDown();
  installer_env_.reset();
  tmpdir_env_.reset();
  // The stub waits for a release, so installers are released before the records folder is deleted;
  // base_ is null if SetUp stopped early.
  if (base_) releaseInstallers(records_);
  base_.reset();
}

void UpdateAgentTest::serve(uint32_t delays, const std::string& build) {
  testserver::InstallerDownloadOptions options;
  options.delays = delays;
  options.package_file = base_->file("served.msi");
  options.build = build;
  testserver::ActionHandler inner = testserver::installerDownloadHandler(options);
  std::shared_ptr<Steps> steps = steps_;
  // The handler holds its own reference to the Steps and reads the fixture's counters through
  // this.
  server().addHandler("download_installer", [this, inner, steps](testserver::ActionContext& ctx) {
    const std::string subaction = ctx.request["subaction"].asString();
    // After failFinishDownload, finish_download gets a closed connection with no answer.
    if (subaction == "finish_download" && fail_finish_download_) return testserver::HandlerResult::kClose;
    if (subaction == "start_download") {
      std::string step;
      {
        std::lock_guard<std::mutex> guard(steps->lock);
        // The sleep count is recorded for every start_download, under the lock, because the server
        // thread writes this while the test reads it in pauses().
        steps->sleeps_at_request.push_back(sleeps_.load());
        if (!steps->steps.empty()) {
          step = steps->steps.front();
          steps->steps.pop_front();
        }
      }
      // "fail" closes without an answer and "delay" answers with delay 1. An empty step, once the
      // script runs out, falls through to the real download handler.
      if (step == "fail") return testserver::HandlerResult::kClose;
      if (step == "delay") {
        ctx.answer["delay"] = 1;
        return testserver::HandlerResult::kAnswer;
      }
    }
    return inner(ctx);
  });
}

void UpdateAgentTest::script(const std::vector<std::string>& steps) {
  std::lock_guard<std::mutex> guard(steps_->lock);
  steps_->steps.assign(steps.begin(), steps.end());
}

std::vector<int> UpdateAgentTest::pauses() const {
  std::lock_guard<std::mutex> guard(steps_->lock);
  std::vector<int> out;
  // n requests give n-1 pauses; recorded counts 0, 3, 12, 33 yield 3, 9, 21.
  for (size_t i = 1; i < steps_->sleeps_at_request.size(); ++i) {
    out.push_back(steps_->sleeps_at_request[i] - steps_->sleeps_at_request[i - 1]);
  }
  return out;
}

UpdateAgentHandler::Hooks UpdateAgentTest::hooks() {
  UpdateAgentHandler::Hooks hooks;
  hooks.random = [this] { return random_value_.load(); };
  // Nothing is slept. With stop_after_sleeps_ at 2, the second step raises the stop flag.
  hooks.sleep_ms = [this](int ms) {
    slept_ms_ += ms;
    const int count = ++sleeps_;
    const int stop_after = stop_after_sleeps_.load();
    if (stop_after >= 0 && count >= stop_after) ServiceState::getInstance().setStopFlag(true);
  };
  return hooks;
}

int UpdateAgentTest::startUpdate() {
  UpdateAgentHandler handler(hooks());
  handler.setWorkerId(4);
  return handler.startUpdate();
}

std::vector<std::string> UpdateAgentTest::updateFolders() const {
  std::vector<std::string> out;
  std::error_code ec;
  // With an error code, a missing folder yields an empty list instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(tmp_, ec)) {
    // rfind at position 0 is a starts-with test on the file name.
    if (entry.path().filename().string().rfind(UpdateAgentHandler::kFolderPrefix, 0) == 0) {
      out.push_back(entry.path().string());
    }
  }
  return out;
}

}  // namespace query_test
