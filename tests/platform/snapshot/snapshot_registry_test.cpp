/*
 * Exercises SnapshotRegistry, which keeps one JSON record per snapshot in a folder, named by the
 * snapshot id with a .json extension, with an optional .digest file beside it. The tests write
 * records through the registry and then read them back with list and find. They also place files
 * by hand to check what the registry rejects: misnamed or unparseable records, files over a 64 KiB
 * cap, and stale reads after in-place rewrites. The SnapshotRecordToJson and
 * SnapshotRecordFromJson pair is checked for required fields, optional fields and round trips.
 */
#include "platform/snapshot/snapshot_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "tests/support/settled_file.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

// kIdA is written with the later creation time and kIdB with the earlier one, so a listing ordered
// by write order or by name would fail the first test.
constexpr const char* kIdA = "0a000000-0000-4000-8000-000000000001";
constexpr const char* kIdB = "0b000000-0000-4000-8000-000000000002";
constexpr const char* kSet = "05000000-0000-4000-8000-000000000005";

class SnapshotRegistryTest : public ::testing::Test {
 protected:
  // Builds a complete record that write accepts. The source volume and device path depend only on
  // the id, so a fresh record(id, 0) can serve as the expected value for any stored record.
  static SnapshotRecord record(const char* id, int64_t time) {
    SnapshotRecord r;
    r.id = id;
    r.setId = kSet;
    // The backslashes are C++ escapes, so the stored string holds single backslashes; it is
    // compared only against another call of this helper.
    r.sourceVolume = "\\\\?\\Volume{00000000-1111-4222-8333-444444444444}\\";
    r.devicePath = std::string("/var/lib/HarbrixAgent/shadow/") + id + ".vol";
    r.creationTime = time;
    return r;
  }

  testsupport::TempDir dir_;
};

// Listing is ordered by creationTime rather than by write order: A (200) is written before B
// (100), yet the list comes back as [B, A].
TEST_F(SnapshotRegistryTest, WritesRecordsAndListsThemByCreationTime) {
  SnapshotRegistry registry(dir_.file("a/b/shadow"));  // parents are created
  ASSERT_EQ(registry.write(record(kIdA, 200)), ERR_OK);
  ASSERT_EQ(registry.write(record(kIdB, 100)), ERR_OK);
  std::vector<SnapshotRecord> list;
  ASSERT_EQ(registry.list(&list), ERR_OK);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, kIdB);
  EXPECT_EQ(list[1].id, kIdA);
  EXPECT_EQ(list[1].sourceVolume, record(kIdA, 0).sourceVolume);
  EXPECT_EQ(list[1].devicePath, record(kIdA, 0).devicePath);
  EXPECT_EQ(list[1].creationTime, 200);
  SnapshotRecord found;
  ASSERT_EQ(registry.find(kIdA, &found), ERR_OK);
  EXPECT_EQ(found.setId, kSet);
  // Both paths are the registry folder plus "/" plus the id plus an extension, and the nested
  // folder given at construction is kept as it is.
  EXPECT_EQ(registry.recordPath(kIdA), dir_.path() + "/a/b/shadow/" + kIdA + ".json");
  EXPECT_EQ(registry.digestPath(kIdA), dir_.path() + "/a/b/shadow/" + kIdA + ".digest");
}

// ...and names them: a listing that lacks them does not show their snapshots gone.
TEST_F(SnapshotRegistryTest, IgnoresRecordsThatDoNotParseOrSitUnderAnotherName) {
  SnapshotRegistry registry(dir_.path());
  ASSERT_EQ(registry.write(record(kIdA, 1)), ERR_OK);
  // The copy still holds id kIdA inside, so the file named for kIdB disagrees with its contents
  // and is reported as unreadable.
  std::filesystem::copy_file(registry.recordPath(kIdA), registry.recordPath(kIdB));
  std::ofstream(dir_.file("0c000000-0000-4000-8000-000000000003.json")) << "{\"id\": 3}";
  // A name that is not id-shaped is skipped silently: it is neither listed nor reported in
  // listing.unreadable.
  std::ofstream(dir_.file("notes.json")) << "{}";
  std::vector<SnapshotRecord> list;
  RegistryListing listing;
  ASSERT_EQ(registry.list(&list, &listing), ERR_OK);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, kIdA);
  EXPECT_EQ(std::set<std::string>(listing.unreadable.begin(), listing.unreadable.end()),
            (std::set<std::string>{registry.recordPath(kIdB), dir_.file("0c000000-0000-4000-8000-000000000003.json")}));
  SnapshotRecord found;
  // The file named for kIdB exists, but its contents name kIdA, so find treats it as absent.
  EXPECT_EQ(registry.find(kIdB, &found), ERR_NOENT);
  // An id that is not identifier-shaped is refused as ERR_NOENT, so it is never used to build a
  // path outside the folder.
  EXPECT_EQ(registry.find("../../etc/passwd", &found), ERR_NOENT);
  // A registry folder that does not exist lists as empty with ERR_OK, not as an error.
  EXPECT_EQ(SnapshotRegistry(dir_.file("missing")).list(&list), ERR_OK);
  EXPECT_TRUE(list.empty());
}

// A record may be padded up to 64 KiB; one byte more and it is no record.
TEST_F(SnapshotRegistryTest, RecordsReadWholeUpToTheirSizeCap) {
  constexpr size_t kCap = 64 * 1024;
  SnapshotRegistry registry(dir_.path());
  const std::string text = SnapshotRecordToJson(record(kIdA, 7));
  struct Case {
    size_t size;
    bool found;
  } cases[] = {{text.size(), true}, {5000, true}, {kCap, true}, {kCap + 1, false}, {kCap + 9000, false}};
  for (const Case& c : cases) {
    // The padding is c.size - text.size() as size_t, so the serialized record must stay shorter
    // than 5000 bytes for the second case.
    std::ofstream(registry.recordPath(kIdA), std::ios::trunc) << text << std::string(c.size - text.size(), ' ');
    ASSERT_EQ(std::filesystem::file_size(registry.recordPath(kIdA)), c.size);
    SnapshotRecord found;
    EXPECT_EQ(registry.find(kIdA, &found), c.found ? ERR_OK : ERR_NOENT) << c.size;
    // On failure, found is left with creationTime 0, so no part of an oversized record leaks out.
    EXPECT_EQ(found.creationTime, c.found ? 7 : 0) << c.size;
    std::vector<SnapshotRecord> list;
    ASSERT_EQ(registry.list(&list), ERR_OK);
    // list applies the same cap: the oversized file is dropped from the listing, not returned in
    // part.
    EXPECT_EQ(list.size(), c.found ? 1u : 0u) << c.size;
  }
}

// Records are looked up again and again; what a lookup gives is what the file holds now, also
// after a rewrite in place that keeps the size, and after a rewrite that spoils it.
TEST_F(SnapshotRegistryTest, ALookupGivesTheRecordAsTheFileHoldsItNow) {
  SnapshotRegistry registry(dir_.path());
  ASSERT_EQ(registry.write(record(kIdA, 1)), ERR_OK);
  SnapshotRecord found;
  ASSERT_EQ(registry.find(kIdA, &found), ERR_OK);
  EXPECT_EQ(found.creationTime, 1);
  // Times 2, 3, 2 all serialize to the same length. The return to 2 shows that a rewrite with the
  // same size, and with contents seen before, is still read anew.
  for (int64_t time : {2, 3, 2}) {
    std::ofstream(registry.recordPath(kIdA), std::ios::trunc) << SnapshotRecordToJson(record(kIdA, time));
    ASSERT_EQ(registry.find(kIdA, &found), ERR_OK);
    EXPECT_EQ(found.creationTime, time);
  }
  // A rewrite that no longer parses makes find fail, rather than return the record read before.
  std::ofstream(registry.recordPath(kIdA), std::ios::trunc) << "{\"id\": 3}";
  EXPECT_EQ(registry.find(kIdA, &found), ERR_NOENT);
}

// A lookup of a record whose file has not changed for a while reads only its status; a change
// made then, in place and keeping the size, or a removal, is still seen at the next lookup.
TEST_F(SnapshotRegistryTest, ALookupSeesAChangeMadeLongAfterTheLastWrite) {
  SnapshotRegistry registry(dir_.path());
  ASSERT_EQ(registry.write(record(kIdA, 1)), ERR_OK);
  SnapshotRecord found;
  for (int64_t time : {2, 3}) {
    ASSERT_TRUE(testsupport::waitUntilSettled(registry.recordPath(kIdA)));
    ASSERT_EQ(registry.find(kIdA, &found), ERR_OK);
    // The second find of the unchanged, settled file is the status-only lookup. The rewrite that
    // follows keeps the same size, since single-digit times serialize to equal lengths.
    ASSERT_EQ(registry.find(kIdA, &found), ERR_OK);
    // time - 1 is the value written in the round before: 1 from the initial write, then 2.
    EXPECT_EQ(found.creationTime, time - 1);
    std::ofstream(registry.recordPath(kIdA), std::ios::trunc)
        << SnapshotRecordToJson(record(kIdA, time));
    ASSERT_EQ(registry.find(kIdA, &found), ERR_OK);
    EXPECT_EQ(found.creationTime, time);
  }
  ASSERT_TRUE(testsupport::waitUntilSettled(registry.recordPath(kIdA)));
  ASSERT_EQ(registry.find(kIdA, &found), ERR_OK);
  std::filesystem::remove(registry.recordPath(kIdA));
  // Removing the file after a status-only lookup must make the next find fail.
  EXPECT_EQ(registry.find(kIdA, &found), ERR_NOENT);
}

// hasDigests is true only when the digest path is a regular file: a directory there does not
// count, and one byte of content is enough.
TEST_F(SnapshotRegistryTest, DigestsCountOnlyAsARegularFile) {
  SnapshotRegistry registry(dir_.path());
  EXPECT_FALSE(registry.hasDigests(kIdA));
  std::filesystem::create_directory(registry.digestPath(kIdA));
  EXPECT_FALSE(registry.hasDigests(kIdA));
  std::ofstream(registry.digestPath(kIdB)) << "x";
  EXPECT_TRUE(registry.hasDigests(kIdB));
}

TEST_F(SnapshotRegistryTest, RecordsNeedLowerCaseIdentifiersAndEveryField) {
  SnapshotRegistry registry(dir_.path());
  SnapshotRecord upper = record("0A000000-0000-4000-8000-000000000001", 1);
  // write checks identifiers before storing: an upper-case id and a set id wrapped in braces are
  // both refused with ERR_INVAL.
  EXPECT_EQ(registry.write(upper), ERR_INVAL);
  SnapshotRecord braces = record(kIdA, 1);
  braces.setId = std::string("{") + kSet + "}";
  EXPECT_EQ(registry.write(braces), ERR_INVAL);

  struct Case {
    const char* text;
    int result;
  } cases[] = {
      {"{\"id\":\"0a000000-0000-4000-8000-000000000001\",\"set_id\":\"05000000-0000-4000-8000-000000000005\","
       "\"source_volume\":\"v\",\"device_path\":\"d\",\"creation_time\":5}", ERR_OK},
      {"{\"id\":\"0a000000-0000-4000-8000-000000000001\",\"set_id\":\"05000000-0000-4000-8000-000000000005\","
       "\"source_volume\":\"v\",\"device_path\":\"d\",\"creation_time\":\"5\"}", ERR_INVAL},
      {"{\"id\":\"0a000000-0000-4000-8000-000000000001\",\"set_id\":\"05000000-0000-4000-8000-000000000005\","
       "\"device_path\":\"d\",\"creation_time\":5}", ERR_INVAL},
      {"[1,2]", ERR_INVAL},
  };
  for (const Case& c : cases) {
    SnapshotRecord parsed;
    EXPECT_EQ(SnapshotRecordFromJson(c.text, &parsed), c.result) << c.text;
  }
  SnapshotRecord back;
  ASSERT_EQ(SnapshotRecordFromJson(SnapshotRecordToJson(record(kIdA, 42)), &back), ERR_OK);
  EXPECT_EQ(back.creationTime, 42);
}

// attributes and method may be absent, and then default to 0 and kUnknown. An unrecognised method
// name also maps to kUnknown, but a value of the wrong JSON type for either field is ERR_INVAL.
TEST_F(SnapshotRegistryTest, AttributesAndMethodAreOptional) {
  const std::string prefix =
      "{\"id\":\"0a000000-0000-4000-8000-000000000001\",\"set_id\":\"05000000-0000-4000-8000-"
      "000000000005\",\"source_volume\":\"v\",\"device_path\":\"d\",\"creation_time\":5";
  struct Case {
    std::string extra;
    int result;
    int32_t attributes;
    SnapshotRecord::Method method;
  } cases[] = {
      {"", ERR_OK, 0, SnapshotRecord::kUnknown},  // as older versions wrote them
      {",\"attributes\":25,\"method\":\"clone\"", ERR_OK, 25, SnapshotRecord::kClone},
      {",\"method\":\"copy\"", ERR_OK, 0, SnapshotRecord::kCopy},
      {",\"method\":\"teleport\"", ERR_OK, 0, SnapshotRecord::kUnknown},
      {",\"method\":3", ERR_INVAL, 0, SnapshotRecord::kUnknown},
      {",\"attributes\":\"25\"", ERR_INVAL, 0, SnapshotRecord::kUnknown},
  };
  for (const Case& c : cases) {
    SnapshotRecord parsed;
    ASSERT_EQ(SnapshotRecordFromJson(prefix + c.extra + "}", &parsed), c.result) << c.extra;
    // attributes and method are checked only for the cases that parsed.
    if (c.result != ERR_OK) continue;
    EXPECT_EQ(parsed.attributes, c.attributes) << c.extra;
    EXPECT_EQ(parsed.method, c.method) << c.extra;
  }
  for (SnapshotRecord::Method method : {SnapshotRecord::kClone, SnapshotRecord::kCopy}) {
    SnapshotRecord r = record(kIdA, 7);
    // 0x19 is 25, the same value the parsed case above gives, so both directions agree.
    r.attributes = 0x19;
    r.method = method;
    SnapshotRecord back;
    ASSERT_EQ(SnapshotRecordFromJson(SnapshotRecordToJson(r), &back), ERR_OK);
    EXPECT_EQ(back.attributes, 0x19);
    EXPECT_EQ(back.method, method);
  }
}

}  // namespace
}  // namespace platform
