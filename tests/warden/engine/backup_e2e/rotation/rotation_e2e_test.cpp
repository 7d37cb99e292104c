// Old versions rotated away by the real warden program: a run over base 5 removes the
// snapshot rows of versions 1 to 4, their shadow copies and their disk-area files, and keeps
// those of versions 5 and 6.
#include <dirent.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"

namespace backup_e2e {
namespace {

constexpr char kShadowFolder[] = "shadow/";

std::vector<std::string> entriesOf(const std::string& folder) {
  std::vector<std::string> out;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return out;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") out.push_back(name);
  }
  closedir(dir);
  return out;
}

std::string lowerHexOnly(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::isxdigit(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

class Rotation : public BackupE2E {
 protected:
  // The files of a version in the data directory: the shadow copies named by its row's snapshot
  // ids ("shadow/<id>.*") and its disk-area files ("<task uuid>_<version>_*").
  std::set<std::string> filesOf(int version) const {
    Json::Value content;
    Json::Reader().parse(snapshotContent(version), content);
    std::set<std::string> ids;
    for (const Json::Value& image : content["disk_images"]) {
      for (const Json::Value& interval : image["intervals"]) {
        const std::string id = interval["snapshot_id"].asString();
        if (!id.empty()) ids.insert(lowerHexOnly(id));
      }
    }
    std::set<std::string> out;
    for (const std::string& name : entriesOf(data_ + "/" + kShadowFolder)) {
      if (ids.count(lowerHexOnly(name.substr(0, name.find('.')))) != 0) out.insert(kShadowFolder + name);
    }
    const std::string area = std::string(kTaskUuid) + "_" + std::to_string(version) + "_";
    for (const std::string& name : entriesOf(data_)) {
      if (name.compare(0, area.size(), area) == 0) out.insert(name);
    }
    return out;
  }
  bool exists(const std::string& file) const {
    const bool in_shadow = file.compare(0, sizeof(kShadowFolder) - 1, kShadowFolder) == 0;
    const std::vector<std::string> names = entriesOf(in_shadow ? data_ + "/" + kShadowFolder : data_);
    const std::string name = in_shadow ? file.substr(sizeof(kShadowFolder) - 1) : file;
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(Rotation, ARunOverBaseFiveRemovesVersionsOneToFour) {
  startWith(TaskFlags{true, false});
  // Runs over base 1 rotate nothing away.
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  for (int version = 2; version <= 5; ++version) ASSERT_NO_FATAL_FAILURE(runVersion(version, 1));
  ASSERT_EQ((std::vector<int>{1, 2, 3, 4, 5}), snapshotVersions());
  std::vector<std::set<std::string>> files(6);
  for (int version = 1; version <= 5; ++version) {
    files[version] = filesOf(version);
    // two shadow copies (volume and record at least), two disk-area files
    EXPECT_GE(files[version].size(), 6u) << "version " << version;
  }

  ASSERT_TRUE(source_->put(1, "late.txt", "written before version 6\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(6, 5));
  EXPECT_EQ((std::vector<int>{5, 6}), snapshotVersions());
  for (int version = 1; version <= 5; ++version) {
    for (const std::string& file : files[version]) EXPECT_EQ(version == 5, exists(file)) << file << " of version " << version;
  }
  EXPECT_GE(filesOf(6).size(), 6u);
  expectImageMatches(storedImage(6), *source_, dir_.path());
  finish();
}

}  // namespace
}  // namespace backup_e2e
