#include "platform/files/restore_ledger/placement_ledger.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "platform/files/folder_tree.h"
#include "platform/files/restore_ledger/framed_log_format.h"
#include "platform/files/restore_ledger/ledger_sweep.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

// A ledger past this size is written anew with its live names alone once the bytes of records
// struck or written again outweigh theirs: a strike costs a rewrite of the whole ledger no more
// often than once per as many bytes struck as the ledger holds live.
constexpr size_t kCompactBytes = 64 * 1024;
// The file in which an earlier version counted its looks for a record's entry, beside the ledger:
// nothing reads it now.
constexpr char kOldLooksSuffix[] = ".looks";

size_t FrameBytes(const LedgerRecord& record) {
  return framed_log::kHeaderBytes + EncodeLedgerRecord(record, false).size();
}

// One turn at the ledger's file (writer_lock.h), left when it goes out of scope.
class Turn {
 public:
  explicit Turn(WriterLock& writer) : writer_(writer), error_(writer.acquire()) {}
  ~Turn() {
    if (error_ == 0) writer_.release();
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  int error() const { return error_; }

 private:
  WriterLock& writer_;
  const int error_;
};

}  // namespace

bool PlacementLedger::unchangedSinceRead() const {
  // A clear and an append of another writer can leave the file's inode and size as they were: only
  // a turn right after this object's own proves that no other wrote between.
  const uint64_t turn = writer_.turn();
  if (turn != read_turn_ && turn != read_turn_ + 1) return false;
  struct stat open_st;
  struct stat named;
  return fstat(log_.descriptor(), &open_st) == 0 && lstat(log_.path().c_str(), &named) == 0 &&
         open_st.st_dev == named.st_dev && open_st.st_ino == named.st_ino &&
         static_cast<size_t>(open_st.st_size) == log_.size();
}

int PlacementLedger::load(bool make) {
  std::map<std::string, LedgerRecord> carried;
  if (log_.isOpen()) {
    if (unchangedSinceRead()) {
      read_turn_ = writer_.turn();
      return 0;
    }
    // What stands at the name now (or nothing) is another writer's doing where it is what the last
    // writer left: read again. Else something that is no writer of the ledger (a user, a program)
    // put another file there or deleted it, and the names the one open holds would never be read
    // again: they are carried over.
    if (!StampAt(log_.path()).sameFile(writer_.lastStamp())) {
      carried.swap(live_);
      make = true;
    }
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
  read_turn_ = writer_.turn();
  live_.clear();
  for (const std::string& payload : opened.records) {
    LedgerRecord entry;
    bool struck = false;
    if (!DecodeLedgerRecord(payload, &entry, &struck)) continue;
    if (struck) {
      live_.erase(LedgerRecordKey(entry));
    } else {
      live_[LedgerRecordKey(entry)] = entry;
    }
  }
  live_bytes_ = 0;
  for (const auto& live : live_) live_bytes_ += FrameBytes(live.second);
  if (carried.empty()) return 0;
  live_.insert(carried.begin(), carried.end());
  return rewriteLive();
}

int PlacementLedger::rewriteLive() {
  std::vector<std::string> payloads;
  for (const auto& live : live_) payloads.push_back(EncodeLedgerRecord(live.second, false));
  const int error = log_.rewrite(payloads);
  if (error == 0) live_bytes_ = log_.size();
  return error;
}

int PlacementLedger::record(const LedgerRecord& given, bool sync) {
  LedgerRecord entry = given;
  entry.task = task_;
  Turn turn(writer_);
  if (turn.error() != 0) return turn.error();
  // A ledger left unsure by a failure is read again whole (and written anew) first.
  int error = load();
  if (error == 0 && live_.count(LedgerRecordKey(entry)) == 0) dropOldest();
  const std::string payload = EncodeLedgerRecord(entry, false);
  if (error == 0) {
    error = log_.append(payload, sync);
    if (error == EFBIG && log_.isOpen()) {
      // Written anew with the live names alone, then once more.
      error = rewriteLive();
      if (error == 0) error = log_.append(payload, sync);
    }
  }
  if (error == 0) {
    const auto before = live_.find(LedgerRecordKey(entry));
    if (before != live_.end()) live_bytes_ -= FrameBytes(before->second);
    live_bytes_ += framed_log::kHeaderBytes + payload.size();
    live_[LedgerRecordKey(entry)] = entry;
  } else if (!log_.isOpen()) {
    unsure_ = error;
  }
  return error;
}

void PlacementLedger::dropOldest() {
  while (live_.size() >= kMaxRecords) {
    // The oldest by the time it was recorded; records of earlier versions without one first.
    auto oldest = live_.begin();
    for (auto it = live_.begin(); it != live_.end(); ++it) {
      if (it->second.recorded_ns < oldest->second.recorded_ns) oldest = it;
    }
    const LedgerRecord dropped = oldest->second;
    if (strikeLocked(dropped) != 0) return;
    dropped_.push_back(dropped);
  }
}

int PlacementLedger::strikeLocked(const LedgerRecord& entry) {
  Turn turn(writer_);
  if (turn.error() != 0) return turn.error();
  // Never struck in a file out of the ledger's name, nor in one a failure left unsure; and read
  // again where another writer recorded it meanwhile.
  const int loaded = load();
  if (loaded != 0) return loaded;
  const auto found = live_.find(LedgerRecordKey(entry));
  if (found == live_.end()) return 0;
  // Synced before any step that relies on it: a record of the user's entry or of a placeholder
  // that came back after a crash would say a wait, or keep a file unproven, where nothing is
  // left. A staging folder's name that comes back is found gone, and struck then, untold.
  const bool sync = found->second.kind != LedgerRecordKind::kStaging;
  live_bytes_ -= FrameBytes(found->second);
  live_.erase(found);
  if (live_.empty()) return log_.clear(sync);
  int error = log_.append(EncodeLedgerRecord(entry, true), sync);
  if (error == 0 && log_.size() > kCompactBytes && log_.size() - live_bytes_ > live_bytes_) error = rewriteLive();
  return error;
}

int PlacementLedger::reserveStandIn(int folder, const ContainedPath& where, const std::string& original,
                                     ino_t replaced, ino_t file, std::string* name, LedgerRecordKind kind,
                                     uint64_t file_size, uint64_t file_born_ns) {
  std::lock_guard<std::mutex> lock(mutex_);
  LedgerRecord entry;
  int error = FileSystemIdentityOf(folder, &entry.place);
  // The agent puts nothing of the user's under a hidden name: its file stands first under the kept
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
  entry.born_ns = file_born_ns;
  entry.recorded_ns = clock_();
  entry.marked = true;
  return record(entry, true);
}

int PlacementLedger::reservePlaceholder(int folder, const ContainedPath& where, const std::string& name,
                                         const std::string& content) {
  std::lock_guard<std::mutex> lock(mutex_);
  LedgerRecord entry;
  const int error = FileSystemIdentityOf(folder, &entry.place);
  if (error != 0) return error;
  entry.kind = LedgerRecordKind::kPlaceholder;
  entry.folder = where;
  entry.name = name;
  entry.content = content;
  entry.recorded_ns = clock_();
  entry.marked = true;
  return record(entry, true);
}

int PlacementLedger::namesPlaceholder(int folder, const ContainedPath& path, bool* may) {
  std::lock_guard<std::mutex> lock(mutex_);
  *may = false;
  LedgerRecord recorded;
  {
    // The turn covers the read of the ledger, not the look at the drive.
    Turn turn(writer_);
    const int loaded = turn.error() != 0 ? turn.error() : load(false);
    if (loaded == ENOENT) return 0;
    if (loaded != 0) return loaded;
    LedgerRecord entry;
    entry.folder = FolderOf(path);
    entry.name = LeafOf(path);
    const auto found = live_.find(LedgerRecordKey(entry));
    if (found == live_.end() || found->second.kind != LedgerRecordKind::kPlaceholder) return 0;
    recorded = found->second;
  }
  PlaceholderLook look = PlaceholderLook::kOther;
  const int error = LookAtPlaceholder(folder, recorded, &look);
  if (error == ENOENT) return 0;
  *may = look != PlaceholderLook::kOther;
  return error;
}

int PlacementLedger::strike(const ContainedPath& where, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  LedgerRecord entry;
  entry.folder = where;
  entry.name = name;
  return strikeLocked(entry);
}


int PlacementLedger::givenBackAt(const ContainedPath& where, const std::string& original, std::string* kept) {
  std::lock_guard<std::mutex> lock(mutex_);
  kept->clear();
  Turn turn(writer_);
  const int loaded = turn.error() != 0 ? turn.error() : load(false);
  if (loaded == ENOENT) return 0;
  if (loaded != 0) return loaded;
  for (const auto& live : live_) {
    const LedgerRecord& r = live.second;
    if (r.kind == LedgerRecordKind::kGivenBack && r.original == original && r.folder.root == where.root &&
        r.folder.relative == where.relative) {
      *kept = r.name;
      return 0;
    }
  }
  return 0;
}

int PlacementLedger::sweep(SweepReport* report, uint64_t running) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::map<std::string, LedgerRecord> taken;
  {
    Turn turn(writer_);
    // The ledger a writer left is gone, another file is in its place, or it is shorter than it was
    // left (cut), and nothing tells what it recorded: what it named stands under visible names.
    const FileStamp left = writer_.lastStamp();
    const FileStamp found = StampAt(log_.path());
    const bool lost = turn.error() == 0 && left.names() && (!found.sameFile(left) || found.size < left.size);
    const int loaded = turn.error() != 0 ? turn.error() : load(false);
    if (turn.error() == 0) unlink((log_.path() + kOldLooksSuffix).c_str());
    report->refused = refused_;
    report->damaged = damaged_;
    report->cut = cut_;
    refused_.clear();
    damaged_.clear();
    cut_.clear();
    // Said once, where what it recorded is not said otherwise (a ledger set aside, a torn end cut).
    report->ledger_lost = lost && report->refused.empty() && report->cut.empty();
    // No ledger: nothing is left to finish.
    if (loaded == ENOENT) return 0;
    if (loaded != 0) {
      report->unread = loaded;
      return loaded;
    }
    taken = live_;
  }
  // The drives are looked at outside any turn: one that does not answer holds no other writer.
  std::map<std::string, LedgerRecord> swept = taken;
  std::set<std::string> settled;
  int first_error = 0;
  // The agent's placeholders first, which free the names they took; then the user's entries
  // set aside, so that each takes its own name before an unproven file of the agent's is given
  // back beside it; then the rest.
  const auto pass_of = [](LedgerRecordKind kind) {
    return kind == LedgerRecordKind::kPlaceholder ? 0 : kind == LedgerRecordKind::kSetAside ? 1 : 2;
  };
  // A file of the agent's goes by way of a staging folder beside it; those made for the sweep go
  // with it, so that it leaves nothing of its own behind.
  std::set<const Staging*> held_before;
  for (const auto& staging : staging_) held_before.insert(staging.get());
  const AsideFolder aside = [this](int parent, const ContainedPath& where, int* folder, std::string* name) {
    const int made = stagingForLocked(parent, where, folder, true);
    if (made == 0) *name = stagingNameLocked();
    return made;
  };
  for (const int pass : {0, 1, 2}) {
    for (auto& it : swept) {
      if (pass_of(it.second.kind) != pass) continue;
      int error = 0;
      if (SweepHiddenEntry(&it.second, report, &error, race_, aside, running)) {
        settled.insert(it.first);
        continue;
      }
      if (first_error == 0) first_error = error;
      ++report->waiting;
    }
  }
  releaseStagingBut(held_before);
  // Written back in a turn of its own, onto the ledger as it is now: only what was settled goes,
  // and a record written anew meanwhile (a run that made the name again) stays as it is.
  Turn turn(writer_);
  int written = turn.error() != 0 ? turn.error() : load(false);
  if (written == ENOENT) return first_error;
  if (written == 0) {
    for (const auto& before : taken) {
      const auto now = live_.find(before.first);
      if (now == live_.end() || EncodeLedgerRecord(now->second, false) != EncodeLedgerRecord(before.second, false)) {
        continue;
      }
      if (settled.count(before.first) != 0) {
        live_.erase(now);
      } else {
        now->second = swept[before.first];
      }
    }
    // A ledger with nothing to keep goes; it is made again when a name is next recorded.
    written = live_.empty() ? log_.remove() : rewriteLive();
  }
  return first_error != 0 ? first_error : written;
}

int PlacementLedger::unsureError() {
  std::lock_guard<std::mutex> lock(mutex_);
  return unsure_;
}

void PlacementLedger::setTask(uint64_t task) {
  std::lock_guard<std::mutex> lock(mutex_);
  task_ = task;
}

bool PlacementLedger::isLive(const ContainedPath& folder, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  LedgerRecord entry;
  entry.folder = folder;
  entry.name = name;
  return live_.count(LedgerRecordKey(entry)) != 0;
}

std::vector<LedgerRecord> PlacementLedger::takeDropped() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<LedgerRecord> dropped;
  dropped.swap(dropped_);
  return dropped;
}

std::string PlacementLedger::takeRefused(std::vector<size_t>* damaged) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string refused;
  refused.swap(refused_);
  if (damaged != nullptr) *damaged = damaged_;
  damaged_.clear();
  return refused;
}

}  // namespace platform
