#include "warden/events/get_log_handler.h"

#include <cstddef>

#include "warden/connection/server_requester.h"
#include "warden/control/activity_log.h"
#include "warden/db/log_db.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "default_component";

}  // namespace

int GetLogHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): GetLogHandler\n", workerId());

  PObject request;
  request["action"] = "get_log";
  PObject response;
  ServerRequester::Options options;
  if (ServerRequester::request(options, request, response) != 0) {
    WLOG_ERROR(kComponent, "GetLogHandler Failed to request '%s'\n", hidePasswordAndOtp(request).c_str());
    return -1;
  }
  const PObject& answer = response;
  if (answer.hasMember("error")) {
    WLOG_ERROR(kComponent, "GetLogHandler Failed to update running task result\n");
    return -1;
  }

  // The log keeps only its newest entries, so the older ones of a long list would be trimmed
  // away at once: store just the tail, which also bounds the work a large answer can cause.
  const PObject::array_type& logs = answer["logs"].asArray();
  const size_t keep = static_cast<size_t>(LogDB::kMaxEntries);
  const size_t first = logs.size() > keep ? logs.size() - keep : 0;
  for (size_t i = first; i < logs.size(); ++i) {
    const PObject& entry = logs[i];
    const PObject& type = entry["type"];
    addActivityLog(type.isInteger() ? type.asInt32() : 0, entry["event"].asString(), false);
  }
  return 0;
}
