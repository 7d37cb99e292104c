#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {

// The disk images made by Windows (shared test data), unpacked into a temporary folder, listed in
// a machine description, with their snapshots registered in a snapshot registry there.
// PROGRAMDATA and WARDEN_MACHINE point into the folder while the object lives.
class WindowsImages {
 public:
  static constexpr uint64_t kClusterSize = 4096;

  // vss_1_vol: its NTFS volume (GPT), two snapshots whose stores lie on vss_2_stor's volume.
  static constexpr const char* kVolume1 = "\\\\?\\Volume{1d612dd1-5ccb-4f1d-807e-1c4f42c94a77}\\";
  static constexpr const char* kVolume1Snapshot1 = "742560d9-b308-4797-b3c1-f9901d4b3663";
  static constexpr const char* kVolume1Set1 = "778c9843-fa2e-43d0-8064-7871cf0f9f2a";
  static constexpr const char* kVolume1Snapshot2 = "c051f0ba-85c0-401c-901a-d52c4c0000ea";
  static constexpr const char* kVolume1Set2 = "f08ed65e-7b09-4f16-8af3-a4eac329643f";
  static constexpr uint64_t kVolume1FirstChanged = 1837;  // clusters
  static constexpr uint64_t kVolume1LastChanged = 2008;
  // vss_2_stor: holds vss_1_vol's stores and one store of its own.
  static constexpr const char* kVolume2 = "\\\\?\\Volume{bdd5b1e0-4ae2-4727-9b08-a5e337ba5e08}\\";
  static constexpr const char* kVolume2Snapshot = "e8e75155-2d2d-45bc-b67e-123e6f20b97d";
  static constexpr const char* kVolume2Set = "3cd694d8-90cb-4099-abd4-6ced9485ac1c";
  // vss_3_volstor (MBR): partition 2 is shadowed, its stores lie on partition 1.
  static constexpr uint32_t kDisk3Signature = 0x74091d91;
  static constexpr uint64_t kVolume3Offset = 4196352ull * 512;
  static constexpr uint64_t kStorage3Offset = 2048ull * 512;
  static constexpr const char* kVolume3Snapshot1 = "caa320ca-6595-47af-b089-1f51d0ef15bb";
  static constexpr const char* kVolume3Set1 = "39bd588c-492b-4750-8435-9db238592f64";
  static constexpr const char* kVolume3Snapshot2 = "ef1fae51-a9b9-4dca-b15b-67d0c8aa09fc";
  static constexpr const char* kVolume3Set2 = "3128e697-447d-4c74-ab89-87210fc7a177";
  static constexpr uint64_t kVolume3FirstChanged = 261856;  // clusters
  static constexpr uint64_t kVolume3ChangedBytes = 52272;

  // Nothing (and `why` says so) when the shared test data is not there.
  static std::unique_ptr<WindowsImages> Open(std::string* why);

  std::string volume3() const;   // name of vss_3's shadowed volume
  std::string storage3() const;  // name of vss_3's storage volume
  const std::string& registry() const { return registry_; }
  const std::string& folder() const { return dir_.path(); }

 private:
  WindowsImages();

  testsupport::TempDir dir_;
  std::string registry_;
  std::unique_ptr<testsupport::ScopedEnv> programData_;
  std::unique_ptr<testsupport::ScopedEnv> machine_;
};

// Folder of the shared Windows-made images.
std::string WindowsImagesFolder();

}  // namespace cbtlib_test
