#include "warden/engine/pipeline/pipeline_queue.h"

#include <chrono>

void PipelineQueue::push(PObject* object) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    objects_.push_back(object);
  }
  cond_.notify_one();
}

PObject* PipelineQueue::pop(int seconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (objects_.empty()) {
    // One wait only: a caller that gets null decides itself whether to wait again, so a
    // stop or the end of input is noticed between two waits.
    if (seconds == -1) {
      cond_.wait(lock);
    } else if (seconds > 0) {
      cond_.wait_for(lock, std::chrono::seconds(seconds));
    }
    if (objects_.empty() || done_.load()) {
      return nullptr;
    }
  }
  PObject* object = objects_.front();
  objects_.pop_front();
  return object;
}

void PipelineQueue::wakeAll() {
  // Taking the lock orders the wake-up after a consumer that is between its check and its
  // wait; the manager repeats it every round anyway.
  { std::lock_guard<std::mutex> lock(mutex_); }
  cond_.notify_all();
}

bool PipelineQueue::empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return objects_.empty();
}

size_t PipelineQueue::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return objects_.size();
}
