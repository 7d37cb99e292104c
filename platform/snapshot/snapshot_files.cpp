#include "platform/snapshot/snapshot_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/base/error_code.h"
#include "platform/files/folder_files.h"
#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/block_digest_format.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/volume_copy.h"
#include "platform/snapshot/vss_types.h"

namespace platform {
namespace {

// Removes `name` from the folder open as `dir` when it is a regular file (a link or a folder of
// that name is left alone and fails the removal). Gone already counts as removed.
bool removeEntry(int dir, const std::string& name) {
  struct stat st {};
  if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT;
  }
  return S_ISREG(st.st_mode) && unlinkat(dir, name.c_str(), 0) == 0;
}

bool syncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

int TakeVolumeSnapshot(const SnapshotRegistry& registry, const Volume& volume,
                       const std::vector<std::string>& keep, SnapshotRecord* record) {
  if (!IsSnapshotIdText(record->id)) {
    return ERR_INVAL;
  }
  if (registry.makeFolder() != ERR_OK) {
    return ERR_IO;
  }
  const std::string copy = registry.volumePath(record->id);
  // The digests are part of what a copy stores: one per block, beside it.
  const uint64_t digestBytes =
      digest_format::kHeaderSize + (volume.length + digest_format::kBlockSize - 1) /
                                       digest_format::kBlockSize * digest_format::kDigestSize;
  const CopyRoomCheck room = [&](SnapshotRecord::Method method, uint64_t bytes) {
    const uint64_t stored = method == SnapshotRecord::kCopy ? bytes + digestBytes : bytes;
    return MakeShadowStorageRoom(registry, stored, keep) == ERR_OK;
  };
  VolumeCopyResult taken;
  for (int attempt = 0;; ++attempt) {
    const int rc = CopyVolumeRange(volume.diskPath, volume.offset, volume.length, copy, room, &taken);
    if (rc != ERR_OK) {
      return rc;
    }
    if (!taken.sourceChanged || attempt == kCopyRetakes) {
      break;
    }
    ::unlink(copy.c_str());
  }
  record->devicePath = copy;
  record->method = taken.method;
  if (taken.sourceChanged) {
    record->attributes |= vss::kAttrNotPointInTime;
  }
  // A copy is read back for its digests while its writeback runs, then synced.
  const bool ok =
      (taken.method == SnapshotRecord::kClone ||
       (WriteBlockDigests(copy, registry.digestPath(record->id)) == ERR_OK && syncFile(copy))) &&
      registry.write(*record) == ERR_OK;
  if (!ok) {
    RemoveSnapshotFiles(registry, record->id);
    return ERR_IO;
  }
  return ERR_OK;
}

int RemoveSnapshotFiles(const SnapshotRegistry& registry, const std::string& id) {
  if (!IsSnapshotIdText(id)) {
    return ERR_INVAL;
  }
  const int dir = ::open(registry.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    return errno == ENOENT ? ERR_OK : ERR_IO;
  }
  const bool ok = removeEntry(dir, BaseName(registry.volumePath(id))) &&
                  removeEntry(dir, BaseName(registry.digestPath(id))) &&
                  removeEntry(dir, BaseName(registry.recordPath(id)));
  ::close(dir);
  return ok ? ERR_OK : ERR_IO;
}

}  // namespace platform
