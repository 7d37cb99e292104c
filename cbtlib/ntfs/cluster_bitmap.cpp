#include "cbtlib/ntfs/cluster_bitmap.h"

#include "cbtlib/ntfs/layout/mft_record.h"
#include "common/blocks/block_runs.h"
#include "cbtlib/ntfs/ntfs_file.h"
#include "cbtlib/ntfs/ntfs_volume.h"

namespace ntfsparsercore {
namespace {

using blocks::kBitsPerByte;
// NTFS may keep a bitmap somewhat larger than the clusters need (rounded up, or left from a
// volume that was shrunk); more than this is not a bitmap we read.
constexpr uint64_t kMaxSlackBytes = 1u << 20;

}  // namespace

std::shared_ptr<io::NtfsFile> openClusterBitmap(const NtfsVolume& volume) {
  auto file = volume.openFile(layout::record::kBitmapRecord);
  if (!file || volume.clusterSize() == 0) {
    return nullptr;
  }
  const uint64_t clusters = volume.size() / volume.clusterSize();
  const uint64_t needed = (clusters + kBitsPerByte - 1) / kBitsPerByte;
  const uint64_t size = file->size();
  if (size < needed || size - needed > kMaxSlackBytes) {
    return nullptr;
  }
  return file;
}

std::optional<std::vector<unsigned char>> readClusterBitmap(const NtfsVolume& volume) {
  auto file = openClusterBitmap(volume);
  if (!file) {
    return std::nullopt;
  }
  const uint64_t size = file->size();
  std::vector<unsigned char> bitmap(static_cast<size_t>(size));
  if (file->read(bitmap.data(), size, 0) != size) {
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace ntfsparsercore
