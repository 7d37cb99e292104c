#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/contained_path.h"
#include "platform/files/framed_log.h"
#include "platform/files/hidden_record.h"
#include "platform/files/hidden_sweep.h"

// The hidden names that file placement makes in folders that are not the agent's own, each
// recorded in a ledger in the data folder (a framed log, framed_log.h) with what identifies the
// entry under it (hidden_record.h) before the name is made:
// - a staging folder per mount, in which files copied across file systems are assembled before
//   they take their names (so a restore of many files costs one record per drive, not one each);
// - a name standing in for a folder that a file replaces (the file beside it, then the folder
//   swapped away or set aside under it).
// A name is struck off once its entry is gone, and the ledger is emptied when no name is left:
// it holds only the hidden entries that may exist at that moment. A sweep after any crash
// (hidden_sweep.h) deletes an entry only while it provably is the agent's, and gives a folder
// that was set aside back to its owner. Results are 0 or an errno value (the placement maps
// them), the sweep's a Windows error; the ledger file
// refused (a link, a FIFO, anything but a regular file, or one past kMaxLedgerBytes) is set
// aside, never read, and one with damaged records is kept aside as it was; either is told once
// by takeRefused(). A write or sync of the ledger that fails leaves it unsure: no name is
// recorded (so none is made) until the ledger has been read again whole and written anew.
// Thread-safe; one ledger per file at a time.
namespace platform {

constexpr size_t kMaxLedgerBytes = 1 << 20;

class HiddenNameLedger {
 public:
  // `path`: the ledger file (made 0600 when first needed).
  explicit HiddenNameLedger(std::string path);
  // Deletes the staging folders, as releaseStaging().
  ~HiddenNameLedger();
  HiddenNameLedger(const HiddenNameLedger&) = delete;
  HiddenNameLedger& operator=(const HiddenNameLedger&) = delete;

  // Picks a hidden name that the folder open as `folder` (the contained path `where`) does not
  // hold and records, synced, that it stands in for the folder `original` there (inode
  // `replaced`) while the agent's file `file` (inode) takes its name. Nothing may be made under
  // the name when this fails.
  int reserveStandIn(int folder, const ContainedPath& where, const std::string& original, ino_t replaced, ino_t file,
                     std::string* name);
  // The name reserved is gone, or was never made: no sweep needs to look at it.
  int strike(const ContainedPath& where, const std::string& name);

  // A folder of the agent's own on the mount of the open folder `parent` (the contained path
  // `where`), open as *folder (owned by the ledger, valid until releaseStaging()), in which
  // any name may be made: in the drive's folder where it is on that mount, else in `parent`.
  int stagingFor(int parent, const ContainedPath& where, int* folder);
  // A name for a new entry of the staging folder `folder`, fresh for this ledger.
  std::string stagingName();
  // Deletes the staging folders with what they still hold, and strikes them off.
  void releaseStaging();

  // Handles every name recorded (hidden_sweep.h) and keeps those whose entry may still come
  // back (a drive not there now). 0, or the first error met as a Windows error.
  int sweep(SweepReport* report);

  // The name the ledger file was set aside under, once, after it was refused or found damaged
  // (then where its damaged records started go to `damaged`); "" otherwise.
  std::string takeRefused(std::vector<size_t>* damaged = nullptr);
  // The errno value of the write or sync that left the ledger unsure, while it is; else 0.
  int unsureError();
  // The running task that the names recorded from now on are made for (kept with each).
  void setTask(uint64_t task);

 private:
  struct Staging;

  // Opens the ledger once (made when missing and `make`) and reads the live names.
  int load(bool make = true);
  int record(const HiddenRecord& entry, bool sync);
  int strikeLocked(const HiddenRecord& entry);
  int makeStaging(int location, const ContainedPath& where, std::unique_ptr<Staging>* made);
  void releaseOne(Staging& staging);

  std::mutex mutex_;
  FramedLog log_;                               // guarded by mutex_
  std::map<std::string, HiddenRecord> live_;    // by HiddenRecordKey; guarded by mutex_
  std::vector<std::unique_ptr<Staging>> staging_;  // guarded by mutex_
  std::string refused_;                         // guarded by mutex_
  std::vector<size_t> damaged_;                 // guarded by mutex_
  std::string cut_;                             // guarded by mutex_
  int unsure_ = 0;                              // guarded by mutex_
  uint64_t task_ = 0;                           // guarded by mutex_
  uint64_t next_name_ = 0;                      // guarded by mutex_
};

}  // namespace platform
