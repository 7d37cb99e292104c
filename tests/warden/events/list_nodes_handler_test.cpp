#include "warden/events/list_nodes_handler.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/disk_images.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

// 4 << 20 is 4194304 bytes (4 MiB), the tmpfs size; stat must report exactly this total for the
// mounted data folder.
constexpr uint64_t kDataBytes = 4 << 20;

struct StatFs {
  uint64_t total = 0, free = 0;
};

// What `stat -f` reports for a folder.
StatFs statFs(const std::string& folder) {
  std::string out;
  EXPECT_EQ(testsupport::runProgram({"stat", "-f", "-c", "%b %f %S", folder}, &out), 0);
  std::istringstream fields(out);
  uint64_t blocks = 0, free_blocks = 0, size = 0;
  fields >> blocks >> free_blocks >> size;
  return StatFs{blocks * size, free_blocks * size};
}

// C: stands for a folder of the test holding a few files and folders; the GPT test disk has
// its first NTFS partition on C:\ and its second on C:\data\, where a small tmpfs is mounted
// when the test may mount (a volume in a folder has space of its own).
class ListNodesHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip comes before anything is created in the temporary folder.
    if (!testsupport::haveDiskTools()) GTEST_SKIP() << "disk tools are not installed";
    c_ = dir_.file("c");
    ASSERT_EQ(mkdir(c_.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((c_ + "/dir").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((c_ + "/dir/sub").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((c_ + "/files").c_str(), 0755), 0);
    // The data folder gives the second partition's mount path a real folder, and it appears as
    // "C:\data/" in C:'s listing.
    ASSERT_EQ(mkdir((c_ + "/data").c_str(), 0755), 0);
    std::ofstream(c_ + "/dir/a.txt") << "a";
    std::ofstream(c_ + "/files/1.txt") << "1";
    std::ofstream(c_ + "/files/2.txt") << "2";
    std::string error;
    const std::string disk = dir_.file("gpt.img");
    ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
    std::ofstream(dir_.file("machine.json"))
        << "{\"disks\": [{\"path\": \"" << disk << "\", \"partitions\": ["
        << "{\"number\": 3, \"mount_paths\": [\"C:\\\\\"]},"
        << "{\"number\": 4, \"mount_paths\": [\"C:\\\\data\\\\\"]}]}],"
        << " \"drives\": {\"C\": \"" << c_ << "\"}}";
    // The variable is set for this process because the handler runs here, not in a child; the
    // fixture holds it for its lifetime.
    machine_ = std::make_unique<ScopedEnv>("WARDEN_MACHINE", dir_.file("machine.json"));
  }
  void TearDown() override {
    // Only a mount that succeeded is undone; MNT_DETACH detaches it even if it is still in use.
    if (mounted_) umount2((c_ + "/data").c_str(), MNT_DETACH);
  }

  bool mountData() {
    const std::string options = "size=" + std::to_string(kDataBytes);
    // Mounting needs privilege, so failure is recorded rather than asserted, letting the volume
    // test skip only its size checks.
    mounted_ = mount("tmpfs", (c_ + "/data").c_str(), "tmpfs", 0, options.c_str()) == 0;
    return mounted_;
  }

  static std::vector<std::string> pathsOf(const PObject& list) {
    std::vector<std::string> out;
    for (const PObject& node : list.asArray()) {
      out.push_back(node["path"].asString() + (node["is_dir"].asInteger() ? "/" : ""));
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  TempDir dir_;
  std::string c_;
  bool mounted_ = false;
  std::unique_ptr<ScopedEnv> machine_;
};

TEST_F(ListNodesHandlerTest, FolderEntriesCarryTheNodePathAsReceived) {
  struct Case {
    const char* node_path;
    bool dir_only;
    int result;
    std::vector<std::string> paths;
  } cases[] = {
      {"C:", false, 0, {"C:\\data/", "C:\\dir/", "C:\\files/"}},
      {"C:/dir/", false, 0, {"C:/dir/a.txt", "C:/dir/sub/"}},
      {"C:\\dir", true, 0, {"C:\\dir\\sub/"}},
      {"C:\\files", true, 0, {}},
      {"C:\\..\\..", false, 0, {"C:\\..\\..\\data/", "C:\\..\\..\\dir/", "C:\\..\\..\\files/"}},
      {"C:\\missing", false, 3, {}},
      {"Q:\\", false, 3, {}},
  };
  for (const Case& c : cases) {
    ListNodesHandler handler;
    PObject list;
    list.asArray();
    // Result 3 marks a missing folder or unmapped drive; dir_only on "C:\files" succeeds with an
    // empty list.
    EXPECT_EQ(handler.listDirectory(c.node_path, c.dir_only, list), c.result) << c.node_path;
    EXPECT_EQ(pathsOf(list), c.paths) << c.node_path;
    // Each node's name must be the tail of its path: path "C:\dir\sub" ends with name "sub".
    for (const PObject& node : list.asArray()) {
      const std::string path = node["path"].asString();
      EXPECT_EQ(path.substr(path.size() - node["name"].asString().size()), node["name"].asString());
    }
  }
}

TEST_F(ListNodesHandlerTest, VolumesAreListedWithTheirOwnSizes) {
  // The mount happens before listing so listVolumes reads the tmpfs sizes for C:\data\.
  const bool mounted = mountData();
  ListNodesHandler handler;
  PObject list;
  list.asArray();
  ASSERT_EQ(handler.listVolumes(list), 0);
  ASSERT_EQ(list.asArray().size(), 2u);
  const PObject& c = list.asArray()[0];
  const PObject& data = list.asArray()[1];
  EXPECT_EQ(c["name"].asString(), "C:\\");
  EXPECT_EQ(c["path"].asString(), "C:\\");
  EXPECT_EQ(c["is_dir"].asInteger(), 1u);
  EXPECT_EQ(c["file_system"].asString(), "NTFS");
  EXPECT_EQ(c["is_dynamic_volume"].asInteger(), 0u);
  EXPECT_EQ(data["path"].asString(), "C:\\data\\");
  EXPECT_EQ(c["total_size"].asUInt64(), statFs(c_).total);
  EXPECT_EQ(c["used_size"].asUInt64(), c["total_size"].asUInt64() - c["free_size"].asUInt64());
  // Without the mount, the data folder's sizes would be those of C's file system, so only the
  // checks above still apply.
  if (!mounted) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  const StatFs own = statFs(c_ + "/data");
  EXPECT_EQ(own.total, kDataBytes);
  EXPECT_EQ(data["total_size"].asUInt64(), own.total);
  EXPECT_EQ(data["free_size"].asUInt64(), own.free);
  // Different totals show each volume reports its own file system's space, not that of the folder
  // holding it.
  EXPECT_NE(data["total_size"].asUInt64(), c["total_size"].asUInt64());
}

}  // namespace
