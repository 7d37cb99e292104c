#include "platform/files/hidden_names.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/folder_tree.h"
#include "platform/files/hidden_search.h"
#include "platform/files/mount_key.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"

namespace platform {
namespace {

// The random part of a hidden name: 64 bits, as hex. No user makes such a name, so whatever
// stands under a name the ledger holds is the agent's doing, whatever its inode number.
constexpr int kRandomBytes = 8;
constexpr int kNameTries = 32;
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0xF;
constexpr mode_t kStagingMode = 0700;
// Staging folders held open at once (one per mount a restore writes to; more are rare).
constexpr size_t kMaxStaging = 4;
// A ledger past this size with fewer live names is written anew with those alone.
constexpr size_t kCompactBytes = 64 * 1024;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A new hidden name: 0 or an errno value.
int RandomName(std::string* name) {
  unsigned char bytes[kRandomBytes];
  size_t got = 0;
  while (got < sizeof(bytes)) {
    const ssize_t n = getrandom(bytes + got, sizeof(bytes) - got, 0);
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) got += static_cast<size_t>(n);
  }
  *name = kHiddenNamePrefix;
  for (unsigned char byte : bytes) {
    *name += kHexDigits[byte >> kNibbleBits];
    *name += kHexDigits[byte & kNibbleMask];
  }
  return 0;
}

// A hidden name that `folder` does not hold now; EEXIST when none was found.
int FreeHiddenName(int folder, std::string* name) {
  for (int i = 0; i < kNameTries; ++i) {
    const int made = RandomName(name);
    if (made != 0) return made;
    struct stat st;
    if (fstatat(folder, name->c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
    return errno == ENOENT ? 0 : errno;
  }
  return EEXIST;
}

}  // namespace

struct HiddenNameLedger::Staging {
  MountKey mount;
  HiddenRecord entry;
  UniqueFd location;  // the folder the staging folder is in
  UniqueFd folder;
};

HiddenNameLedger::HiddenNameLedger(std::string path, RecordClock clock)
    : clock_(std::move(clock)), log_(std::move(path), kMaxLedgerBytes) {}

HiddenNameLedger::~HiddenNameLedger() { releaseStaging(); }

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
  if (live_.erase(HiddenRecordKey(entry)) == 0) return 0;
  // Not synced: a name that comes back after a crash is found gone, and struck then.
  if (live_.empty()) return log_.clear();
  int error = log_.append(EncodeHiddenRecord(entry, true), false);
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
  if (found->second.content.empty()) {
    // A record written before the content was kept: an empty file may be the agent's.
    struct stat st;
    return fstatat(parent.get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           st.st_size == 0;
  }
  bool stands = false;
  return PlaceholderStands(parent.get(), found->second, &stands) == 0 && stands;
}

int HiddenNameLedger::strike(const ContainedPath& where, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  HiddenRecord entry;
  entry.folder = where;
  entry.name = name;
  return strikeLocked(entry);
}

int HiddenNameLedger::stagingFor(int parent, const ContainedPath& where, int* folder, bool beside) {
  std::lock_guard<std::mutex> lock(mutex_);
  MountKey mount;
  int error = MountKeyAt(parent, "", &mount);
  if (error != 0) return error;
  // One in `parent` itself goes first: it is there because the drive's could not serve `parent`.
  auto found = staging_.end();
  for (auto it = staging_.begin(); it != staging_.end(); ++it) {
    if ((*it)->mount != mount) continue;
    const ContainedPath& in = (*it)->entry.folder;
    if (in.root == where.root && in.relative == where.relative) {
      found = it;
      break;
    }
    if (!beside && found == staging_.end()) found = it;
  }
  if (found != staging_.end()) {
    // A staging folder inside a folder that a restore replaced went with it: another is made.
    struct stat st;
    if (fstat((*found)->folder.get(), &st) == 0 && st.st_nlink > 0) {
      *folder = (*found)->folder.get();
      return 0;
    }
    releaseOne(**found);
    staging_.erase(found);
  }
  if (staging_.size() >= kMaxStaging) {
    releaseOne(*staging_.front());
    staging_.erase(staging_.begin());
  }
  std::unique_ptr<Staging> made;
  // In the drive's folder it is out of the way of every folder a restore may replace.
  UniqueFd root(open(where.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  MountKey root_mount;
  error = ENOENT;
  if (!beside && root.valid() && MountKeyAt(root.get(), "", &root_mount) == 0 && root_mount == mount) {
    error = makeStaging(root.get(), {where.root, std::string()}, &made);
  }
  if (error != 0) error = makeStaging(parent, where, &made);
  if (error != 0) return error;
  made->mount = mount;
  *folder = made->folder.get();
  staging_.push_back(std::move(made));
  return 0;
}

int HiddenNameLedger::makeStaging(int location, const ContainedPath& where, std::unique_ptr<Staging>* made) {
  HiddenRecord entry;
  int error = SetHiddenFolder(location, &entry);
  if (error != 0) return error;
  entry.kind = HiddenKind::kStaging;
  entry.folder = where;
  entry.recorded_ns = clock_();
  entry.marked = true;
  error = EEXIST;
  for (int i = 0; i < kNameTries && error == EEXIST; ++i) {
    error = FreeHiddenName(location, &entry.name);
    // Recorded before it is made, and again with its inode once it is, before it holds anything.
    if (error == 0) error = record(entry, true);
    if (error != 0) return error;
    error = mkdirat(location, entry.name.c_str(), kStagingMode) == 0 ? 0 : errno;
    if (error != 0) strikeLocked(entry);
  }
  if (error != 0) return error;
  auto staging = std::make_unique<Staging>();
  staging->folder = UniqueFd(openat(location, entry.name.c_str(), kFolderFlags));
  staging->location = UniqueFd(dup(location));
  struct stat made_st;
  error = staging->folder.valid() && staging->location.valid() && fstat(staging->folder.get(), &made_st) == 0 ? 0 : errno;
  if (error == 0) {
    entry.inode = made_st.st_ino;
    error = record(entry, true);
  }
  if (error != 0) {
    unlinkat(location, entry.name.c_str(), AT_REMOVEDIR);
    strikeLocked(entry);
    return error;
  }
  staging->entry = entry;
  *made = std::move(staging);
  return 0;
}

std::string HiddenNameLedger::stagingName() {
  std::lock_guard<std::mutex> lock(mutex_);
  return "f" + std::to_string(next_name_++);
}

void HiddenNameLedger::releaseOne(Staging& staging) {
  struct stat st;
  const char* name = staging.entry.name.c_str();
  staging.folder.reset();
  // A folder under its random name is the one the agent made, whatever its inode number now
  // (FAT's change while no one holds it); what cannot go now goes with the next sweep.
  if (fstatat(staging.location.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISDIR(st.st_mode) || DeleteTreeAt(staging.location.get(), staging.entry.name) != kErrorSuccess) return;
  } else if (errno != ENOENT) {
    return;
  }
  strikeLocked(staging.entry);
}

void HiddenNameLedger::releaseStaging() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& staging : staging_) releaseOne(*staging);
  staging_.clear();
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
  // No ledger: nothing was ever left hidden.
  if (loaded == ENOENT) return 0;
  if (loaded != 0) {
    report->unread = loaded;
    return loaded;
  }
  int first_error = 0;
  const uint64_t now = clock_();
  std::vector<std::string> kept;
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
      bool gone = SweepHiddenEntry(it->second, report, &error, &absent);
      // Not where it was recorded: looked for near it (a folder above it renamed).
      if (!gone && absent && HoldsUsersEntry(it->second.kind)) gone = SweepFoundElsewhere(it->second, report, &error);
      for (size_t i = kept_before; i < report->kept.size(); ++i) report->kept[i].task = it->second.task;
      if (gone) {
        it = live_.erase(it);
        continue;
      }
      // Kept, let go or not, until the caller has said it (SweepReport::let_go).
      if (!absent || error != 0 || !LetGoAfterWait(&it->second, now, report)) ++report->waiting;
      if (first_error == 0) first_error = error;
      const HiddenRecord& r = it->second;
      if (error != 0 && HoldsUsersEntry(r.kind)) report->absent.push_back({r.folder, r.name, r.original, r.task, false, error});
      kept.push_back(EncodeHiddenRecord(it->second, false));
      ++it;
    }
  }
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
  for (size_t i = 0; i < records.size() && error == 0; ++i) {
    if (live_.count(HiddenRecordKey(records[i])) != 0) continue;
    // Each record keeps the task that made its name.
    task_ = records[i].task;
    error = record(records[i], true);
  }
  task_ = task;
  return error;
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
