#include "warden/engine/backup/shadow_storage_gate.h"

#include <algorithm>

#include "common/base/error_code.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/snapshot/vss_types.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "snapshot";
// The mark of the storage the records' shadow copies are on.
constexpr char kMarkKey[] = "shadow_storage_id";
// What the storage was known by before it bore a mark: its device number, which a stand-in can
// show too.
constexpr char kOldDeviceKey[] = "shadow_storage_device";
// The refusals said while the records' storage is away, so that a lasting one is an ERROR
// once, not at every run; forgotten once a listing speaks for the records again.
constexpr char kSaidKey[] = "shadow_storage_refusal_said";
constexpr char kSaidSeparator = '\n';
constexpr size_t kMaxSaid = 8;

void forgetRefusals(SystemDB& db) {
  std::string said;
  if (db.getSystemValue(kSaidKey, &said) == 0 && !said.empty()) db.removeSystemValue(kSaidKey);
}

}  // namespace

std::string describeShadowStorage(const std::string& kept) {
  return kept.empty() ? "made before shadow storages were marked" : "marked " + kept;
}

void sayStorageRefusal(SystemDB& db, const std::string& situation, const std::string& text,
                       const StorageRefusalTeller& tell, const std::string& remedy) {
  std::string said;
  if (db.getSystemValue(kSaidKey, &said) != 0) said.clear();
  std::vector<std::string> situations;
  for (size_t at = 0; at < said.size();) {
    const size_t end = std::min(said.find(kSaidSeparator, at), said.size());
    situations.push_back(said.substr(at, end - at));
    at = end + 1;
  }
  if (std::find(situations.begin(), situations.end(), situation) != situations.end()) {
    WLOG_WARNING(kComponent, "%s (said before)\n", text.c_str());
    return;
  }
  const std::string said_now = remedy.empty() ? text : text + ". " + remedy;
  WLOG_ERROR(kComponent, "%s\n", said_now.c_str());
  if (tell) tell(said_now);
  situations.push_back(situation);
  if (situations.size() > kMaxSaid) situations.erase(situations.begin());
  std::string kept;
  for (const std::string& one : situations) kept += (kept.empty() ? "" : std::string(1, kSaidSeparator)) + one;
  db.setSystemValue(kSaidKey, kept);
}

std::vector<std::string> shadowCopiesOf(const SnapshotRecord& record) {
  std::vector<std::string> out;
  for (const DiskImage& image : record.disk_images) {
    for (const SnapshotInterval& interval : image.intervals) {
      platform::vss::Guid id;
      if (interval.type == SnapshotInterval::kShadowCopy && platform::vss::ParseGuid(interval.snapshot_id, &id)) {
        out.push_back(platform::vss::GuidText(id));
      }
    }
  }
  return out;
}

std::string keptShadowStorageMark(SystemDB& db) {
  std::string kept;
  if (db.getSystemValue(kMarkKey, &kept) != 0) kept.clear();
  return kept;
}

ShadowStorageVerdict judgeShadowListing(SystemDB& db, const platform::vss::ListingCompleteness& listing,
                                        const std::vector<SnapshotRecord>& records,
                                        const std::map<std::string, std::wstring>& live,
                                        const StorageRefusalTeller& tell) {
  ShadowStorageVerdict verdict;
  // What keeps a listing from being whole is the caller's to say.
  if (!listing.whole) return verdict;
  // A provider whose list is the system's own is known by nothing else.
  if (listing.storagePlace.empty()) {
    verdict.speaks = true;
    return verdict;
  }
  bool any_named = false;
  bool any_listed = false;
  bool all_listed = true;
  for (const SnapshotRecord& record : records) {
    for (const std::string& id : shadowCopiesOf(record)) {
      any_named = true;
      if (live.count(id) != 0) {
        any_listed = true;
      } else {
        all_listed = false;
      }
    }
  }
  const std::string kept = keptShadowStorageMark(db);
  const std::string& place = listing.storagePlace;
  if (!listing.storageProblem.empty()) {
    // Nothing of the records' can be lost where they name no copy.
    verdict.speaks = !any_named;
    if (!verdict.speaks) {
      sayStorageRefusal(db, kept + "|" + listing.storageProblem,
                        "Snapshot records kept: their shadow copies are on the shadow storage " +
                            describeShadowStorage(kept) + ", and " + listing.storageProblem +
                            " (is the shadow folder's file system mounted?)",
                        tell);
    }
    return verdict;
  }
  if (!kept.empty() && kept == listing.storageMark) {
    forgetRefusals(db);
    verdict.speaks = true;
    return verdict;
  }
  if (all_listed) {
    // Every copy the records name is here: this storage is theirs, whatever it was known by.
    std::string mark = listing.storageMark;
    if (mark.empty() && platform::MarkStorageFolder(place, &mark) != ERR_OK) {
      sayStorageRefusal(db, kept + "|unmarkable|" + place,
                        "Snapshot records kept: the shadow storage at '" + place + "' cannot be marked as theirs",
                        tell);
      return verdict;
    }
    if (db.setSystemValue(kMarkKey, mark) != 0) return verdict;
    forgetRefusals(db);
    db.removeSystemValue(kOldDeviceKey);
    WLOG_INFO(kComponent, "The shadow storage at '%s' (mark %s) holds the snapshot records' shadow copies\n",
              place.c_str(), mark.c_str());
    verdict.speaks = true;
    return verdict;
  }
  verdict.elsewhere = !any_listed;
  const std::string here = listing.storageMark.empty() ? "no mark" : "mark " + listing.storageMark;
  std::string text = "Snapshot records kept: their shadow copies are on the shadow storage " +
                     describeShadowStorage(kept) + ", but the one at '" + place + "' bears " + here;
  std::string remedy;
  if (verdict.elsewhere) {
    text += " and holds none of them (is the shadow folder's file system mounted?)";
    remedy = "Mount the file system that holds them at '" + place + "' again to use them; if it is lost for good, "
             "each task's next incremental reads every used block, and a task's records go when the server no "
             "longer has the task";
  }
  sayStorageRefusal(db, kept + "|" + listing.storageMark + "|" + place + (verdict.elsewhere ? "|none" : "|some"), text,
                    tell, remedy);
  return verdict;
}
