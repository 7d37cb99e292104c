// A disk that the machine description lists but that cannot be opened (not there, a folder, a
// path that is not UTF-8) is named at each run of the real warden program: the line gives its
// path and errno, and the server gets activity 7004 for it.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"

namespace unopened_disk_e2e {

using backup_e2e::BackupE2E;
using backup_e2e::TaskFlags;

enum class Standing { kAbsent, kFolder };

struct UnopenedCase {
  const char* name;
  const char* file;   // the disk's name in the test's folder
  const char* shown;  // the same as the activity shows it (valid UTF-8)
  Standing standing;
  int error;         // the errno the run names
};

void PrintTo(const UnopenedCase& c, std::ostream* out) { *out << c.name; }

const UnopenedCase kCases[] = {
    {"Missing", "absent.img", "absent.img", Standing::kAbsent, ENOENT},
    {"AFolder", "folder.img", "folder.img", Standing::kFolder, EISDIR},
    {"InvalidUtf8", "disk-\xff\xfe-\xc3\xa9.img", "disk-\\xFF\\xFE-\xc3\xa9.img", Standing::kAbsent, ENOENT},
};

class UnopenedDisk : public BackupE2E, public ::testing::WithParamInterface<UnopenedCase> {
 protected:
  std::string description() const { return dir_.file("machine.json"); }
  // The description with the disk's path replaced by `path`, bytes as they are.
  void listDiskAs(const std::string& path) const {
    std::string text = testsupport::readFile(description());
    const std::string quoted = "\"" + source_->path() + "\"";
    const size_t at = text.find(quoted);
    ASSERT_NE(std::string::npos, at) << text;
    text.replace(at, quoted.size(), "\"" + path + "\"");
    ASSERT_TRUE(testsupport::writeFile(description(), text));
  }
  size_t linesWithAll(const std::vector<std::string>& parts) const {
    const std::string log = dataLog();
    size_t count = 0;
    for (size_t at = 0; at < log.size();) {
      const size_t end = std::min(log.find('\n', at), log.size());
      const std::string line = log.substr(at, end - at);
      bool all = true;
      for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
      count += all;
      at = end + 1;
    }
    return count;
  }
};

TEST_P(UnopenedDisk, EachRunNamesThePathAndErrnoAndReports7004) {
  const UnopenedCase& c = GetParam();
  const std::string path = dir_.file(c.file);
  if (c.standing == Standing::kFolder) {
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
  }
  ASSERT_NO_FATAL_FAILURE(listDiskAs(path));
  startWith(TaskFlags(true, false));

  const std::vector<std::string> said = {"[ERROR]", "'" + path + "'", std::strerror(c.error),
                                         "errno " + std::to_string(c.error)};
  for (uint64_t id = 50; id < 52; ++id) {
    SCOPED_TRACE(id);
    const size_t before = linesWithAll(said);
    listBackup(id, 1, 0);
    ASSERT_TRUE(waitForCompletions(++runs_));
    EXPECT_EQ("error", completionStatuses().back());
    EXPECT_EQ(before + 1, linesWithAll(said)) << dataLog();
  }
  const std::vector<Json::Value> reported = activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR);
  ASSERT_EQ(2u, reported.size());
  for (const Json::Value& entry : reported) {
    EXPECT_EQ(dir_.file(c.shown), entry["volume_name"].asString()) << entry;
    EXPECT_NE(std::string::npos, entry["reason"].asString().find(std::strerror(c.error))) << entry;
  }
  finish();
}

std::string caseName(const ::testing::TestParamInfo<UnopenedCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, UnopenedDisk, ::testing::ValuesIn(kCases), caseName);

}  // namespace unopened_disk_e2e
