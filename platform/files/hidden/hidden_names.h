#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/contained_path.h"
#include "platform/files/hidden/framed_log.h"
#include "platform/files/hidden/hidden_looks.h"
#include "platform/files/hidden/hidden_record.h"
#include "platform/files/hidden/hidden_sweep.h"

// The hidden names that file placement makes in folders that are not the agent's own, each
// recorded in a ledger in the data folder (a framed log, framed_log.h) with what identifies the
// entry under it (hidden_record.h) before the name is made:
// - a staging folder per mount, in which files copied across file systems are assembled before
//   they take their names (so a restore of many files costs one record per drive, not one each);
// - a name standing in for a folder that a file replaces (the file beside it, then the folder
//   swapped away or set aside under it).
// - the empty placeholder that takes a visible name for the agent's file where a file system can
//   neither refuse to replace nor link (FAT).
// Each hidden name carries a random part: what stands under it is the agent's doing. A name is
// struck off once its entry is gone, and the ledger is emptied when no name is left:
// it holds only the hidden entries that may exist at that moment. A sweep after any crash
// (hidden_sweep.h) deletes only what the agent made and what holds nothing of the user's, and
// gives every entry of the user's that was set aside back to its owner. Results are 0 or an
// errno value (the placement and the restore writer map them); the ledger file
// refused (a link, a FIFO, anything but a regular file, or one past kMaxLedgerBytes) is set
// aside, never read, and one with damaged records is kept aside as it was; either is told once
// by takeRefused(). A write or sync of the ledger that fails leaves it unsure: no name is
// recorded (so none is made) until the ledger has been read again whole and written anew. Before
// each record the open file is checked to be the one at the ledger's name still; one that another
// took the place of is read again whole too, and the names the old file held are written on.
// Thread-safe; one ledger per file at a time.
namespace platform {

constexpr size_t kMaxLedgerBytes = 1 << 20;
constexpr char kLooksSuffix[] = ".looks";

// The time as HiddenRecord::recorded_ns counts it (RecordTimeNow); tests pass one they advance.
using RecordClock = std::function<uint64_t()>;

class HiddenNameLedger {
 public:
  // `path`: the ledger file (made 0600 when first needed), its looks (hidden_looks.h) in `path`
  // + kLooksSuffix. `clock` gives the time of each look, and the time a name is recorded at
  // (a placeholder's time is always the system's: it is compared with its file's).
  explicit HiddenNameLedger(std::string path, RecordClock clock = RecordTimeNow);
  // Deletes the staging folders, as releaseStaging().
  ~HiddenNameLedger();
  HiddenNameLedger(const HiddenNameLedger&) = delete;
  HiddenNameLedger& operator=(const HiddenNameLedger&) = delete;

  // Picks a hidden name that the folder open as `folder` (the contained path `where`) does not
  // hold and records, synced, that it stands in for the folder `original` there (inode
  // `replaced`) while the agent's file `file` (inode, `file_size` bytes) takes its name: as
  // `kind` kStandIn, the name that holds the agent's file first, or kSetAside, the name the
  // user's entry is set aside under. Nothing may be made under the name when this fails.
  int reserveStandIn(int folder, const ContainedPath& where, const std::string& original, ino_t replaced, ino_t file,
                     std::string* name, HiddenKind kind = HiddenKind::kStandIn, uint64_t file_size = 0);
  // Records, synced, that the agent is about to make its placeholder at the visible name `name`
  // of the folder open as `folder` (the contained path `where`), holding `content`
  // (NewPlaceholderContent, hidden_record.h).
  int reservePlaceholder(int folder, const ContainedPath& where, const std::string& name, const std::string& content);
  // Whether `path` may hold a placeholder of the ledger's still (a crash left it there, and no
  // sweep could remove it yet, or prove it the agent's): PlaceholderLook kProven or kUnproven.
  bool namesPlaceholder(const ContainedPath& path);
  // The name reserved is gone, or was never made: no sweep needs to look at it.
  int strike(const ContainedPath& where, const std::string& name);

  // A folder of the agent's own on the mount of the open folder `parent` (the contained path
  // `where`), open as *folder (owned by the ledger, valid until releaseStaging()), in which
  // any name may be made: one in `parent` itself where there is one already or `beside` asks for
  // it (a pool of file systems, such as mergerfs, may keep the drive's folder on another than
  // `parent` and refuse a rename between them), else in the drive's folder where it is on that
  // mount, else in `parent`.
  int stagingFor(int parent, const ContainedPath& where, int* folder, bool beside = false);
  // A name for a new entry of the staging folder `folder`, fresh for this ledger.
  std::string stagingName();
  // Deletes the staging folders with what they still hold, and strikes them off.
  void releaseStaging();

  // Handles every name recorded (hidden_sweep.h) and keeps those whose entry may still come
  // back (a drive not there now), or is still there. A name not where it was recorded is looked
  // for on its whole drive (hidden_search.h), and given back where found; each look is counted
  // (hidden_looks.h), and those that missed long enough are in report->let_go and
  // staging_let_go, still recorded until the caller strikes them once said. 0, or the first
  // errno value met.
  int sweep(SweepReport* report);

  // The copies of the ledger file kept aside, refused or damaged, that stand now (after the
  // ledger was read, which may add one): their records are salvaged (ledger_salvage.h).
  std::vector<std::string> keptCopies();
  // Whether a name of the ledger is recorded at `name` of `folder`.
  bool isLive(const ContainedPath& folder, const std::string& name);
  // Records again, synced, each record (read from a copy of the ledger) whose name is not
  // recorded, as it was (its task kept), so that sweep() handles it with the rest; its wait
  // begins afresh.
  int adopt(const std::vector<HiddenRecord>& records);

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

  // Opens the ledger once (made when missing and `make`) and reads the live names; a file open
  // that is no longer the one at the ledger's name is left for the one there now (made where
  // none is), and the names it held are written on in that.
  int load(bool make = true);
  // Whether the open ledger file is the one at its name (device and inode).
  bool stillNamed() const;
  int record(const HiddenRecord& entry, bool sync);
  int strikeLocked(const HiddenRecord& entry);
  int makeStaging(int location, const ContainedPath& where, std::unique_ptr<Staging>* made);
  void releaseOne(Staging& staging);

  // Looks for the records missed this sweep, each drive walked once: those found are given back,
  // the others counted a miss or not.
  void lookOnDrives(const std::vector<std::string>& missed, uint64_t now, SweepReport* report, int* first_error);

  const RecordClock clock_;
  std::mutex mutex_;
  FramedLog log_;                               // guarded by mutex_
  HiddenLooks looks_;                           // guarded by mutex_
  std::map<std::string, HiddenRecord> live_;    // by HiddenRecordKey; guarded by mutex_
  std::vector<std::unique_ptr<Staging>> staging_;  // guarded by mutex_
  std::string refused_;                         // guarded by mutex_
  std::vector<size_t> damaged_;                 // guarded by mutex_
  std::string cut_;                             // guarded by mutex_
  int unsure_ = 0;                              // guarded by mutex_
  uint64_t task_ = 0;                           // guarded by mutex_
  uint64_t next_name_ = 0;                      // guarded by mutex_
  RaceWindow* race_ = nullptr;                  // guarded by mutex_
};

}  // namespace platform
