#pragma once

#include "warden/state/event.h"

// Base of the handlers of event actions. An event worker makes a fresh handler per event,
// gives it its worker number, calls handle once and deletes it through this base, whatever
// the result. A handler lives for one event and is never shared between threads.
class AsyncHandler {
 public:
  AsyncHandler() = default;
  AsyncHandler(const AsyncHandler&) = delete;
  AsyncHandler& operator=(const AsyncHandler&) = delete;
  virtual ~AsyncHandler() = default;

  // 0: the event is done. Any other value: it failed; the worker requeues it when its retry flag
  // is set (due 3 s later, longer after each further failure: EventList::retry), else finishes
  // it. The base only logs that it is a stand-in.
  virtual int handle(const Event& event);

  int workerId() const { return worker_id_; }
  void setWorkerId(int id) { worker_id_ = id; }

 private:
  int worker_id_ = -1;  // -1 until the worker sets it, right after construction
};
