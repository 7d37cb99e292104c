#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "warden/engine/pipeline/pipeline_object.h"
#include "warden/engine/pipeline/pipeline_worker.h"

// Runs a chain of stages, each on a thread of its own, and supervises it on one more thread:
// links and starts the stages, passes the end of input down the chain as stages finish,
// wakes every waiter after a stop, and caps the objects in flight.
//
// Ownership: the owner owns the manager and the stages, and destroys the manager (after its
// task has finished) before the stages. From addObject until finishObject an object belongs to
// the manager; destroying the manager frees every object still registered with its deleter.
// A pipeline is used once: addWorker and setProcessingObjectMax before start, then start.
class PipelineManager {
 public:
  // The longest the supervising thread waits between two looks at the chain.
  static constexpr int kSuperviseMilliseconds = 100;
  static constexpr int kNoCap = -1;

  PipelineManager() = default;
  PipelineManager(const PipelineManager&) = delete;
  PipelineManager& operator=(const PipelineManager&) = delete;
  // Waits for the manager's thread, then frees the objects still in flight.
  ~PipelineManager();

  // In chain order, before start. The stage is not owned.
  void addWorker(PipelineWorker* worker);
  // kNoCap (the default) or the most objects in flight at once.
  void setProcessingObjectMax(int max);
  void start();
  // Whether the manager's thread has finished (so have all stages); never blocks. Throws
  // std::future_error before start.
  bool isFinished() const;
  // The same, waiting up to `limit` for the manager's thread to finish. Throws like isFinished.
  bool waitFinished(std::chrono::milliseconds limit) const;
  // Asks every stage to end and wakes all waiters within one supervision round. Any thread,
  // any number of times.
  void stop();
  bool isStopping() const { return stop_.load(); }

  // Registers a new object in flight; waits while the cap is reached, until an object is
  // finished or a stop is requested (the object is registered either way).
  void addObject(PObject* object, PipelineObjectDeleter deleter);
  // Ends the life of an object in flight (the last stage's handover).
  void finishObject(PObject* object);

  // Writes the counters and the queue lengths to the debug log (only built at DEBUG).
  void dump();
  // The text dump writes.
  std::string dumpText();

  int processingObjectCount() const;

 private:
  struct Registration {
    PObject* object;
    PipelineObjectDeleter deleter;
  };

  void run();
  // One supervision round: returns when the first unfinished stage ends, at the latest after
  // kSuperviseMilliseconds.
  void awaitRound(const std::vector<PipelineWorker*>& workers);
  // True when every stage has finished; marks the input of each stage after a finished one
  // as done and wakes its consumer.
  bool allWorkersFinished();
  void wakeAll();

  mutable std::mutex mutex_;
  std::future<void> future_;
  std::vector<PipelineWorker*> workers_;   // guarded by mutex_; fixed once started
  int processing_object_max_ = kNoCap;     // guarded by mutex_
  int processing_object_count_ = 0;        // guarded by mutex_
  std::condition_variable cond_;           // producers waiting for room
  std::atomic<bool> stop_{false};
  // A vector, not a node list: a registration per object must not interleave small allocations
  // with the objects' own large ones on the producer's heap. Guarded by mutex_.
  std::vector<Registration> objects_;
};
