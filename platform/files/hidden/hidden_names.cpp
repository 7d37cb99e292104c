#include "platform/files/hidden/hidden_names.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "platform/files/entry_instance.h"
#include "platform/files/folder_tree.h"
#include "platform/files/hidden/hidden_name_choice.h"
#include "platform/files/hidden/hidden_search.h"
#include "platform/files/hidden/hidden_sweep.h"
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
  if (!opened.set_aside.empty()) refused_ = opened.set_aside;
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
  int error = SetHiddenFolder(folder, &entry);
  if (error == 0) error = FreeHiddenName(folder, name);
  if (error != 0) return error;
  entry.kind = kind;
  entry.folder = where;
  entry.name = *name;
  entry.original = original;
  entry.inode = replaced;
  entry.file_inode = file;
  entry.file_size = file_size;
  entry.recorded_ns = clock_();
  entry.marked = true;
  // The user's entry as it stands now, so that a sweep that finds the hidden name absent can
  // prove the entry never moved (killed before it did); where it cannot be had, nothing proves it.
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
  const int error = SetHiddenFolder(folder, &entry);
  if (error != 0) return error;
  entry.kind = HiddenKind::kPlaceholder;
  entry.folder = where;
  entry.name = name;
  entry.content = content;
  entry.recorded_ns = RecordTimeNow();
  entry.marked = true;
  return record(entry, true);
}

bool HiddenNameLedger::namesPlaceholder(const ContainedPath& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (load(false) != 0) return false;
  HiddenRecord entry;
  entry.folder = FolderOf(path);
  const size_t slash = path.relative.rfind('/');
  entry.name = slash == std::string::npos ? path.relative : path.relative.substr(slash + 1);
  const auto found = live_.find(HiddenRecordKey(entry));
  if (found == live_.end() || found->second.kind != HiddenKind::kPlaceholder) return false;
  UniqueFd parent;
  std::string leaf;
  if (OpenParentBelow(path, &parent, &leaf) != 0) return false;
  PlaceholderLook look = PlaceholderLook::kOther;
  return LookAtPlaceholder(parent.get(), found->second, &look) == 0 && look != PlaceholderLook::kOther;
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
  // No ledger: nothing was ever left hidden, and no looks are kept.
  if (loaded == ENOENT) {
    looks_.keepOnly({});
    return looks_.save();
  }
  if (loaded != 0) {
    report->unread = loaded;
    return loaded;
  }
  // Looks that cannot be read begin afresh (and are kept as they were): a record only waits longer.
  looks_.load();
  int first_error = 0;
  const uint64_t now = clock_();
  std::vector<std::string> missed;
  // The agent's empty placeholders first, which free the names they took; then the user's
  // entries, so that each takes its own name before an unproven file of the agent's is given
  // back beside it; then the rest.
  const auto pass_of = [](HiddenKind kind) {
    return kind == HiddenKind::kPlaceholder ? 0 : kind == HiddenKind::kSetAside ? 1 : 2;
  };
  for (const int pass : {0, 1, 2}) {
    for (auto it = live_.begin(); it != live_.end();) {
      if (pass_of(it->second.kind) != pass) {
        ++it;
        continue;
      }
      int error = 0;
      bool absent = false;
      const size_t kept_before = report->kept.size();
      const bool gone = SweepHiddenEntry(it->second, report, &error, &absent, race_);
      for (size_t i = kept_before; i < report->kept.size(); ++i) report->kept[i].task = it->second.task;
      if (gone) {
        looks_.forget(it->first);
        it = live_.erase(it);
        continue;
      }
      const HiddenRecord& r = it->second;
      if (absent && error == 0 && r.kind != HiddenKind::kPlaceholder) {
        // Looked for on its drive once every name is swept.
        missed.push_back(it->first);
      } else {
        // Counts nothing: an error, or something under its name.
        looks_.note(it->first, now, false);
        ++report->waiting;
      }
      if (first_error == 0) first_error = error;
      if (error != 0 && HoldsUsersEntry(r.kind)) report->absent.push_back({r.folder, r.name, r.original, r.task, false, error});
      ++it;
    }
  }
  lookOnDrives(missed, now, report, &first_error);
  std::set<std::string> keys;
  std::vector<std::string> kept;
  for (const auto& live : live_) {
    keys.insert(live.first);
    kept.push_back(EncodeHiddenRecord(live.second, false));
  }
  looks_.keepOnly(keys);
  // A ledger with nothing to keep goes; it is made again when a name is next recorded.
  const int written = kept.empty() ? log_.remove() : log_.rewrite(kept);
  const int looked = looks_.save();
  if (first_error != 0) return first_error;
  return written != 0 ? written : looked;
}

void HiddenNameLedger::lookOnDrives(const std::vector<std::string>& missed, uint64_t now, SweepReport* report,
                                    int* first_error) {
  std::map<std::string, std::set<std::string>> names;  // by drive folder
  for (const std::string& key : missed) names[live_[key].folder.root].insert(live_[key].name);
  std::map<std::string, DriveLook> drives;
  for (const auto& drive : names) drives[drive.first] = LookAtDrive(drive.first, drive.second, &looks_, now);
  for (const std::string& key : missed) {
    const HiddenRecord record = live_[key];
    const DriveLook& drive = drives[record.folder.root];
    const auto found = drive.found.find(record.name);
    if (found != drive.found.end()) {
      // Given back where it stands now; no longer told absent.
      HiddenRecord moved = record;
      moved.folder = found->second;
      SweepReport here;
      int error = 0;
      if (SweepHiddenEntry(moved, &here, &error, nullptr, race_)) {
        for (KeptFolder kept : here.kept) {
          kept.task = record.task;
          report->kept.push_back(kept);
        }
        for (auto it = report->absent.begin(); it != report->absent.end(); ++it) {
          if (it->folder.root == record.folder.root && it->folder.relative == record.folder.relative &&
              it->name == record.name) {
            report->absent.erase(it);
            break;
          }
        }
        looks_.forget(key);
        live_.erase(key);
        continue;
      }
      if (*first_error == 0) *first_error = error;
      looks_.note(key, now, false);
      ++report->waiting;
      continue;
    }
    // A miss only where the whole drive, proven the one recorded, was walked without the name.
    const bool miss = drive.walked && OnRecordedDrive(record, drive.here);
    if (looks_.note(key, now, miss)) {
      NoteLetGo(record, report);
    } else {
      ++report->waiting;
    }
  }
}

int HiddenNameLedger::unsureError() {
  std::lock_guard<std::mutex> lock(mutex_);
  return unsure_;
}

void HiddenNameLedger::setTask(uint64_t task) {
  std::lock_guard<std::mutex> lock(mutex_);
  task_ = task;
}

std::vector<std::string> HiddenNameLedger::keptCopies() {
  std::lock_guard<std::mutex> lock(mutex_);
  load(false);
  return log_.keptAside();
}

bool HiddenNameLedger::isLive(const ContainedPath& folder, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  HiddenRecord entry;
  entry.folder = folder;
  entry.name = name;
  return live_.count(HiddenRecordKey(entry)) != 0;
}

int HiddenNameLedger::adopt(const std::vector<HiddenRecord>& records) {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint64_t task = task_;
  int error = 0;
  looks_.load();
  for (size_t i = 0; i < records.size() && error == 0; ++i) {
    if (live_.count(HiddenRecordKey(records[i])) != 0) continue;
    // Each record keeps the task that made its name; its looks, if a key like it had any, are not
    // its own.
    task_ = records[i].task;
    error = record(records[i], true);
    if (error == 0) looks_.forget(HiddenRecordKey(records[i]));
  }
  task_ = task;
  const int saved = looks_.save();
  return error != 0 ? error : saved;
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
