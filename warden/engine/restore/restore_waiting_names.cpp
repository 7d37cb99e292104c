/*
 * Turns a ledger sweep's findings, and a few things met during a run, into warnings for the user.
 * Each say* function shows paths by drive letter through windowsPathOf and writes a WARNING or
 * ERROR log line. Most also pass a JSON event to Report, which attaches a task id and files the
 * event as a RESTORE_WARNING activity entry. Where a function consults FirstTime, the caller's
 * `said` set keeps a key from being reported twice in one run. sayDroppedRecords only logs.
 */
#include "warden/engine/restore/restore_waiting_names.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "platform/files/held_file_removal.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/windows_error.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";

// Whether `key` is new to this run's `said`, which then holds it.
bool FirstTime(const std::string& key, std::set<std::string>* said) {
  // A null `said` turns deduplication off, so every key counts as new. Otherwise insert's second
  // is true only for a key not yet in the set: the first call for "C:\a" returns true and every
  // later call returns false.
  return said == nullptr || said->insert(key).second;
}

void Report(Json::Value event, uint64_t task_id, uint64_t made_by) {
  // The log report sends only what belongs to a running task.
  const uint64_t task = task_id != 0 ? task_id : made_by;
  if (task != 0) event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(task));
  addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
}

std::string ShownIn(const platform::ContainedPath& folder, const std::string& name, const DriveFolderLookup& drives) {
  // The name is joined to the folder's relative part under the same root, then shown under the
  // drive letter whose folder that root is.
  return windowsPathOf({folder.root, platform::JoinRelative(folder.relative, name)}, drives);
}

// How a user finds what a ledger that lost its records named: the kept names, and the folders of
// the staging folders' form, which stay where they are.
std::string FormsToSearchFor() {
  // sayRefusedLedger and sayLostLedgerRecords both use this text, so both ledger-loss messages
  // name the same two name forms.
  return std::string("folders a restore could not finish stand beside their name, named '... ") +
         platform::kKeptNameMark + "...)'; a folder named '" + platform::kHiddenNamePrefix +
         "' and 16 hex digits may be the agent's own staging folder: nothing in it is removed, since nothing "
         "proves it the agent's; its user may remove it";
}

}  // namespace

void sayKeptEntries(const std::vector<platform::KeptFolder>& kept, const DriveFolderLookup& drives) {
  for (const platform::KeptFolder& entry : kept) {
    Json::Value event(Json::objectValue);
    event["path"] = windowsPathOf(entry.where, drives);
    event["original"] = windowsPathOf(entry.original, drives);
    // Only the relative parts are compared. When they are equal, the entry is back under its own
    // name and the event gets no message. Otherwise it stands under a kept name beside the
    // original, and the event tells the user it may be removed.
    const bool back = entry.where.relative == entry.original.relative;
    if (back) {
      WLOG_WARNING(kComponent, "A folder a restore was to replace is back at '%s'\n", event["path"].asCString());
    } else {
      WLOG_WARNING(kComponent,
                   "A folder a restore was to replace stands as '%s' beside '%s', whole: nothing in it is deleted; "
                   "its user may remove it\n",
                   event["path"].asCString(), event["original"].asCString());
      event["message"] = "kept whole beside the restored entry; its user may remove it";
    }
    // Passing 0 as task_id makes the event carry the task that made the record, not the current
    // run.
    Report(event, 0, entry.task);
  }
}

void sayAwayRecords(const std::vector<platform::WaitingName>& away, const DriveFolderLookup& drives, uint64_t task_id) {
  for (const platform::WaitingName& entry : away) {
    // Both flags must hold. A record whose users flag is false, or one that was already waiting at
    // an earlier sweep (newly false), is skipped.
    if (!entry.users || !entry.newly) continue;
    // The name and the original share the record's folder, so the two shown paths differ only in
    // their last name.
    const std::string shown = ShownIn(entry.folder, entry.name, drives);
    const std::string original = ShownIn(entry.folder, entry.original, drives);
    WLOG_WARNING(kComponent,
                 "'%s', which a restore moved out of the way of '%s', waits: its folder, its drive or its file system "
                 "is not there now; it is settled when it is back\n",
                 shown.c_str(), original.c_str());
    Json::Value event(Json::objectValue);
    event["path"] = shown;
    event["original"] = original;
    event["waits"] = true;
    event["message"] = "moved out of the way by a restore; its folder or drive is not there now";
    Report(event, task_id, entry.task);
  }
}

void sayLostHiddenNames(const std::vector<platform::WaitingName>& lost, const DriveFolderLookup& drives,
                        uint64_t task_id) {
  for (const platform::WaitingName& entry : lost) {
    // Every lost record is logged and reported each time a sweep lists it; there is no `said`
    // check here.
    const std::string hidden = ShownIn(entry.folder, entry.name, drives);
    const std::string original = ShownIn(entry.folder, entry.original, drives);
    WLOG_WARNING(kComponent,
                 "'%s', which an earlier version of the agent set aside as '%s', is not there now: if it is still on "
                 "a drive, a search for '%s' finds it; an earlier version set entries of its users aside under "
                 "names '%s' and 16 hex digits\n",
                 original.c_str(), hidden.c_str(), entry.name.c_str(), platform::kHiddenNamePrefix);
    Json::Value event(Json::objectValue);
    event["original"] = original;
    event["hidden"] = hidden;
    // The bare name gets a field of its own, because a search of the drive for that name is how
    // the user finds the entry.
    event["name"] = entry.name;
    event["message"] = std::string("set aside by an earlier version of the agent and not at its place: a search of "
                                   "the drive for its name, or for names '") +
                       platform::kHiddenNamePrefix + "' and 16 hex digits, finds it";
    Report(event, task_id, entry.task);
  }
}

namespace {

// Each of `paths` said once where `said` is given: the WARNING line `before` + the path + `after`,
// and an activity entry with `message`.
void SayEachPathOnce(const std::vector<platform::ContainedPath>& paths, const DriveFolderLookup& drives,
                     uint64_t task_id, std::set<std::string>* said, const std::string& before, const std::string& after,
                     const char* message) {
  for (const platform::ContainedPath& path : paths) {
    const std::string shown = windowsPathOf(path, drives);
    // Deduplication is by the shown Windows path. Two ContainedPaths that show the same path are
    // therefore said once per run when `said` is given.
    if (!FirstTime(shown, said)) continue;
    WLOG_WARNING(kComponent, "%s\n", (before + shown + after).c_str());
    Json::Value event(Json::objectValue);
    event["path"] = shown;
    event["message"] = message;
    // made_by is 0 because these paths carry no making task, so the event names a task only when
    // task_id is non-zero.
    Report(event, task_id, 0);
  }
}

// Each of `entries`, which stays where it is: the WARNING line of its path, `between`, the name it
// had and `why`, and an activity entry with both and `message`.
void SayEachStandingWhole(const std::vector<platform::KeptFolder>& entries, const DriveFolderLookup& drives,
                          const std::string& between, const std::string& why, const char* message) {
  for (const platform::KeptFolder& entry : entries) {
    Json::Value event(Json::objectValue);
    event["path"] = windowsPathOf(entry.where, drives);
    event["original"] = windowsPathOf(entry.original, drives);
    // The format opens a quote before the path. `between` must close it and open the original's
    // quote, and `why` must close that one. Each caller's strings therefore keep the quotes
    // balanced.
    WLOG_WARNING(kComponent, "'%s%s%s%s: it stands there whole, and its user may remove it\n", event["path"].asCString(),
                 between.c_str(), event["original"].asCString(), why.c_str());
    event["message"] = message;
    // There is no `said` check here, unlike SayEachPathOnce: every listed entry is logged and
    // reported.
    Report(event, 0, entry.task);
  }
}

}  // namespace

void sayUnprovenPlaceholders(const std::vector<platform::ContainedPath>& unproven, const DriveFolderLookup& drives,
                             uint64_t task_id, std::set<std::string>* said) {
  // The before and after strings wrap the path in quotes, giving a line such as 'C:\a.txt' may be
  // an unfinished restore...
  SayEachPathOnce(unproven, drives, task_id, said, "'",
                  "' may be an unfinished restore: a restore's placeholder stood at that name when the agent stopped, "
                  "and what is there now (empty, zeros, or a part of it) cannot be told from it; a \"skip\" run fails "
                  "it, an \"overwrite\" run writes the backup's file there",
                  "may be an unfinished restore: not skipped until it is overwritten or removed");
}

void sayStagingHolding(const std::vector<platform::ContainedPath>& holding, const DriveFolderLookup& drives,
                       uint64_t task_id, std::set<std::string>* said) {
  SayEachPathOnce(holding, drives, task_id, said, "The restore's staging folder '",
                  "' holds an entry that is not the agent's and could be given no visible name: the folder stays, "
                  "and nothing in it is deleted",
                  "a restore's staging folder holds an entry that is not the agent's: nothing in it is deleted");
}

void sayShownEntries(const std::vector<platform::KeptFolder>& shown, const DriveFolderLookup& drives) {
  SayEachStandingWhole(shown, drives, "' stood under the name of a restore's staging folder, '",
                       "', and nothing proves it the agent's",
                       "found under the name of a restore's staging folder; kept whole, its user may remove it");
}

void sayLeftFiles(const std::vector<platform::KeptFolder>& left, const DriveFolderLookup& drives) {
  SayEachStandingWhole(left, drives, "' may be the file a stopped restore made for '",
                       "', or another's file put under its name: its file system keeps nothing that tells them apart",
                       "may be a stopped restore's file or another's; kept whole, its user may remove it");
}

void sayUnreadHiddenNames(const std::string& ledger, int error, uint64_t task_id, std::set<std::string>* said) {
  // The errno value is converted to a Windows read code, used both in the log line and in the
  // event's error field.
  const int code = platform::WindowsReadError(error);
  WLOG_ERROR(kComponent,
             "The restore's ledger '%s' could not be read, %d: what it records is not finished until it is read\n",
             ledger.c_str(), code);
  // The ERROR line is logged on every call. When `said` is given, the activity entry is sent only
  // once per ledger path per run.
  if (!FirstTime(ledger, said)) return;
  Json::Value event(Json::objectValue);
  event["ledger"] = ledger;
  event["error"] = code;
  event["message"] = "the restore's ledger could not be read";
  Report(event, task_id, 0);
}

void sayRefusedLedger(const std::string& ledger, const std::string& set_aside, const std::vector<size_t>& damaged,
                      uint64_t task_id) {
  // Each damaged record is logged by its byte offset before the summary line.
  for (const size_t offset : damaged) {
    WLOG_WARNING(kComponent,
                 "The record at offset %zu of the restore's ledger '%s' is damaged (its checksum or its length does "
                 "not hold): skipped up to the next whole record\n",
                 offset, ledger.c_str());
  }
  // An empty `damaged` list gives the refusal wording, which cites kMaxLedgerBytes. Offsets give
  // the "could not be read whole" wording instead.
  const std::string why = damaged.empty() ? "is no regular file of at most " + std::to_string(platform::kMaxLedgerBytes) +
                                                " bytes"
                                          : "could not be read whole";
  const std::string forms = FormsToSearchFor();
  WLOG_WARNING(kComponent,
               "The restore's ledger '%s' %s: it is set aside as '%s'. Nothing a restore moved out of its way was "
               "hidden: %s\n",
               ledger.c_str(), why.c_str(), set_aside.c_str(), forms.c_str());
  Json::Value event(Json::objectValue);
  event["ledger"] = ledger;
  event["set_aside_as"] = set_aside;
  event["message"] = "the restore's ledger was set aside; " + forms;
  Report(event, task_id, 0);
}

void sayLostLedgerRecords(const std::string& ledger, bool cut, uint64_t task_id) {
  const std::string forms = FormsToSearchFor();
  // `cut` chooses between the two causes. Both get the same search hint from FormsToSearchFor.
  const char* what = cut ? "a torn record was cut off its end"
                         : "it is gone, cut short or replaced by something other than the agent";
  WLOG_WARNING(kComponent, "The restore's ledger '%s': %s, and what it recorded there is not known: %s\n",
               ledger.c_str(), what, forms.c_str());
  Json::Value event(Json::objectValue);
  event["ledger"] = ledger;
  event["message"] = std::string("records of the restore's ledger were lost (") + what + "); " + forms;
  Report(event, task_id, 0);
}

void sayNotPutBack(const std::vector<platform::ContainedPath>& not_put_back, const DriveFolderLookup& drives,
                   uint64_t task_id) {
  // Each entry gets a warning and an activity entry at once; there is no `said` check here.
  for (const platform::ContainedPath& where : not_put_back) {
    Json::Value event(Json::objectValue);
    event["path"] = windowsPathOf(where, drives);
    WLOG_WARNING(kComponent,
                 "An entry another put at '%s' while the restore removed its own file there could be given no visible "
                 "name back (every kept name is taken): it stands whole in the restore's staging folder on that "
                 "drive, named '%s...', and that folder stays; its user may move it out\n",
                 event["path"].asCString(), platform::kNotPutBackPrefix);
    event["message"] = std::string("given no name back; it stands whole in the restore's staging folder as '") +
                       platform::kNotPutBackPrefix + "...', which stays";
    Report(event, task_id, 0);
  }
}

void sayDroppedRecords(const std::vector<platform::LedgerRecord>& dropped, const DriveFolderLookup& drives) {
  // Dropped records are only logged, with their shown path and the record bound. No activity entry
  // is sent.
  for (const platform::LedgerRecord& record : dropped) {
    const std::string shown = ShownIn(record.folder, record.name, drives);
    WLOG_WARNING(kComponent,
                 "The restore's ledger holds at most %zu records: the oldest, of '%s', is dropped; what stands there "
                 "stays as it is\n",
                 platform::kMaxRecords, shown.c_str());
  }
}
