/*
 * Gives back the entries that set-aside copies of the ledger of hidden names still name, through
 * platform::SalvageKeptLedgers, and turns the result into log lines and RESTORE_WARNING activity
 * entries that show Windows drive paths. driveFoldersOf turns the lookup's letters into a list of
 * distinct folders, which both salvageRestoreLedger and warnOfKeptLedgerCopy hand to the platform
 * calls. salvageRestoreLedger first says each entry found, then, for each copy, the drives walked
 * or not walked and whether the copy was salvaged; its result tells the caller that a copy
 * remains. warnOfKeptLedgerCopy names, for a copy still kept, the folders and the unwalked drives
 * where entries may still be hidden.
 */
#include "warden/engine/restore/restore_ledger_salvage.h"

#include <errno.h>
#include <json/json.h>

#include "common/activity/log_type.h"
#include "platform/files/hidden/ledger_salvage.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr char kFirstLetter = 'A';
constexpr char kLastLetter = 'Z';

// Appends each place's Windows form to `list` and returns them quoted and comma-joined, e.g.
// "'C:\a', 'D:\b'" for two places; no places gives an empty string and leaves `list` unchanged.
std::string FoldersText(const std::vector<platform::ContainedPath>& places, const DriveFolderLookup& drives,
                        Json::Value* list) {
  std::string text;
  for (const platform::ContainedPath& place : places) {
    const std::string shown = windowsPathOf(place, drives);
    list->append(shown);
    text += (text.empty() ? "'" : ", '") + shown + "'";
  }
  return text;
}

// Says one entry given back. With its original name known, the original path is rebuilt in the
// folder of its hidden name; without it, the user is asked to rename it back by hand.
void SayFound(const platform::FoundHidden& found, const DriveFolderLookup& drives) {
  Json::Value event(Json::objectValue);
  event["path"] = windowsPathOf(found.kept, drives);
  event["set_aside_as"] = windowsPathOf(found.hidden, drives);
  // The log report sends only what belongs to a running task: the one the copy names.
  if (found.task != 0) event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(found.task));
  if (!found.original.empty()) {
    const platform::ContainedPath place = platform::FolderOf(found.hidden);
    // An empty relative part means the hidden name sat at the drive folder's root, so no slash is
    // put in front; relative "docs" with original "a.txt" gives "docs/a.txt".
    event["original"] = windowsPathOf(
        {place.root, place.relative.empty() ? found.original : place.relative + "/" + found.original}, drives);
    event["message"] = "an entry a restore had set aside, of which only a damaged record was left, is given back";
    WLOG_WARNING(kComponent, "An entry a restore had set aside as '%s' is given back as '%s' (it was '%s')\n",
                 event["set_aside_as"].asCString(), event["path"].asCString(), event["original"].asCString());
  } else {
    event["message"] = "an entry a restore had set aside, whose name was lost with its record, is given back under "
                       "this name: rename it back to the name it had";
    WLOG_WARNING(kComponent,
                 "An entry a restore had set aside as '%s', whose name was lost with a damaged record of the ledger "
                 "of hidden names, is given back as '%s': rename it back to the name it had\n",
                 event["set_aside_as"].asCString(), event["path"].asCString());
  }
  addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
}

}  // namespace

// Letters with no folder are skipped, and two letters mapped to one folder give that folder once,
// at the first letter's place, so the list holds each folder once, in letter order.
std::vector<std::string> driveFoldersOf(const DriveFolderLookup& drives) {
  std::vector<std::string> folders;
  for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
    std::string folder;
    if (!drives(std::string(1, letter), &folder)) continue;
    bool known = false;
    // A linear scan: there are at most 26 letters.
    for (const std::string& seen : folders) known = known || seen == folder;
    if (!known) folders.push_back(folder);
  }
  return folders;
}

bool salvageRestoreLedger(platform::HiddenNameLedger& hidden, const std::string& ledger,
                          const DriveFolderLookup& drives) {
  platform::LedgerSalvage salvage;
  // Entries found are all said before any copy's outcome is logged.
  platform::SalvageKeptLedgers(hidden, driveFoldersOf(drives), &salvage);
  for (const platform::FoundHidden& found : salvage.found) SayFound(found, drives);
  // Set by any copy that failed; the loop still goes on to report the later copies, so one failure
  // does not hide the others.
  bool kept = false;
  for (const platform::SalvagedCopy& copy : salvage.copies) {
    for (const std::string& drive : copy.walked) {
      WLOG_WARNING(kComponent, "The drive '%s' was walked whole for entries named '%s...' that the ledger kept as '%s' "
                "may have lost\n", windowsPathOf({drive, std::string()}, drives).c_str(), platform::kHiddenNamePrefix,
                copy.path.c_str());
    }
    for (const platform::UnwalkedDrive& drive : copy.unwalked) {
      // ENOENT adds the note that the drive is not there now; any other errno is shown alone.
      WLOG_ERROR(kComponent, "The drive '%s' could not be walked whole (errno %d%s) for entries named '%s...' that the "
                 "ledger kept as '%s' may have lost: it is walked at the next sweep\n",
                 windowsPathOf({drive.folder, std::string()}, drives).c_str(), drive.error,
                 drive.error == ENOENT ? ": it is not there now" : "", platform::kHiddenNamePrefix, copy.path.c_str());
    }
    // A copy with an error stays for the next sweep; `continue` skips the line that would call it
    // salvaged and removed.
    if (copy.error != 0) {
      kept = true;
      WLOG_ERROR(kComponent,
                 "The ledger of hidden names kept as '%s' could not be salvaged (errno %d): it stays, and is tried "
                 "again at the next sweep\n",
                 copy.path.c_str(), copy.error);
      continue;
    }
    // `adopted` is how many of the copy's names were taken into `ledger`; `lost` adds that folders
    // and drives were walked for records that were lost.
    WLOG_WARNING(kComponent,
                 "The ledger of hidden names kept as '%s' is salvaged and removed: %zu names it recorded are swept "
                 "with those of '%s'%s\n",
                 copy.path.c_str(), copy.adopted, ledger.c_str(),
                 copy.lost ? ", and the folders it named and every drive were walked for names whose records were "
                             "lost"
                           : "");
  }
  return kept;
}

// Builds one event and one error line from the copy's places and its drives still to walk, both
// shown as Windows paths.
void warnOfKeptLedgerCopy(const std::string& copy, uint64_t task_id, const DriveFolderLookup& drives) {
  Json::Value event(Json::objectValue);
  event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(task_id));
  event["ledger"] = copy;
  Json::Value folders(Json::arrayValue);
  const std::string text = FoldersText(platform::PlacesOfKeptLedger(copy, driveFoldersOf(drives)), drives, &folders);
  event["folders"] = folders;
  Json::Value unwalked(Json::arrayValue);
  std::string drives_text;
  // Each drive still to walk goes both into the event's array and into the quoted, comma-joined
  // text, in the same form FoldersText uses.
  for (const std::string& drive : platform::DrivesStillToWalk(copy, driveFoldersOf(drives))) {
    const std::string shown = windowsPathOf({drive, std::string()}, drives);
    unwalked.append(shown);
    drives_text += (drives_text.empty() ? "'" : ", '") + shown + "'";
  }
  // The key, and the part of the message about drives, appear only when some drive is still
  // unwalked.
  if (!unwalked.empty()) event["drives_not_walked"] = unwalked;
  event["message"] = std::string("entries a restore set aside may still be hidden in these folders") +
                     (drives_text.empty() ? "" : " and anywhere on the drives not walked yet (" + drives_text + ")") +
                     ": look there for entries named '" +
                     platform::kHiddenNamePrefix + "...' and rename each back to the name it had";
  // With no folders known, the line says "the drives' folders" rather than leaving an empty list.
  WLOG_ERROR(kComponent,
             "The ledger of hidden names kept as '%s' could not be salvaged yet: entries a restore set aside may "
             "still be hidden in %s; look there for entries named '%s...' and rename each back to the name it had.%s%s "
             "No restore ends complete while it is kept\n",
             copy.c_str(), text.empty() ? "the drives' folders" : text.c_str(), platform::kHiddenNamePrefix,
             drives_text.empty() ? "" : " Drives not walked whole for them yet: ", drives_text.c_str());
  addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
}
