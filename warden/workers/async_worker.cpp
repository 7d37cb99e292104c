#include "warden/workers/async_worker.h"

#include <exception>
#include <memory>

#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr int kHandlerThrew = -1;

}  // namespace

void AsyncWorker::run() {
  ServiceState& state = ServiceState::getInstance();
  EventList& events = EventList::getInstance();
  WorkerSignals& signals = WorkerSignals::getInstance();

  WLOG_INFO(kComponent, "AsyncWorker (%d): start to run\n", id_);
  for (;;) {
    Event event;
    if (state.isStopping()) {
      WLOG_INFO(kComponent, "AsyncWorker (%d): stop\n", id_);
      return;
    }
    if (!events.pop(event)) {
      signals.waitEventQueued();  // tests the stop flag under its mutex first
      continue;
    }
    // The masked text is a deep copy of the parameters: only made when the line is written.
    if (Logger::IsNeedToLog(Logger::L_INFO, kComponent)) {
      WLOG_INFO(kComponent, "Worker (%d): get event '%llu: %s %s', start processing\n", id_,
                static_cast<unsigned long long>(event.seq), event.action.c_str(),
                hidePasswordAndOtp(event.params).c_str());
    }
    // Other events may be due as well: pass the wake-up on.
    signals.notifyEventQueued();

    std::unique_ptr<AsyncHandler> handler = makeHandler(actions_, event.action);
    if (!handler) {
      WLOG_ERROR(kComponent, "Cannot handle event of type '%s'\n", event.action.c_str());
      events.finish(event.seq);
      continue;
    }
    handler->setWorkerId(id_);
    int rc = handleEvent(*handler, event);
    if (rc != 0 && event.retry) {
      events.retry(event.seq);
    } else {
      events.finish(event.seq);
    }
  }
}

int AsyncWorker::handleEvent(AsyncHandler& handler, const Event& event) {
  // An exception must not end the worker thread (and with it the process); the event takes
  // the path of a failed handling instead.
  try {
    return handler.handle(event);
  } catch (const std::exception& e) {
    WLOG_ERROR(kComponent, "Worker (%d): event '%s' failed: %s\n", id_, event.action.c_str(),
               e.what());
  } catch (...) {
    WLOG_ERROR(kComponent, "Worker (%d): event '%s' failed\n", id_, event.action.c_str());
  }
  return kHandlerThrew;
}
