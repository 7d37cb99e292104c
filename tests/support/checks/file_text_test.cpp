// Whole-file reads of the test support: whatever the file is, a read never throws, since the
// helpers that list processes read /proc files of processes that may end meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

struct ReadCase {
  const char* name;
  std::string content;  // written to the file; unused where there is none
  bool folder;          // a folder stands at the path
  bool missing;         // nothing stands at the path
  bool whole;           // the read gives back `content`, else nothing
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadFile : public ::testing::TestWithParam<ReadCase> {};

// A folder fails at its read() (EISDIR) after its open succeeds, as a reaped process's /proc
// files fail with ESRCH.
TEST_P(ReadFile, GivesTheWholeContentOrNothing) {
  testsupport::TempDir dir;
  const std::string path = GetParam().folder ? dir.path() : dir.file("file");
  if (!GetParam().folder && !GetParam().missing) {
    ASSERT_TRUE(testsupport::writeFile(path, GetParam().content));
  }
  std::string read;
  ASSERT_NO_THROW(read = testsupport::readFile(path));
  EXPECT_EQ(GetParam().whole ? GetParam().content : std::string(), read);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadFile,
    ::testing::Values(ReadCase{"Text", "one\ntwo\n", false, false, true},
                      ReadCase{"BytesPastOneRead", std::string(200000, '\0') + "end", false, false, true},
                      ReadCase{"Empty", "", false, false, true}, ReadCase{"Missing", "", false, true, false},
                      ReadCase{"Folder", "", true, false, false}),
    [](const ::testing::TestParamInfo<ReadCase>& param_info) { return param_info.param.name; });

}  // namespace
