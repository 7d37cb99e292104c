#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/files/unique_fd.h"

// One writer at a time of a file that its writers replace by rename (framed_log.h), as git's
// lockfile keeps one: each writer takes its turn, reads the file again under it and writes by
// rename, so none writes from a stale read. The turn is an open file description lock
// (F_OFD_SETLKW) on the companion file "<path>.lock" (made 0600), which two objects of one
// process exclude each other on just as two processes do. The companion also holds the stamp of
// the file the last writer left at `path` (its device, inode and size; zeros where it left none),
// which tells a file another writer renamed in, or deleted, from one that something else put
// there, deleted or cut short; and the count of the turns any writer took, counted as each
// begins (one killed in its turn has counted it), which tells a writer that another may have
// written since its own last turn where the file's inode and size cannot (a clear and an append
// of the same size leave both as they were). A turn is held only over steps in the file's own
// folder, never over a drive's, so a wait for one is short. Results are 0 or an errno value. One
// thread at a time; not copyable.
namespace platform {

struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  // Whether it names a file (zeros: none).
  bool names() const { return device != 0 || inode != 0; }
  // Whether it names the file `other` names (or neither names one), whatever their sizes.
  bool sameFile(const FileStamp& other) const { return device == other.device && inode == other.inode; }
};

// The file at `path` now (not followed); zeros where nothing is there or it cannot be seen.
FileStamp StampAt(const std::string& path);

class WriterLock {
 public:
  static constexpr const char* kSuffix = ".lock";
  // What a companion that is no regular file (a FIFO, a link, a folder) is set aside as, after
  // kSuffix.
  static constexpr const char* kRefusedSuffix = ".refused";

  // `path`: the file whose writers take turns.
  explicit WriterLock(std::string path) : path_(std::move(path)) {}
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  // Waits for this writer's turn; a turn already held is entered again (each 0 matched by one
  // release()).
  int acquire();
  // Leaves the turn entered last; the outermost stamps what stands at the path now.
  void release();
  // The stamp the last writer left (zeros where none has yet): only within a turn.
  FileStamp lastStamp() const;
  // The number of the turn held now among all that any writer took (from 1): only within a turn.
  // A writer whose last turn was number N holds N + 1 when no other took one between.
  uint64_t turn() const { return turn_; }

 private:
  int openCompanion();

  const std::string path_;
  // Counts the turn entered in the companion: 0 or an errno value.
  int countTurn();

  UniqueFd fd_;
  int depth_ = 0;
  uint64_t turn_ = 0;
};

}  // namespace platform
