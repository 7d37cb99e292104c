#include "warden/engine/backup/shadow_storage_gate.h"

#include "common/base/error_code.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/snapshot/vss_types.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/engine/backup/shadow_storage_mend.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "snapshot";
// The mark of the storage the system database adopted.
constexpr char kMarkKey[] = "shadow_storage_id";
// What the storage was known by before it bore a mark: its device number, which a stand-in can
// show too.
constexpr char kOldDeviceKey[] = "shadow_storage_device";

// Where each copy the records name is, as far as is known.
struct Storages {
  std::map<std::string, std::string> of;  // copy -> mark of its storage; empty: not known
  bool anyListed = false;                 // some copy the records name is listed here
  bool unkeptListed = false;              // one whose storage was not kept is listed here
};

Storages learnStorages(SystemDB& db, ShadowStorageScene& scene, const std::string& kept) {
  Storages out;
  for (const std::string& copy : scene.named) {
    const auto found = scene.stored.find(copy);
    const std::string stored = found == scene.stored.end() ? std::string() : found->second;
    if (scene.live.count(copy) == 0) {
      // Rows from before storages were marked are on the storage adopted for them.
      out.of[copy] = stored.empty() ? kept : stored;
      continue;
    }
    out.anyListed = true;
    out.unkeptListed = out.unkeptListed || stored.empty();
    // Listed here, so made here: an id is random.
    if (stored != scene.mark && keepStorageOfShadowCopy(db, copy, scene.mark)) scene.stored[copy] = scene.mark;
    out.of[copy] = scene.mark;
  }
  return out;
}

// Adopts the storage in place as the one whose unnamed copies may go, where it is provably this
// system database's: it holds copies of rows from before storages were marked (they were all
// made on one storage) and none is adopted yet; or it holds the records' copies and no other's,
// and the storage adopted before (if any) holds none of theirs any more.
void adopt(SystemDB& db, const ShadowStorageScene& scene, Storages& storages, std::string* kept) {
  if (*kept == scene.mark || !storages.anyListed) return;
  size_t foreign = 0;
  for (const auto& entry : scene.live) foreign += scene.named.count(entry.first) == 0;
  const bool unmarkedRows = kept->empty() && storages.unkeptListed;
  bool rowsOnKept = false;
  for (const auto& entry : storages.of) rowsOnKept = rowsOnKept || (!kept->empty() && entry.second == *kept);
  if (!unmarkedRows && rowsOnKept) return;
  if (foreign != 0 && !unmarkedRows) {
    if (kept->empty()) {
      sayStorageRefusal(db, "foreign|" + scene.mark + "|" + scene.place,
                        "Shadow copies kept: the shadow folder '" + scene.place + "' (mark " + scene.mark + ") holds " +
                            std::to_string(foreign) +
                            " shadow copies that no snapshot record of this system database names: another "
                            "installation's, or this one's from before its system database was set aside; the "
                            "folder is not adopted, and nothing there is deleted but this installation's own copies "
                            "that retention lets go",
                        scene.tell,
                        "If those copies are no longer needed, delete their files ('" + scene.place +
                            "/<id>.*'); if another installation uses them, give each installation a shadow folder of "
                            "its own");
    }
    return;
  }
  // Rows whose storage was not kept stay on the storage they were made on.
  for (auto& [copy, storage] : storages.of) {
    const auto found = scene.stored.find(copy);
    if (!storage.empty() && found != scene.stored.end() && found->second == storage) continue;
    if (storage.empty()) storage = scene.mark;
    keepStorageOfShadowCopy(db, copy, storage);
  }
  if (db.setSystemValue(kMarkKey, scene.mark) != 0) {
    WLOG_ERROR(kComponent,
               "The shadow storage at '%s' (mark %s) cannot be kept as this system database's: the copies there that "
               "no record names are kept, and it is tried again at the next run\n",
               scene.place.c_str(), scene.mark.c_str());
    return;
  }
  db.removeSystemValue(kOldDeviceKey);
  *kept = scene.mark;
  WLOG_INFO(kComponent, "The shadow storage at '%s' (mark %s) holds the snapshot records' shadow copies\n",
            scene.place.c_str(), scene.mark.c_str());
}

// Says, for each storage that is away, how many copies wait for it and what to do.
void sayAway(SystemDB& db, const ShadowStorageScene& scene, const Storages& storages) {
  std::map<std::string, size_t> away;
  for (const auto& [copy, storage] : storages.of) {
    if (scene.mark.empty() || storage != scene.mark) ++away[storage];
  }
  const std::string here = scene.mark.empty() ? "no mark" : "mark " + scene.mark;
  for (const auto& [storage, count] : away) {
    std::string text = "Snapshot records kept: " + std::to_string(count) +
                       " of their shadow copies are on the shadow storage " + describeShadowStorage(storage) +
                       ", but the one at '" + scene.place + "' bears " + here;
    if (!storages.anyListed) text += " and holds none of them (is the shadow folder's file system mounted?)";
    sayStorageRefusal(db, storage + "|away|" + scene.place, text, scene.tell,
                      "Mount the file system that holds them at '" + scene.place +
                          "' again to use them; if it is lost for good, nothing needs doing: retention goes on for "
                          "the copies made here, the records of that storage wait (an incremental over one reads "
                          "every used block) and go when the server no longer has their task");
  }
}

}  // namespace

bool ShadowStorageVerdict::speaksFor(const SnapshotRecord& record) const {
  for (const std::string& copy : shadowCopiesOf(record)) {
    if (judged.count(copy) == 0) return false;
  }
  return true;
}

bool ShadowStorageVerdict::speaksForNone(const SnapshotRecord& record) const {
  const std::vector<std::string> copies = shadowCopiesOf(record);
  for (const std::string& copy : copies) {
    if (judged.count(copy) != 0) return false;
  }
  return !copies.empty();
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

bool readKeptShadowStorageMark(SystemDB& db, std::string* kept) { return db.getSystemValue(kMarkKey, kept) >= 0; }

namespace {

// The adopted mark and the marks kept for the records' copies, all read before anything is
// judged. False when one of them cannot be read: a value that could not be read is not a value
// that is absent, and a copy judged by the adopted storage instead of its own could lose its row.
bool readWhatIsKept(SystemDB& db, ShadowStorageScene& scene, std::string* kept) {
  if (!readKeptShadowStorageMark(db, kept) || !readStoragesOfShadowCopies(db, scene.named, &scene.stored)) {
    sayStorageRefusal(db, "unread|" + db.path(),
                      "Snapshot records and shadow copies kept: which shadow storage they were made on cannot be "
                      "read from the system database '" + db.path() + "', so nothing is judged or deleted at this run",
                      scene.tell,
                      "Nothing needs doing if it passes; if it lasts, look at the file system holding the system "
                      "database");
    return false;
  }
  return true;
}

}  // namespace

ShadowStorageVerdict judgeShadowListing(SystemDB& db, const platform::vss::ListingCompleteness& listing,
                                        const std::vector<SnapshotRecord>& records,
                                        const std::map<std::string, std::wstring>& live,
                                        const StorageRefusalTeller& tell) {
  ShadowStorageVerdict verdict;
  // What keeps a listing from being whole is the caller's to say.
  if (!listing.whole) return verdict;
  ShadowStorageScene scene{listing.storagePlace, listing.storageMark, live, {}, {}, tell};
  for (const SnapshotRecord& record : records) {
    for (const std::string& copy : shadowCopiesOf(record)) scene.named.insert(copy);
  }
  // A provider whose list is the system's own is known by nothing else.
  if (scene.place.empty()) {
    verdict.read = verdict.speaks = true;
    verdict.judged = scene.named;
    return verdict;
  }
  std::string kept;
  if (!readWhatIsKept(db, scene, &kept)) return verdict;
  if (!knowStorageInPlace(db, listing, kept, scene)) {
    // Nothing of the records' can be lost where they name no copy.
    verdict.speaks = scene.named.empty();
    return verdict;
  }
  Storages storages = learnStorages(db, scene, kept);
  if (!scene.mark.empty()) adopt(db, scene, storages, &kept);
  verdict.read = true;
  for (const auto& [copy, storage] : storages.of) {
    if (!scene.mark.empty() && storage == scene.mark) verdict.judged.insert(copy);
  }
  verdict.speaks = verdict.judged.size() == scene.named.size();
  verdict.elsewhere = !verdict.speaks && !storages.anyListed;
  if (verdict.speaks) {
    if (kept == scene.mark) forgetStorageRefusals(db);
  } else {
    sayAway(db, scene, storages);
  }
  return verdict;
}
