/*
 * Tests how SnapshotRecord writes its disk images and device spec as JSON text and reads them
 * back, and how the json_text number helpers convert to and from text. fullRecord fills every part
 * with edge values, and contentOf parses text into a default record. Parsing is lenient: it
 * replaces the disk images even when the text cannot be read, and it reads malformed values as
 * zero or keeps their defaults.
 */
#include "warden/records/snapshot_record.h"

#include <gtest/gtest.h>

#include <limits>

#include "warden/records/json_text.h"

namespace {

// The largest 64-bit value checks that such fields pass through as quoted decimal strings without
// losing precision.
constexpr uint64_t kMax64 = std::numeric_limits<uint64_t>::max();

// Builds a record that reaches every serialized branch: one image with two intervals, and one bare
// image with a negative disk number and no intervals. It also sets a mount entry and volume
// records with maximal 64-bit values, and an empty layout entry for disk 3.
SnapshotRecord fullRecord() {
  SnapshotRecord r;
  r.id = 9;
  r.task_id = 1ULL << 40;
  r.cb_id = "cb";
  DiskImage image;
  image.disk_number = 1;
  image.image_name = "disk1.img";
  SnapshotInterval a;
  a.drive_letter = "C:";
  a.mount_path = "C:\\";
  a.volume_name = "\\\\?\\Volume{1}\\";
  a.snapshot_id = "8e4c";
  a.disk_start = 1048576;
  a.disk_end = kMax64;
  a.source_end = 12;
  a.destination_start = 7;
  a.type = SnapshotInterval::kShadowCopy;
  a.is_system = true;
  SnapshotInterval b;
  b.volume_name = "\\\\?\\Volume{2}\\";
  // A path with an apostrophe and double quotes checks that escaping survives the round trip.
  b.path = "C:\\it's \"there\"";
  b.type = SnapshotInterval::kFileCopy;
  b.is_primary_partition = true;
  image.intervals = {a, b};
  DiskImage bare;
  bare.disk_number = -2;
  bare.image_name = "disk2.img";
  r.disk_images = {image, bare};

  DeviceSpec& device = r.device_spec;
  device.is_bootable = true;
  device.cpu_number = 8;
  device.memory_size = 16384;
  device.snapshot_start_time = 1700000000;
  device.images = {{"disk1.img", kMax64, 2, 3, 4}};
  MountEntry m;
  m.mount_path = "C:\\";
  m.disk_number = 0;
  m.offset = kMax64;
  m.length = 5;
  m.is_mbr = true;
  device.mount_map["C:\\"] = m;
  VolumeRecord v;
  v.attribute = VolumeRecord::kSystemPartition;
  v.volume_name = "\\\\?\\Volume{1}\\";
  v.file_system = "NTFS";
  v.device_type = 7;
  v.is_primary_partition = true;
  v.available_space = kMax64;
  v.disk_extents = {{0, 1, 1048576, kMax64}};
  device.disk_layout[0] = {v};
  device.disk_layout[3] = {};  // written as an empty array, read back as no entry
  return r;
}

// Parsing into a fresh record means any member the text omits keeps its default value, which the
// checks on disk_number and device_type at -1 rely on.
SnapshotRecord contentOf(const std::string& text) {
  SnapshotRecord r;
  r.parseContent(text);
  return r;
}

}  // namespace

// Disk 3's entry is removed from the expected record because an empty layout array reads back as
// no entry. Comparing both records' text as well checks that writing a parsed record reproduces
// the same output.
TEST(SnapshotRecord, ContentRoundTrips) {
  SnapshotRecord r = fullRecord();
  std::string text = r.contentToString();
  EXPECT_NE(std::string::npos, text.find("\"18446744073709551615\"")) << text;
  SnapshotRecord back = contentOf(text);
  SnapshotRecord expected = r;
  expected.device_spec.disk_layout.erase(3);
  EXPECT_EQ(expected.disk_images, back.disk_images);
  EXPECT_EQ(expected.device_spec, back.device_spec);
  EXPECT_EQ(expected.contentToString(), back.contentToString());
}

// An empty record writes null for its image list, mount map and layout, and it leaves out images.
// An image with no intervals leaves out the key, disk number -2 is written as the string "-2", and
// volume records carry no is_mbr.
TEST(SnapshotRecord, EmptyPartsAreNullOrLeftOut) {
  SnapshotRecord r;
  Json::Value json = r.contentToJson();
  EXPECT_TRUE(json["disk_images"].isNull());
  EXPECT_TRUE(json["device_spec"]["mount_map"].isNull());
  EXPECT_TRUE(json["device_spec"]["disk_layout"].isNull());
  EXPECT_FALSE(json["device_spec"].isMember("images"));
  SnapshotRecord back = contentOf(r.contentToString());
  EXPECT_TRUE(back.disk_images.empty());
  EXPECT_TRUE(back.device_spec.mount_map.empty());

  SnapshotRecord with_image = fullRecord();
  Json::Value images = with_image.contentToJson()["disk_images"];
  EXPECT_FALSE(images[1].isMember("intervals"));
  EXPECT_EQ("-2", images[1]["disk_number"].asString());
  EXPECT_FALSE(with_image.contentToJson()["device_spec"]["disk_layout"]["0"][0].isMember("is_mbr"));
}

// Each case starts from fullRecord's two images, so the count shows what parsing put in their
// place. Empty, non-JSON or array text leaves none. An image whose intervals member is present but
// not an array is dropped, while an image without that member is kept.
TEST(SnapshotRecord, ParseContentIsLenient) {
  struct Case {
    const char* text;
    size_t images;
  };
  const Case cases[] = {
      {"", 0},
      {"not json", 0},
      {"[1, 2]", 0},
      {"{\"disk_images\": [{\"disk_number\": \"4\", \"intervals\": {}}, {\"disk_number\": \"5\"}]}", 1},
      {"{\"disk_images\": [{\"intervals\": 3}, {\"intervals\": \"x\"}, {\"intervals\": true}]}", 0},
      {"{\"disk_images\": [{\"disk_number\": \"6\", \"intervals\": [{\"disk_end\": 5}]}], ", 1},
  };
  for (const Case& c : cases) {
    SnapshotRecord r = fullRecord();
    r.parseContent(c.text);
    EXPECT_EQ(c.images, r.disk_images.size()) << c.text;
  }
  // This text is cut off after a trailing comma, yet image 6 and its interval are still read.
  SnapshotRecord partial = contentOf(cases[5].text);
  ASSERT_EQ(1u, partial.disk_images.size());
  EXPECT_EQ(6, partial.disk_images[0].disk_number);
  // A number where a decimal string is written reads as its value.
  EXPECT_EQ(5u, partial.disk_images[0].intervals.at(0).disk_end);

  // Here "x" reads as 0 and "12abc" as its leading 12. The uint64 offset "-1" reads as 0, the map
  // key overrides the stored mount_path, and an object given for available_space reads as 0.
  SnapshotRecord odd = contentOf(
      "{\"device_spec\": {\"cpu_number\": \"x\", \"snapshot_start_time\": \"12abc\","
      " \"mount_map\": {\"E:\\\\\": {\"mount_path\": \"F:\\\\\", \"offset\": \"-1\"}},"
      " \"disk_layout\": {\"2\": [{\"available_space\": {}}]}, \"images\": 5}}");
  EXPECT_EQ(0, odd.device_spec.cpu_number);
  EXPECT_EQ(12u, odd.device_spec.snapshot_start_time);
  ASSERT_EQ(1u, odd.device_spec.mount_map.count("E:\\"));
  EXPECT_EQ("E:\\", odd.device_spec.mount_map["E:\\"].mount_path) << "the member's name wins";
  EXPECT_EQ(0u, odd.device_spec.mount_map["E:\\"].offset);
  EXPECT_EQ(-1, odd.device_spec.mount_map["E:\\"].disk_number) << "absent keeps the default";
  ASSERT_EQ(1u, odd.device_spec.disk_layout[2].size());
  EXPECT_EQ(0u, odd.device_spec.disk_layout[2][0].available_space);
  EXPECT_EQ(-1, odd.device_spec.disk_layout[2][0].device_type);
}

// The match on volume name is exact, and the disk number comes from the image that holds the
// interval, here 1.
TEST(SnapshotRecord, FindIntervalByVolumeName) {
  SnapshotRecord r = fullRecord();
  int32_t disk = 0;
  SnapshotInterval found;
  ASSERT_TRUE(r.findIntervalByVolumeName("\\\\?\\Volume{2}\\", &disk, &found));
  EXPECT_EQ(1, disk);
  EXPECT_EQ(SnapshotInterval::kFileCopy, found.type);
  EXPECT_FALSE(r.findIntervalByVolumeName("\\\\?\\volume{2}\\", &disk, &found)) << "case matters";
  EXPECT_FALSE(SnapshotRecord().findIntervalByVolumeName("", &disk, &found));
}

// parseUInt64 saturates to the maximum on overflow and gives 0 for non-digits or a minus sign.
// parseInt32 clamps to the int32 range in both directions.
TEST(JsonText, Numbers) {
  EXPECT_EQ("18446744073709551615", json_text::uint64ToString(kMax64));
  EXPECT_EQ("0", json_text::uint64ToString(0));
  EXPECT_EQ(kMax64, json_text::parseUInt64("18446744073709551615"));
  EXPECT_EQ(kMax64, json_text::parseUInt64("99999999999999999999999"));
  EXPECT_EQ(0u, json_text::parseUInt64("abc"));
  EXPECT_EQ(0u, json_text::parseUInt64("-5"));
  EXPECT_EQ(-3, json_text::parseInt32("-3"));
  EXPECT_EQ(2147483647, json_text::parseInt32("99999999999"));
  EXPECT_EQ(-2147483647 - 1, json_text::parseInt32("-99999999999"));
  EXPECT_EQ(0, json_text::parseInt32("x1"));
}
