// A description refused whole says why in one line: the JSON error with its line and column, or
// the key and the value refused and what it must be; nesting past the limit is one such fault,
// never an exception.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/base/error_code.h"
#include "platform/volume/machine_description.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace machine_description_fault_test {

// One refused description: a name for the case, the text given to the parser, and the exact
// one-line fault it must report.
struct RefusedText {
  const char* name;
  std::string text;
  std::string fault;
};

class RefusedDescription : public ::testing::TestWithParam<RefusedText> {};

// Each case must return ERR_INVAL and give its fault string exactly, character for character.
TEST_P(RefusedDescription, NamesTheFault) {
  platform::MachineDescription description;
  description.systemDrive = 'Q';
  std::string fault;
  EXPECT_EQ(ERR_INVAL, platform::ParseMachineDescription(GetParam().text, &description, &fault));
  EXPECT_EQ(GetParam().fault, fault);
  EXPECT_EQ('Q', description.systemDrive);  // untouched
}

// Builds a disk whose "x" value is levels of empty arrays, one nested in the next, with the first
// bracket at column 32. The outer object, the disks list and the disk already make three levels.
// So in deep(100) the fourteenth bracket, at column 45, is the seventeenth level and the first
// past the limit of 16.
std::string deep(int levels) {
  return "{\"disks\": [{\"path\": \"/a\", \"x\": " + std::string(static_cast<size_t>(levels), '[') +
         std::string(static_cast<size_t>(levels), ']') + "}]}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDescription,
    ::testing::Values(
        RefusedText{"partition_number_as_a_string",
                    R"({"disks": [{"path": "/a", "partitions": [{"number": 1}, {"number": "2"}]}]})",
                    "'disks[0].partitions[1].number' is \"2\": a partition number is a whole number from 1"},
        RefusedText{"partition_number_missing", R"({"disks": [{"path": "/a", "partitions": [{}]}]})",
                    "'disks[0].partitions[0].number' is missing: a partition number is a whole number from 1"},
        RefusedText{"partition_not_an_object", R"({"disks": [{"path": "/a", "partitions": [3]}]})",
                    "'disks[0].partitions[0]' is 3: a partition is an object with its \"number\""},
        RefusedText{"partitions_not_a_list", R"({"disks": [{"path": "/a", "partitions": {}}]})",
                    "'disks[0].partitions' is {}: a list of at most 256 partitions is required"},
        RefusedText{"empty_disk_path", R"({"disks": [{"path": "/a"}, {"path": ""}]})",
                    "'disks[1].path' is \"\": a disk needs the path of its image file or block device"},
        RefusedText{"disk_without_path", R"({"disks": [{"removable": true}]})",
                    "'disks[0].path' is missing: a disk needs the path of its image file or block device"},
        RefusedText{"disk_not_an_object", R"({"disks": ["/a"]})",
                    "'disks[0]' is \"/a\": a disk is an object with its \"path\""},
        RefusedText{"disks_missing", R"({"drives": {}})",
                    "'disks' is missing: a list of at most 256 disks is required"},
        RefusedText{"duplicate_key", "{\"disks\": [],\n \"disks\": []}",
                    "not valid JSON: line 2, column 2: Duplicate key: 'disks'"},
        RefusedText{"invalid_json", "{\"disks\": [{\"path\": \"/a\"}\n",
                    "not valid JSON: line 2, column 1: Missing ',' or ']' in array declaration"},
        RefusedText{"not_an_object", "[]", "not a JSON object"},
        RefusedText{"nul_in_a_disk_path", R"({"disks": [{"path": "/a"}, {"path": "/images/disk.raw\u0000.old"}]})",
                    "'disks[1].path' is \"/images/disk.raw\\u0000.old\": no string may hold a NUL character"},
        RefusedText{"nul_in_a_drive_folder", R"({"disks": [], "drives": {"C": "/srv/c\u0000/x"}})",
                    "'drives.C' is \"/srv/c\\u0000/x\": no string may hold a NUL character"},
        RefusedText{"nul_in_a_key", R"({"disks": [], "drives\u0000": {}})",
                    "the description has the key \"drives\\u0000\": no key may hold a NUL character"},
        RefusedText{"trailing_text", "{\"disks\": []}\n]", "not valid JSON: line 2, column 1: Extra non-whitespace after JSON value."},
        RefusedText{"a_second_object", "{\"disks\": []}\n{\"disks\": []}",
                    "not valid JSON: line 2, column 1: Extra non-whitespace after JSON value."},
        RefusedText{"raw_nul_after_the_object", std::string("{\"disks\": []}\0{\"disks\": [{}]}", 29),
                    "not valid JSON: line 1, column 14: a NUL byte, which JSON text never holds"},
        RefusedText{"nested_100_levels", deep(100), "not valid JSON: line 1, column 45: nested deeper than 16 levels"}),
    [](const ::testing::TestParamInfo<RefusedText>& param) { return std::string(param.param.name); });

// A long value is quoted in part, so the line stays one a person reads.
TEST(MachineDescriptionFault, QuotesALongValueInPart) {
  platform::MachineDescription description;
  std::string fault;
  const std::string path(500, 'x');
  // A list stands in place of a disk object, with a 500-character string inside it.
  ASSERT_EQ(ERR_INVAL, platform::ParseMachineDescription("{\"disks\": [[\"" + path + "\"]]}", &description, &fault));
  // The refused value is quoted as its first 120 characters, the [" and 118 characters of the
  // path, followed by three dots.
  EXPECT_EQ("'disks[0]' is [\"" + path.substr(0, 118) + "...: a disk is an object with its \"path\"", fault);
}

// The load gives the parser's fault, and says so of a file too large to be a description.
TEST(MachineDescriptionFault, TheLoadSaysWhyTheFileIsRefused) {
  testsupport::TempDir dir;
  // The load reads the file named by WARDEN_MACHINE, here one in the temporary folder.
  testsupport::ScopedEnv machine("WARDEN_MACHINE", dir.file("m.json"));
  // The same 100 levels as the parse case, so the load must pass on the parser's fault unchanged.
  std::ofstream(dir.file("m.json"), std::ios::trunc) << deep(100);
  platform::MachineDescription description;
  std::string fault;
  EXPECT_EQ(ERR_INVAL, platform::LoadMachineDescription(&description, &fault));
  EXPECT_EQ("not valid JSON: line 1, column 45: nested deeper than 16 levels", fault);

  // Thirteen bytes of JSON plus 1 << 20 spaces make 1048589 bytes, past the 1048576 limit. The
  // file is therefore refused for its size, although its text alone is valid JSON.
  std::ofstream(dir.file("m.json"), std::ios::trunc) << "{\"disks\": []}" << std::string(1 << 20, ' ');
  EXPECT_EQ(ERR_INVAL, platform::LoadMachineDescription(&description, &fault));
  EXPECT_EQ("larger than 1048576 bytes", fault);
}

}  // namespace machine_description_fault_test
