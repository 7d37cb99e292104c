#include "platform/volume/machine_disks.h"

#include <sys/stat.h>

#include <cctype>
#include <map>
#include <utility>

#include "platform/volume/loop_backing.h"

namespace platform {
namespace {

// What a disk entry names: its block device, or its file, once the path's links are followed
// (a loop device over a whole file names that file); the path's text when it cannot be looked
// at (an image not there yet is still one disk).
struct DiskIdentity {
  bool known = false;
  bool block = false;
  dev_t device = 0;  // the device node's number, or the file system of the file
  ino_t inode = 0;
  std::string path;

  bool operator==(const DiskIdentity& other) const {
    if (known != other.known) return false;
    if (!known) return path == other.path;
    return block == other.block && device == other.device && (block || inode == other.inode);
  }
};

DiskIdentity identityOf(const std::string& path) {
  DiskIdentity identity;
  identity.path = path;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return identity;
  identity.known = true;
  identity.block = S_ISBLK(st.st_mode);
  identity.device = identity.block ? st.st_rdev : st.st_dev;
  identity.inode = st.st_ino;
  // A loop device over a whole image is that image read through another name.
  LoopBacking backing;
  if (identity.block && LoopBackingOf(path, st.st_rdev, &backing)) {
    identity.block = backing.rdevice != 0;
    identity.device = identity.block ? backing.rdevice : backing.device;
    identity.inode = backing.inode;
  }
  return identity;
}

std::string diskText(size_t index, const std::string& path) {
  return "disks[" + std::to_string(index) + "] ('" + path + "')";
}

std::string partitionText(size_t index, int number) {
  return "disks[" + std::to_string(index) + "] partition " + std::to_string(number);
}

// Mount paths compare as Windows compares them, without case.
std::string mountKey(const std::string& mount) {
  std::string key = mount;
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// Takes from `disk` (entry `index`) every mount path that `claimed` has, and claims the others.
void dropClaimedMountPaths(size_t index, DiskDescription* disk, std::map<std::string, std::string>* claimed,
                           std::vector<RepeatedEntry>* repeats) {
  for (auto& [number, paths] : disk->mountPaths) {
    std::vector<std::string> kept;
    for (const std::string& mount : paths) {
      const auto [owner, fresh] = claimed->emplace(mountKey(mount), partitionText(index, number));
      if (fresh) {
        kept.push_back(mount);
      } else if (repeats != nullptr) {
        repeats->push_back(RepeatedEntry{"mount path " + mount + " of " + partitionText(index, number), owner->second});
      }
    }
    paths = std::move(kept);
  }
}

}  // namespace

std::vector<DiskDescription> DistinctDisks(const std::vector<DiskDescription>& disks,
                                           std::vector<RepeatedEntry>* repeats) {
  std::vector<DiskDescription> out;
  std::vector<std::pair<DiskIdentity, size_t>> seen;  // each kept disk and its entry
  std::map<std::string, std::string> claimed;         // mount path to the partition that has it
  for (size_t i = 0; i < disks.size(); ++i) {
    const DiskIdentity identity = identityOf(disks[i].path);
    bool repeated = false;
    for (const auto& [other, index] : seen) {
      if (other == identity) {
        if (repeats != nullptr) {
          repeats->push_back(RepeatedEntry{diskText(i, disks[i].path), diskText(index, disks[index].path)});
        }
        repeated = true;
        break;
      }
    }
    if (repeated) continue;
    seen.emplace_back(identity, i);
    out.push_back(disks[i]);
    dropClaimedMountPaths(i, &out.back(), &claimed, repeats);
  }
  return out;
}

}  // namespace platform
