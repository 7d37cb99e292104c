#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/file_system_sync.h"
#include "warden/engine/restore/restore_entry_wait.h"
#include "warden/state/running_task.h"

// The state of one file restore, shared by its handler and its three stages. Every operation
// takes the context's mutex for its copy or update only and never calls out while holding it.
// The status moves from "" to "error" or "disconnected" (the first of the two stays).
class FileRestoreContext {
 public:
  static constexpr const char* kStatusError = "error";
  static constexpr const char* kStatusDisconnected = "disconnected";

  FileRestoreContext() = default;
  FileRestoreContext(const FileRestoreContext&) = delete;
  FileRestoreContext& operator=(const FileRestoreContext&) = delete;

  // Copies the header fields and the file-restore part.
  void init(const RunningTask& task);

  // The header fields (no backup or file-restore part); id first.
  RunningTask getHeader() const;
  FileRestoreTask getRestoreTask() const;

  // current_size grows by n, never past total_size.
  void addProgress(uint64_t n);

  // Records a finished file or folder (0 restored, skipped or overwritten; 1 failed);
  // a second record of the same id replaces the flag.
  void setDoneId(uint64_t id, int error);
  std::map<uint64_t, int> getDoneIds() const;
  // Forgets the ids of `reported` (their flags are not compared).
  void removeDoneIds(const std::map<uint64_t, int>& reported);

  // An entry the write stage restored (placed, skipped or made), waiting for the sync that puts
  // it on disk before it may be reported: its id, outcome code and target, and its ticket in
  // changedFileSystems() (FileSystemSync::closeEntry).
  struct PlacedEntry {
    uint64_t id;
    int code;
    std::string target;
    uint64_t ticket;
  };
  // Records an entry restored: its ticket, greater than every one before; the entry is closed
  // in changedFileSystems() under that ticket only after this returns.
  uint64_t addPlaced(uint64_t id, int code, const std::string& target);
  // A copy of the entries waiting, oldest first.
  std::vector<PlacedEntry> getPlaced() const;
  // Takes out the entries waiting whose ticket is at most `through`, oldest first.
  std::vector<PlacedEntry> takePlaced(uint64_t through);
  // The file systems the run placed entries on. Valid for the life of the context.
  platform::FileSystemSync& changedFileSystems() { return changed_; }
  // The entry the write stage works on, watched by the run. Valid for the life of the context.
  RestoreEntryWait& entryWait() { return entry_wait_; }

  // Some file of the run was left unfinished by the download (it ended, or its pieces did not
  // add up): the run goes on with the other entries but is not reported complete.
  void markIncomplete();
  bool isIncomplete() const;

  // "error" or "disconnected"; once one of them is set, a later call keeps it.
  void setStatus(const std::string& status);
  std::string getStatus() const;
  // The run ended in "error": the stages still finish what reached them before it, so every
  // entry that came whole or in part is written and reported. A stop or a lost server ends
  // them at once instead.
  bool endedInError() const { return getStatus() == kStatusError; }

  // The abort word for the download's protocol client: always 0, so its exchanges end only
  // by an answer or a time-out. Valid for the life of the context.
  const int* abortWord() const { return &abort_word_; }

 private:
  mutable std::mutex mutex_;
  const int abort_word_ = 0;
  RunningTask header_;          // guarded by mutex_; parts left at their defaults
  FileRestoreTask restore_task_;  // guarded by mutex_
  std::map<uint64_t, int> done_ids_;  // guarded by mutex_
  std::vector<PlacedEntry> placed_;   // guarded by mutex_
  uint64_t last_ticket_ = 0;          // guarded by mutex_
  platform::FileSystemSync changed_;  // guards itself
  RestoreEntryWait entry_wait_;       // guards itself
  std::string status_;          // guarded by mutex_
  bool incomplete_ = false;     // guarded by mutex_
};
