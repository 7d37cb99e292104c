#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/io/source.h"
#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/vss_volume.h"
#include "platform/volume/volume.h"

namespace trevincore {

// Opens volumes, the volume that holds a volume's shadow-copy storage, and snapshot devices,
// all through the source factory behind a cache window. Volume names ("\\?\Volume{guid}\")
// resolve through the platform's volume list; absolute paths open as files or devices.
class VolumeProvider {
 public:
  static constexpr uint64_t kWindowSize = 16384;

  explicit VolumeProvider(std::shared_ptr<ntfsparsercore::io::SourceFactory> factory,
                          uint64_t windowSize = kWindowSize);
  virtual ~VolumeProvider() = default;
  VolumeProvider(const VolumeProvider&) = delete;
  VolumeProvider& operator=(const VolumeProvider&) = delete;

  // The volume at `path` (one trailing backslash is dropped), or nothing when it cannot be
  // opened or has no shadow-copy storage.
  virtual std::shared_ptr<vss::VssVolume> openVolume(const std::string& path);
  // The volume holding `volume`'s storage: itself, or the machine volume whose identifier is the
  // storage identifier; nothing when there is none. When `volume` came from openVolume, the
  // volumes of its own disk are tried first (most storage lies there), then the others in
  // machine order.
  virtual std::shared_ptr<vss::VssVolume> findDiffArea(
      const std::shared_ptr<vss::VssVolume>& volume);
  // The snapshot's device, tried by its device text, then by the store and snapshot names;
  // nothing when none opens.
  virtual std::unique_ptr<ntfsparsercore::io::ISource> openSnapshotDevice(
      const vss::Snapshot& snapshot, const vss::VssVolume& diffArea);
  // The snapshot `index` of the volume's whole store list, rebuilt from the stores (the
  // stand-in for a device this system does not have).
  virtual std::unique_ptr<ntfsparsercore::io::ISource> openStoreView(
      const std::shared_ptr<vss::VssVolume>& volume,
      const std::shared_ptr<vss::VssVolume>& diffArea, const std::vector<vss::Snapshot>& snapshots,
      size_t index);
  // A volume name or absolute path opened raw behind the cache window; nothing when it does not
  // open.
  virtual std::unique_ptr<ntfsparsercore::io::ISource> openPath(const std::string& path);

 private:
  std::unique_ptr<ntfsparsercore::io::ISource> openPlatformVolume(const platform::Volume& volume);
  // The machine's volumes, listed once per provider.
  const std::vector<platform::Volume>& machineVolumes();
  // The disk that holds a volume this provider opened by name; empty when unknown.
  std::string diskOf(const std::shared_ptr<vss::VssVolume>& volume) const;
  std::unique_ptr<ntfsparsercore::io::ISource> cached(
      std::unique_ptr<ntfsparsercore::io::ISource> source);

  uint64_t windowSize_;
  std::shared_ptr<ntfsparsercore::io::SourceFactory> factory_;
  bool listed_ = false;
  std::vector<platform::Volume> volumes_;
  struct OpenedVolume {
    std::weak_ptr<vss::VssVolume> volume;
    std::string diskPath;
  };
  std::vector<OpenedVolume> opened_;  // volumes openVolume found in the machine's list
};

}  // namespace trevincore
