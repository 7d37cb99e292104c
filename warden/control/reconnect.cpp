/*
 * Drives the two connection transitions. resetConnection tears down all per-connection state while
 * the workers are stopped, then restarts them. queueReconnectEvents seeds the event queue with the
 * catch-up sequence in kReconnectEvents and wakes the workers.
 */
#include "warden/control/reconnect.h"

#include "common/base/service_status.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"
#include "warden/workers/worker_pool.h"

namespace {

constexpr const char kComponent[] = "default_component";

// What follows a (re)connection, in this order; only the heartbeat loop is unique, and the
// running tasks are fetched once at a time.
struct ReconnectEvent {
  const char* action;
  bool unique;
  bool merge;
};
constexpr ReconnectEvent kReconnectEvents[] = {
    {"get_running_task_result", false, false},
    {"update_task", false, false},
    {"update_running_task", false, true},
    {"routine", true, false},
};

}  // namespace

int resetConnection() {
  if (SystemDB::instance().removeConnection() != 0) {
    WLOG_ERROR(kComponent, "Failed to remove connection\n");
    return -1;
  }
  ServiceState& state = ServiceState::getInstance();
  WorkerPool& workers = WorkerPool::getInstance();
  // The stop flag is raised before the pool is stopped so that work watching the flag ends and
  // stop() can join. The queues are cleared only after stop() returns, so no worker can refill
  // them while they are being emptied.
  state.setStopFlag(true);
  workers.stop();

  EventList::getInstance().clear();
  RunningTaskList::getInstance().clear();
  state.clearFinishedTasks();
  state.setStatus(STATUS_SLOT_BOTH, SS_AUTH_IDLE, PObject());
  state.setToken("");
  ConnectionHolder::getInstance().clear();

  // The flag is lowered before start(); otherwise the restarted workers would see it raised and
  // end their work at once.
  state.setStopFlag(false);
  workers.start();
  return 0;
}

int queueReconnectEvents() {
  ConnectionSetting connection;
  ProxySetting proxy;
  if (SystemDB::instance().getConnection(&connection, &proxy) != 0) {
    WLOG_ERROR(kComponent, "Failed to get connection from db\n");
    return -1;
  }
  ServiceState::getInstance().setStatus(STATUS_SLOT_BOTH, SS_IDLE, PObject());
  EventList& events = EventList::getInstance();
  for (const ReconnectEvent& spec : kReconnectEvents) {
    Event event;
    // Every reconnect event is queued with id 0, retrying allowed and no earliest start time; only
    // action, unique and merge differ between the table entries.
    event.event_id = 0;
    event.retry = true;
    event.not_before = 0;
    event.action = spec.action;
    event.unique = spec.unique;
    event.merge = spec.merge;
    events.push(event);
  }
  // A single notification follows all four pushes, so a woken worker finds the whole sequence
  // queued, in table order.
  WorkerSignals::getInstance().notifyEventQueued();
  return 0;
}
