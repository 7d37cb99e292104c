#pragma once

#include "warden/events/base/action_table.h"

// One of the pool's event workers: takes due events from EventList::getInstance, runs a fresh
// handler of each event's action from the table and requeues or finishes the event, until the
// service is stopping. The table must outlive the worker.
class AsyncWorker {
 public:
  AsyncWorker(int id, const ActionTable& actions) : id_(id), actions_(actions) {}
  AsyncWorker(const AsyncWorker&) = delete;
  AsyncWorker& operator=(const AsyncWorker&) = delete;

  // The thread body.
  void run();
  int id() const { return id_; }

 private:
  // The handler's result; a handler that throws counts as failed.
  int handleEvent(AsyncHandler& handler, const Event& event);

  const int id_;  // 0 to 4, shown in log lines and handed to the handlers
  const ActionTable& actions_;
};
