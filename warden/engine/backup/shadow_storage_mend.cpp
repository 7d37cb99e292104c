/*
 * Decides, before the gate judges any copy, whether the shadow storage in place can be known by a
 * mark, mending or writing that mark in the folder where this is provable. knowStorageInPlace
 * checks a damaged mark first, then a storage problem, then an absent mark. Each refusal goes
 * through sayStorageRefusal with a key naming its cause. On success, scene.mark holds the mark now
 * in the folder, or stays empty when an unmarked folder holds none of the records' copies.
 */
#include "warden/engine/backup/shadow_storage_mend.h"

#include "common/base/error_code.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/snapshot/vss_types.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "snapshot";

std::string markPath(const ShadowStorageScene& scene) { return scene.place + "/" + platform::kStorageMarkName; }

bool holdsEveryNamedCopy(const ShadowStorageScene& scene) {
  for (const std::string& copy : scene.named) {
    if (scene.live.count(copy) == 0) return false;
  }
  // With no record naming a copy, only an empty folder is provably nobody else's.
  return !scene.named.empty() || scene.live.empty();
}

// The mark the records' copies were kept on when they agree on one; else the adopted one; else
// a new one.
std::string markToWriteAgain(const ShadowStorageScene& scene, const std::string& kept) {
  std::string common;
  for (const std::string& copy : scene.named) {
    const auto found = scene.stored.find(copy);
    const std::string stored = found == scene.stored.end() ? std::string() : found->second;
    // A copy with no stored mark, or two copies with different marks, leaves no common mark; for
    // example, marks A, A, B fall back to the adopted mark.
    if (stored.empty() || (!common.empty() && stored != common)) {
      common.clear();
      break;
    }
    common = stored;
  }
  if (!common.empty()) return common;
  if (!kept.empty()) return kept;
  platform::vss::Guid id;
  // A failed NewGuid gives an empty mark, which mendDamagedMark treats as ERR_IO.
  return platform::vss::NewGuid(&id) ? platform::vss::GuidText(id) : std::string();
}

std::string whyNotWritten(int rc, const ShadowStorageScene& scene) {
  // Disk-full and quota results name the file system; every other code, ERR_IO included, is told
  // as unwritable.
  return rc == ERR_LOCAL_DISKFULL || rc == ERR_QUOTA ? "the file system holding '" + scene.place + "' is full"
                                                     : "it cannot be written";
}

bool mendDamagedMark(SystemDB& db, const std::string& kept, ShadowStorageScene& scene) {
  const std::string path = markPath(scene);
  const std::string text = "Snapshot records kept: the shadow storage's mark '" + path +
                           "' is damaged (it must be a file holding the mark)";
  const std::string remedy = "Remove it: the agent marks the folder again at the next run, and records whose copies "
                             "are not in the folder wait for the storage they were made on";
  // A folder missing some named copy is not shown to be the storage those copies were made on, so
  // no mark is written there.
  if (!holdsEveryNamedCopy(scene)) {
    sayStorageRefusal(db, "damaged|" + path, text + ", and the folder does not hold every shadow copy the records name",
                      scene.tell, remedy);
    return false;
  }
  const std::string mark = markToWriteAgain(scene, kept);
  const int rc = mark.empty() ? ERR_IO : platform::ReplaceStorageMark(scene.place, mark);
  if (rc != ERR_OK) {
    // Only ERR_IO gets the remove-it remedy; every other failing code is told to make room.
    sayStorageRefusal(db, "damaged|" + path, text + ", and it cannot be written again: " + whyNotWritten(rc, scene),
                      scene.tell, rc == ERR_IO ? remedy : "Make room on that file system");
    return false;
  }
  WLOG_WARNING(kComponent,
               "The shadow storage's mark '%s' was damaged and is written again (mark %s): the folder holds every "
               "shadow copy the snapshot records name\n",
               path.c_str(), mark.c_str());
  // The caller then judges by this mark as if the folder had borne it, so copies kept under it are
  // judged here.
  scene.mark = mark;
  return true;
}

bool markUnmarked(SystemDB& db, ShadowStorageScene& scene) {
  bool holdsOne = false;
  for (const std::string& copy : scene.named) holdsOne = holdsOne || scene.live.count(copy) != 0;
  // A storage that holds none of the records' copies says nothing of them: it stays unmarked.
  if (!holdsOne) return true;
  const int rc = platform::MarkStorageFolder(scene.place, &scene.mark);
  if (rc == ERR_OK) return true;
  sayStorageRefusal(db, "unmarkable|" + scene.place,
                    "Snapshot records kept: the shadow storage at '" + scene.place +
                        "' holds their shadow copies, but its mark '" + markPath(scene) +
                        "' cannot be written: " + whyNotWritten(rc, scene),
                    scene.tell,
                    rc == ERR_IO ? "Make the folder writable by the agent" : "Make room on that file system");
  return false;
}

}  // namespace

bool knowStorageInPlace(SystemDB& db, const platform::vss::ListingCompleteness& listing, const std::string& kept,
                        ShadowStorageScene& scene) {
  // A damaged mark is handled before any problem text, so the outcome of its mend alone decides
  // whether the listing is used.
  if (listing.storageMarkDamaged) return mendDamagedMark(db, kept, scene);
  if (!listing.storageProblem.empty()) {
    // With no record naming a copy nothing can be lost, so the problem goes unreported, though the
    // listing is still refused.
    if (!scene.named.empty()) {
      sayStorageRefusal(db, kept + "|" + listing.storageProblem,
                        "Snapshot records kept: their shadow copies are on the shadow storage " +
                            describeShadowStorage(kept) + ", and " + listing.storageProblem +
                            " (is the shadow folder's file system mounted?)",
                        scene.tell,
                        "Mount the file system that holds them at '" + scene.place +
                            "' again to use them; if it is lost for good, nothing needs doing: the next snapshot "
                            "makes the folder again, retention goes on for the copies made there, and the records of "
                            "the storage lost go when the server no longer has their task");
    }
    return false;
  }
  // A mark already read lets the gate go on. Without one, markUnmarked decides, and it returns
  // true also when the folder holds none of the records' copies.
  return !scene.mark.empty() || markUnmarked(db, scene);
}
