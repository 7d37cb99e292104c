#include "warden/engine/restore/restore_temp_sweep.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files/move_file.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "warden/engine/restore/restore_file_writer.h"

namespace {

class RestoreTempSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, mkdir(folder().c_str(), 0700));
    for (const char* name : {"aaaaaaaa", "bbbbbbbb"}) ASSERT_TRUE(testsupport::writeFile(in(name), name));
    ASSERT_EQ(0, mkdir(in("stray").c_str(), 0700));
  }
  std::string folder() const { return data_.file(RestoreFileWriter::kTempFolderName); }
  std::string in(const std::string& name) const { return folder() + "/" + name; }

  testsupport::TempDir data_;
};

TEST_F(RestoreTempSweepTest, KeepsOnlyTheFileTheResumePointNames) {
  FileRestoreResumePoint resume;
  resume.path = "C:\\f";
  resume.temp_path = in("bbbbbbbb");
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.path(), resume));
  EXPECT_FALSE(platform::PathExists(in("aaaaaaaa")));
  EXPECT_FALSE(platform::PathExists(in("stray")));
  EXPECT_EQ("bbbbbbbb", testsupport::readFile(in("bbbbbbbb")));

  EXPECT_EQ(0, sweepRestoreTempFiles(data_.path(), FileRestoreResumePoint()));
  EXPECT_FALSE(platform::PathExists(in("bbbbbbbb")));
  EXPECT_TRUE(platform::PathExists(folder()));
}

TEST_F(RestoreTempSweepTest, AResumePointElsewhereKeepsNothing) {
  FileRestoreResumePoint resume;
  resume.path = "C:\\f";
  resume.temp_path = data_.file("aaaaaaaa");  // the same name, in another folder
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.path(), resume));
  EXPECT_FALSE(platform::PathExists(in("aaaaaaaa")));
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.file("missing"), FileRestoreResumePoint()));
}

}  // namespace
