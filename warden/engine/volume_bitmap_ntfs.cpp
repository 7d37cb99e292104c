// The stand-in for a volume's allocation bitmap control code: the $Bitmap of the NTFS on the
// device, cut to the volume's clusters, with the bits past the last cluster set so the tail of
// the volume (the backup boot sector) is always read.
#include <algorithm>
#include <cerrno>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/ntfs/cluster_bitmap.h"
#include "common/blocks/block_runs.h"
#include "cbtlib/ntfs/ntfs_file.h"
#include "cbtlib/ntfs/ntfs_volume.h"
#include "warden/engine/volume_bitmap_device.h"

namespace {

using blocks::kBitsPerByte;

void putInt64(unsigned char* at, int64_t value) {
  const uint64_t bits = static_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

class NtfsBitmapDevice : public VolumeBitmapDevice {
 public:
  explicit NtfsBitmapDevice(std::shared_ptr<ntfsparsercore::io::ISource> source)
      : source_(std::move(source)) {}

  uint32_t getVolumeBitmap(int64_t starting_lcn, unsigned char* out, uint32_t out_size,
                           uint32_t* returned) override {
    *returned = 0;
    const uint32_t error = load();
    if (error != kErrorSuccess) return error;
    if (starting_lcn < 0 || static_cast<uint64_t>(starting_lcn) >= clusters_ ||
        out_size < kHeaderSize) {
      return kErrorInvalidParameter;
    }
    const uint64_t start = static_cast<uint64_t>(starting_lcn) / kBitsPerByte * kBitsPerByte;
    const uint64_t first_byte = start / kBitsPerByte;
    const uint64_t bitmap_bytes = (clusters_ + kBitsPerByte - 1) / kBitsPerByte;
    const uint64_t remaining = bitmap_bytes - first_byte;
    const uint64_t fits = std::min<uint64_t>(remaining, out_size - kHeaderSize);
    // The piece is read from $Bitmap as it is asked for: the bitmap of a volume of many
    // terabytes is never held whole.
    if (bitmap_->read(out + kHeaderSize, fits, first_byte) != fits) return kErrorUnrecognizedVolume;
    if (first_byte + fits == bitmap_bytes) {
      // Bits past the last cluster are set, so the tail of the volume is always read.
      for (uint64_t bit = clusters_; bit < bitmap_bytes * kBitsPerByte; ++bit) {
        out[kHeaderSize + (bit / kBitsPerByte - first_byte)] |=
            static_cast<unsigned char>(1u << (bit % kBitsPerByte));
      }
    }
    putInt64(out, static_cast<int64_t>(start));
    putInt64(out + 8, static_cast<int64_t>(clusters_ - start));
    *returned = static_cast<uint32_t>(kHeaderSize + fits);
    return fits < remaining ? kErrorMoreData : kErrorSuccess;
  }

  uint32_t getDiskFreeSpace(uint32_t* sectors_per_cluster, uint32_t* bytes_per_sector) override {
    const uint32_t error = load();
    if (error != kErrorSuccess) return error;
    *bytes_per_sector = volume_->bytesPerSector();
    *sectors_per_cluster = static_cast<uint32_t>(volume_->clusterSize() / volume_->bytesPerSector());
    return kErrorSuccess;
  }

 private:
  // Reads the file system on first use; a volume that is not NTFS is one the stand-in does
  // not recognise.
  uint32_t load() {
    if (loaded_) return load_error_;
    loaded_ = true;
    load_error_ = kErrorUnrecognizedVolume;
    volume_ = ntfsparsercore::NtfsVolume::open(source_);
    if (!volume_) return load_error_;
    bitmap_ = ntfsparsercore::openClusterBitmap(*volume_);
    if (!bitmap_) return load_error_;
    clusters_ = volume_->size() / volume_->clusterSize();
    load_error_ = clusters_ > 0 ? kErrorSuccess : kErrorUnrecognizedVolume;
    return load_error_;
  }

  std::shared_ptr<ntfsparsercore::io::ISource> source_;
  bool loaded_ = false;
  uint32_t load_error_ = kErrorSuccess;
  std::shared_ptr<ntfsparsercore::NtfsVolume> volume_;
  std::shared_ptr<ntfsparsercore::io::NtfsFile> bitmap_;
  uint64_t clusters_ = 0;
};

}  // namespace

std::unique_ptr<VolumeBitmapDevice> openVolumeBitmapDevice(const std::string& path,
                                                           uint32_t* error) {
  ntfsparsercore::io::SourceFactory factory;
  std::shared_ptr<ntfsparsercore::io::ISource> source = factory.openFile(path);
  if (!source) {
    *error = VolumeBitmapDevice::kErrorFileNotFound;
    return nullptr;
  }
  return std::make_unique<NtfsBitmapDevice>(std::move(source));
}
