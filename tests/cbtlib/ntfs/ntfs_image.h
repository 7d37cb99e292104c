#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "cbtlib/ntfs/ntfs_volume.h"
#include "tests/cbtlib/ntfs/sleuthkit.h"

// NTFS images for tests: made with mkntfs, filled with ntfscp or through an ntfs-3g mount, and
// opened with the reader under test.
namespace ntfstest {

bool haveNtfsTools();
// An image file of `size` bytes formatted with the given cluster and sector size.
bool makeNtfs(const std::string& image, uint64_t size, uint32_t clusterSize, uint32_t sectorSize);
// Copies a host file to `destination` (a path inside the volume) with ntfscp.
bool ntfsCopy(const std::string& image, const std::string& source, const std::string& destination);
std::string randomBytes(size_t size, uint32_t seed);

// Why FUSE mounts cannot be used here, or empty when they can.
std::string fuseUnavailableReason();

// An ntfs-3g mount of an image, unmounted (and the mount point left) at destruction.
class FuseMount {
 public:
  FuseMount(const std::string& image, const std::string& mountPoint);
  ~FuseMount();
  FuseMount(const FuseMount&) = delete;
  FuseMount& operator=(const FuseMount&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& path() const { return mountPoint_; }
  // Unmounts now (so the image is complete); true when it was mounted and is no longer.
  bool unmount();

 private:
  std::string mountPoint_;
  bool mounted_ = false;
};

// The reader's view of an image (the file system `sectorOffset` sectors into it).
std::shared_ptr<ntfsparsercore::NtfsVolume> openVolume(const Image& image);

// All live names under a directory as (record, path relative to it), found by walking the
// indexes with the reader under test, in the shape flsEntries gives.
std::set<std::pair<uint64_t, std::string>> walkEntries(const ntfsparsercore::NtfsVolume& volume,
                                                       uint64_t directory, bool recursive);

std::string readAll(ntfsparsercore::io::ISource& source);

}  // namespace ntfstest
