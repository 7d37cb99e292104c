#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/files/unique_fd.h"

// The file systems that files were placed and folders made on, made durable together: one
// syncfs of a file system covers the data and the names of everything changed there before
// it, so many small files cost one sync per report instead of two each. A FUSE file system
// (ntfs-3g) may take syncfs for a no-op: there each folder noted is synced itself (at most
// kMaxHeldFolders of them wait with a descriptor; beyond that one is synced at once), and the
// files placed there have their data synced as they are placed (WholeSystemSyncs).
//
// A folder's sync counts for an entry only when it began after the entry's change there: a
// folder the entry under way is still to change (note()) is never synced early to keep the
// descriptors few (those wait beyond the limit until the entry is closed), and when syncAll()
// syncs it for the entries before, it stays noted, to be synced again for the entry under way.
//
// The changes are grouped into entries (what one restored file or folder changed). A sync that
// fails on a file system fails, for good, every entry that changed something there before it:
// syncfs and fsync report a writeback error once per open file, and the pages that could not be
// written are clean by then, so a later sync that returns 0 proves nothing about them (ntfs-3g
// writes its whole device out at the fsync of any folder or file, and reports its error there).
//
// Thread-safe: note(), closeEntry() and dropEntry() from the one thread that places, syncAll()
// from the one that reports.
namespace platform {

class FileSystemSync {
 public:
  // Folders synced by themselves that may wait for syncAll() with a descriptor each.
  static constexpr size_t kMaxHeldFolders = 32;

  FileSystemSync() = default;
  FileSystemSync(const FileSystemSync&) = delete;
  FileSystemSync& operator=(const FileSystemSync&) = delete;

  // Whether one syncfs puts everything changed on the file system of the open `folder` on disk.
  static bool WholeSystemSyncs(int folder);

  // Notes the open folder `folder`, a name of which is about to change (a descriptor is kept
  // when it is new to the record), for the entry under way. 0 or an errno value.
  int note(int folder);
  // As note(), for the open folder `folder` in which the entry under way has made its change
  // already and makes no other: it may be synced for the entry before the entry is closed.
  int noteChanged(int folder);

  // Syncs the data of the open file `file` now, before it replaces something or where no syncfs
  // covers it. A failure counts as a failed sync of its file system. 0 or an errno value.
  int syncFile(int file);

  // What was noted since the last closeEntry() or dropEntry() makes up the entry `ticket` (the
  // caller's number, greater than every one before it).
  void closeEntry(uint64_t ticket);
  // What was noted since then belongs to no entry (it failed anyway); it is still synced.
  void dropEntry();

  struct Settled {
    uint64_t through = 0;          // every entry up to this ticket is settled
    std::vector<uint64_t> failed;  // the tickets among them that a failed sync covered
    int error = 0;                 // the errno of the first sync that failed, else 0
  };
  // Syncs everything noted so far and settles every entry closed before the call: on disk,
  // or failed when a sync that covered it failed (now or before).
  Settled syncAll();

 private:
  // (device, 0) for a file system synced whole (it stays noted), (device, inode) for a folder
  // synced by itself (until it is synced).
  using Key = std::pair<dev_t, ino_t>;
  struct Entry {
    uint64_t ticket;
    std::vector<dev_t> systems;  // the file systems it changed
    bool failed;
  };

  // A sync failed on the file system `system`: every entry (closed or under way) that changed
  // something there is failed. mutex_ held.
  void failCovering(dev_t system, int error);
  // note() or noteChanged(): with `to_come` the entry's change in the folder may still come.
  int noteFolder(int folder, bool to_come);
  // Syncs held folders that no entry under way noted, until no more than kMaxHeldFolders wait.
  void syncHeldFoldersOverLimit();

  std::mutex mutex_;
  std::map<Key, UniqueFd> noted_;  // guarded by mutex_
  size_t held_folders_ = 0;        // guarded by mutex_: folder keys among noted_
  std::vector<dev_t> current_systems_;  // guarded by mutex_: the entry under way
  std::vector<Key> current_folders_;    // guarded by mutex_: its folders synced by themselves, change to come
  bool current_failed_ = false;    // guarded by mutex_
  std::deque<Entry> closed_;       // guarded by mutex_: closed, not yet settled, oldest first
  uint64_t last_ticket_ = 0;       // guarded by mutex_
  int first_error_ = 0;            // guarded by mutex_: of the first sync failed since syncAll()
};

}  // namespace platform
