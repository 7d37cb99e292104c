/*
 * Tests the writer that turns downloaded file entries into files and folders under a drive folder.
 * The fixture maps drive letter C to one temp folder, points the service state's data dir at
 * another (where the temp files and the ledger of hidden names live), and keeps a third folder
 * outside the drive so that any write that escapes through a link shows up there. Each test feeds
 * piece, whole-file or folder maps to writeFile, sometimes ending with finishStream, then checks
 * the drive tree, the resume point in the state and the temp files left. Done ids and activity
 * entries are read only through helpers that first run settlePlacedEntries, since placed entries
 * are reported only after that sync; a done value of 0 marks an entry restored or skipped, 1 a
 * failed one.
 */
#include "warden/engine/restore/restore_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/db/log_db.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/records/json_text.h"

namespace {

// The task id every context here is initialised with; activity() checks each log event carries it,
// and id + 1 stands for another task's resume point.
constexpr uint64_t kWriterTaskId = 42;

class RestoreFileWriterTest : public agent_test::AgentTest {
 protected:
  // The data dir must be set before any writer runs, so that the temp folder and the ledger are
  // created under data_ and tempFiles() can see them.
  void SetUp() override {
    AgentTest::SetUp();
    state_.setDataDir(data_.path());
    RunningTask task;
    task.id = kWriterTaskId;
    task.type = RUNNING_TASK_FILE_RESTORE;
    context_.init(task);
  }

  // Re-initialises the context with a task that carries the conflict rule ("skip" or "overwrite")
  // and the same id; tests call it before writer() builds the writer.
  void setConflict(const std::string& rule) {
    RunningTask task;
    task.id = kWriterTaskId;
    task.file_restore_task.conflict_handle = rule;
    context_.init(task);
  }

  RestoreFileWriter writer() {
    const std::string drive = drive_.path();
    // The drive resolver answers only for letter "C", mapping it to drive_; any other letter
    // returns false, which is how "Z:\\escape" gets refused. The folder path is captured by value.
    return RestoreFileWriter(context_, state_, [drive](const std::string& letter, std::string* folder) {
      if (letter != "C") return false;
      *folder = drive;
      return true;
    }, settings_);
  }

  // "length" always equals the data's size here, while "size" is the whole file's size: piece(5,
  // p, 4, "BBBB", 10) is bytes 4 to 7 of a 10-byte file. Tests that want the two to disagree
  // overwrite "length" afterwards.
  static PObject piece(uint64_t id, const std::string& path, uint64_t offset, const std::string& data,
                       uint64_t size) {
    PObject file;
    file["id"] = static_cast<unsigned long long>(id);
    file["path"] = path;
    file["offset"] = static_cast<unsigned long long>(offset);
    file["length"] = static_cast<unsigned long long>(data.size());
    file["size"] = static_cast<unsigned long long>(size);
    PObject::buffer_type buffer;
    buffer.assign(data.data(), static_cast<unsigned>(data.size()));
    file["buffer"] = buffer;
    return file;
  }
  // A single piece at offset 0 whose size equals its length, so it completes its file on arrival.
  static PObject whole(uint64_t id, const std::string& path, const std::string& data) {
    return piece(id, path, 0, data, data.size());
  }
  // A folder entry: is_dir set, with no offset, size or buffer.
  static PObject folder(uint64_t id, const std::string& path) {
    PObject file;
    file["id"] = static_cast<unsigned long long>(id);
    file["path"] = path;
    file["is_dir"] = 1;
    return file;
  }

  // The done ids, once the entries restored are synced to disk.
  std::map<uint64_t, int> doneIds() {
    // The sync has to succeed first; without it, restored entries would still sit in the placed
    // list and be missing from the done ids.
    EXPECT_EQ(0, settlePlacedEntries(context_));
    return context_.getDoneIds();
  }

  // (code, path) of every activity entry, oldest first, once restored entries are synced.
  std::vector<std::pair<int, std::string>> activity() {
    EXPECT_EQ(0, settlePlacedEntries(context_));
    std::vector<LogData> logs;
    // The logs come newest first (the check below asserts the last one has the smallest id), so
    // they are walked in reverse to list them oldest first.
    EXPECT_EQ(0, LogDB::instance().getLogs(0, &logs));
    std::vector<std::pair<int, std::string>> out;
    for (auto it = logs.rbegin(); it != logs.rend(); ++it) {
      Json::Value event;
      EXPECT_TRUE(json_text::parse(it->event, &event));
      EXPECT_EQ(static_cast<int>(kWriterTaskId), event["running_task_id"].asInt());
      out.emplace_back(it->type, event["path"].asString());
    }
    if (logs.size() > 1) {
      EXPECT_LT(logs.back().id, logs.front().id);
    }
    return out;
  }

  // Names left in the writer's temp folder; a file's temp file is expected to go away once the
  // file is completed, failed or dropped.
  std::vector<std::string> tempFiles() const {
    return testsupport::folderNames(data_.file(RestoreFileWriter::kTempFolderName));
  }

  std::string at(const std::string& relative) const { return drive_.file(relative); }
  // lstat rather than stat, so a symlink counts as existing without being followed.
  static bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
  }

  testsupport::TempDir data_;
  testsupport::TempDir drive_;
  // The target of the symlinks tests plant in the drive; it must stay unchanged, proving nothing
  // was written through them.
  testsupport::TempDir outside_;
  ServiceState state_;
  FileRestoreContext context_;
  // Default limits; tests that lower them do so before calling writer().
  RestoreSettings settings_;
};

TEST_F(RestoreFileWriterTest, AssemblesAFileFromItsPieces) {
  RestoreFileWriter w = writer();
  const std::string path = "C:\\dir one\\sub\\n\xc3\xa4me.bin";
  // Bytes 0 to 3 of 10: the resume point records the path and progress 4, and a single temp file
  // is created, its folder at 0700 and the file itself at 0600.
  w.writeFile(piece(5, path, 0, "AAAA", 10));
  FileRestoreResumePoint resume = state_.getRestoreResumePoint();
  EXPECT_EQ(path, resume.path);
  EXPECT_EQ(4u, resume.progress);
  ASSERT_EQ(1u, tempFiles().size());
  EXPECT_EQ(data_.file("restore-temp-files/") + tempFiles()[0], resume.temp_path);
  struct stat st;
  ASSERT_EQ(0, stat(data_.file("restore-temp-files").c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 07777);
  ASSERT_EQ(0, stat(resume.temp_path.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777);

  // The continuing piece at offset 4 brings progress to 8 and keeps the same temp file; with the
  // file still short of its size, nothing is reported.
  w.writeFile(piece(5, path, 4, "BBBB", 10));
  EXPECT_EQ(8u, state_.getRestoreResumePoint().progress);
  EXPECT_EQ(resume.temp_path, state_.getRestoreResumePoint().temp_path);
  EXPECT_TRUE(doneIds().empty());
  EXPECT_TRUE(activity().empty());

  // Bytes 8 and 9 complete the 10 bytes: the backslash path becomes folders under the drive, the
  // resume point is cleared, the temp file is gone, and the entry is reported restored once.
  w.writeFile(piece(5, path, 8, "CC", 10));
  EXPECT_EQ("AAAABBBBCC", testsupport::readFile(at("dir one/sub/n\xc3\xa4me.bin")));
  EXPECT_EQ("", state_.getRestoreResumePoint().path);
  EXPECT_TRUE(tempFiles().empty());
  EXPECT_EQ((std::map<uint64_t, int>{{5, 0}}), doneIds());
  EXPECT_EQ((std::vector<std::pair<int, std::string>>{{velmhbx::PATH_RESTORE, path}}), activity());
}

TEST_F(RestoreFileWriterTest, EmptyFilesFoldersAndSlashes) {
  RestoreFileWriter w = writer();
  // Forward slashes and backslashes both work; an empty whole file is created with no content, and
  // folders are made on the way to "C:\\a\\b\\c\\f".
  w.writeFile(whole(1, "C:/a/empty", ""));
  w.writeFile(folder(2, "C:/a/b/c"));
  // "C:" names the drive root itself and "loose" has no drive letter: both are reported done with
  // 0, yet "loose" creates nothing in the drive or in the working folder.
  w.writeFile(folder(3, "C:"));
  w.writeFile(folder(4, "loose"));
  w.writeFile(whole(6, "C:\\a\\b\\c\\f", "x"));
  EXPECT_TRUE(exists(at("a/empty")));
  EXPECT_EQ("", testsupport::readFile(at("a/empty")));
  EXPECT_EQ("x", testsupport::readFile(at("a/b/c/f")));
  EXPECT_FALSE(exists(at("loose")));
  EXPECT_FALSE(exists("loose"));
  EXPECT_EQ((std::map<uint64_t, int>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}}), doneIds());
  const auto entries = activity();
  ASSERT_EQ(5u, entries.size());
  EXPECT_EQ(velmhbx::PATH_RESTORE, entries[0].first);
  EXPECT_EQ("C:\\a\\empty", entries[0].second) << "the target is reported with backslashes";
  for (const auto& entry : entries) EXPECT_EQ(velmhbx::PATH_RESTORE, entry.first);
  EXPECT_TRUE(tempFiles().empty());
}

TEST_F(RestoreFileWriterTest, SkipLeavesTheTargetAndDropsTheDownload) {
  // With "skip", an existing file at the target keeps its content, the downloaded bytes are thrown
  // away and the entry still counts as done with 0.
  setConflict("skip");
  ASSERT_TRUE(testsupport::writeFile(at("f"), "old"));
  RestoreFileWriter w = writer();
  w.writeFile(whole(1, "C:\\f", "new"));
  EXPECT_EQ("old", testsupport::readFile(at("f")));
  EXPECT_TRUE(tempFiles().empty());
  EXPECT_EQ((std::map<uint64_t, int>{{1, 0}}), doneIds());
  EXPECT_EQ(velmhbx::PATH_RESTORE_SKIP, activity().at(0).first);
}

// An empty placeholder that a crash left at the name, and that no sweep could remove yet (its
// ledger names it): the entry is neither skipped nor counted restored over it, but fails.
TEST_F(RestoreFileWriterTest, AnEmptyPlaceholderOfTheLedgersIsNeitherSkippedNorRestored) {
  setConflict("skip");
  ASSERT_TRUE(testsupport::writeFile(at("f"), ""));
  {
    // The ledger records the empty file at "f" as a placeholder; the scope closes the ledger and
    // the folder descriptor before the writer is built.
    platform::PlacementLedger ledger(data_.file(RestoreFileWriter::kHiddenNamesFileName));
    platform::UniqueFd folder(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, ledger.reservePlaceholder(folder.get(), {drive_.path(), ""}, "f", ""));
  }
  RestoreFileWriter w = writer();
  w.writeFile(whole(1, "C:\\f", "new"));
  // The entry fails with 1 and an error activity entry instead of a skip, and no temp file is
  // left.
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}}), doneIds());
  EXPECT_EQ(velmhbx::PATH_RESTORE_ERROR, activity().at(0).first);
  EXPECT_TRUE(tempFiles().empty());
}

// A placeholder's record whose name holds a file of the user's since (not the content the agent
// wrote in its placeholder): the entry is not held up by the record, and its rule applies.
TEST_F(RestoreFileWriterTest, AUsersFileAtAPlaceholdersNameIsNoPlaceholder) {
  setConflict("skip");
  ASSERT_TRUE(testsupport::writeFile(at("f"), "saved by its user: 27 bytes"));
  {
    platform::PlacementLedger ledger(data_.file(RestoreFileWriter::kHiddenNamesFileName));
    platform::UniqueFd folder(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // This record's last argument does not describe the 27 bytes the file now holds, so the file
    // counts as the user's and "skip" keeps it.
    ASSERT_EQ(0, ledger.reservePlaceholder(folder.get(), {drive_.path(), ""}, "f", "0123456789abcdef"));
  }
  RestoreFileWriter w = writer();
  w.writeFile(whole(1, "C:\\f", "new"));
  EXPECT_EQ((std::map<uint64_t, int>{{1, 0}}), doneIds());
  EXPECT_EQ(velmhbx::PATH_RESTORE_SKIP, activity().at(0).first);
  EXPECT_EQ("saved by its user: 27 bytes", testsupport::readFile(at("f")));
}

TEST_F(RestoreFileWriterTest, OverwriteReplacesAFileOrAWholeFolder) {
  setConflict("overwrite");
  // An existing file and a folder holding a subfolder, a file and a symlink to outside_ are both
  // replaced by files under "overwrite".
  ASSERT_TRUE(testsupport::writeFile(at("f"), "old"));
  ASSERT_EQ(0, mkdir(at("d").c_str(), 0755));
  ASSERT_EQ(0, mkdir(at("d/inner").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(at("d/inner/x"), "x"));
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("d/link").c_str()));
  RestoreFileWriter w = writer();
  w.writeFile(whole(1, "C:\\f", "new"));
  w.writeFile(whole(2, "C:\\d", "file now"));
  EXPECT_EQ("new", testsupport::readFile(at("f")));
  EXPECT_EQ("file now", testsupport::readFile(at("d")));
  // Removing the folder must not follow its link: outside_'s file keeps its content.
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));
  const auto entries = activity();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(velmhbx::PATH_RESTORE_OVERWRITE, entries[0].first);
  EXPECT_EQ(velmhbx::PATH_RESTORE_OVERWRITE, entries[1].first);
  EXPECT_TRUE(tempFiles().empty());
}

// A restored entry is reported (done id, activity entry) only after the sync that puts it on
// disk; a failed one at once.
TEST_F(RestoreFileWriterTest, ARestoredEntryWaitsForTheSyncBeforeItIsReported) {
  RestoreFileWriter w = writer();
  // A file and a folder are placed but not yet reported; "bad<name" is refused and reported failed
  // at once.
  w.writeFile(whole(1, "C:\\a.txt", "a"));
  w.writeFile(folder(2, "C:\\dir"));
  w.writeFile(whole(3, "C:\\bad<name", "x"));
  // Read before any sync: only the failure shows in the done ids, while both placed entries wait
  // in the placed list.
  EXPECT_EQ((std::map<uint64_t, int>{{3, 1}}), context_.getDoneIds());
  EXPECT_EQ(2u, context_.getPlaced().size());
  // After the sync, the placed entries join the done ids with 0 and the placed list is empty.
  EXPECT_EQ((std::map<uint64_t, int>{{1, 0}, {2, 0}, {3, 1}}), doneIds());
  EXPECT_TRUE(context_.getPlaced().empty());
  EXPECT_FALSE(context_.isIncomplete()) << "a refused name fails its entry only";
}

// A file that cannot be written where the server asked fails, and the run with it; a link on
// the way is a refusal, which fails the entry only.
TEST_F(RestoreFileWriterTest, AFileThatCannotBePlacedMakesTheRunIncomplete) {
  ASSERT_TRUE(testsupport::writeFile(at("plain"), "a file, not a folder"));
  // "out" is a link leading outside the drive, "plain" a file where a folder is needed.
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  RestoreFileWriter w = writer();
  w.writeFile(whole(1, "C:\\out\\x.txt", "x"));
  // Writing through the link is refused: the entry fails but the run stays complete.
  EXPECT_FALSE(context_.isIncomplete());
  // A file in the way of a parent folder is a failed placement, which marks the run incomplete.
  w.writeFile(whole(2, "C:\\plain\\x.txt", "x"));
  EXPECT_TRUE(context_.isIncomplete());
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}, {2, 1}}), doneIds());
  EXPECT_TRUE(tempFiles().empty());
  // Nothing reached outside_ through the link.
  EXPECT_EQ(std::string(), testsupport::readFile(outside_.file("x.txt")));
}

TEST_F(RestoreFileWriterTest, AContinuingPieceOfAnotherPathFails) {
  RestoreFileWriter w = writer();
  w.writeFile(piece(1, "C:\\a", 0, "AA", 4));
  // A piece at offset 2 for a path with no file in progress has no temp file to continue, which is
  // logged once; the file of "C:\\a", left at 2 of 4 bytes, fails with it.
  w.writeFile(piece(2, "C:\\b", 2, "BB", 4));
  EXPECT_EQ(1, countLogLines("Cannot find temp_path for 'C:\\b'"));
  // The file in progress can no longer be completed: it fails too, instead of vanishing.
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}, {2, 1}}), doneIds());
  const auto entries = activity();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(std::make_pair(static_cast<int>(velmhbx::PATH_RESTORE_ERROR), std::string("C:\\a")), entries[0]);
  EXPECT_EQ(std::make_pair(static_cast<int>(velmhbx::PATH_RESTORE_ERROR), std::string("C:\\b")), entries[1]);
  EXPECT_TRUE(context_.isIncomplete());
  EXPECT_TRUE(tempFiles().empty());
  EXPECT_FALSE(exists(at("a")));
  EXPECT_FALSE(exists(at("b")));
}

// A piece that fails, or one that does not start where the last one ended, must never let
// the rest of the file complete it: the file would be reported restored with bytes missing.
TEST_F(RestoreFileWriterTest, AFileIsNeverCompletedAcrossAGap) {
  RestoreFileWriter w = writer();
  // Bytes 0 and 1 of 6 arrive, then a piece at 4; the gap fails the file, clears the resume point
  // and drops its temp file.
  w.writeFile(piece(1, "C:\\gap", 0, "AA", 6));
  w.writeFile(piece(1, "C:\\gap", 4, "CC", 6));  // the piece at 2 never came
  EXPECT_EQ("", state_.getRestoreResumePoint().path);
  EXPECT_TRUE(tempFiles().empty());

  PObject bad = piece(2, "C:\\bad", 2, "BB", 6);
  w.writeFile(piece(2, "C:\\bad", 0, "AA", 6));
  // The piece claims 3 bytes but carries 2, so it fails instead of being written; the later piece
  // at 4 can no longer complete the file.
  bad["length"] = 3;  // the buffer holds 2 bytes
  w.writeFile(bad);
  EXPECT_EQ("", state_.getRestoreResumePoint().path);
  EXPECT_TRUE(tempFiles().empty());
  w.writeFile(piece(2, "C:\\bad", 4, "CC", 6));
  EXPECT_FALSE(exists(at("gap")));
  EXPECT_FALSE(exists(at("bad")));
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}, {2, 1}}), doneIds());
  // Each entry fails only once, with error entries only, and neither target exists.
  for (const auto& entry : activity()) EXPECT_EQ(velmhbx::PATH_RESTORE_ERROR, entry.first);
}

// A file entry whose name ends in a separator (or is ".") names the folder above it: it is
// refused, and the folder keeps what it holds.
TEST_F(RestoreFileWriterTest, AFileNamedLikeAFolderNeverReplacesIt) {
  // Even with "overwrite", a trailing separator in either form, or a trailing ".", makes a file
  // entry name the folder itself, which is refused with 1.
  setConflict("overwrite");
  ASSERT_EQ(0, mkdir(at("victim").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(at("victim/keep"), "keep"));
  RestoreFileWriter w = writer();
  w.writeFile(whole(1, "C:\\victim\\", "evil"));
  w.writeFile(whole(2, "C:/victim/", "evil"));
  w.writeFile(whole(3, "C:\\victim\\.", "evil"));
  EXPECT_EQ("keep", testsupport::readFile(at("victim/keep")));
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}, {2, 1}, {3, 1}}), doneIds());
  EXPECT_TRUE(tempFiles().empty());
  // The folder's own path, with "overwrite", is a file restored in its place.
  w.writeFile(whole(4, "C:\\victim", "file"));
  EXPECT_EQ("file", testsupport::readFile(at("victim")));
  EXPECT_EQ(0, doneIds()[4]);
}

// Pieces that go past the file's size can never make it whole: the file fails, once, and the
// run is incomplete; what comes after for it is dropped.
TEST_F(RestoreFileWriterTest, AFileWhosePiecesGoPastItsSizeFailsOnce) {
  RestoreFileWriter w = writer();
  // For a 20-byte file, bytes 0 to 10 and then 11 to 21 go past 20 and fail the file; the piece at
  // 22 is dropped without a second failure.
  w.writeFile(piece(1, "C:\\p", 0, "AAAAAAAAAAA", 20));
  w.writeFile(piece(1, "C:\\p", 11, "BBBBBBBBBBB", 20));
  w.writeFile(piece(1, "C:\\p", 22, "C", 20));
  // A single 30-byte piece for a 20-byte file fails at once.
  w.writeFile(piece(2, "C:\\q", 0, std::string(30, 'x'), 20));
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}, {2, 1}}), doneIds());
  EXPECT_EQ(2u, activity().size()) << "each entry once";
  EXPECT_TRUE(context_.isIncomplete());
  EXPECT_FALSE(exists(at("p")));
  EXPECT_FALSE(exists(at("q")));
  EXPECT_TRUE(tempFiles().empty());
}

// The download ends with a file unfinished: it fails instead of vanishing.
TEST_F(RestoreFileWriterTest, TheEndOfTheDownloadFailsAnUnfinishedFile) {
  RestoreFileWriter w = writer();
  // Bytes 0 and 1 of 4: no report yet and one temp file in progress.
  w.writeFile(piece(1, "C:\\u", 0, "AB", 4));
  EXPECT_TRUE(doneIds().empty());
  EXPECT_EQ(1u, tempFiles().size());
  // Ending the stream fails the unfinished file: an error entry, an incomplete run, a cleared
  // resume point, and no temp file or target left.
  w.finishStream();
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}}), doneIds());
  EXPECT_EQ((std::vector<std::pair<int, std::string>>{{velmhbx::PATH_RESTORE_ERROR, "C:\\u"}}), activity());
  EXPECT_TRUE(context_.isIncomplete());
  EXPECT_EQ("", state_.getRestoreResumePoint().path);
  EXPECT_TRUE(tempFiles().empty());
  EXPECT_FALSE(exists(at("u")));
}

// Another task's file in progress is not this task's to continue, nor to report.
TEST_F(RestoreFileWriterTest, AnotherTasksFileIsNeverContinued) {
  // A resume point owned by task id + 1, with a temp file already holding "AB".
  ASSERT_EQ(0, mkdir(data_.file(RestoreFileWriter::kTempFolderName).c_str(), 0700));
  const std::string other = data_.file(RestoreFileWriter::kTempFolderName) + "/other";
  ASSERT_TRUE(testsupport::writeFile(other, "AB"));
  state_.setRestoreResumePoint({"C:\\o", other, 2, kWriterTaskId + 1, 5});
  RestoreFileWriter w = writer();
  // The piece at offset 2 continues the same path, but the resume point is not this task's: the
  // entry fails and finishStream finds nothing of this task to fail.
  w.writeFile(piece(5, "C:\\o", 2, "CD", 4));
  w.finishStream();
  EXPECT_EQ((std::map<uint64_t, int>{{5, 1}}), doneIds());
  EXPECT_FALSE(exists(at("o")));
  // The other task's resume point and its temp file are left as they were.
  EXPECT_EQ(kWriterTaskId + 1, state_.getRestoreResumePoint().running_task_id);
  EXPECT_EQ("AB", testsupport::readFile(other));
}

TEST_F(RestoreFileWriterTest, PiecesOverTheLimitsFailBeforeAnythingIsWritten) {
  // A piece may carry at most 4 bytes and a file may be at most 10.
  settings_.max_piece_bytes = 4;
  settings_.max_file_bytes = 10;
  RestoreFileWriter w = writer();
  // A 5-byte piece is over the piece limit, and a 1-byte piece of an 11-byte file is over the file
  // limit; both fail before any temp file or target is made.
  w.writeFile(whole(1, "C:\\long", "12345"));
  w.writeFile(piece(2, "C:\\big", 0, "1", 11));
  EXPECT_FALSE(exists(at("long")));
  EXPECT_FALSE(exists(at("big")));
  EXPECT_TRUE(tempFiles().empty());
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}, {2, 1}}), doneIds());
}

TEST_F(RestoreFileWriterTest, TargetsOutsideTheDrivesAreRefused) {
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  RestoreFileWriter w = writer();
  // Parent references that climb above the drive, a rooted path, a UNC share, a device-prefixed
  // path, a letter the resolver rejects, and paths through the link to outside_.
  const std::vector<std::string> refused = {
      "C:\\..\\escape", "C:\\a\\..\\..\\escape", "/escape", "\\\\server\\share\\escape",
      "\\\\?\\C:\\escape", "Z:\\escape", "C:\\out\\escape", "C:\\out\\deeper\\escape",
  };
  uint64_t id = 1;
  for (const std::string& path : refused) {
    // Each path is tried once as a file and once as a subfolder, so every two ids belong to one
    // path.
    w.writeFile(whole(id++, path, "data"));
    w.writeFile(folder(id++, path + "\\dir"));
  }
  // The last id writes onto the link's own name; it succeeds and replaces the link with a file.
  w.writeFile(whole(id++, "C:\\out", "data"));  // the link itself is replaced, not followed
  DIR* dir = opendir(outside_.path().c_str());
  ASSERT_NE(nullptr, dir);
  int entries = 0;
  while (const dirent* entry = readdir(dir)) entries += entry->d_name[0] != '.';
  closedir(dir);
  EXPECT_EQ(0, entries) << "nothing may be written outside the drive's folder";
  EXPECT_TRUE(tempFiles().empty());
  // Ids 1 to id - 2 are all the refused entries; id - 1 is the replacement of the link.
  for (uint64_t i = 1; i < id - 1; ++i) EXPECT_EQ(1, doneIds()[i]) << i;
  EXPECT_EQ(0, doneIds()[id - 1]);
  EXPECT_EQ("data", testsupport::readFile(at("out")));
}

}  // namespace
