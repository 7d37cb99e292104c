#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cbtlib/io/source.h"
#include "cbtlib/ntfs/boot_sector.h"
#include "cbtlib/ntfs/mft_reader.h"
#include "cbtlib/ntfs/ntfs_file.h"
#include "cbtlib/ntfs/upcase_table.h"

namespace ntfsparsercore {

// The read-only NTFS view of a volume (a raw volume, a shadow-copy device, a range of a disk
// image): its geometry and the reader of its MFT, which reads the MFT through its own data
// attribute wherever its fragments lie. Reads of the view are cut at the volume size that the
// boot sector states. Shares the source; one thread at a time.
class NtfsVolume : public io::ISource {
 public:
  // Nothing when the source is missing, its boot sector is not NTFS, or its geometry is
  // unusable. A volume whose MFT record 0 cannot be read still opens, with no readable records.
  static std::shared_ptr<NtfsVolume> open(std::shared_ptr<io::ISource> source);

  NtfsVolume(const NtfsVolume&) = delete;
  NtfsVolume& operator=(const NtfsVolume&) = delete;

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override { return geometry_.volumeSize; }

  uint32_t bytesPerSector() const { return geometry_.bytesPerSector; }
  uint64_t clusterSize() const { return geometry_.clusterSize; }
  const VolumeGeometry& geometry() const { return geometry_; }
  const MftReader& mftReader() const { return *mftReader_; }

  // The unnamed data of record `index` (following its base record).
  std::shared_ptr<io::NtfsFile> openFile(uint64_t index) const;
  // The volume's upper-case table, read on first use.
  const UpcaseTable& upcase() const;

 private:
  NtfsVolume(std::shared_ptr<io::ISource> bytes, const VolumeGeometry& geometry);

  std::shared_ptr<io::ISource> bytes_;  // the source cut at the volume size
  VolumeGeometry geometry_;
  std::unique_ptr<MftReader> mftReader_;
  mutable std::optional<UpcaseTable> upcase_;
};

}  // namespace ntfsparsercore
