/*
 * Builds the "get_status" answer from local state only: the agent slot's status and content, to
 * which the last backup result, transfer progress, recent activity entries and the next scheduled
 * run are added. The content is copied out of ServiceState and then extended, so the stored status
 * itself is never changed. Transfer figures are added only for statuses whose class is backup or
 * restore. Log entries come from LogDB, starting after the id the desktop program sent.
 */
#include "warden/gui/service_get_status_handler.h"

#include <cstdint>
#include <vector>

#include "common/activity/log_data.h"
#include "common/base/service_status.h"
#include "warden/control/next_backup_time.h"
#include "warden/db/log_db.h"
#include "warden/state/service_state.h"

namespace {

PObject lastBackupResultToPObject(const LastBackupResult& result) {
  PObject object;
  object["last_success_time"] = static_cast<unsigned long long>(result.last_success_time);
  object["last_backup_status"] = result.last_backup_status;
  return object;
}

PObject logDataToPObject(const LogData& entry) {
  PObject object;
  object["id"] = static_cast<int>(entry.id);
  object["time"] = static_cast<unsigned long long>(entry.time);
  object["type"] = static_cast<int>(entry.type);
  object["event"] = entry.event;
  return object;
}

// Compares the status class rather than the exact code, so every backup or restore sub-status
// carries transfer figures.
bool carriesTransfer(int status) {
  const int status_class = serviceStatusClass(status);
  return status_class == SS_BACKUP || status_class == SS_RESTORE;
}

}  // namespace

int ServiceGetStatusHandler::handle(const PObject& request, PObject& response) {
  ServiceState& state = ServiceState::getInstance();
  const LastBackupResult last_backup = state.getLastBackupResult();
  int status = 0;
  PObject content;
  state.getStatus(STATUS_SLOT_AGENT, status, content);

  response["status"] = status;
  PObject& answer_content = response["content"];
  answer_content = content;
  // A content that is not a map, for example null, is turned into one so the members below can be
  // added.
  if (!answer_content.isMap()) answer_content.asMap();
  answer_content["last_backup_result"] = lastBackupResultToPObject(last_backup);

  if (carriesTransfer(status)) {
    uint64_t current = 0;
    uint64_t total = 0;
    uint32_t speed = 0;
    state.getTransferProgress(current, total, speed);
    PObject& transfer = answer_content["transfer"];
    transfer["progress"] = static_cast<unsigned long long>(current);
    transfer["total"] = static_cast<unsigned long long>(total);
    transfer["speed"] = static_cast<unsigned int>(speed);
  }

  if (request.isMap() && request.hasMember("log_id")) {
    // A non-integer id reads as 0, which selects every entry.
    const int32_t after_id = request["log_id"].asInt32();
    std::vector<LogData> entries;
    // A failed read returns at once, so this answer also goes out without "next_backup_time".
    if (LogDB::instance().getLogs(after_id, &entries) != 0) return 0;
    // Created even when no entries are newer, so "logs" is present (as null) whenever "log_id" was
    // asked for.
    PObject& logs = answer_content["logs"];
    if (!entries.empty()) {
      PObject::array_type& list = logs.asArray();
      for (const LogData& entry : entries) {
        // Example: 150 newer entries yield the first 100 in the order getLogs returned them.
        if (list.size() >= static_cast<size_t>(kMaxLogs)) break;
        list.push_back(logDataToPObject(entry));
      }
    }
  }

  uint32_t next_backup_time = 0;
  // Left out when no run is scheduled or the lookup fails.
  if (earliestScheduledRun(next_backup_time) == 0) {
    answer_content["next_backup_time"] = static_cast<unsigned int>(next_backup_time);
  }
  return 0;
}
