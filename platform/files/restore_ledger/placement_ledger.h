#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/contained_path.h"
#include "platform/files/restore_ledger/framed_log.h"
#include "platform/files/restore_ledger/ledger_record.h"
#include "platform/files/restore_ledger/ledger_sweep.h"
#include "platform/files/restore_ledger/writer_lock.h"

// The names that file placement makes in folders that are not the agent's own, each recorded in
// a ledger in the data folder (a framed log, framed_log.h) with what identifies the entry under it
// (ledger_record.h) before the name is made:
// - a staging folder per mount, under a hidden name, in which files copied across file systems
//   are assembled before they take their names (so a restore of many files costs one record per
//   drive, not one each);
// - the visible kept name (kept_entry.h) that first holds the agent's file and then, swapped, the
//   user's folder that the file replaces; or, where the file system cannot swap, the kept name the
//   user's folder is set aside under while the file takes its name;
// - the empty placeholder that takes a visible name for the agent's file where a file system can
//   neither refuse to replace nor link (FAT).
// The agent puts nothing of the user's under a hidden name: only its own bytes take one. What a user
// swaps in under a staging folder's name, or what a removal of the agent's file took along and could
// give no visible name back (held_file_removal.h), stands hidden until said: the sweep gives the one
// a visible name, and the other is said where it was met, its staging folder left in place. A name
// is struck off once its entry is settled, and the
// ledger is emptied when no name is left. A sweep after any crash (ledger_sweep.h) finishes what
// the crash interrupted. The ledger holds at most kMaxRecords names: past that the oldest is
// dropped (takeDropped), which hides nothing. Results are 0 or an errno value; the ledger file
// refused (a link, a FIFO, anything but a regular file, or one past kMaxLedgerBytes) is set aside,
// never read, and one with damaged records is kept aside as it was; either is told once by
// takeRefused(). A write or sync of the ledger that fails leaves it unsure: no name is recorded
// (so none is made) until the ledger has been read again whole and written anew.
// Every object on one file, in this process or another, takes its turn at it (writer_lock.h):
// within its turn it reads the file again where another writer changed it since, and writes by
// appending or by rename, never from a stale read; a sweep reads in one turn, acts on the drives
// outside any, and writes back in a second turn only what it settled, so neither it nor a run
// beside it loses the other's records. A file that no writer of the ledger left at its name (a
// user or a program put another there, or deleted it) is read again too, and the names the old
// one held are written on. Thread-safe.
namespace platform {

constexpr size_t kMaxLedgerBytes = size_t{16} << 20;
// The names recorded at once: far more than one restore leaves unsettled even when killed at
// every step, and few enough that the ledger stays within kMaxLedgerBytes.
constexpr size_t kMaxRecords = 10000;

// The time as LedgerRecord::recorded_ns counts it (RecordTimeNow); tests pass one they advance.
using RecordClock = std::function<uint64_t()>;

class PlacementLedger {
 public:
  // `path`: the ledger file (made 0600 when first needed). `clock` gives the time a name is
  // recorded at (a placeholder's time is always the system's: it is compared with its file's).
  explicit PlacementLedger(std::string path, RecordClock clock = RecordTimeNow);
  // Deletes the staging folders, as releaseStaging().
  ~PlacementLedger();
  PlacementLedger(const PlacementLedger&) = delete;
  PlacementLedger& operator=(const PlacementLedger&) = delete;

  // Picks a kept name of `original` (kept_entry.h) that the folder open as `folder` (the contained
  // path `where`) does not hold and records, synced, that it stands in for the folder `original`
  // there (inode `replaced`) while the agent's file `file` (inode, `file_size` bytes) takes its
  // name: as `kind` kStandIn, the name that holds the agent's file first, or kSetAside, the name
  // the user's entry is set aside under. `file_born_ns`: the file's birth time (0: none kept), with
  // its inode and size what the sweep knows the agent's file by. Nothing may be made under the
  // name when this fails.
  int reserveStandIn(int folder, const ContainedPath& where, const std::string& original, ino_t replaced, ino_t file,
                     std::string* name, LedgerRecordKind kind = LedgerRecordKind::kStandIn, uint64_t file_size = 0,
                     uint64_t file_born_ns = 0);
  // Records, synced, that the agent is about to make its placeholder at the visible name `name`
  // of the folder open as `folder` (the contained path `where`), holding `content`
  // (NewPlaceholderContent, ledger_record.h).
  int reservePlaceholder(int folder, const ContainedPath& where, const std::string& name, const std::string& content);
  // Whether `path`, whose folder the caller holds open as `folder` (made or found there a moment
  // before; its path is not looked up again), may hold a placeholder of the ledger's still (a
  // crash left it there, and no sweep could remove it yet, or prove it the agent's):
  // PlaceholderLook kProven or kUnproven, in *may. 0, or the errno value of a ledger or file that
  // could not be read to tell.
  int namesPlaceholder(int folder, const ContainedPath& path, bool* may);
  // The name reserved is gone, or was never made: no sweep needs to look at it.
  int strike(const ContainedPath& where, const std::string& name);

  // A folder of the agent's own on the mount of the open folder `parent` (the contained path
  // `where`), open as *folder (owned by the ledger, valid until releaseStaging()), in which
  // any name may be made: one in `parent` itself where there is one already or `beside` asks for
  // it (a pool of file systems, such as mergerfs, may keep the drive's folder on another than
  // `parent` and refuse a rename between them), else in the drive's folder where it is on that
  // mount, else in `parent`.
  int stagingFor(int parent, const ContainedPath& where, int* folder, bool beside = false);
  // A name for a new entry of the staging folder `folder`, fresh for this ledger: the files the agent
  // assembles there under it are what releaseStaging() and the sweep remove of it.
  std::string stagingName();
  // Deletes the staging folders with what of the agent's own they still hold (staging_contents.h),
  // and strikes them off; one that holds anything else stays, with its record, for the sweep to say.
  void releaseStaging();
  // Notes that another's entry met at `where` while a file of the agent's was removed from there
  // could be given no visible name back (kNotPutBack, held_file_removal.h): it stays in a staging
  // folder, which stays. takeNotPutBack() gives the notes since the last call, to be said at once.
  void noteNotPutBack(const ContainedPath& where);
  std::vector<ContainedPath> takeNotPutBack();

  // Handles every name recorded (ledger_sweep.h) and keeps those that wait (their folder, drive
  // or file system not there now) or could not be settled, and those of entries that stand at their
  // own names again while the run of their task may still come (`running`, ledger_sweep.h). 0, or
  // the first errno value met.
  int sweep(SweepReport* report, uint64_t running = kNoTaskRuns);
  // The kept name of a kGivenBack record (ledger_record.h) of the user's entry at `original` of the
  // folder `where` into *kept, "" when none: that entry is to be set aside again, not replaced. 0,
  // or the errno value of a ledger that could not be read.
  int givenBackAt(const ContainedPath& where, const std::string& original, std::string* kept);

  // Whether a name of the ledger is recorded at `name` of `folder`.
  bool isLive(const ContainedPath& folder, const std::string& name);
  // The records dropped since the last call, the oldest first, to stay within kMaxRecords.
  std::vector<LedgerRecord> takeDropped();

  // The name the ledger file was set aside under, once, after it was refused or found damaged
  // (then where its damaged records started go to `damaged`); "" otherwise.
  std::string takeRefused(std::vector<size_t>* damaged = nullptr);
  // The errno value of the write or sync that left the ledger unsure, while it is; else 0.
  int unsureError();
  // The running task that the names recorded from now on are made for (kept with each).
  void setTask(uint64_t task);
  // Runs `race` (which must outlive the ledger's use of it) where root, in a folder others can
  // write, has proven an entry and is about to act on it: after a staging folder is made, before
  // it or a left one is deleted (race_window.h). It runs under the ledger's lock, so it must not
  // call the ledger.
  void setRaceWindow(RaceWindow* race);

 private:
  struct Staging;

  // Within a turn: opens the ledger (made when missing and `make`) and reads the live names where
  // it was not open or another changed it since; a file that no writer left at the ledger's name
  // is read instead of the one open (made where none is), and the names that one held are written
  // on in it.
  int load(bool make = true);
  // Whether the open ledger file is the one at its name, as long as it was when last read or
  // written by this object, and no other writer took a turn since.
  bool unchangedSinceRead() const;
  // Writes the live names anew, by rename.
  int rewriteLive();
  int record(const LedgerRecord& entry, bool sync);
  int strikeLocked(const LedgerRecord& entry);
  // Drops the oldest records until one more fits within kMaxRecords.
  void dropOldest();
  int makeStaging(int location, const ContainedPath& where, std::unique_ptr<Staging>* made);
  // stagingFor() and stagingName() under the ledger's lock.
  int stagingForLocked(int parent, const ContainedPath& where, int* folder, bool beside);
  std::string stagingNameLocked();
  // Deletes the staging folders but those of `kept`, and strikes them off.
  void releaseStagingBut(const std::set<const Staging*>& kept);
  void releaseOne(Staging& staging);

  const RecordClock clock_;
  std::mutex mutex_;
  WriterLock writer_;                           // guarded by mutex_
  FramedLog log_;                               // guarded by mutex_
  std::map<std::string, LedgerRecord> live_;    // by LedgerRecordKey; guarded by mutex_
  size_t live_bytes_ = 0;                       // what live_ takes in the ledger; guarded by mutex_
  std::vector<std::unique_ptr<Staging>> staging_;  // guarded by mutex_
  std::string refused_;                         // guarded by mutex_
  std::vector<size_t> damaged_;                 // guarded by mutex_
  std::string cut_;                             // guarded by mutex_
  std::vector<LedgerRecord> dropped_;           // guarded by mutex_
  std::vector<ContainedPath> not_put_back_;     // guarded by mutex_
  int unsure_ = 0;                              // guarded by mutex_
  uint64_t read_turn_ = 0;  // the writer's turn live_ was last read or found in step in; guarded by mutex_
  uint64_t task_ = 0;                           // guarded by mutex_
  uint64_t next_name_ = 0;                      // guarded by mutex_
  RaceWindow* race_ = nullptr;                  // guarded by mutex_
};

}  // namespace platform
