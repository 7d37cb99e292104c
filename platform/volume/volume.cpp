/*
 * Lists the machine's disks and volumes and gives each volume a Windows-style device name.
 * machineDisks takes the disk list from the machine description and falls back to /sys/block only
 * when there is no description; ListDisks, ListVolumes and FindVolume all start from it.
 * appendDiskVolumes reads each disk's partition table and turns the partitions that get a volume
 * device into Volume records, sharing one device counter across disks. probe then fills in the
 * file system when full detail is asked for. FindVolumeForPath lists every volume and picks the
 * longest matching mount path.
 */
#include "platform/volume/volume.h"

#include <dirent.h>

#include <cctype>
#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/volume/disk_file.h"
#include "platform/volume/machine_description.h"
#include "platform/volume/machine_disks.h"
#include "platform/volume/partition_table.h"
#include "platform/volume/volume_class.h"
#include "platform/volume/volume_name.h"

namespace platform {
namespace {

constexpr const char* kSysBlock = "/sys/block";
constexpr const char* kDevFolder = "/dev/";
constexpr const char* kDevicePrefix = "\\Device\\HarddiskVolume";

// Removes at most one backslash: "Volume{g}\" becomes "Volume{g}", and an empty name stays empty.
std::string stripTrailingBackslash(const std::string& name) {
  if (!name.empty() && name.back() == '\\') {
    return name.substr(0, name.size() - 1);
  }
  return name;
}

// Compares byte by byte through tolower, so only ASCII letters fold; strings of different lengths
// are unequal at once. The cast to unsigned char keeps bytes above 0x7f away from tolower's
// negative range.
bool sameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Whole disks of the machine: every block device under /sys/block with a non-zero size.
std::vector<DiskDescription> systemDisks() {
  std::vector<DiskDescription> disks;
  DIR* dir = opendir(kSysBlock);
  if (dir == nullptr) {
    return disks;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // Skips "." and ".." along with any other name starting with a dot.
    if (name.empty() || name[0] == '.') {
      continue;
    }
    const std::string folder = std::string(kSysBlock) + "/" + name;
    std::ifstream sizeFile(folder + "/size");
    unsigned long long sectors = 0;
    // A device whose size file is missing, unreadable or zero is left out.
    if (!(sizeFile >> sectors) || sectors == 0) {
      continue;
    }
    DiskDescription disk;
    disk.path = kDevFolder + name;
    int removable = 0;
    std::ifstream removableFile(folder + "/removable");
    // A missing or unparsable removable file counts as not removable.
    disk.removable = (removableFile >> removable) && removable != 0;
    disks.push_back(disk);
  }
  closedir(dir);
  return disks;
}

int machineDisks(std::vector<DiskDescription>* out) {
  MachineDescription description;
  const int rc = LoadMachineDescription(&description);
  // ERR_NOENT means there is no description, so /sys/block is listed instead; any other failure
  // means a description exists but cannot be used, and its code is returned.
  if (rc == ERR_OK) {
    *out = DistinctDisks(description.disks);
  } else if (rc == ERR_NOENT) {
    *out = systemDisks();
  } else {
    return rc;
  }
  return ERR_OK;
}

// Appends the disk's volumes, their file systems unprobed. `deviceCounter` numbers every
// partition of the machine, those without a volume too, so a volume's device name does not
// change with the types of the partitions before it.
void appendDiskVolumes(const DiskDescription& disk, int diskIndex, int* deviceCounter,
                       std::vector<Volume>* out) {
  PartitionTable table;
  if (ReadPartitionTable(disk.path, &table) != ERR_OK) {
    return;
  }
  for (const PartitionEntry& part : table.partitions) {
    Volume volume;
    // The counter advances before the volume check, so partitions without a volume still use a
    // number: with a Linux partition first and a basic data partition second, the second is
    // HarddiskVolume2.
    volume.deviceName = kDevicePrefix + std::to_string(++*deviceCounter);
    if (!HasVolumeDevice(table.kind, part)) {
      continue;
    }
    // GPT names come from the unique partition GUID and MBR names from the disk signature and
    // start offset, so neither depends on enumeration order.
    volume.name = table.kind == PartitionTable::kGpt
                      ? GptVolumeName(part.uniqueGuid)
                      : MbrVolumeName(table.mbrSignature, part.offset);
    // An invalid GUID or a failed digest gives an empty name; that partition is left out but has
    // still used its device number.
    if (volume.name.empty()) {
      continue;
    }
    volume.diskPath = disk.path;
    volume.diskIndex = diskIndex;
    volume.partitionNumber = part.number;
    volume.offset = part.offset;
    volume.length = part.length;
    volume.isMbr = table.kind == PartitionTable::kMbr;
    volume.partitionType = part.typeGuid;
    volume.mbrType = part.mbrType;
    volume.bootable = part.bootable;
    volume.logical = part.logical;
    volume.diskLength = table.diskSize;
    volume.diskRemovable = disk.removable;
    // Mount paths are keyed by partition number; a partition with no entry keeps an empty list.
    const auto mounts = disk.mountPaths.find(part.number);
    if (mounts != disk.mountPaths.end()) {
      volume.mountPaths = mounts->second;
    }
    out->push_back(volume);
  }
}

void probe(Volume* volume) {
  ProbeFileSystem(volume->diskPath, volume->offset, volume->length, &volume->fileSystem);
}

}  // namespace

bool SameVolumeName(const std::string& a, const std::string& b) {
  return sameText(stripTrailingBackslash(a), stripTrailingBackslash(b));
}

int ListDisks(std::vector<Disk>* out) {
  std::vector<DiskDescription> descriptions;
  const int rc = machineDisks(&descriptions);
  if (rc != ERR_OK) {
    return rc;
  }
  std::vector<Disk> disks;
  for (size_t i = 0; i < descriptions.size(); ++i) {
    Disk disk;
    disk.index = static_cast<int>(i);
    disk.path = descriptions[i].path;
    disk.removable = descriptions[i].removable;
    DiskFile file;
    if (!OpenDiskFile(disk.path, &file)) {
      // A disk that cannot be opened is still listed, with readable left false and the errno from
      // the failed open.
      disk.openError = errno;
      disks.push_back(disk);
      continue;
    }
    PartitionTable table;
    const int tableRc = ReadPartitionTable(disk.path, &table);
    // A table read that returns ERR_NOENT still counts as readable; isMbr needs a successful read
    // of an MBR table.
    disk.readable = tableRc == ERR_OK || tableRc == ERR_NOENT;
    disk.isMbr = tableRc == ERR_OK && table.kind == PartitionTable::kMbr;
    disk.length = table.diskSize;
    disks.push_back(disk);
  }
  *out = std::move(disks);
  return ERR_OK;
}

int ListVolumes(std::vector<Volume>* out, VolumeDetail detail) {
  std::vector<DiskDescription> disks;
  const int rc = machineDisks(&disks);
  if (rc != ERR_OK) {
    return rc;
  }
  std::vector<Volume> volumes;
  int deviceCounter = 0;
  for (size_t i = 0; i < disks.size(); ++i) {
    appendDiskVolumes(disks[i], static_cast<int>(i), &deviceCounter, &volumes);
  }
  // With kExtents nothing is probed and fileSystem stays at its default.
  if (detail == VolumeDetail::kFull) {
    for (Volume& volume : volumes) {
      probe(&volume);
    }
  }
  *out = std::move(volumes);
  return ERR_OK;
}

int FindVolume(const std::string& name, Volume* out, VolumeDetail detail) {
  std::vector<DiskDescription> disks;
  // Any failure to get the disk list is reported as ERR_NOENT, unlike ListVolumes, which returns
  // the code.
  if (machineDisks(&disks) != ERR_OK) {
    return ERR_NOENT;
  }
  // Device names count the partitions of the disks before, so those tables are read; the
  // volumes themselves are not, but for the one asked for.
  std::vector<Volume> volumes;
  int deviceCounter = 0;
  for (size_t i = 0; i < disks.size(); ++i) {
    // Marks where this disk's volumes start, so only the new ones are compared; the earlier disks
    // were already checked.
    const size_t from = volumes.size();
    appendDiskVolumes(disks[i], static_cast<int>(i), &deviceCounter, &volumes);
    for (size_t v = from; v < volumes.size(); ++v) {
      if (SameVolumeName(volumes[v].name, name)) {
        *out = volumes[v];
        if (detail == VolumeDetail::kFull) {
          probe(out);
        }
        return ERR_OK;
      }
    }
  }
  return ERR_NOENT;
}

int FindVolumeForPath(const std::string& windowsPath, Volume* out, std::string* mountPath) {
  const std::string path = NormalizeMountPath(windowsPath);
  if (path.empty()) {
    return ERR_INVAL;
  }
  std::vector<Volume> volumes;
  // Lists with the default kFull detail, so the volume returned includes its file system.
  if (ListVolumes(&volumes) != ERR_OK) {
    return ERR_NOENT;
  }
  const Volume* best = nullptr;
  std::string bestMount;
  for (const Volume& volume : volumes) {
    for (const std::string& mount : volume.mountPaths) {
      // A mount path replaces the current best only when it is strictly longer and a
      // case-insensitive prefix of the path. For "C:\data\x", both "C:\" and "C:\data\" match and
      // "C:\data\" wins; between equal lengths the first one listed stays.
      if (mount.size() > bestMount.size() && mount.size() <= path.size() &&
          sameText(path.substr(0, mount.size()), mount)) {
        best = &volume;
        bestMount = mount;
      }
    }
  }
  if (best == nullptr) {
    return ERR_NOENT;
  }
  *out = *best;
  *mountPath = bestMount;
  return ERR_OK;
}

}  // namespace platform
