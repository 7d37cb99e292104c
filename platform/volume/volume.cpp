#include <dirent.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/volume/machine_description.h"
#include "platform/volume/partition_table.h"
#include "platform/volume/volume.h"
#include "platform/volume/volume_name.h"

namespace platform {
namespace {

constexpr const char* kSysBlock = "/sys/block";
constexpr const char* kDevFolder = "/dev/";

std::string stripTrailingBackslash(const std::string& name) {
  if (!name.empty() && name.back() == '\\') {
    return name.substr(0, name.size() - 1);
  }
  return name;
}

// Whole disks of the machine: every block device under /sys/block with a non-zero size.
std::vector<std::string> systemDisks() {
  std::vector<std::string> disks;
  DIR* dir = opendir(kSysBlock);
  if (dir == nullptr) {
    return disks;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') {
      continue;
    }
    std::ifstream sizeFile(std::string(kSysBlock) + "/" + name + "/size");
    unsigned long long sectors = 0;
    if (!(sizeFile >> sectors) || sectors == 0) {
      continue;
    }
    disks.push_back(kDevFolder + name);
  }
  closedir(dir);
  return disks;
}

void appendDiskVolumes(const std::string& diskPath, int diskIndex, std::vector<Volume>* out) {
  PartitionTable table;
  if (ReadPartitionTable(diskPath, &table) != ERR_OK) {
    return;
  }
  for (const PartitionEntry& part : table.partitions) {
    Volume volume;
    volume.name = table.kind == PartitionTable::kGpt
                      ? GptVolumeName(part.uniqueGuid)
                      : MbrVolumeName(table.mbrSignature, part.offset);
    if (volume.name.empty()) {
      continue;
    }
    volume.diskPath = diskPath;
    volume.diskIndex = diskIndex;
    volume.partitionNumber = part.number;
    volume.offset = part.offset;
    volume.length = part.length;
    out->push_back(volume);
  }
}

}  // namespace

bool SameVolumeName(const std::string& a, const std::string& b) {
  const std::string x = stripTrailingBackslash(a);
  const std::string y = stripTrailingBackslash(b);
  if (x.size() != y.size()) {
    return false;
  }
  for (size_t i = 0; i < x.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(x[i])) !=
        std::tolower(static_cast<unsigned char>(y[i]))) {
      return false;
    }
  }
  return true;
}

int ListVolumes(std::vector<Volume>* out) {
  MachineDescription description;
  std::vector<std::string> disks;
  const int rc = LoadMachineDescription(&description);
  if (rc == ERR_OK) {
    disks = description.disks;
  } else if (rc == ERR_NOENT) {
    disks = systemDisks();
  } else {
    return rc;
  }
  std::vector<Volume> volumes;
  for (size_t i = 0; i < disks.size(); ++i) {
    appendDiskVolumes(disks[i], static_cast<int>(i), &volumes);
  }
  *out = std::move(volumes);
  return ERR_OK;
}

int FindVolume(const std::string& name, Volume* out) {
  std::vector<Volume> volumes;
  if (ListVolumes(&volumes) != ERR_OK) {
    return ERR_NOENT;
  }
  for (const Volume& volume : volumes) {
    if (SameVolumeName(volume.name, name)) {
      *out = volume;
      return ERR_OK;
    }
  }
  return ERR_NOENT;
}

}  // namespace platform
