/*
 * Builds the table that maps each action name the service handles to a factory for its
 * asynchronous handler. Each row pairs a fixed string with makeAsyncHandler instantiated for one
 * handler type, so an action is added with one include and one row.
 */
#include "warden/events/action_table.h"

#include "warden/events/auth_handler.h"
#include "warden/events/done_event_report_handler.h"
#include "warden/events/get_log_handler.h"
#include "warden/events/get_running_task_result_handler.h"
#include "warden/events/list_nodes_handler.h"
#include "warden/events/log_report_handler.h"
#include "warden/events/long_poll_handler.h"
#include "warden/events/pull_event_handler.h"
#include "warden/events/routine_handler.h"
#include "warden/events/test_connection_handler.h"
#include "warden/events/update_agent_handler.h"
#include "warden/events/update_running_task_handler.h"
#include "warden/events/update_task_handler.h"

ActionTable defaultActionTable() {
  // A fresh table is returned by value on each call, so callers may alter their copy; these
  // thirteen names are the whole set this table answers to.
  return {
      {"auth", makeAsyncHandler<AuthHandler>},
      {"long_poll", makeAsyncHandler<LongPollHandler>},
      {"pull_event", makeAsyncHandler<PullEventHandler>},
      {"update_task", makeAsyncHandler<UpdateTaskHandler>},
      {"update_running_task", makeAsyncHandler<UpdateRunningTaskHandler>},
      {"routine", makeAsyncHandler<RoutineHandler>},
      {"list_nodes", makeAsyncHandler<ListNodesHandler>},
      {"log_report", makeAsyncHandler<LogReportHandler>},
      {"update_agent", makeAsyncHandler<UpdateAgentHandler>},
      {"get_running_task_result", makeAsyncHandler<GetRunningTaskResultHandler>},
      {"done_event_report", makeAsyncHandler<DoneEventReportHandler>},
      {"get_log", makeAsyncHandler<GetLogHandler>},
      {"test_connection", makeAsyncHandler<TestConnectionHandler>},
  };
}
