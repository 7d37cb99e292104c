// The image store rebuilds disk images from hand-made upload objects.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "testserver/core/image_spec.h"
#include "testserver/core/image_store.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/testserver/upload_objects.h"

using testserver::ByteRange;
using testserver::ImageReport;
using testserver::ImageSpec;
using testserver::ImageStore;
using testserver_test::dataChunk;
using testserver_test::kMiB;
using testserver_test::pattern;
using testserver_test::skipRecord;
using testserver_test::text;

namespace {

// Letters, digits, '-' and '_', a uuid the store's name check accepts.
constexpr const char* kTask = "task-0001_a";

// The first data byte at or after `offset`, or the length when only hole follows.
off_t nextData(const std::string& path, off_t offset) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  // SEEK_DATA fails when `offset` lies in a hole that runs to the end; the size is then returned.
  // This tells real holes from written zeros.
  const off_t at = ::lseek(fd, offset, SEEK_DATA);
  struct stat st {};
  ::fstat(fd, &st);
  ::close(fd);
  return at < 0 ? st.st_size : at;
}

void put(ImageStore& store, uint64_t version, const PObject& object) {
  std::string error;
  // On failure the ASSERT returns from this helper, and the case fails with the store's error.
  ASSERT_EQ(store.put(kTask, version, object, error), 0) << error;
}

// dir is declared first, so it is made before the store and removed after it.
class ImageStoreTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  ImageStore store{dir.file("store")};
};

// Version 1: 5 MiB + 10 bytes; an unused MiB, a raw MiB, an LZ4 MiB, an unused MiB, a MiB
// never sent, 10 raw bytes at the end, and 4 KiB sent twice.
TEST_F(ImageStoreTest, FullVersionIsRebuiltWithHolesAndACoverageReport) {
  const uint64_t length = 5 * kMiB + 10;
  std::string error;
  // Base 0 begins a full version. 1.img is declared but never written.
  ASSERT_EQ(store.beginVersion(kTask, 1, 0, {{"0.img", length}, {"1.img", kMiB}}, error), 0) << error;
  EXPECT_TRUE(store.hasVersion(kTask, 1));
  EXPECT_FALSE(store.hasVersion(kTask, 2));

  std::string expected(length, '\0');
  const std::string raw = pattern(kMiB, 1);
  const std::string packed = text(kMiB);
  const std::string tail = pattern(10, 2);
  const std::string again = pattern(4096, 3);
  expected.replace(kMiB, kMiB, raw);
  expected.replace(2 * kMiB, kMiB, packed);
  expected.replace(5 * kMiB, 10, tail);
  // The 4 KiB sent twice lands inside the raw MiB; the later write wins.
  expected.replace(kMiB + kMiB / 2, 4096, again);

  // Layout: unused [0,1M), raw [1M,2M), LZ4 [2M,3M), unused [3M,4M), [4M,5M) never sent, 10 raw
  // bytes at 5M, and 4 KiB again at 1.5M.
  put(store, 1, skipRecord("0.img", 0, kMiB, true, false));
  put(store, 1, dataChunk("0.img", kMiB, raw, false));
  put(store, 1, dataChunk("0.img", 2 * kMiB, packed, true));
  put(store, 1, skipRecord("0.img", 3 * kMiB, kMiB, true, false));
  put(store, 1, dataChunk("0.img", 5 * kMiB, tail, false));
  put(store, 1, dataChunk("0.img", kMiB + kMiB / 2, again, false));

  const std::string path = store.imagePath(kTask, 1, "0.img");
  EXPECT_EQ(path, dir.file("store") + "/" + kTask + "/1/0.img");
  EXPECT_EQ(testsupport::readFile(path), expected);
  // The unused first MiB was never written, so it stays a hole.
  EXPECT_EQ(nextData(path, 0), static_cast<off_t>(kMiB));  // the unused first MiB is a hole
  // [3M,4M) is unused and [4M,5M) was never sent; both may be hole, so data appears at 4 MiB or
  // later.
  EXPECT_GE(nextData(path, 3 * kMiB), static_cast<off_t>(4 * kMiB));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const std::vector<ImageReport> reports = store.report(kTask, 1);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].image_name, "0.img");
  EXPECT_EQ(reports[0].length, length);
  // The overlap of the repeated chunk with the raw MiB.
  EXPECT_EQ(reports[0].twice, (std::vector<ByteRange>{{kMiB + kMiB / 2, 4096}}));
  EXPECT_EQ(reports[0].never, (std::vector<ByteRange>{{4 * kMiB, kMiB}}));
  EXPECT_EQ(reports[0].objects, 6u);
  // raw 1 MiB + LZ4 1 MiB (counted after decompression) + 10 + 4096 = 2 MiB + 10 + 4096. The
  // repeated range counts again.
  EXPECT_EQ(reports[0].data_bytes, 2 * kMiB + 10 + 4096);
  // The two unused MiB.
  EXPECT_EQ(reports[0].unused_bytes, 2 * kMiB);
  // Not complete, because [4M,5M) was never covered.
  EXPECT_FALSE(reports[0].complete());
  // An image no object reached is all hole and all "never".
  EXPECT_EQ(reports[1].never, (std::vector<ByteRange>{{0, kMiB}}));
  EXPECT_EQ(testsupport::readFile(store.imagePath(kTask, 1, "1.img")), std::string(kMiB, '\0'));
}

// Version 2 on base 1: unchanged runs come from version 1 (its holes stay holes), new data
// and new unused runs replace what version 1 had there.
TEST_F(ImageStoreTest, IncrementalVersionCopiesUnchangedRunsFromItsBase) {
  const uint64_t length = 4 * kMiB;
  std::string error;
  ASSERT_EQ(store.beginVersion(kTask, 1, 0, {{"0.img", length}}, error), 0) << error;
  const std::string first = pattern(kMiB, 10);
  const std::string third = pattern(kMiB, 11);
  // Version 1 covers all 4 MiB: an LZ4 MiB, an unused MiB (a hole), and two raw MiB.
  put(store, 1, dataChunk("0.img", 0, first, true));
  put(store, 1, skipRecord("0.img", kMiB, kMiB, true, false));
  put(store, 1, dataChunk("0.img", 2 * kMiB, third, false));
  put(store, 1, dataChunk("0.img", 3 * kMiB, pattern(kMiB, 12), false));
  ASSERT_TRUE(store.report(kTask, 1)[0].complete());

  ASSERT_EQ(store.beginVersion(kTask, 2, 1, {{"0.img", length}}, error), 0) << error;
  const std::string changed = pattern(4096, 13);
  // An unchanged run copies the base's hole as a hole, not as written zeros (checked below).
  put(store, 2, skipRecord("0.img", 0, 3 * kMiB, false, true));  // spans version 1's hole
  put(store, 2, dataChunk("0.img", 3 * kMiB, changed, true));
  // Both flags are set: the run reads back as zeros even though version 1 had pattern 12 there.
  put(store, 2, skipRecord("0.img", 3 * kMiB + 4096, kMiB - 4096, true, true));

  std::string expected(length, '\0');
  expected.replace(0, kMiB, first);
  expected.replace(2 * kMiB, kMiB, third);
  expected.replace(3 * kMiB, 4096, changed);
  const std::string path = store.imagePath(kTask, 2, "0.img");
  EXPECT_EQ(testsupport::readFile(path), expected);
  // Version 1's unused MiB is still a hole here, so the next data after 1 MiB is at 2 MiB.
  EXPECT_EQ(nextData(path, kMiB), static_cast<off_t>(2 * kMiB));
  const ImageReport report = store.report(kTask, 2)[0];
  EXPECT_TRUE(report.complete());
  // Only the first run counts as unchanged (3 MiB); the last run counts as unused.
  EXPECT_EQ(report.unchanged_bytes, 3 * kMiB);
  EXPECT_EQ(report.unused_bytes, kMiB - 4096);  // unused and unchanged counts as unused
  // Version 1 is untouched.
  EXPECT_EQ(testsupport::readFile(store.imagePath(kTask, 1, "0.img")).substr(0, kMiB), first);
}

TEST_F(ImageStoreTest, BeginningAVersionAgainStartsItAfresh) {
  std::string error;
  ASSERT_EQ(store.beginVersion(kTask, 3, 0, {{"0.img", kMiB}}, error), 0) << error;
  put(store, 3, dataChunk("0.img", 0, pattern(kMiB, 4), false));
  // The same version begun again with a new length.
  ASSERT_EQ(store.beginVersion(kTask, 3, 0, {{"0.img", 2 * kMiB}}, error), 0) << error;
  // The earlier chunk is gone, leaving 2 MiB of zeros.
  EXPECT_EQ(testsupport::readFile(store.imagePath(kTask, 3, "0.img")), std::string(2 * kMiB, '\0'));
  EXPECT_EQ(store.report(kTask, 3)[0].objects, 0u);
}

TEST_F(ImageStoreTest, BadObjectsAreRefusedAndNotCounted) {
  std::string error;
  ASSERT_EQ(store.beginVersion(kTask, 1, 0, {{"0.img", 2 * kMiB}}, error), 0) << error;
  // A raw buffer of 100 bytes claiming length 200.
  PObject short_raw = dataChunk("0.img", 0, pattern(100, 1), false);
  short_raw["length"] = 200;
  // 100 bytes of text compressed but claimed as 200, so it decompresses short.
  PObject long_lz4 = dataChunk("0.img", 0, text(100), true);
  long_lz4["length"] = 200;
  // Raw bytes flagged as compressed.
  PObject garbage_lz4 = dataChunk("0.img", 0, pattern(100, 2), false);
  garbage_lz4["compressed"] = 1;
  // A data chunk also marked unused.
  PObject with_buffer = dataChunk("0.img", 0, pattern(10, 1), false);
  with_buffer["unused"] = 1;
  PObject no_offset = skipRecord("0.img", 0, 10, true, false);
  no_offset.asMap().erase("offset");
  PObject bad_flag = skipRecord("0.img", 0, 10, true, false);
  bad_flag["unused"] = 2;
  // An empty buffer with a 17 MiB length, over the store's limit for one chunk.
  PObject huge = skipRecord("0.img", 0, 17 * kMiB, false, false);
  PObject::buffer_type empty;
  huge["buffer"] = empty;
  // Offset 2^64 - 6 plus length 10 wraps around.
  PObject wrapping = skipRecord("0.img", ~0ull - 5, 10, true, false);
  struct Case {
    const char* name;
    PObject object;
  } cases[] = {
      {"not a map", PObject("x")},
      {"a raw buffer shorter than its length", short_raw},
      {"an LZ4 block giving fewer bytes than its length", long_lz4},
      {"bytes that are no LZ4 block", garbage_lz4},
      {"a skip record with a buffer", with_buffer},
      {"no offset", no_offset},
      {"a flag of 2", bad_flag},
      {"a chunk over the cap", huge},
      {"a data chunk without buffer", skipRecord("0.img", 0, 10, false, false)},
      {"an image the version lacks", skipRecord("1.img", 0, 10, true, false)},
      {"past the image's end", skipRecord("0.img", 2 * kMiB - 5, 10, true, false)},
      {"offset and length wrapping", wrapping},
      {"an unchanged run in a full backup", skipRecord("0.img", 0, 10, false, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    error.clear();
    // Each case is refused with -1 and a message.
    EXPECT_EQ(store.put(kTask, 1, c.object, error), -1);
    EXPECT_FALSE(error.empty());
  }
  // Version 9 was never begun.
  EXPECT_EQ(store.put(kTask, 9, skipRecord("0.img", 0, 10, true, false), error), -1);
  // Refused objects are not counted.
  EXPECT_EQ(store.report(kTask, 1)[0].objects, 0u);
  EXPECT_EQ(store.report(kTask, 9).size(), 0u);
}

TEST_F(ImageStoreTest, UnchangedRunNeedsItsBaseImage) {
  std::string error;
  ASSERT_EQ(store.beginVersion(kTask, 1, 0, {{"0.img", kMiB}}, error), 0) << error;
  // Version 3 names base 2, which was never begun. Beginning it succeeds; the refusal comes with
  // the first unchanged run.
  ASSERT_EQ(store.beginVersion(kTask, 3, 2, {{"0.img", 2 * kMiB}}, error), 0) << error;
  EXPECT_EQ(store.put(kTask, 3, skipRecord("0.img", 0, 10, false, true), error), -1);  // no version 2
  ASSERT_EQ(store.beginVersion(kTask, 4, 1, {{"0.img", 2 * kMiB}}, error), 0) << error;
  // Base version 1 is 1 MiB long, and kMiB - 5 + 10 reaches 5 bytes past its end.
  EXPECT_EQ(store.put(kTask, 4, skipRecord("0.img", kMiB - 5, 10, false, true), error), -1);  // base is shorter
  // A run reaching exactly the base's end is accepted.
  EXPECT_EQ(store.put(kTask, 4, skipRecord("0.img", 0, kMiB, false, true), error), 0) << error;
}

TEST_F(ImageStoreTest, NamesFromTheAgentReachThePathOnlyWhenSafe) {
  // Each of these is refused as a task uuid.
  const char* bad_uuids[] = {"", "../x", "a/b", "a b", ".", "x\n"};
  for (const char* uuid : bad_uuids) {
    SCOPED_TRACE(uuid);
    std::string error;
    EXPECT_EQ(store.beginVersion(uuid, 1, 0, {{"0.img", 10}}, error), -1);
  }
  // Image names other than the forms accepted below are refused, including "1234567890.img".
  const char* bad_images[] = {"", ".img", "x.img", "../0.img", "0.img/..", "0.imgx", "0", "1234567890.img"};
  for (const char* image : bad_images) {
    SCOPED_TRACE(image);
    std::string error;
    EXPECT_EQ(store.beginVersion(kTask, 1, 0, {{image, 10}}, error), -1);
  }
  std::string error;
  // Two images with the same name are refused.
  EXPECT_EQ(store.beginVersion(kTask, 1, 0, {{"0.img", 10}, {"0.img", 10}}, error), -1);
  EXPECT_TRUE(ImageStore::isSafeImageName("12.img"));
  // 128 characters are accepted, 129 are not.
  EXPECT_TRUE(ImageStore::isSafeTaskUuid(std::string(128, 'a')));
  EXPECT_FALSE(ImageStore::isSafeTaskUuid(std::string(129, 'a')));
}

TEST_F(ImageStoreTest, LinksWhereImagesOrFoldersBelongAreNotFollowed) {
  std::string error;
  ASSERT_EQ(store.beginVersion(kTask, 1, 0, {{"0.img", 10}}, error), 0) << error;
  const std::string victim = dir.file("victim");
  ASSERT_TRUE(testsupport::writeFile(victim, "keep me"));
  const std::string image = store.imagePath(kTask, 1, "0.img");
  // The image file is replaced by a link to a file outside the store.
  ASSERT_EQ(::unlink(image.c_str()), 0);
  ASSERT_EQ(::symlink(victim.c_str(), image.c_str()), 0);
  // Beginning the version again must replace the link, not open through it.
  ASSERT_EQ(store.beginVersion(kTask, 1, 0, {{"0.img", 10}}, error), 0) << error;
  put(store, 1, dataChunk("0.img", 0, "0123456789", false));
  // The write went to a new file in the store; the link's target is untouched.
  EXPECT_EQ(testsupport::readFile(victim), "keep me");
  EXPECT_EQ(testsupport::readFile(image), "0123456789");

  // A link inside the store where a task folder would go.
  ASSERT_EQ(::symlink(dir.path().c_str(), (dir.file("store") + "/linked").c_str()), 0);
  EXPECT_EQ(store.beginVersion("linked", 1, 0, {{"0.img", 10}}, error), -1);

  // The operator's own store folder may be a link.
  ASSERT_EQ(::mkdir(dir.file("real").c_str(), 0700), 0);
  ASSERT_EQ(::symlink(dir.file("real").c_str(), dir.file("via-link").c_str()), 0);
  ImageStore linked_root(dir.file("via-link"));
  EXPECT_EQ(linked_root.beginVersion(kTask, 1, 0, {{"0.img", 10}}, error), 0) << error;
}

TEST(ImageSpecs, ReadFromTheSnapshotInfoText) {
  std::vector<ImageSpec> images;
  std::string error;
  // Lengths may be strings or numbers. 10737418240 does not fit in 32 bits, and used_length is not
  // read.
  ASSERT_TRUE(testserver::imagesFromSnapshotInfo(R"({
      "device_spec": {"is_volume": false, "images": [
          {"image_name": "0.img", "length": "10737418240", "used_length": "5"},
          {"image_name": "1.img", "length": 1048576}]},
      "disk_images": []})",
                                                 images, error))
      << error;
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].image_name, "0.img");
  EXPECT_EQ(images[0].length, 10737418240u);
  EXPECT_EQ(images[1].length, kMiB);

  // Not JSON, a top-level array, device_spec not a map, images not an array, a missing length, a
  // negative length, an overflowing length, and a non-string name.
  const char* bad[] = {
      "not json", "[]", R"({"device_spec": 3})", R"({"device_spec": {"images": {}}})",
      R"({"device_spec": {"images": [{"image_name": "0.img"}]}})",
      R"({"device_spec": {"images": [{"image_name": "0.img", "length": "-1"}]}})",
      R"({"device_spec": {"images": [{"image_name": "0.img", "length": "99999999999999999999999"}]}})",
      R"({"device_spec": {"images": [{"image_name": 0, "length": "1"}]}})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Each of these texts makes the parse return false.
    EXPECT_FALSE(testserver::imagesFromSnapshotInfo(text, images, error));
  }
}

}  // namespace
