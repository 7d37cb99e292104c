#include "warden/engine/pipeline/pipeline_manager.h"

#include <chrono>
#include <sstream>

#include "warden/log/log.h"

PipelineManager::~PipelineManager() {
  if (future_.valid()) {
    future_.wait();
  }
  for (const Registration& registration : objects_) {
    registration.deleter(registration.object);
  }
}

void PipelineManager::addWorker(PipelineWorker* worker) {
  std::lock_guard<std::mutex> lock(mutex_);
  workers_.push_back(worker);
}

void PipelineManager::setProcessingObjectMax(int max) {
  std::lock_guard<std::mutex> lock(mutex_);
  processing_object_max_ = max;
}

void PipelineManager::start() {
  // std::launch::async gives the manager a thread of its own, as each stage gets one: a
  // pool that let a blocked producer hold up its consumer would deadlock the chain.
  future_ = std::async(std::launch::async, [this] { run(); });
}

bool PipelineManager::isFinished() const {
  return waitFinished(std::chrono::milliseconds(0));
}

bool PipelineManager::waitFinished(std::chrono::milliseconds limit) const {
  if (!future_.valid()) {
    throw std::future_error(std::future_errc::no_state);
  }
  return future_.wait_for(limit) == std::future_status::ready;
}

void PipelineManager::stop() {
  stop_.exchange(true);
  // The list of stages is fixed once the pipeline runs; before that there is nothing to mark.
  std::vector<PipelineWorker*> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers = workers_;
  }
  for (PipelineWorker* worker : workers) {
    worker->queue().setDone();
  }
}

void PipelineManager::addObject(PObject* object, PipelineObjectDeleter deleter) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (processing_object_max_ != kNoCap &&
         processing_object_count_ >= processing_object_max_) {
    cond_.wait(lock);
    if (stop_.load()) {
      break;
    }
  }
  ++processing_object_count_;
  objects_.push_back(Registration{object, deleter});
}

void PipelineManager::finishObject(PObject* object) {
  Registration finished{nullptr, nullptr};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    --processing_object_count_;
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
      if (it->object == object) {
        finished = *it;
        objects_.erase(it);
        break;
      }
    }
  }
  cond_.notify_one();
  // The object is no longer registered, so it is freed outside the lock: a large free must
  // not hold up the producer waiting for room.
  if (finished.object != nullptr) {
    finished.deleter(finished.object);
  }
}

int PipelineManager::processingObjectCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return processing_object_count_;
}

void PipelineManager::run() {
  std::vector<PipelineWorker*> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers = workers_;
  }
  for (size_t i = 0; i < workers.size(); ++i) {
    workers[i]->manager_ = this;
    workers[i]->prev_ = i > 0 ? workers[i - 1] : nullptr;
    workers[i]->next_ = i + 1 < workers.size() ? workers[i + 1] : nullptr;
  }
  for (PipelineWorker* worker : workers) {
    worker->future_ = std::async(std::launch::async, [worker] { worker->Run(); });
  }
  for (;;) {
    awaitRound(workers);
    dump();
    if (stop_.load()) {
      wakeAll();
    }
    if (allWorkersFinished()) {
      return;
    }
  }
}

void PipelineManager::awaitRound(const std::vector<PipelineWorker*>& workers) {
  // Stages mostly end in chain order, so waiting on the first unfinished one wakes the round
  // as soon as it ends: the end of input then reaches the next stage at once instead of one
  // round later per stage. Any other change is seen when the round's time is up.
  for (PipelineWorker* worker : workers) {
    if (!worker->isFinished()) {
      worker->future_.wait_for(std::chrono::milliseconds(kSuperviseMilliseconds));
      return;
    }
  }
}

bool PipelineManager::allWorkersFinished() {
  for (PipelineWorker* worker : workers_) {
    if (!worker->isFinished()) {
      return false;
    }
    if (worker->next_ != nullptr) {
      worker->next_->queue().setDone();
      worker->next_->queue().wakeAll();
    }
  }
  return true;
}

void PipelineManager::wakeAll() {
  { std::lock_guard<std::mutex> lock(mutex_); }
  cond_.notify_all();
  for (PipelineWorker* worker : workers_) {
    worker->queue().wakeAll();
  }
}

void PipelineManager::dump() {
  if (!Logger::IsNeedToLog(Logger::L_DEBUG, "pipeline")) {
    return;
  }
  WLOG_DEBUG("pipeline", "\n%s\n", dumpText().c_str());
}

std::string PipelineManager::dumpText() {
  std::ostringstream text;
  std::vector<PipelineWorker*> workers;
  {
    // The counters are read under the lock: they change on the stages' threads.
    std::lock_guard<std::mutex> lock(mutex_);
    text << "m_processing_object_max:   " << processing_object_max_ << "\n"
         << "m_processing_object_count: " << processing_object_count_ << "\n"
         << "m_workers: ";
    workers = workers_;
  }
  for (PipelineWorker* worker : workers) {
    text << "\n\t" << static_cast<const void*>(worker) << ": " << worker->queue().size();
  }
  return text.str();
}
