// A full backup of a disk that also holds a Microsoft reserved partition and a Linux one: Windows
// gives neither a volume, so neither is one of the run's volumes, and their bytes reach the
// image as the disk areas between and after the volumes.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"

namespace backup_e2e {
namespace {

// The records keep their 64-bit numbers as decimal text.
uint64_t number(const Json::Value& text) { return std::stoull(text.asString()); }

TEST_F(BackupE2E, PartitionsWithoutAVolumeAreNoVolumesAndStillInTheImage) {
  const std::vector<std::pair<uint64_t, uint64_t>> foreign = source_->addPartitionsWithoutVolumes();
  ASSERT_EQ(foreign.size(), 2u) << "sgdisk or dd failed";
  startWith(TaskFlags());
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  EXPECT_EQ(completionStatuses(), std::vector<std::string>{"complete"});

  Json::Value content;
  ASSERT_TRUE(Json::Reader().parse(snapshotContent(1), content));
  std::vector<std::string> aliases;
  for (const Json::Value& image : content["disk_images"]) {
    for (const Json::Value& interval : image["intervals"]) {
      const std::string alias = interval["alias_name"].asString();
      if (!alias.empty()) aliases.push_back(alias);
      for (const auto& part : foreign) {
        // Only disk areas (no volume name, no alias) may cover the two partitions.
        const uint64_t start = number(interval["disk_start"]), end = number(interval["disk_end"]);
        if (start < part.first + part.second && part.first < end) {
          EXPECT_EQ(interval["volume_name"].asString(), "") << start;
          EXPECT_EQ(alias, "") << start;
        }
      }
    }
  }
  // The EFI system partition, C: and D:, and no SystemVolume for the two others.
  EXPECT_EQ(aliases, (std::vector<std::string>{"SystemVolume1", "C:\\", "D:\\"}));
  // The device description's disk layout lists the same three.
  size_t listed = 0;
  for (const Json::Value& disk : content["device_spec"]["disk_layout"]) {
    for (const Json::Value& volume : disk) {
      ++listed;
      for (const auto& part : foreign) {
        EXPECT_NE(number(volume["disk_extents"][0]["offset"]), part.first) << volume.toStyledString();
      }
    }
  }
  EXPECT_EQ(listed, 3u);
  // Every byte outside the NTFS volumes, the two partitions' included, is the source's.
  expectImageMatches(storedImage(1), *source_, dir_.path());
}

}  // namespace
}  // namespace backup_e2e
