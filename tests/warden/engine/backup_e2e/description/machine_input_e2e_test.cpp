// What the real warden program makes of a damaged or odd machine description and snapshot
// record: a description refused whole is named with its fault at start and at every run, JSON
// nested far past its depth kills neither the start nor a run, and a disk named twice (a loop
// device over its image included) is read once.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/loop_device.h"
#include "tests/support/process.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"
#include "tests/warden/support/polling.h"

namespace machine_input_e2e {

using backup_e2e::BackupE2E;
using backup_e2e::TaskFlags;

constexpr int kLevels = 100;
// Ids the snapshot registry would read records of.
constexpr char kNestedRecordAtRun[] = "3c9e1f20-7a4b-4d6c-8e2f-5b1a0c9d8e7f";
constexpr char kNestedRecordAfterCompletion[] = "8f2e4d6c-1b3a-4c5d-9e7f-0a1b2c3d4e5f";

std::string brackets(int levels) {
  return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

class MachineInput : public BackupE2E {
 protected:
  std::string description() const { return dir_.file("machine.json"); }
  std::string disk() const { return source_->path(); }
  // Runs the listed backup to its completion and gives the status it reported.
  std::string completion(uint64_t id) {
    listBackup(id, 1, 0);
    if (!waitForCompletions(++runs_)) return "no completion";
    return completionStatuses().back();
  }
  // How many disk images the one run's device spec lists.
  size_t imagesSent() const {
    const std::vector<PObject> specs = backupRequests("update_device_spec");
    if (specs.size() != 1u) return 0;
    Json::Value spec;
    if (!Json::Reader().parse(specs[0]["snapshot_info"].asString(), spec)) return 0;
    return spec["device_spec"]["images"].size();
  }
  // The description with the first disk listed again under each of `paths`.
  void listAgainAs(const std::vector<std::string>& paths) const {
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(testsupport::readFile(description()), root));
    for (const std::string& path : paths) {
      Json::Value again = root["disks"][0];
      again["path"] = path;
      root["disks"].append(again);
    }
    ASSERT_TRUE(testsupport::writeFile(description(), Json::writeString(Json::StreamWriterBuilder(), root)));
  }
  // How many lines of the service's log hold `text`.
  size_t logLines(const std::string& text) const {
    const std::string log = testsupport::readFile(data_ + "/log.txt");
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
};

struct RefusedCase {
  const char* name;
  std::string text;
  std::string fault;
};

// A description refused whole: the start goes on, each run ends "error", and the start and each
// run log one line that names the file and says what is wrong; a mended description serves.
TEST_F(MachineInput, ADescriptionRefusedWholeIsNamedWithItsFaultAtStartAndAtEachRun) {
  const std::string good = testsupport::readFile(description());
  ASSERT_FALSE(good.empty());
  const std::string nested_prefix = "{\"disks\": [{\"path\": \"" + disk() + "\", \"x\": ";
  const std::vector<RefusedCase> cases = {
      {"nested 100 levels", nested_prefix + brackets(kLevels) + "}]}",
       // the 17th level: the 14th bracket of "x", after the object, the list and the disk
       "not valid JSON: line 1, column " + std::to_string(nested_prefix.size() + 14) +
           ": nested deeper than 16 levels"},
      {"a partition number as a string",
       "{\"disks\": [{\"path\": \"" + disk() + "\", \"partitions\": [{\"number\": \"2\"}]}]}",
       "'disks[0].partitions[0].number' is \"2\": a partition number is a whole number from 1"},
      {"an empty disk path", "{\"disks\": [{\"path\": \"\"}]}",
       "'disks[0].path' is \"\": a disk needs the path of its image file or block device"},
      {"a duplicate key", "{\"disks\": [{\"path\": \"" + disk() + "\"}],\n \"disks\": []}",
       "not valid JSON: line 2, column 2: Duplicate key: 'disks'"},
      {"invalid JSON", "{\"disks\": [{\"path\": \"" + disk() + "\"}]\n",
       "not valid JSON: line 2, column 1: Missing ',' or '}' in object declaration"},
      // each of these would serve the disk itself if it were read leniently
      {"a NUL in the disk path", "{\"disks\": [{\"path\": \"" + disk() + "\\u0000.old\"}]}",
       "'disks[0].path' is \"" + disk() + "\\u0000.old\": no string may hold a NUL character"},
      {"trailing garbage", "{\"disks\": [{\"path\": \"" + disk() + "\"}]}\n}",
       "not valid JSON: line 2, column 1: Extra non-whitespace after JSON value."},
      {"a second object", "{\"disks\": [{\"path\": \"" + disk() + "\"}]}{\"disks\": []}",
       "not valid JSON: line 1, column " + std::to_string(disk().size() + 26) + ": Extra non-whitespace after JSON value."},
  };
  const auto line = [this](const RefusedCase& c) {
    return "Machine description '" + description() + "' is refused: " + c.fault;
  };
  ASSERT_TRUE(testsupport::writeFile(description(), cases[0].text));
  startWith(TaskFlags(true, false));
  EXPECT_EQ(1u, logLines(line(cases[0]))) << "at start";
  uint64_t id = 50;
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testsupport::writeFile(description(), c.text));
    const size_t before = logLines(line(c));
    EXPECT_EQ("error", completion(id++));
    EXPECT_EQ(before + 1, logLines(line(c)));
  }
  ASSERT_TRUE(testsupport::writeFile(description(), good));
  EXPECT_EQ("complete", completion(id++));
  finish();
}

// Records nested 100 levels deep in the shadow folder, one there when the run starts and one
// written while the server holds its check_complete: the run completes, its clean-up after the
// report runs to the end (idle is set last), and the service goes on.
TEST_F(MachineInput, NestedSnapshotRecordsKillNeitherARunNorItsCleanUp) {
  startWith(TaskFlags(true, false), R"("backup/check_complete": {"hold": true})");
  const std::string shadow = data_ + "/shadow";
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", shadow}));
  const std::string nested = "{\"id\": " + brackets(kLevels) + "}";
  ASSERT_TRUE(testsupport::writeFile(shadow + "/" + kNestedRecordAtRun + ".json", nested));
  listBackup(41, 1, 0);
  ASSERT_TRUE(warden_test::waitUntil([this] { return server_->heldCount() > 0; }, backup_e2e::kWait, backup_e2e::kStep))
      << "no check_complete";
  ASSERT_TRUE(testsupport::writeFile(shadow + "/" + kNestedRecordAfterCompletion + ".json", nested));
  server_->release("backup");
  ASSERT_TRUE(waitForCompletions(++runs_));
  EXPECT_EQ("complete", completionStatuses().back());
  expectImageMatches(storedImage(1), *source_, dir_.path());
  finish();
}

// The description names the disk three times: by its path, by the same path again and by a
// link to it, each with the same mount paths. One image of it is sent, and a warning names
// each repeat.
TEST_F(MachineInput, ADiskNamedTwiceIsReadOnce) {
  const std::string link = dir_.file("disk-link.img");
  ASSERT_EQ(0, ::symlink(disk().c_str(), link.c_str()));
  ASSERT_NO_FATAL_FAILURE(listAgainAs({disk(), link}));

  startWith(TaskFlags(true, false));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  EXPECT_EQ(1u, imagesSent());
  EXPECT_EQ(0, ::access(storedImage(1).c_str(), F_OK));
  EXPECT_NE(0, ::access((store_ + "/" + backup_e2e::kTaskUuid + "/1/1.img").c_str(), F_OK));
  EXPECT_NE(0, ::access((store_ + "/" + backup_e2e::kTaskUuid + "/1/2.img").c_str(), F_OK));
  expectImageMatches(storedImage(1), *source_, dir_.path());
  const std::string first = "disks[0] ('" + disk() + "')";
  for (const std::string& repeat : {"disks[1] ('" + disk() + "')", "disks[2] ('" + link + "')"}) {
    EXPECT_EQ(2u, logLines("Machine description '" + description() + "': " + repeat + " names what " + first +
                           " names already; it is left out"))
        << repeat << " (at start and at the run)";
  }
  finish();
}

// The disk's image and a loop device over the whole of it, listed side by side: one image is
// sent, and a warning names the loop device as a repeat.
TEST_F(MachineInput, ALoopDeviceBesideItsImageIsReadOnce) {
  std::string why;
  const std::unique_ptr<testsupport::LoopDevice> loop = testsupport::LoopDevice::over(disk(), {}, &why);
  if (!loop) GTEST_SKIP() << why;
  ASSERT_NO_FATAL_FAILURE(listAgainAs({loop->path()}));

  startWith(TaskFlags(true, false));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  EXPECT_EQ(1u, imagesSent());
  EXPECT_NE(0, ::access((store_ + "/" + backup_e2e::kTaskUuid + "/1/1.img").c_str(), F_OK));
  expectImageMatches(storedImage(1), *source_, dir_.path());
  EXPECT_EQ(2u, logLines("Machine description '" + description() + "': disks[1] ('" + loop->path() +
                         "') names what disks[0] ('" + disk() + "') names already; it is left out"))
      << "at start and at the run";
  finish();
}

}  // namespace machine_input_e2e
