// The real warden started by an administrator where the common data folder is open to everyone
// (sticky, as /tmp): what another user plants at the data folder's name is refused, said with
// the folder and why, and nothing of the service's is made anywhere.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/process.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using warden_test::RunResult;
namespace files = platform::dir_service_files;

constexpr const char kPlantedUuid[] = "6D2E9B14-7C3A-4E58-B1F0-2A9C4D7E8F63";
constexpr auto kPlantedEndLimit = std::chrono::seconds(30);
constexpr auto kPlantedPoll = std::chrono::milliseconds(20);

enum class Plant { kLinkToARootOnlyFolder, kAFolderOfTheirsOpenToAll };

struct PlantCase {
  const char* name;
  Plant plant;
  const char* why;  // the refusal's reason
};

std::vector<std::string> entriesOf(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

class PlantedDataFolder : public warden_test::ServiceProcessTest, public ::testing::WithParamInterface<PlantCase> {
 protected:
  PlantedDataFolder() : ServiceProcessTest("planted", kPlantedUuid) {}

  void SetUp() override {
    ServiceProcessTest::SetUp();
    if (!other_.unavailable().empty()) GTEST_SKIP() << other_.unavailable();
    // The common folder where everyone may make names, as /tmp; the data folder's name is free.
    common_ = other_.path() + "/programdata";
    data_ = common_ + "/HarbrixAgent";
    ASSERT_EQ(0, ::mkdir(common_.c_str(), 0700));
    ASSERT_EQ(0, ::chmod(common_.c_str(), 01777));
    for (std::string& entry : env_) {
      if (entry.rfind("PROGRAMDATA=", 0) == 0) entry = "PROGRAMDATA=" + common_;
    }
    root_only_ = dir_.file("root-only");
    ASSERT_EQ(0, ::mkdir(root_only_.c_str(), 0700));
  }

  // Runs `program args` as the other user.
  void asOther(const std::string& program, const std::vector<std::string>& args) {
    std::string output;
    ASSERT_EQ(0, testsupport::runProgram(other_.command(testsupport::findProgram(program), args), &output)) << output;
  }

  void plant(Plant how) {
    switch (how) {
      case Plant::kLinkToARootOnlyFolder:
        asOther("ln", {"-s", root_only_, data_});
        break;
      case Plant::kAFolderOfTheirsOpenToAll:
        asOther("mkdir", {"-m", "0777", data_});
        break;
    }
  }

  testsupport::OtherUserFolder other_;
  std::string root_only_;
};

TEST_P(PlantedDataFolder, IsRefusedAndNothingIsMadeThere) {
  plant(GetParam().plant);
  ASSERT_EQ(0, warden("install").exit_status);
  const RunResult start = warden("start");
  EXPECT_NE(0, start.exit_status) << start.output;

  // The service's process has ended, and no copy holds the folder.
  platform::ProcessIdentity spawned;
  ASSERT_EQ(0, files::ReadPid(manager_->FilePath(warden_test::kServiceName, files::kPidSuffix), &spawned));
  EXPECT_TRUE(warden_test::waitUntil([&] { return warden_test::processEnded(spawned.pid); }, kPlantedEndLimit, kPlantedPoll));
  EXPECT_EQ(platform::ServiceState::kStopped, query().state);

  const std::string said = testsupport::readFile(manager_->OutputPlace(warden_test::kServiceName));
  EXPECT_NE(std::string::npos, said.find("The data folder '" + data_ + "' is refused: " + GetParam().why)) << said;
  EXPECT_EQ(std::vector<std::string>{}, entriesOf(root_only_));
  EXPECT_EQ(std::vector<std::string>{}, entriesOf(data_));
  EXPECT_EQ(std::vector<std::string>{"HarbrixAgent"}, entriesOf(common_));
}

const PlantCase kPlants[] = {
    {"ALinkToARootOnlyFolder", Plant::kLinkToARootOnlyFolder, "a link stands at its name"},
    {"AFolderOfTheirsOpenToAll", Plant::kAFolderOfTheirsOpenToAll, "it belongs to user 65534, not to this user (0)"},
};

INSTANTIATE_TEST_SUITE_P(Each, PlantedDataFolder, ::testing::ValuesIn(kPlants),
                         [](const ::testing::TestParamInfo<PlantCase>& plant) { return std::string(plant.param.name); });

}  // namespace
