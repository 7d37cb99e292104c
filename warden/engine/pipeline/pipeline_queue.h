#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "common/value/pobject.h"

// The input of one pipeline stage: a FIFO of object pointers it does not own, and the mark
// that no more input will come (its predecessor finished, or a stop was requested).
// Thread rules: any thread may push; one consumer pops; the manager marks and wakes.
class PipelineQueue {
 public:
  PipelineQueue() = default;
  PipelineQueue(const PipelineQueue&) = delete;
  PipelineQueue& operator=(const PipelineQueue&) = delete;

  // Appends the object and wakes one waiting consumer.
  void push(PObject* object);

  // The first object, or null when nothing was taken this time (callers loop). Waits at most
  // once: without limit for -1, up to `seconds` for a positive value, not at all otherwise.
  // After a wait, a done queue gives null even if objects arrived meanwhile.
  PObject* pop(int seconds);

  // Never cleared once set.
  void setDone() { done_.exchange(true); }
  bool isDone() const { return done_.load(); }
  // Wakes every waiting consumer.
  void wakeAll();

  bool empty() const;
  size_t size() const;

 private:
  std::atomic<bool> done_{false};
  mutable std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<PObject*> objects_;  // guarded by mutex_
};
