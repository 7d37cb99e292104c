#include "platform/files/hidden/hidden_names.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/entry_instance.h"
#include "platform/files/folder_tree.h"
#include "platform/files/hidden/hidden_sweep.h"
#include "platform/files/hidden/kept_entry.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

// A ledger past this size with fewer live names is written anew with those alone.
constexpr size_t kCompactBytes = 64 * 1024;

}  // namespace

bool HiddenNameLedger::stillNamed() const {
  struct stat open_st;
  struct stat named;
  return fstat(log_.descriptor(), &open_st) == 0 && lstat(log_.path().c_str(), &named) == 0 &&
         open_st.st_dev == named.st_dev && open_st.st_ino == named.st_ino;
}

int HiddenNameLedger::load(bool make) {
  std::map<std::string, HiddenRecord> carried;
  if (log_.isOpen()) {
    if (stillNamed()) return 0;
    // Another file took the ledger's name (a user, a program): what is written to the one open
    // would never be read again.
    carried.swap(live_);
    make = true;
  }
  FramedLog::Opened opened;
  const int error = log_.open(&opened, make);
  // A torn end cut off is what any kill in a write leaves, and loses no whole record: only the
  // cut is told. A file refused or damaged records are told as set aside.
  if (!opened.set_aside.empty() && (!opened.cut || !opened.damaged.empty())) refused_ = opened.set_aside;
  if (!opened.damaged.empty()) damaged_ = opened.damaged;
  if (opened.cut) cut_ = log_.path();
  if (error != 0) {
    live_.swap(carried);
    return error;
  }
  unsure_ = 0;
  live_.clear();
  for (const std::string& payload : opened.records) {
    HiddenRecord entry;
    bool struck = false;
    if (!DecodeHiddenRecord(payload, &entry, &struck)) continue;
    if (struck) {
      live_.erase(HiddenRecordKey(entry));
    } else {
      live_[HiddenRecordKey(entry)] = entry;
    }
  }
  if (carried.empty()) return 0;
  live_.insert(carried.begin(), carried.end());
  std::vector<std::string> payloads;
  for (const auto& live : live_) payloads.push_back(EncodeHiddenRecord(live.second, false));
  return log_.rewrite(payloads);
}

int HiddenNameLedger::record(const HiddenRecord& given, bool sync) {
  HiddenRecord entry = given;
  entry.task = task_;
  // A ledger left unsure by a failure is read again whole (and written anew) first.
  int error = load();
  if (error == 0 && live_.count(HiddenRecordKey(entry)) == 0) dropOldest();
  if (error == 0) {
    const std::string payload = EncodeHiddenRecord(entry, false);
    error = log_.append(payload, sync);
    if (error == EFBIG && log_.isOpen()) {
      // Written anew with the live names alone, then once more.
      std::vector<std::string> payloads;
      for (const auto& live : live_) payloads.push_back(EncodeHiddenRecord(live.second, false));
      error = log_.rewrite(payloads);
      if (error == 0) error = log_.append(payload, sync);
    }
  }
  if (error == 0) {
    live_[HiddenRecordKey(entry)] = entry;
  } else if (!log_.isOpen()) {
    unsure_ = error;
  }
  return error;
}

void HiddenNameLedger::dropOldest() {
  while (live_.size() >= kMaxRecords) {
    // The oldest by the time it was recorded; records of earlier versions without one first.
    auto oldest = live_.begin();
    for (auto it = live_.begin(); it != live_.end(); ++it) {
      if (it->second.recorded_ns < oldest->second.recorded_ns) oldest = it;
    }
    const HiddenRecord dropped = oldest->second;
    if (strikeLocked(dropped) != 0) return;
    dropped_.push_back(dropped);
  }
}

int HiddenNameLedger::strikeLocked(const HiddenRecord& entry) {
  if (live_.count(HiddenRecordKey(entry)) == 0) return 0;
  // Never struck in a file out of the ledger's name, nor in one a failure left unsure.
  const int loaded = load();
  if (loaded != 0) return loaded;
  const auto found = live_.find(HiddenRecordKey(entry));
  if (found == live_.end()) return 0;
  // Synced before any step that relies on it: a record of the user's entry or of a placeholder
  // that came back after a crash would say a wait, or keep a file unproven, where nothing is
  // left. A staging folder's name that comes back is found gone, and struck then, untold.
  const bool sync = found->second.kind != HiddenKind::kStaging;
  live_.erase(found);
  if (live_.empty()) return log_.clear(sync);
  int error = log_.append(EncodeHiddenRecord(entry, true), sync);
  if (error == 0 && log_.size() > kCompactBytes) {
    std::vector<std::string> payloads;
    for (const auto& live : live_) payloads.push_back(EncodeHiddenRecord(live.second, false));
    error = log_.rewrite(payloads);
  }
  return error;
}

int HiddenNameLedger::reserveStandIn(int folder, const ContainedPath& where, const std::string& original,
                                     ino_t replaced, ino_t file, std::string* name, HiddenKind kind,
                                     uint64_t file_size) {
  std::lock_guard<std::mutex> lock(mutex_);
  HiddenRecord entry;
  int error = FileSystemIdentityOf(folder, &entry.place);
  // Nothing of the user's ever takes a hidden name: the agent's file stands first under the kept
  // name that the user's folder then takes.
  if (error == 0) error = FreeKeptName(folder, original, name);
  if (error != 0) return error;
  entry.kind = kind;
  entry.folder = where;
  entry.name = *name;
  entry.original = original;
  entry.inode = replaced;
  entry.file_inode = file;
  entry.file_size = file_size;
  // The system's time: what changes in the kept entry after it is compared with it.
  entry.recorded_ns = RecordTimeNow();
  entry.marked = true;
  // The user's entry as it stands now: the mount instance that proves the kept entry a sweep finds
  // the very one set aside; where it cannot be had, nothing proves it, and the entry stays.
  EntryInstance user;
  if (EntryInstanceAt(folder, original, &user) == 0 && user.inode == replaced) {
    entry.entry_changed_ns = user.changed_ns;
    entry.entry_mount = user.mount;
    entry.boot = user.boot;
  }
  return record(entry, true);
}

int HiddenNameLedger::reservePlaceholder(int folder, const ContainedPath& where, const std::string& name,
                                         const std::string& content) {
  std::lock_guard<std::mutex> lock(mutex_);
  HiddenRecord entry;
  const int error = FileSystemIdentityOf(folder, &entry.place);
  if (error != 0) return error;
  entry.kind = HiddenKind::kPlaceholder;
  entry.folder = where;
  entry.name = name;
  entry.content = content;
  entry.recorded_ns = RecordTimeNow();
  entry.marked = true;
  return record(entry, true);
}

int HiddenNameLedger::namesPlaceholder(int folder, const ContainedPath& path, bool* may) {
  std::lock_guard<std::mutex> lock(mutex_);
  *may = false;
  const int loaded = load(false);
  if (loaded == ENOENT) return 0;
  if (loaded != 0) return loaded;
  HiddenRecord entry;
  entry.folder = FolderOf(path);
  entry.name = LeafOf(path);
  const auto found = live_.find(HiddenRecordKey(entry));
  if (found == live_.end() || found->second.kind != HiddenKind::kPlaceholder) return 0;
  PlaceholderLook look = PlaceholderLook::kOther;
  const int error = LookAtPlaceholder(folder, found->second, &look);
  if (error == ENOENT) return 0;
  *may = look != PlaceholderLook::kOther;
  return error;
}

int HiddenNameLedger::strike(const ContainedPath& where, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  HiddenRecord entry;
  entry.folder = where;
  entry.name = name;
  return strikeLocked(entry);
}


int HiddenNameLedger::sweep(SweepReport* report) {
  std::lock_guard<std::mutex> lock(mutex_);
  const int loaded = load(false);
  report->refused = refused_;
  report->damaged = damaged_;
  report->cut = cut_;
  refused_.clear();
  damaged_.clear();
  cut_.clear();
  // No ledger: nothing is left to finish.
  if (loaded == ENOENT) return 0;
  if (loaded != 0) {
    report->unread = loaded;
    return loaded;
  }
  int first_error = 0;
  // The agent's placeholders first, which free the names they took; then the user's entries
  // set aside, so that each takes its own name before an unproven file of the agent's is given
  // back beside it; then the rest.
  const auto pass_of = [](HiddenKind kind) {
    return kind == HiddenKind::kPlaceholder ? 0 : kind == HiddenKind::kSetAside ? 1 : 2;
  };
  for (const int pass : {0, 1, 2}) {
    for (auto it = live_.begin(); it != live_.end();) {
      int error = 0;
      if (pass_of(it->second.kind) == pass && SweepHiddenEntry(&it->second, report, &error, race_)) {
        it = live_.erase(it);
        continue;
      }
      if (first_error == 0) first_error = error;
      if (pass_of(it->second.kind) == pass) ++report->waiting;
      ++it;
    }
  }
  std::vector<std::string> kept;
  for (const auto& live : live_) kept.push_back(EncodeHiddenRecord(live.second, false));
  // A ledger with nothing to keep goes; it is made again when a name is next recorded.
  const int written = kept.empty() ? log_.remove() : log_.rewrite(kept);
  return first_error != 0 ? first_error : written;
}

int HiddenNameLedger::unsureError() {
  std::lock_guard<std::mutex> lock(mutex_);
  return unsure_;
}

void HiddenNameLedger::setTask(uint64_t task) {
  std::lock_guard<std::mutex> lock(mutex_);
  task_ = task;
}

bool HiddenNameLedger::isLive(const ContainedPath& folder, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  HiddenRecord entry;
  entry.folder = folder;
  entry.name = name;
  return live_.count(HiddenRecordKey(entry)) != 0;
}

std::vector<HiddenRecord> HiddenNameLedger::takeDropped() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<HiddenRecord> dropped;
  dropped.swap(dropped_);
  return dropped;
}

std::string HiddenNameLedger::takeRefused(std::vector<size_t>* damaged) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string refused;
  refused.swap(refused_);
  if (damaged != nullptr) *damaged = damaged_;
  damaged_.clear();
  return refused;
}

}  // namespace platform
