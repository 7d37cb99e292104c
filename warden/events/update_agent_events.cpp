/*
 * Builds a retried "update_agent" event with the given subaction, pushes it onto the shared event
 * list and wakes a worker only when the list took it.
 */
#include "warden/events/update_agent_events.h"

#include "warden/state/event.h"
#include "warden/state/event_list.h"
#include "warden/state/worker_signals.h"

bool queueUpdateAgentEvent(const std::string& subaction, bool unique) {
  Event event;
  event.action = kUpdateAgentAction;
  event.retry = true;
  event.unique = unique;
  event.params["subaction"] = subaction;
  EventList::getInstance().push(event);
  // A seq still 0 after push is read as the list's refusal, so no worker is woken for it.
  if (event.seq == 0) return false;
  WorkerSignals::getInstance().notifyEventQueued();
  return true;
}
