/*
 * Tests the process-wide device description: what it holds before init, and how init fills the OS
 * name, processor count, memory and device UUID from a fake system-file root. The fixture points
 * system-file reads at a temporary folder, sends the log to a file there, points PROGRAMDATA at a
 * data folder and opens a system database in it. Each test writes only the machine files it needs,
 * calls init with that database, then checks the getters, the log text, the kept-identity file and
 * the database's device_uuid value. The same instance is reused by every test in a process, so
 * each test relies on init replacing what an earlier init left.
 */
#include "warden/device/device_info.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/log/logger.h"
#include "platform/sysinfo/product_uuid.h"
#include "platform/sysinfo/system_info.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "warden/db/system_db.h"

namespace {

// Checked in a freshly started copy of this program (the "threadsafe" death-test style runs
// the program again), where the process-wide object has not been filled yet.
TEST(DeviceInfoBeforeInit, IsEmptyAndThirtyTwoBit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // EXPECT_EXIT compares only the child's exit status, so all four checks are folded into one exit
  // code. The empty pattern accepts any stderr output. Before init the name is empty, so only the
  // bitness suffix is there, and it reads 32-bit.
  EXPECT_EXIT(
      {
        DeviceInfo& info = DeviceInfo::getInstance();
        bool empty = info.getOsFullName() == "(32-bit)" && info.getUuid().empty() &&
                     info.getProcessorCount() == 0 && info.getMemoryMb() == 0;
        std::exit(empty ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A machine without /sys/class/dmi: system files from a folder of the test's, the log in a
// file of its own so the error lines can be read back, the agent's data folder and system
// database in the same folder.
class DeviceInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "harbrix-device-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, which is why root_ is copied from pattern
    // only after the call has succeeded.
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/etc");
    std::filesystem::create_directories(root_ + "/programdata/HarbrixAgent");
    // The identity file that init is expected to create or read, in the agent folder under the
    // PROGRAMDATA set at 56.
    kept_ = root_ + "/programdata/HarbrixAgent/device-uuid";
    // PRETTY_NAME becomes the OS name and VERSION_ID 12 gives the "DeviceVersion: 12 0 0" log
    // line. No /sys folder is made, so the firmware UUID is always missing.
    std::ofstream(root_ + "/etc/os-release") << "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                             << "VERSION_ID=\"12\"\n";
    std::ofstream(root_ + "/service.debug") << "default_component = 7\n";
    // The debug config is written first so the logger can read it. The logger must be running
    // before init so that init's lines land in log.txt.
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, root_ + "/log.txt",
                                    root_ + "/service.debug", 0, Logger::ThreadSafe));
    // From here on, paths such as /etc/machine-id resolve under root_. Clearing the UUID variable
    // keeps the caller's environment from deciding the identity.
    platform::SetSystemFileRoot(root_);
    ::unsetenv(platform::kProductUuidVariable);
    // Held through a pointer so TearDown can restore the earlier PROGRAMDATA at a chosen point,
    // before the logger goes away.
    data_ = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", root_ + "/programdata");
    ASSERT_EQ(0, db_.init(root_ + "/programdata/HarbrixAgent/system-db.sqlite"));
  }
  // Undoes SetUp roughly in reverse. remove_all takes an error_code so a failed cleanup doesn't
  // throw out of TearDown.
  void TearDown() override {
    data_.reset();
    Logger::Destroy();
    platform::SetSystemFileRoot("");
    ::unsetenv(platform::kProductUuidVariable);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Rereads the whole file on every call, so a search also sees lines from earlier init calls in
  // the same test.
  std::string log() {
    std::ifstream in(root_ + "/log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // getSystemValue returns 0 when the key exists. Otherwise the expectation fails and an empty
  // string comes back.
  std::string storedUuid() {
    std::string value;
    EXPECT_EQ(0, db_.getSystemValue("device_uuid", &value));
    return value;
  }

  std::string root_;
  std::string kept_;
  std::unique_ptr<testsupport::ScopedEnv> data_;
  SystemDB db_;
};

// The machine's own identity is used on the first start, and kept from then on.
TEST_F(DeviceInfoTest, InitFillsEverythingFromTheMachineId) {
  // 32 hex digits and no dashes. Init is expected to turn them into the upper-case 8-4-4-4-12 form
  // checked at 88.
  std::ofstream(root_ + "/etc/machine-id") << "3d1219c7c4c5404aaa1f6d2a48adfda4\n";
  DeviceInfo& info = DeviceInfo::getInstance();
  ASSERT_EQ(0, info.init(db_));
  EXPECT_EQ("3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4", info.getUuid());
  // PRETTY_NAME followed directly by the bitness suffix, with no space between them.
  EXPECT_EQ("Debian GNU/Linux 12 (bookworm)(64-bit)", info.getOsFullName());
  EXPECT_EQ(platform::ProcessorCount(), info.getProcessorCount());
  uint64_t bytes = 0;
  ASSERT_EQ(0, platform::TotalMemoryBytes(&bytes));
  EXPECT_EQ(platform::BytesToMebibytes(bytes), info.getMemoryMb());
  // Log lines look like "[LEVEL] file.cpp (N): message", so each search starts at "): " to step
  // over the line number.
  EXPECT_NE(std::string::npos, log().find("): DeviceVersion: 12 0 0\n")) << log();
  EXPECT_NE(std::string::npos,
            log().find("): Device UUID from /etc/machine-id (tried /sys/class/dmi/id/product_uuid: missing), kept "
                       "from now on in " + kept_ + " and the system database\n"))
      << log();
  // The file keeps the UUID followed by a newline, while the database keeps it without one.
  EXPECT_EQ("3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4\n", testsupport::readFile(kept_));
  EXPECT_EQ("3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4", storedUuid());
}

TEST_F(DeviceInfoTest, TheEnvironmentsUuidWins) {
  // The same machine id as the first test, so the only thing that can explain the different result
  // is the variable.
  std::ofstream(root_ + "/etc/machine-id") << "3d1219c7c4c5404aaa1f6d2a48adfda4\n";
  ::setenv(platform::kProductUuidVariable, "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE", 1);
  ASSERT_EQ(0, DeviceInfo::getInstance().init(db_));
  EXPECT_EQ("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE", DeviceInfo::getInstance().getUuid());
}

// This local ScopedEnv moves PROGRAMDATA to a folder that doesn't exist. No machine id is written,
// so a UUID must be made, and it cannot be kept.
TEST_F(DeviceInfoTest, WithoutAnyUuidAndNoPlaceToKeepOneInitFailsButKeepsTheRest) {
  testsupport::ScopedEnv data("PROGRAMDATA", root_ + "/no-such-folder");
  DeviceInfo& info = DeviceInfo::getInstance();
  // Init returns -1, yet it still fills the name, processors and memory checked next.
  EXPECT_EQ(-1, info.init(db_));
  EXPECT_EQ("", info.getUuid());
  EXPECT_EQ("Debian GNU/Linux 12 (bookworm)(64-bit)", info.getOsFullName());
  EXPECT_GT(info.getProcessorCount(), 0u);
  EXPECT_GT(info.getMemoryMb(), 0u);
  const std::string text = log();
  EXPECT_NE(std::string::npos, text.find("[ERROR] device_identity.cpp (")) << text;
  EXPECT_NE(std::string::npos,
            text.find("): No device UUID: " + root_ + "/no-such-folder/HarbrixAgent/device-uuid cannot be written: "
                      "No such file or directory\n")) << text;
  EXPECT_NE(std::string::npos, text.find("): Get UUID failed\n")) << text;
  std::string value;
  // getSystemValue returns 1 for an absent key. The database only gets a value once the file holds
  // one.
  EXPECT_EQ(1, db_.getSystemValue("device_uuid", &value)) << "nothing is kept that the file does not hold";
}

// A container or minimal system: no firmware UUID, no machine id. The first start makes an
// identity in the data folder, later starts use it, and a machine id that appears later does not
// replace it.
TEST_F(DeviceInfoTest, WithoutAnyUuidOneIsMadeOnceAndKeptInTheDataFolder) {
  // With neither firmware UUID nor machine id, the first init makes a random UUID and keeps it.
  DeviceInfo& info = DeviceInfo::getInstance();
  ASSERT_EQ(0, info.init(db_)) << log();
  const std::string made = info.getUuid();
  // NormalizeUuid gives back its input unchanged only when that input is already in the canonical
  // upper-case form.
  EXPECT_EQ(made, platform::NormalizeUuid(made));
  EXPECT_EQ(made + "\n", testsupport::readFile(kept_));
  EXPECT_EQ(made, storedUuid());
  const std::string tried = " (tried /sys/class/dmi/id/product_uuid: missing; /etc/machine-id: missing)\n";
  EXPECT_NE(std::string::npos, log().find("[WARNING] device_identity.cpp (")) << log();
  EXPECT_NE(std::string::npos, log().find("): Device UUID from " + kept_ + ", made now since the machine gives none" + tried))
      << log();

  // The second init finds the file and reports the UUID as made earlier, not made now.
  ASSERT_EQ(0, info.init(db_));
  EXPECT_EQ(made, info.getUuid());
  EXPECT_NE(std::string::npos, log().find("): Device UUID from " + kept_ + ", made earlier since the machine gives none" +
                                          tried))
      << log();

  // A machine id appears only after the identity was kept. Init must log it and keep using the
  // file.
  std::ofstream(root_ + "/etc/machine-id") << "3d1219c7c4c5404aaa1f6d2a48adfda4\n";
  ASSERT_EQ(0, info.init(db_));
  EXPECT_EQ(made, info.getUuid()) << "a machine id that appears later does not replace the kept identity";
  EXPECT_NE(std::string::npos,
            log().find("): Device UUID from " + kept_ + ", made earlier; the machine now gives "
                       "3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4 (from /etc/machine-id), which does not replace it\n"))
      << log();
  EXPECT_EQ(made + "\n", testsupport::readFile(kept_));
  EXPECT_EQ(made, storedUuid());
}

// A kept file that holds no UUID makes init fail and is not overwritten, so the bad identity stays
// visible.
TEST_F(DeviceInfoTest, AKeptIdentityThatIsNoUuidStopsTheStartAndStaysAsItIs) {
  testsupport::writeFile(kept_, "garbage\n");
  EXPECT_EQ(-1, DeviceInfo::getInstance().init(db_));
  EXPECT_EQ("garbage\n", testsupport::readFile(kept_));
  EXPECT_NE(std::string::npos, log().find("and " + kept_ + " cannot be used (it holds no UUID)")) << log();
}

TEST(DeviceInfoComputerName, IsTheHostName) {
  // The free function is expected to match the platform helper, and that value must be non-empty.
  EXPECT_EQ(platform::ComputerName(), getComputerName());
  EXPECT_FALSE(getComputerName().empty());
}

}  // namespace
