/*
 * Prepares Windows-made disk images for tests. It checks that all three archives exist, unpacks
 * them into a temporary folder and writes a machine description listing each raw image. It then
 * points PROGRAMDATA and WARDEN_MACHINE into the folder and registers five snapshots. The registry
 * folder is asked for only after PROGRAMDATA is set, and the ScopedEnv members restore both
 * variables when the object is destroyed.
 */
#include "tests/cbtlib/support/windows_images.h"

#include <sys/stat.h>

#include <fstream>

#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume_name.h"
#include "tests/support/build_paths.h"
#include "tests/support/process.h"

namespace cbtlib_test {
namespace {

constexpr const char* kImages[] = {"vss_1_vol", "vss_2_stor", "vss_3_volstor"};

bool exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool unpack(const std::string& archive, const std::string& into) {
  // -S handles sparse files, so large images stay sparse once unpacked.
  return testsupport::runProgram({"tar", "-xSzf", archive, "-C", into}) == 0;
}

void registerSnapshot(const platform::SnapshotRegistry& registry, const char* id,
                      const char* setId, const std::string& volume, int number) {
  platform::SnapshotRecord record;
  record.id = id;
  record.setId = setId;
  record.sourceVolume = volume;
  // The system's device names do not exist here; the library rebuilds such snapshots from
  // their stores.
  record.devicePath =
      "\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy" + std::to_string(number);
  record.creationTime = 1615000000 + number;
  registry.write(record);
}

}  // namespace

std::string WindowsImagesFolder() {
  // The shared images sit in a folder beside the source tree, not inside it.
  return std::string(testsupport::kSourceDir) + "/../shared/testdata/windows-volumes";
}

WindowsImages::WindowsImages() = default;

std::unique_ptr<WindowsImages> WindowsImages::Open(std::string* why) {
  const std::string source = WindowsImagesFolder();
  // Every archive is checked before any unpacking, so a missing one is reported up front.
  for (const char* image : kImages) {
    if (!exists(source + "/" + image + ".tar.gz")) {
      *why = "Windows-made test images not found in " + source;
      return nullptr;
    }
  }
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<WindowsImages> images(new WindowsImages());
  std::ofstream machine(images->dir_.file("machine.json"));
  machine << "{\"disks\": [";
  for (size_t i = 0; i < sizeof(kImages) / sizeof(kImages[0]); ++i) {
    if (!unpack(source + "/" + kImages[i] + ".tar.gz", images->dir_.path())) {
      *why = std::string("cannot unpack ") + kImages[i];
      return nullptr;
    }
    // A comma goes before every entry but the first. Each path is the image name plus ".raw", e.g.
    // "<dir>/vss_1_vol.raw".
    machine << (i ? ", " : "") << "{\"path\": \"" << images->dir_.file(kImages[i]) << ".raw\"}";
  }
  machine << "]}\n";
  // Closing flushes the file before WARDEN_MACHINE points at it.
  machine.close();
  const std::string programData = images->dir_.file("programdata");
  mkdir(programData.c_str(), 0700);
  mkdir((programData + "/HarbrixAgent").c_str(), 0700);
  images->programData_ = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", programData);
  images->machine_ =
      std::make_unique<testsupport::ScopedEnv>("WARDEN_MACHINE", images->dir_.file("machine.json"));
  images->registry_ = platform::SnapshotRegistry::DefaultFolder();

  platform::SnapshotRegistry registry(images->registry_);
  registerSnapshot(registry, kVolume1Snapshot1, kVolume1Set1, kVolume1, 1);
  registerSnapshot(registry, kVolume1Snapshot2, kVolume1Set2, kVolume1, 2);
  registerSnapshot(registry, kVolume2Snapshot, kVolume2Set, kVolume2, 3);
  // Volume 3 has no GUID name here; it is named by its disk signature and partition offset.
  registerSnapshot(registry, kVolume3Snapshot1, kVolume3Set1, images->volume3(), 4);
  registerSnapshot(registry, kVolume3Snapshot2, kVolume3Set2, images->volume3(), 5);
  return images;
}

std::string WindowsImages::volume3() const {
  // The partition starts at sector 4196352, so its byte offset is that times 512.
  return platform::MbrVolumeName(kDisk3Signature, kVolume3Offset);
}

std::string WindowsImages::storage3() const {
  return platform::MbrVolumeName(kDisk3Signature, kStorage3Offset);
}

}  // namespace cbtlib_test
