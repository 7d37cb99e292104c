/*
 * Opens sources for the store reader through the factory, each wrapped in a cache of windowSize_
 * bytes. openPath chooses by name. Volume names are matched against the machine's volume list,
 * which is fetched once per provider, and open that volume's byte range on its disk. Absolute
 * paths open as files, and anything else gives nothing. openVolume records the disk of each named
 * volume it opens, so that findDiffArea can search that disk first. openSnapshotDevice tries three
 * names in turn, and openStoreView caches a StoreView rebuilt from the stores.
 */
#include "cbtlib/vss/volume_provider.h"

#include <vector>

#include "cbtlib/vss/store_view.h"
#include "platform/volume/volume.h"

namespace trevincore {
namespace {

constexpr const char* kVolumeNamePrefix = "\\\\?\\Volume{";
constexpr const char* kShadowCopyDevicePrefix = "\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy{";
constexpr const char* kClusterShadowDevicePrefix = "\\\\?\\GLOBALROOT\\Device\\CSV{";

bool startsWith(const std::string& text, const char* prefix) {
  // A text shorter than the prefix compares unequal, so it gives false.
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

VolumeProvider::VolumeProvider(std::shared_ptr<ntfsparsercore::io::SourceFactory> factory,
                               uint64_t windowSize)
    : windowSize_(windowSize), factory_(std::move(factory)) {}

std::unique_ptr<ntfsparsercore::io::ISource> VolumeProvider::cached(
    std::unique_ptr<ntfsparsercore::io::ISource> source) {
  // A source that failed to open stays null and never reaches the factory.
  if (!source) {
    return nullptr;
  }
  return factory_->wrapInCache(std::move(source), windowSize_);
}

const std::vector<platform::Volume>& VolumeProvider::machineVolumes() {
  if (!listed_) {
    // Set before listing, so a failed listing is not retried; it leaves an empty list.
    listed_ = true;
    // Only names and extents are needed: probing each volume's file system would read every
    // volume of the machine at every Init.
    if (platform::ListVolumes(&volumes_, platform::VolumeDetail::kExtents) != 0) {
      volumes_.clear();
    }
  }
  return volumes_;
}

std::unique_ptr<ntfsparsercore::io::ISource> VolumeProvider::openPlatformVolume(
    const platform::Volume& volume) {
  return cached(factory_->openRange(volume.diskPath, volume.offset, volume.length));
}

std::unique_ptr<ntfsparsercore::io::ISource> VolumeProvider::openPath(const std::string& path) {
  // The empty check also guards the path[0] test below.
  if (!factory_ || path.empty()) {
    return nullptr;
  }
  if (startsWith(path, kVolumeNamePrefix)) {
    for (const platform::Volume& volume : machineVolumes()) {
      // The first listed volume with a matching name is opened; a volume name with no match gives
      // nothing rather than falling through to the file path.
      if (platform::SameVolumeName(volume.name, path)) {
        return openPlatformVolume(volume);
      }
    }
    return nullptr;
  }
  // Other names of the system's device namespace do not exist here; only absolute paths are
  // files or devices, so a relative name never reaches the current folder.
  if (path[0] != '/') {
    return nullptr;
  }
  return cached(factory_->openFile(path));
}

std::shared_ptr<vss::VssVolume> VolumeProvider::openVolume(const std::string& path) {
  std::string name = path;
  // Only one trailing backslash is dropped, so "\\" alone becomes empty and is rejected.
  if (!name.empty() && name.back() == '\\') {
    name.pop_back();
  }
  if (name.empty()) {
    return nullptr;
  }
  // A volume is built even when openPath fails; its null source gives zero fields, so the check
  // below rejects both unopenable volumes and volumes with no header.
  auto volume = std::make_shared<vss::VssVolume>(std::shared_ptr<ntfsparsercore::io::ISource>(
      openPath(name)));
  if (vss::IsZero(volume->storageVolumeIdentifier())) {
    return nullptr;
  }
  if (startsWith(name, kVolumeNamePrefix)) {
    for (const platform::Volume& known : machineVolumes()) {
      if (platform::SameVolumeName(known.name, name)) {
        // Held as weak_ptr, so the provider does not keep volumes alive; diskOf compares lock()
        // results, and an expired entry locks to null, which matches no live volume.
        opened_.push_back({volume, known.diskPath});
        break;
      }
    }
  }
  return volume;
}

std::string VolumeProvider::diskOf(const std::shared_ptr<vss::VssVolume>& volume) const {
  for (const OpenedVolume& opened : opened_) {
    if (opened.volume.lock() == volume) {
      return opened.diskPath;
    }
  }
  return std::string();
}

std::shared_ptr<vss::VssVolume> VolumeProvider::findDiffArea(
    const std::shared_ptr<vss::VssVolume>& volume) {
  if (!volume || vss::IsZero(volume->storageVolumeIdentifier())) {
    return nullptr;
  }
  if (volume->storageVolumeIdentifier() == volume->volumeIdentifier()) {
    // Storage on the volume itself needs no search.
    return volume;
  }
  const std::string home = diskOf(volume);
  // Two passes: the volume's own disk, then every other disk; each volume is opened once.
  for (const bool ownDisk : {true, false}) {
    if (ownDisk && home.empty()) {
      continue;
    }
    for (const platform::Volume& candidate : machineVolumes()) {
      if (!home.empty() && (candidate.diskPath == home) != ownDisk) {
        continue;
      }
      auto opened = std::make_shared<vss::VssVolume>(
          std::shared_ptr<ntfsparsercore::io::ISource>(openPlatformVolume(candidate)));
      // A candidate with no valid header has a zero storage identifier and is skipped, even if its
      // zero volume identifier would match.
      if (!vss::IsZero(opened->storageVolumeIdentifier()) &&
          opened->volumeIdentifier() == volume->storageVolumeIdentifier()) {
        return opened;
      }
    }
  }
  return nullptr;
}

std::unique_ptr<ntfsparsercore::io::ISource> VolumeProvider::openSnapshotDevice(
    const vss::Snapshot& snapshot, const vss::VssVolume& diffArea) {
  // The snapshot's own device text comes first, when it has one.
  if (!snapshot.deviceText().empty()) {
    if (auto source = openPath(snapshot.deviceText())) {
      return source;
    }
  }
  if (auto source = openPath(kShadowCopyDevicePrefix +
                             vss::IdentifierText(snapshot.storeIdentifier()) + "}")) {
    return source;
  }
  // The last name uses the snapshot GUID, read from the store information on the storage volume.
  const vss::StoreIdentity identity = vss::ReadStoreIdentity(snapshot, diffArea);
  return openPath(kClusterShadowDevicePrefix + vss::IdentifierText(identity.snapshotId) + "}");
}

std::unique_ptr<ntfsparsercore::io::ISource> VolumeProvider::openStoreView(
    const std::shared_ptr<vss::VssVolume>& volume, const std::shared_ptr<vss::VssVolume>& diffArea,
    const std::vector<vss::Snapshot>& snapshots, size_t index) {
  // Checked here because cached dereferences factory_; a null view from create, for example for a
  // bad index, passes through cached as nothing.
  if (!factory_) {
    return nullptr;
  }
  return cached(vss::StoreView::create(volume, diffArea, snapshots, index));
}

}  // namespace trevincore
