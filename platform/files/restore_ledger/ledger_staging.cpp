#include "platform/files/restore_ledger/placement_ledger.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/durable_write.h"
#include "platform/files/entry_instance.h"
#include "platform/files/folder_tree.h"
#include "platform/files/restore_ledger/random_name_choice.h"
#include "platform/files/restore_ledger/staging_contents.h"
#include "platform/files/mount_key.h"
#include "platform/files/unique_fd.h"

// The staging folders of the ledger: one per mount a restore writes to, where files copied
// across file systems are assembled before they take their names.
namespace platform {
namespace {

constexpr mode_t kStagingMode = 0700;
constexpr mode_t kMarkMode = 0600;
// Staging folders held open at once (one per mount a restore writes to; more are rare).
constexpr size_t kMaxStaging = 4;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

struct PlacementLedger::Staging {
  MountKey mount;
  LedgerRecord entry;
  UniqueFd location;  // the folder the staging folder is in
  UniqueFd folder;
};

PlacementLedger::PlacementLedger(std::string path, RecordClock clock)
    : clock_(std::move(clock)), writer_(path), log_(std::move(path), kMaxLedgerBytes) {}

PlacementLedger::~PlacementLedger() { releaseStaging(); }

int PlacementLedger::stagingFor(int parent, const ContainedPath& where, int* folder, bool beside) {
  std::lock_guard<std::mutex> lock(mutex_);
  return stagingForLocked(parent, where, folder, beside);
}

int PlacementLedger::stagingForLocked(int parent, const ContainedPath& where, int* folder, bool beside) {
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
  const bool in_root = !beside && root.valid() && MountKeyAt(root.get(), "", &root_mount) == 0 && root_mount == mount;
  error = ENOENT;
  if (in_root) error = makeStaging(root.get(), {where.root, std::string()}, &made);
  if (error != 0) error = makeStaging(parent, where, &made);
  if (error != 0) return error;
  made->mount = mount;
  *folder = made->folder.get();
  staging_.push_back(std::move(made));
  return 0;
}

int PlacementLedger::makeStaging(int location, const ContainedPath& where, std::unique_ptr<Staging>* made) {
  LedgerRecord entry;
  int error = FileSystemIdentityOf(location, &entry.place);
  if (error != 0) return error;
  entry.kind = LedgerRecordKind::kStaging;
  entry.folder = where;
  entry.recorded_ns = clock_();
  // The mount instance it is made on: only there does its name found missing prove it gone.
  EntryInstance mount;
  if (EntryInstanceAt(location, "", &mount) == 0) {
    entry.entry_mount = mount.mount;
    entry.boot = mount.boot;
  }
  entry.marked = true;
  error = NewPlaceholderContent(&entry.content);
  if (error != 0) return error;
  error = EEXIST;
  for (int i = 0; i < kHiddenNameTries && error == EEXIST; ++i) {
    error = FreeHiddenName(location, &entry.name);
    // Recorded before it is made, and again with its inode once it is, before it holds anything.
    if (error == 0) error = record(entry, true);
    if (error != 0) return error;
    error = mkdirat(location, entry.name.c_str(), kStagingMode) == 0 ? 0 : errno;
    if (error != 0 && FailedMakeLeftNothing(location, entry.name, error)) strikeLocked(entry);
  }
  if (error != 0) return error;
  PassRaceWindow(race_, location, entry.name);
  auto staging = std::make_unique<Staging>();
  staging->folder = UniqueFd(openat(location, entry.name.c_str(), kFolderFlags));
  staging->location = UniqueFd(dup(location));
  struct stat made_st;
  error = staging->folder.valid() && staging->location.valid() && fstat(staging->folder.get(), &made_st) == 0 ? 0 : errno;
  // Opened once, and only the very folder made is the ledger's: what another put under its name
  // meanwhile is left as it is, and the folder made is empty wherever it went.
  const int proof = staging->folder.valid() ? ProveMadeFolder(staging->folder.get(), location) : 0;
  if (proof != 0) {
    if (proof == ESTALE) strikeLocked(entry);
    return proof;
  }
  if (error == 0) {
    // Its mark, before it holds anything else: what proves it the agent's where numbers do not.
    UniqueFd mark(openat(staging->folder.get(), kStagingMarkName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         kMarkMode));
    error = mark.valid() ? WriteAll(mark.get(), entry.content) : errno;
    if (error == 0 && mark.reset() != 0) error = errno;
  }
  if (error == 0) {
    entry.inode = made_st.st_ino;
    entry.born_ns = BirthTimeOf(staging->folder.get());
    error = record(entry, true);
  }
  if (error != 0) {
    // The folder proven the one made goes through its descriptor, its name only while it holds it.
    if (staging->folder.valid()) {
      RemoveOwnStaging(location, entry.name, staging->folder.get(), entry, nullptr);
    } else {
      unlinkat(location, entry.name.c_str(), AT_REMOVEDIR);
    }
    if (FailedMakeLeftNothing(location, entry.name, error)) strikeLocked(entry);
    return error;
  }
  staging->entry = entry;
  *made = std::move(staging);
  return 0;
}

std::string PlacementLedger::stagingName() {
  std::lock_guard<std::mutex> lock(mutex_);
  return stagingNameLocked();
}

// Of the form OfAssembledForm knows (staging_contents.h).
std::string PlacementLedger::stagingNameLocked() { return "f" + std::to_string(next_name_++); }

void PlacementLedger::releaseStagingBut(const std::set<const Staging*>& kept) {
  for (auto it = staging_.begin(); it != staging_.end();) {
    if (kept.count(it->get()) != 0) {
      ++it;
      continue;
    }
    releaseOne(**it);
    it = staging_.erase(it);
  }
}

void PlacementLedger::releaseOne(Staging& staging) {
  // Its name is seen by all, and a user who can rename in its folder may have put another's tree
  // under it: the folder held open since it was made and proven is emptied of the agent's own
  // through that descriptor, and its name goes only while it holds that folder, by a call that
  // fails unless it is empty. What else it holds (another's entry that could not be put back)
  // stays in it, and the folder stays with its record, for the sweep to say.
  PassRaceWindow(race_, staging.location.get(), staging.entry.name);
  const int error =
      RemoveOwnStaging(staging.location.get(), staging.entry.name, staging.folder.get(), staging.entry, race_);
  staging.folder.reset();
  if (error == 0 || error == ENOENT) strikeLocked(staging.entry);
}

void PlacementLedger::setRaceWindow(RaceWindow* race) {
  std::lock_guard<std::mutex> lock(mutex_);
  race_ = race;
}

void PlacementLedger::releaseStaging() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& staging : staging_) releaseOne(*staging);
  staging_.clear();
}

void PlacementLedger::noteNotPutBack(const ContainedPath& where) {
  std::lock_guard<std::mutex> lock(mutex_);
  not_put_back_.push_back(where);
}

std::vector<ContainedPath> PlacementLedger::takeNotPutBack() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<ContainedPath> noted;
  noted.swap(not_put_back_);
  return noted;
}

}  // namespace platform
