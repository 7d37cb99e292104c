/*
 * Implements the stage base's hand-off and end checks: handover feeds the next stage's queue, or
 * gives the last stage's output to the manager; isFinished polls the future set when the stage
 * starts.
 */
#include "warden/engine/pipeline/pipeline_worker.h"

#include <chrono>

#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/log/log.h"

PipelineWorker::~PipelineWorker() {
  // A stage whose owner skipped the manager still must not be destroyed under its thread.
  if (future_.valid()) {
    future_.wait();
  }
}

void PipelineWorker::handover(PObject* object) {
  if (object == nullptr) {
    WLOG_ERROR("pipeline", "handover a null object\n");
  }
  if (next_ != nullptr) {
    next_->queue_.push(object);
  } else if (manager_ != nullptr) {
    manager_->finishObject(object);
  }
}

bool PipelineWorker::isFinished() const {
  if (!future_.valid()) {
    throw std::future_error(std::future_errc::no_state);
  }
  return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PipelineWorker::inputEnded() const {
  // The predecessor is checked first: once it has finished nothing more is pushed, so an empty
  // queue seen afterwards stays empty.
  return prev_ == nullptr || (prev_->isFinished() && queue_.empty());
}
