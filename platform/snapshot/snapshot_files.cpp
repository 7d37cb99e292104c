#include "platform/snapshot/snapshot_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "common/base/error_code.h"
#include "platform/files/durable_write.h"
#include "platform/files/folder_files.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/block_digest_format.h"
#include "platform/snapshot/copy_lock.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/snapshot/volume_copy.h"
#include "platform/snapshot/write_failure.h"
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

// 0, or what write_failure.h makes of the failure.
int syncFile(const std::string& path) {
  const int error = SyncFile(path);
  return error == 0 ? ERR_OK : WriteFailure(error);
}

// A snapshot that filled the folder's file system (or its quota) is refused for want of room,
// as one the bound refused: the refusal says which file system, and the room it was granted.
int refuseFull(const SnapshotRegistry& registry, ShadowStorageNotes& notes, int failure) {
  uint64_t needed = 0;
  uint64_t bound = 0;
  notes.lastGrant(&needed, &bound);
  std::string reason = failure == ERR_QUOTA ? "the quota on the file system holding '" + registry.folder() + "' is used up"
                                            : "the file system holding '" + registry.folder() + "' is full";
  struct statvfs vfs {};
  if (statvfs(registry.folder().c_str(), &vfs) == 0) {
    reason += " (" + std::to_string(static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize) + " bytes)";
  }
  return notes.refuse(needed, bound, reason);
}

bool isFull(int rc) { return rc == ERR_LOCAL_DISKFULL || rc == ERR_QUOTA; }

// Why the folder could not be made ready: its mark damaged (said with the file and what to do),
// or the folder itself.
int failFolder(const SnapshotRegistry& registry, ShadowStorageNotes& notes) {
  std::string mark;
  if (ReadStorageMark(registry.folder(), &mark) != ERR_IO) {
    return notes.fail("the shadow folder '" + registry.folder() + "' cannot be made or opened");
  }
  const std::string path = registry.folder() + "/" + kStorageMarkName;
  // The damaged mark is written again before a snapshot where that is provably right; where its
  // file system has no room for that write, removing the mark would not help: room would. Only
  // a write tells: the blocks statvfs counts free may still be refused to a new file.
  const int room = ProbeStorageMarkRoom(registry.folder());
  if (isFull(room)) {
    uint64_t needed = 0;
    uint64_t bound = 0;
    notes.lastGrant(&needed, &bound);
    const std::string full = room == ERR_QUOTA ? "the quota on the file system holding '" + registry.folder() +
                                                     "' is used up"
                                               : "the file system holding '" + registry.folder() + "' is full";
    return notes.refuse(needed, bound,
                        "the shadow storage's mark '" + path + "' is damaged and cannot be written again: " + full);
  }
  return notes.fail("the shadow storage's mark '" + path + "' is damaged (it must be a file holding the mark): "
                    "remove it, and the agent marks the folder again at the next run");
}

}  // namespace

int TakeVolumeSnapshot(const SnapshotRegistry& registry, ShadowStorageNotes& notes, const Volume& volume,
                       const std::vector<std::string>& keep, SnapshotRecord* record) {
  if (!IsSnapshotIdText(record->id)) {
    return ERR_INVAL;
  }
  notes.fail(std::string());
  const int made = registry.makeFolder();
  if (made != ERR_OK) {
    return isFull(made) ? refuseFull(registry, notes, made) : failFolder(registry, notes);
  }
  const std::string copy = registry.volumePath(record->id);
  // The digests are part of what a copy stores: one per block, beside it.
  const uint64_t digestBytes =
      digest_format::kHeaderSize + (volume.length + digest_format::kBlockSize - 1) /
                                       digest_format::kBlockSize * digest_format::kDigestSize;
  const CopyRoomCheck room = [&](SnapshotRecord::Method method, uint64_t bytes) {
    const uint64_t stored = method == SnapshotRecord::kCopy ? bytes + digestBytes : bytes;
    return MakeShadowStorageRoom(registry, notes, stored, keep) == ERR_OK;
  };
  VolumeCopyResult taken;
  for (int attempt = 0;; ++attempt) {
    const int rc = CopyVolumeRange(volume.diskPath, volume.offset, volume.length, copy, room, &taken);
    if (isFull(rc)) {
      return refuseFull(registry, notes, rc);
    }
    if (rc != ERR_OK) {
      if (rc != ERR_DISKFULL) {
        notes.fail("the copy '" + copy + "' of the volume on '" + volume.diskPath + "' cannot be made");
      }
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
  int rc = ERR_OK;
  std::string failed;
  if (taken.method != SnapshotRecord::kClone) {
    rc = WriteBlockDigests(copy, registry.digestPath(record->id));
    failed = "the digests '" + registry.digestPath(record->id) + "' cannot be written";
    if (rc == ERR_OK) {
      rc = syncFile(copy);
      failed = "the copy '" + copy + "' cannot be synced";
    }
  }
  if (rc == ERR_OK) {
    rc = registry.write(*record);
    failed = "the record '" + registry.recordPath(record->id) + "' cannot be written";
  }
  if (rc != ERR_OK) {
    RemoveSnapshotFiles(registry, record->id);
    return isFull(rc) ? refuseFull(registry, notes, rc) : notes.fail(failed);
  }
  return ERR_OK;
}

int RemoveSnapshotFiles(const SnapshotRegistry& registry, const std::string& id) {
  if (!IsSnapshotIdText(id)) {
    return ERR_INVAL;
  }
  const UniqueFd dir(::open(registry.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) {
    return errno == ENOENT ? ERR_OK : ERR_IO;
  }
  // Held while the files go: no reader can take the copy from here on.
  UniqueFd held;
  const int locked = LockCopyForRemoval(dir.get(), BaseName(registry.volumePath(id)), &held);
  if (locked != ERR_OK) {
    return locked;
  }
  const bool ok = removeEntry(dir.get(), BaseName(registry.volumePath(id))) &&
                  removeEntry(dir.get(), BaseName(registry.digestPath(id))) &&
                  removeEntry(dir.get(), BaseName(registry.recordPath(id)));
  return ok ? ERR_OK : ERR_IO;
}

}  // namespace platform
