// A backup the server offers while the system database cannot take a write, with the real warden
// program: its data folder's file system full or read-only, or its writes failing with an I/O
// error. The run
// never waits untold: the server hears activity 1000 with the run's id, naming the database's file
// and the cause, and the run's end as an error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/traced_process.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"

namespace backup_e2e {
namespace unwritable_database_e2e {

enum class Fault { kFull, kIoError, kReadOnly };

struct UnwritableCase {
  const char* name;
  Fault fault;
  const char* cause;  // what the activity says of the cause
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

const UnwritableCase kCases[] = {
    {"FullFileSystem", Fault::kFull, "its file system is full"},
    {"IoErrorOnWrites", Fault::kIoError, "an I/O error"},
    {"ReadOnlyFileSystem", Fault::kReadOnly, "its file system is read-only"},
};

// Room for the databases and the enrolment's log lines; filled up before the offer.
constexpr uint64_t kDataDriveSize = 48ull << 20;
constexpr uint64_t kOfferedRun = 41;

class UnwritableDatabase : public BackupE2E, public ::testing::WithParamInterface<UnwritableCase> {
 protected:
  std::string database() const { return data_ + "/system-db.sqlite"; }
  std::string filler() const { return data_ + "/filler.bin"; }

  // The data folder on a tmpfs of its own, with the log levels SetUp wrote there.
  void putDataFolderOnItsOwnDrive() {
    const std::string levels = testsupport::readFile(data_ + "/service.debug");
    std::string why;
    dataDrive_ = testsupport::ScratchMount::Tmpfs(data_, kDataDriveSize, &why);
    ASSERT_TRUE(dataDrive_) << why;
    // A new tmpfs is open to all (1777); the service takes a data folder that is its own alone.
    ASSERT_EQ(0, ::chmod(data_.c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(data_ + "/service.debug", levels));
  }

  // Fills the data folder's file system.
  void fillDataDrive() { ASSERT_EQ(ENOSPC, testsupport::fillFileSystem(filler())); }

  // Binds the data folder read-only over itself: what the service opens from now on is on a
  // read-only file system (the kernel refuses to remount one with files open for writing, as the
  // service holds its databases). False with why when it cannot be.
  bool bindDataFolderReadOnly(std::string* why) {
    if (!mount({"mount", "--bind", data_, data_}, why)) return false;
    readOnlyBound_ = true;
    return mount({"mount", "-o", "remount,bind,ro", data_}, why);
  }
  // Takes the read-only bind away again.
  void unbindDataFolder() {
    std::string why;
    if (readOnlyBound_) {
      EXPECT_TRUE(mount({"umount", data_}, &why)) << why;
    }
    readOnlyBound_ = false;
  }
  static bool mount(const std::vector<std::string>& argv, std::string* why) {
    testsupport::RunOptions options;
    options.output = why;
    options.errorsToOutput = true;
    return testsupport::runProgram(argv, options) == 0;
  }

  std::unique_ptr<testsupport::ScratchMount> dataDrive_;
  bool readOnlyBound_ = false;  // the read-only bind over the data folder is in place
};

TEST_P(UnwritableDatabase, TheOfferedRunFailsNamingTheFileAndTheCause) {
  const UnwritableCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(putDataFolderOnItsOwnDrive());
  ASSERT_NO_FATAL_FAILURE(startWith(TaskFlags(true, false)));
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return systemValue("SELECT group_concat(task_uuid) FROM task_table") == kTaskUuid; }, kWait, kStep));

  std::unique_ptr<testsupport::AttachedStrace> tracer;
  if (c.fault == Fault::kFull) {
    ASSERT_NO_FATAL_FAILURE(fillDataDrive());
  } else if (c.fault == Fault::kReadOnly) {
    std::string why;
    if (!bindDataFolderReadOnly(&why)) {
      unbindDataFolder();
      finish();
      GTEST_SKIP() << "the data folder cannot be mounted read-only here: " << why;
    }
  } else {
    // Only the calls on the database's own file fail: its journal is written, the commit's
    // write of the database is not.
    tracer = std::make_unique<testsupport::AttachedStrace>(
        std::vector<std::string>{"-f", "-qq", "-o", dir_.file("strace.log"), "-P", database(), "-e",
                                 "trace=pwrite64,write,fdatasync,fsync", "-e",
                                 "inject=pwrite64,write,fdatasync,fsync:error=EIO"},
        servicePid());
    std::string why;
    const testsupport::TraceAttach attach = tracer->waitAttached(kWait, &why);
    if (attach != testsupport::TraceAttach::kAttached) {
      // The tracer ends with the service: stopped before it goes.
      finish();
      tracer.reset();
      if (attach == testsupport::TraceAttach::kUnavailable) GTEST_SKIP() << why;
      FAIL() << why;
    }
  }

  listBackup(kOfferedRun, 1, 0);
  const bool ended = warden_test::waitUntil([&] { return !backupRequests("check_complete").empty(); }, kWait, kStep);
  EXPECT_TRUE(ended) << "the server never heard the offered run end\n" << dataLog();
  if (ended) {
    EXPECT_EQ("error", completionStatuses().back());
    // The failure is reported before the run's end, and goes out with the next report.
    EXPECT_TRUE(warden_test::waitUntil(
        [&] { return heard(velmhbx::INTERNAL_ERROR, kOfferedRun, {database(), c.cause}); }, kWait, kStep))
        << "no activity 1000 of run " << kOfferedRun << " naming " << database() << " and '" << c.cause
        << "'; heard:\n"
        << heardText(velmhbx::INTERNAL_ERROR);
  }
  if (c.fault == Fault::kFull) std::remove(filler().c_str());
  unbindDataFolder();
  finish();
  tracer.reset();
  EXPECT_NE(0, ::access(storedImage(1).c_str(), F_OK)) << "the run sent an image";
}

std::string caseName(const ::testing::TestParamInfo<UnwritableCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableDatabase, ::testing::ValuesIn(kCases), caseName);

}  // namespace unwritable_database_e2e
}  // namespace backup_e2e
