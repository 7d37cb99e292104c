#pragma once

#include <future>

#include "common/value/pobject.h"
#include "warden/engine/pipeline/pipeline_queue.h"

class PipelineManager;

// One stage of a pipeline, run on a thread of its own by the manager. A stage derives from
// this base and implements Run by this contract:
//  - a first stage produces: for each new object manager()->addObject(object, deleteObject),
//    then handover(object); it stops producing once manager()->isStopping();
//  - a later stage loops while !manager()->isStopping(): it ends when inputEnded(); otherwise
//    it takes queue().pop(...) (null: next pass), processes the object and hands it over;
//    to end early on an error it returns without handing the object on (the manager frees
//    it when it is destroyed).
// The owner keeps the stage alive until the manager's task has finished and the manager is
// destroyed. The links and the manager are set by the manager before Run starts.
class PipelineWorker {
 public:
  PipelineWorker() = default;
  PipelineWorker(const PipelineWorker&) = delete;
  PipelineWorker& operator=(const PipelineWorker&) = delete;
  virtual ~PipelineWorker();

  // The stage's body.
  virtual void Run() = 0;

  // Passes the object to the next stage's queue, or, for the last stage, to the manager's
  // finishObject. A null object is logged and passed on like any other.
  void handover(PObject* object);

  // Whether the stage's thread has finished; never blocks. Throws std::future_error when the
  // stage was never started (a programming error).
  bool isFinished() const;

  // No predecessor, or the predecessor has finished and this stage's queue is empty.
  bool inputEnded() const;

  PipelineQueue& queue() { return queue_; }
  const PipelineQueue& queue() const { return queue_; }
  PipelineManager* manager() const { return manager_; }
  PipelineWorker* prev() const { return prev_; }
  PipelineWorker* next() const { return next_; }

 private:
  friend class PipelineManager;

  std::future<void> future_;
  PipelineManager* manager_ = nullptr;
  PipelineWorker* prev_ = nullptr;
  PipelineWorker* next_ = nullptr;
  PipelineQueue queue_;
};
