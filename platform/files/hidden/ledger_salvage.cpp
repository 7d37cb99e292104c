#include "platform/files/hidden/ledger_salvage.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <sstream>
#include <map>
#include <set>

#include "platform/files/durable_write.h"
#include "platform/files/folder_files.h"
#include "platform/files/hidden/drive_walk.h"
#include "platform/files/hidden/framed_log.h"
#include "platform/files/hidden/framed_log_copy.h"
#include "platform/files/hidden/hidden_sweep.h"
#include "platform/files/mount_key.h"
#include "platform/files/unique_fd.h"
#include "platform/files/unreplacing_rename.h"

namespace platform {
namespace {

constexpr size_t kRandomHexDigits = 16;
// Beside a copy whose records may be lost: the drives walked whole for it so far, one a line.
constexpr char kWalkedSuffix[] = ".walked";
constexpr mode_t kWalkedMode = 0600;

// What the records of a copy say.
struct CopyRecords {
  std::vector<HiddenRecord> live;               // recorded and not struck, oldest first
  std::set<std::string> live_keys;              // their HiddenRecordKey
  std::map<std::string, HiddenRecord> named;    // every name it recorded, by HiddenRecordKey
  std::vector<ContainedPath> folders;           // the folders they are in, each once
  uint64_t last_task = 0;                       // the last running task a record names
};

CopyRecords DecodeCopy(const LogCopy& copy) {
  CopyRecords out;
  std::map<std::string, HiddenRecord> live;
  std::vector<std::string> order;
  for (const std::string& payload : copy.records) {
    HiddenRecord entry;
    bool struck = false;
    if (!DecodeHiddenRecord(payload, &entry, &struck)) continue;
    const std::string key = HiddenRecordKey(entry);
    if (struck) {
      live.erase(key);
      continue;
    }
    if (live.count(key) == 0) order.push_back(key);
    live[key] = entry;
    out.named[key] = entry;
    if (entry.task != 0) out.last_task = entry.task;
    bool known = false;
    for (const ContainedPath& folder : out.folders) {
      known = known || (folder.root == entry.folder.root && folder.relative == entry.folder.relative);
    }
    if (!known) out.folders.push_back(entry.folder);
  }
  for (const std::string& key : order) {
    const auto found = live.find(key);
    if (found == live.end()) continue;
    out.live.push_back(found->second);
    out.live_keys.insert(key);
  }
  return out;
}

// A damaged copy's records went on in the ledger when it was read (and some may be struck since);
// so did those of a damaged ledger kept by an older agent under the refused name, which is
// told by what it is: a regular file within the ledger's bound with damaged records.
bool Carried(const std::string& path, const LogCopy& copy) {
  const size_t slash = path.rfind('/');
  const size_t damaged = path.rfind(FramedLog::kDamagedSuffix);
  if (damaged != std::string::npos && (slash == std::string::npos || damaged > slash)) return true;
  return copy.regular && copy.size <= kMaxLedgerBytes && !copy.damaged.empty();
}

bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Gives the entry `name` of `folder` a visible name: `original` where that is free, else
// "<original or kUnknownOriginal> (kept by restore)", " 2"...
int GiveBackFound(int folder, const std::string& name, const std::string& original, std::string* visible) {
  const std::string base = original.empty() ? kUnknownOriginal : original;
  int rc = EEXIST;
  for (int number = original.empty() ? 1 : 0; rc == EEXIST && number <= kKeptNames; ++number) {
    *visible = number == 0 ? original : KeptFolderName(base, number);
    rc = RenameWithoutReplacing(folder, name, folder, *visible);
  }
  return rc;
}

// The agent's hidden name `name` in the open folder `folder` (the contained path `place`, on the
// mount `here`), given back where no record of the ledger names it.
int GiveBackUnrecorded(HiddenNameLedger& ledger, int folder, const MountKey& here, const ContainedPath& place,
                       const std::string& name, const CopyRecords& records, LedgerSalvage* report) {
  HiddenRecord key;
  key.folder = place;
  key.name = name;
  const auto recorded = records.named.find(HiddenRecordKey(key));
  if (records.live_keys.count(HiddenRecordKey(key)) != 0 || ledger.isLive(place, name)) return 0;
  MountKey there;
  const int looked = MountKeyAt(folder, name.c_str(), &there);
  if (looked == ENOENT) return 0;
  if (looked != 0) return looked;
  // A mount point is no entry the agent set aside, and is never renamed.
  if (there != here) return 0;
  const std::string original =
      recorded != records.named.end() && PlainName(recorded->second.original) ? recorded->second.original : "";
  std::string visible;
  const int rc = GiveBackFound(folder, name, original, &visible);
  if (rc == ENOENT) return 0;
  if (rc != 0) return rc;
  const uint64_t task =
      recorded != records.named.end() && recorded->second.task != 0 ? recorded->second.task : records.last_task;
  report->found.push_back(
      {{place.root, JoinRelative(place.relative, name)}, {place.root, JoinRelative(place.relative, visible)}, original, task});
  return 0;
}

// The agent's hidden names in `place` that no record of the ledger names, given back.
int ScanPlace(HiddenNameLedger& ledger, const ContainedPath& place, const CopyRecords& records, LedgerSalvage* report) {
  UniqueFd folder;
  const int opened = OpenFolderBelow(place, &folder);
  // Not there now (a drive away, a folder moved): nothing to look through.
  if (opened == ENOENT || opened == ENOTDIR || opened == ELOOP) return 0;
  if (opened != 0) return opened;
  MountKey here;
  std::vector<std::string> names;
  int error = MountKeyAt(folder.get(), "", &here);
  if (error == 0) error = ListNames(folder.get(), &names);
  if (error != 0) return error;
  for (const std::string& name : names) {
    if (!IsAgentsHiddenName(name)) continue;
    error = GiveBackUnrecorded(ledger, folder.get(), here, place, name, records, report);
    if (error != 0) return error;
  }
  return 0;
}

std::set<std::string> WalkedDrives(const std::string& copy) {
  std::set<std::string> walked;
  std::string text;
  UniqueFd fd(open((copy + kWalkedSuffix).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  char buffer[4096];
  ssize_t got = 0;
  while (fd.valid() && (got = read(fd.get(), buffer, sizeof(buffer))) > 0) text.append(buffer, static_cast<size_t>(got));
  // A file cut short names fewer drives: they are walked again.
  if (got < 0) return walked;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty()) walked.insert(line);
  }
  return walked;
}

int NoteWalked(const std::string& copy, const std::set<std::string>& walked) {
  std::string text;
  for (const std::string& drive : walked) text += drive + "\n";
  return ReplaceFile(copy + kWalkedSuffix, text, kWalkedMode);
}

// Walks the drive `drive` whole for the agent's names that no record names, and gives each back.
int WalkDriveForLost(HiddenNameLedger& ledger, const std::string& drive, const CopyRecords& records,
                     LedgerSalvage* report) {
  std::vector<ContainedPath> found;
  int error = WalkDrive(drive, IsAgentsHiddenName, &found);
  for (size_t i = 0; error == 0 && i < found.size(); ++i) {
    const ContainedPath place = FolderOf(found[i]);
    const size_t slash = found[i].relative.rfind('/');
    const std::string name = slash == std::string::npos ? found[i].relative : found[i].relative.substr(slash + 1);
    UniqueFd folder;
    const int opened = OpenFolderBelow(place, &folder);
    if (opened == ENOENT || opened == ENOTDIR) continue;
    MountKey here;
    error = opened != 0 ? opened : MountKeyAt(folder.get(), "", &here);
    if (error == 0) error = GiveBackUnrecorded(ledger, folder.get(), here, place, name, records, report);
  }
  return error;
}

// Walks each drive not walked yet for this copy, noting each walked whole beside it, so that a
// stop or a drive away costs only the drives still to walk. 0, or the first errno value that left
// a drive unwalked.
int WalkDrivesForLost(HiddenNameLedger& ledger, const std::string& copy, const std::vector<std::string>& drives,
                      const CopyRecords& records, LedgerSalvage* report, SalvagedCopy* salvaged) {
  std::set<std::string> walked = WalkedDrives(copy);
  int first_error = 0;
  for (const std::string& drive : drives) {
    if (walked.count(drive) != 0) continue;
    int error = WalkDriveForLost(ledger, drive, records, report);
    if (error == 0) {
      walked.insert(drive);
      error = NoteWalked(copy, walked);
    }
    if (error == 0) {
      salvaged->walked.push_back(drive);
      continue;
    }
    salvaged->unwalked.push_back({drive, error});
    if (first_error == 0) first_error = error;
  }
  return first_error;
}

std::vector<ContainedPath> PlacesOf(const CopyRecords& records, const std::vector<std::string>& drives) {
  std::vector<ContainedPath> places = records.folders;
  for (const std::string& drive : drives) {
    bool known = false;
    for (const ContainedPath& place : places) known = known || (place.root == drive && place.relative.empty());
    if (!known) places.push_back({drive, std::string()});
  }
  return places;
}

int SalvageCopy(HiddenNameLedger& ledger, const std::string& path, const std::vector<std::string>& drives,
                LedgerSalvage* report, SalvagedCopy* salvaged) {
  LogCopy copy;
  int error = ReadLogCopy(path, &copy);
  if (error != 0) return error;
  const bool carried = Carried(path, copy);
  CopyRecords records = DecodeCopy(copy);
  // The names of a carried copy are the ledger's already, or struck since: none is taken again.
  if (carried) {
    records.live.clear();
    records.live_keys.clear();
  }
  salvaged->lost = copy.lost;
  // What was lost may have named any hidden name on any drive: the folders its records name are
  // looked through, then every drive walked whole, before the records are taken, so that a
  // failure here leaves the copy whole for the next salvage.
  if (copy.lost) {
    for (const ContainedPath& place : records.folders) {
      error = ScanPlace(ledger, place, records, report);
      if (error != 0) return error;
    }
    error = WalkDrivesForLost(ledger, path, drives, records, report, salvaged);
    if (error != 0) return error;
  }
  error = ledger.adopt(records.live);
  if (error != 0) return error;
  salvaged->adopted = records.live.size();
  // Its records are the ledger's now; a copy that comes back after a crash is salvaged again. A
  // folder set aside in the ledger's place goes only while it holds nothing.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    if (errno != EISDIR && errno != EPERM) return errno;
    if (rmdir(path.c_str()) != 0) return errno;
  }
  if (unlink((path + kWalkedSuffix).c_str()) != 0 && errno != ENOENT) return errno;
  return SyncFolderOf(path);
}

}  // namespace

bool IsAgentsHiddenName(const std::string& name) {
  const std::string prefix = kHiddenNamePrefix;
  if (name.size() != prefix.size() + kRandomHexDigits || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  }
  return true;
}

int SalvageKeptLedgers(HiddenNameLedger& ledger, const std::vector<std::string>& drives, LedgerSalvage* report) {
  int first_error = 0;
  for (const std::string& path : ledger.keptCopies()) {
    SalvagedCopy salvaged;
    salvaged.path = path;
    salvaged.error = SalvageCopy(ledger, path, drives, report, &salvaged);
    if (first_error == 0) first_error = salvaged.error;
    report->copies.push_back(salvaged);
  }
  return first_error;
}

std::vector<std::string> DrivesStillToWalk(const std::string& copy, const std::vector<std::string>& drives) {
  LogCopy read;
  ReadLogCopy(copy, &read);
  std::vector<std::string> still;
  if (!read.lost) return still;
  const std::set<std::string> walked = WalkedDrives(copy);
  for (const std::string& drive : drives) {
    if (walked.count(drive) == 0) still.push_back(drive);
  }
  return still;
}

std::vector<ContainedPath> PlacesOfKeptLedger(const std::string& copy, const std::vector<std::string>& drives) {
  LogCopy read;
  ReadLogCopy(copy, &read);
  return PlacesOf(DecodeCopy(read), drives);
}

}  // namespace platform
