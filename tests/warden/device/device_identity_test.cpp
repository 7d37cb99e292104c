// The identity kept in two places, with a real system database and real files: made once,
// restored from either copy, never replaced by what the machine gives later, and every kind of
// damage refused with both copies left as they are.
#include "warden/device/device_identity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "platform/sysinfo/kept_identity.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "warden/db/system_db.h"

namespace {

// Two different UUIDs: what the machine gives first and what it gives later.
constexpr char kMachine[] = "3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4";
constexpr char kOther[] = "6F1D3C52-9A41-4E0B-8C2D-1B7E5A9F0C34";

// An empty uuid fills passed_over with the sources that gave nothing; otherwise used names the
// source, and the log lines checked below quote it.
MachineIdentity machineGiving(const std::string& uuid) {
  MachineIdentity machine;
  machine.uuid = uuid;
  if (uuid.empty()) {
    machine.search.passed_over = {"/sys/class/dmi/id/product_uuid: missing", "/etc/machine-id: empty"};
  } else {
    machine.search.used = "/etc/machine-id";
  }
  return machine;
}

// What stands at `path`, so that a test can tell it stayed as it was.
std::string whatIsAt(const std::string& path) {
  std::error_code ec;
  // Links are tested first because is_directory follows them, and reading through a link would
  // give the target's text rather than show that a link stood there.
  if (std::filesystem::is_symlink(path, ec)) return "link to " + std::filesystem::read_symlink(path, ec).string();
  if (std::filesystem::is_directory(path, ec)) return "folder";
  return testsupport::readFile(path);
}

// The logger writes to log.txt in the same directory, so tests search its lines; TearDown destroys
// it so the next test can initialise again.
class DeviceIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.file(platform::kKeptIdentityFileName);
    std::ofstream(dir_.file("service.debug")) << "default_component = 7\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), dir_.file("service.debug"), 0,
                                    Logger::ThreadSafe));
    ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite")));
  }
  void TearDown() override { Logger::Destroy(); }

  int keep(const std::string& machine, std::string* uuid) {
    return keepDeviceIdentity(db_, dir_.path(), machineGiving(machine), uuid);
  }
  // An empty string on failure makes a comparison with a UUID fail visibly.
  std::string keptOrEmpty(const std::string& machine) {
    std::string uuid;
    return keep(machine, &uuid) == 0 ? uuid : std::string();
  }
  std::string row() {
    std::string value;
    return db_.getSystemValue(kDeviceUuidValue, &value) == 0 ? value : "<none>";
  }
  std::string log() const { return testsupport::readFile(dir_.file("log.txt")); }
  bool logged(const std::string& text) const { return log().find(text) != std::string::npos; }
  void storeConnection() {
    ConnectionSetting connection;
    connection.server_name = "backup.example:5510";
    connection.cb_id = "cb-7";
    connection.token = "tok";
    ASSERT_EQ(0, db_.addConnection(connection, ProxySetting()));
  }

  testsupport::TempDir dir_;
  std::string path_;
  SystemDB db_;
};

TEST_F(DeviceIdentityTest, TheMachinesOwnIsKeptOnTheFirstStartAndStaysWhenTheMachineChanges) {
  EXPECT_EQ(kMachine, keptOrEmpty(kMachine));
  // The file holds the UUID followed by a newline.
  EXPECT_EQ(std::string(kMachine) + "\n", testsupport::readFile(path_));
  EXPECT_EQ(kMachine, row());
  struct stat info {};
  ASSERT_EQ(0, ::stat(path_.c_str(), &info));
  EXPECT_EQ(0644u, info.st_mode & 07777);
  EXPECT_TRUE(logged("Device UUID from /etc/machine-id, kept from now on in " + path_ + " and the system database"))
      << log();

  // Neither another UUID nor none at all replaces the kept one; the log names what the machine now
  // gives.
  EXPECT_EQ(kMachine, keptOrEmpty(kOther)) << "another machine identity later";
  EXPECT_EQ(kMachine, keptOrEmpty("")) << "none later";
  EXPECT_EQ(kMachine, row());
  EXPECT_TRUE(logged("Device UUID from " + path_ + ", made earlier; the machine now gives " + kOther +
                     " (from /etc/machine-id), which does not replace it")) << log();
}

TEST_F(DeviceIdentityTest, WithoutAMachineIdentityOneIsMadeAndAMachineIdThatAppearsLaterDoesNotReplaceIt) {
  const std::string made = keptOrEmpty("");
  // With no machine UUID, the made one is already in normalised form.
  ASSERT_EQ(made, platform::NormalizeUuid(made));
  EXPECT_EQ(made + "\n", testsupport::readFile(path_));
  EXPECT_EQ(made, row());
  EXPECT_EQ(made, keptOrEmpty(kMachine));
  EXPECT_EQ(made + "\n", testsupport::readFile(path_));
  EXPECT_EQ(made, row());
}

// A copy lost (deleted, or a crash between writing the file and the row) comes back from the
// other, and the identity stays.
TEST_F(DeviceIdentityTest, EachCopyIsRestoredFromTheOther) {
  const std::string made = keptOrEmpty("");
  ASSERT_FALSE(made.empty());
  std::filesystem::remove(path_);
  // The file was deleted; the database row brings it back, with the same mode 0644, while the
  // machine offers kMachine.
  EXPECT_EQ(made, keptOrEmpty(kMachine));
  EXPECT_EQ(made + "\n", testsupport::readFile(path_));
  struct stat info {};
  ASSERT_EQ(0, ::stat(path_.c_str(), &info));
  EXPECT_EQ(0644u, info.st_mode & 07777);
  EXPECT_TRUE(logged("Device UUID from the system database, " + path_ + " was missing and is written again; the "
                     "machine now gives " + kMachine)) << log();

  ASSERT_EQ(0, db_.removeSystemValue(kDeviceUuidValue));
  // Now the row is gone; the file brings it back, even with no machine UUID.
  EXPECT_EQ(made, keptOrEmpty(""));
  EXPECT_EQ(made, row());
  EXPECT_TRUE(logged("Device UUID from " + path_ + ", written again into the system database, which had lost it"))
      << log();
}

// Damage is never repaired by a guess: the start stops, the ERROR line says which copy, and both
// stay as they were found.
TEST_F(DeviceIdentityTest, DamageIsRefusedSaysWhichAndIsLeftAsItIs) {
  // Each case damages one copy after a good first start and names the ERROR text expected.
  struct Case {
    const char* name;
    std::function<void(const std::string& path, SystemDB& db)> damage;
    std::string error;  // what the ERROR line says, "@" standing for the file's path
  };
  const std::string file = "@";
  const std::vector<Case> cases = {
      {"a file that holds no UUID", [](const std::string& p, SystemDB&) { testsupport::writeFile(p, "not a uuid\n"); },
       file + " cannot be used (it holds no UUID): Invalid argument"},
      {"an empty file", [](const std::string& p, SystemDB&) { testsupport::writeFile(p, ""); },
       file + " cannot be used (it holds no UUID)"},
      {"a link in place of the file",
       [](const std::string& p, SystemDB&) {
         std::filesystem::remove(p);
         testsupport::writeFile(p + ".real", std::string(kMachine) + "\n");
         std::filesystem::create_symlink(p + ".real", p);
       },
       file + " cannot be used (it holds no UUID)"},
      {"a folder in place of the file", [](const std::string& p, SystemDB&) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       },
       file + " cannot be used (it holds no UUID)"},
      {"a value that holds no UUID", [](const std::string&, SystemDB& db) { db.setSystemValue("device_uuid", "x'; --"); },
       "the system database's device_uuid holds no UUID (@ holds " + std::string(kMachine) + ")"},
      {"an empty value", [](const std::string&, SystemDB& db) { db.setSystemValue("device_uuid", ""); },
       "the system database's device_uuid holds no UUID (@ holds " + std::string(kMachine) + ")"},
      {"copies that disagree", [](const std::string&, SystemDB& db) { db.setSystemValue("device_uuid", kOther); },
       "@ holds " + std::string(kMachine) + " but the system database holds " + kOther + " (the one the service used "
       "last); both are left as they are: remove @ to go on with " + kOther},
  };
  // Every case gets its own directory and database, so damage never carries over into the next
  // case.
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    testsupport::TempDir dir;
    SystemDB db;
    ASSERT_EQ(0, db.init(dir.file("system-db.sqlite")));
    const std::string path = dir.file(platform::kKeptIdentityFileName);
    std::string uuid;
    // The first start writes both copies with kMachine.
    ASSERT_EQ(0, keepDeviceIdentity(db, dir.path(), machineGiving(kMachine), &uuid));
    one.damage(path, db);
    // Captured before the second start, to prove it changed neither copy.
    const std::string file_before = whatIsAt(path);
    std::string row_before;
    db.getSystemValue(kDeviceUuidValue, &row_before);

    // The preset value shows that a refusal leaves the output untouched.
    uuid = "unchanged";
    EXPECT_EQ(-1, keepDeviceIdentity(db, dir.path(), machineGiving(kMachine), &uuid));
    EXPECT_EQ("unchanged", uuid);
    std::string expected = one.error;
    // Every '@' becomes the file's path; for "copies that disagree" both the first word and the
    // one in "remove @" are replaced.
    for (size_t at = expected.find('@'); at != std::string::npos; at = expected.find('@', at)) {
      expected.replace(at, 1, path);
    }
    // The log line is expected at ERROR level from device_identity.cpp, followed by "No device
    // UUID: " and the case's text.
    EXPECT_TRUE(logged("[ERROR] device_identity.cpp (")) << log();
    EXPECT_TRUE(logged("): No device UUID: ")) << log();
    EXPECT_TRUE(logged(expected)) << expected << "\n" << log();
    EXPECT_EQ(file_before, whatIsAt(path));
    std::string row_after;
    db.getSystemValue(kDeviceUuidValue, &row_after);
    EXPECT_EQ(row_before, row_after);
  }
}

// With a server connection stored, a new identity would silently be another device to that
// server: the start stops and names the way on, and once the connection is forgotten a new one
// is made.
TEST_F(DeviceIdentityTest, BothCopiesGoneWithAStoredConnectionIsRefusedUntilTheConnectionIsForgotten) {
  // Keep the identity, store a connection, then remove both copies.
  ASSERT_EQ(kMachine, keptOrEmpty(kMachine));
  storeConnection();
  std::filesystem::remove(path_);
  ASSERT_EQ(0, db_.removeSystemValue(kDeviceUuidValue));

  std::string uuid;
  // The refusal writes neither copy, as the two checks that follow confirm.
  EXPECT_EQ(-1, keep(kMachine, &uuid));
  EXPECT_TRUE(logged("No device UUID: neither " + path_ + " nor the system database holds the identity this agent "
                     "used with the server at backup.example:5510 (cb-7), and a new one would make it another device "
                     "there. Run `warden forget-server` to drop that connection")) << log();
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_EQ("<none>", row());

  // Once the connection is forgotten, a new UUID is made; with no machine UUID offered, it differs
  // from kMachine.
  ASSERT_EQ(0, db_.removeConnection());
  const std::string made = keptOrEmpty("");
  EXPECT_FALSE(made.empty());
  EXPECT_NE(kMachine, made);
  EXPECT_EQ(made, row());
}

}  // namespace
