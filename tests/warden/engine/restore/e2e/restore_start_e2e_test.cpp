// Nothing on the real warden program's start waits on a drive: with a record of the restore's
// ledger waiting inside a FUSE mount that stops answering (its process stopped), at the bottom of
// a chain of 4,000 folders, or with FIFOs at every name the agent reads beside its ledger,
// `warden start` ends and heartbeats reach the server within a minute.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"

namespace restore_e2e {
namespace start_e2e {

constexpr char kLedgerFile[] = "restore-hidden-names";
constexpr int kChainDepth = 4000;
constexpr auto kStartBound = std::chrono::seconds(60);

enum class World { kHungMount, kDeepChain, kFifos };

struct StartCase {
  const char* name;
  World world;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

// Removes the chain of folders "c/c/..." of `root`, longer than a path may be, a level at a time.
void RemoveChain(const std::string& root) {
  const std::string top = root + "/c";
  const std::string below = top + "/c";
  const std::string lifted = root + "/lifted";
  std::error_code ignored;
  while (::rename(below.c_str(), lifted.c_str()) == 0) {
    std::filesystem::remove_all(top, ignored);
    if (::rename(lifted.c_str(), top.c_str()) != 0) return;
  }
  std::filesystem::remove_all(top, ignored);
}

class RestoreStartE2E : public RestoreE2E, public ::testing::WithParamInterface<StartCase> {
 protected:
  void TearDown() override {
    if (stopped_ != 0) kill(stopped_, SIGCONT);
    RestoreE2E::TearDown();
  }
  std::string ledger() const { return data_ + "/" + kLedgerFile; }

  // A folder of the user's set aside in the open folder `folder` (the drive's `relative`), recorded.
  void setAsideIn(int folder, const std::string& relative) {
    ASSERT_EQ(0, ::mkdirat(folder, "docs", 0755));
    platform::PlacementLedger hidden(ledger());
    std::string kept;
    ASSERT_EQ(0, hidden.reserveStandIn(folder, {drive_.path(), relative}, "docs", 0, 0, &kept,
                                       platform::LedgerRecordKind::kSetAside));
    ASSERT_EQ(0, ::renameat(folder, "docs", folder, kept.c_str()));
  }

  std::unique_ptr<testsupport::ScratchMount> mount_;
  pid_t stopped_ = 0;
};

TEST_P(RestoreStartE2E, TheStartEndsAndHeartbeatsFlow) {
  std::filesystem::create_directories(data_);
  std::string why;
  switch (GetParam().world) {
    case World::kHungMount: {
      mount_ = testsupport::ScratchMount::Ntfs(drive_.file("ntfs"), 16ull << 20, &why);
      if (!mount_) GTEST_SKIP() << why;
      platform::UniqueFd folder(::open(mount_->path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      ASSERT_NO_FATAL_FAILURE(setAsideIn(folder.get(), "ntfs"));
      stopped_ = fuseProcessOf(mount_->path());
      if (stopped_ == 0) GTEST_SKIP() << "the ntfs-3g process of the mount is not found";
      ASSERT_EQ(0, kill(stopped_, SIGSTOP));
      break;
    }
    case World::kDeepChain: {
      // Longer than a path may be: made, and reached, one folder at a time.
      std::string relative;
      platform::UniqueFd folder(::open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      for (int depth = 0; depth < kChainDepth; ++depth) {
        ASSERT_EQ(0, ::mkdirat(folder.get(), "c", 0755));
        folder = platform::UniqueFd(::openat(folder.get(), "c", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(folder.valid());
        relative += relative.empty() ? "c" : "/c";
      }
      ASSERT_NO_FATAL_FAILURE(setAsideIn(folder.get(), relative));
      break;
    }
    case World::kFifos:
      for (const std::string& name : {ledger(), ledger() + ".new", ledger() + ".lock"}) {
        ASSERT_EQ(0, ::mkfifo(name.c_str(), 0600));
      }
      break;
  }
  const auto began = std::chrono::steady_clock::now();
  startWith(script({}, R"("compression": "raw")"));
  EXPECT_LT(std::chrono::steady_clock::now() - began, kStartBound) << "the start waited on a drive";
  EXPECT_TRUE(warden_test::waitUntil([&] { return !warden_test::requestsOf(*server_, "heart_beat", "").empty(); },
                                     kStartBound, kStep))
      << "no heartbeat reached the server";
  if (stopped_ != 0) {
    ASSERT_EQ(0, kill(stopped_, SIGCONT));
    stopped_ = 0;
  }
  finish();
  if (GetParam().world == World::kDeepChain) RemoveChain(drive_.path());
}

const StartCase kStartCases[] = {
    {"AHungFuseMountWithAWaitingRecord", World::kHungMount},
    {"ARecordAtTheEndOfA4000DeepChain", World::kDeepChain},
    {"FifosAtTheNamesBesideTheLedger", World::kFifos},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreStartE2E, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& param_info) { return param_info.param.name; });

}  // namespace start_e2e
}  // namespace restore_e2e
