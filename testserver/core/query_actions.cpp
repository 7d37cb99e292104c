// The agent's queries: activity entries kept for it, the outcome of its last run and the
// installer package of a self-update.
#include "testserver/core/agent_actions.h"
#include "testserver/core/query_installer_download.h"

namespace testserver {
namespace {

// This server keeps no activity entries for the agent.
HandlerResult getLog(ActionContext& ctx) {
  ctx.answer["logs"].asArray();
  return HandlerResult::kAnswer;
}

// This server has never finished a run: no successful backup, and a run the agent asks about
// is unknown to it.
HandlerResult getRunningTaskResult(ActionContext& ctx) {
  PObject& backup = ctx.answer["backup_result"];
  backup["last_success_time"] = 0;
  backup["last_backup_status"] = "";
  if (ctx.request.hasMember("result_id")) {
    PObject& result = ctx.answer["running_task_result"];
    result["job_action"] = "unknown";
    result["status"] = "";
    result["task_name"] = "";
  }
  return HandlerResult::kAnswer;
}

}  // namespace

void addQueryActions(ActionTable& table) {
  table.add("get_log", getLog);
  table.add("get_running_task_result", getRunningTaskResult);
  table.add("download_installer", installerDownloadHandler(InstallerDownloadOptions()));
}

}  // namespace testserver
