#include "warden/engine/restore/restore_pipeline.h"

#include <utility>

#include "warden/state/service_state.h"

RestorePipeline::RestorePipeline(FileRestoreContext& context, const RestoreSettings& settings,
                                 DriveFolderLookup drives)
    : download_(context),
      decompress_(context, settings),
      write_(context, ServiceState::getInstance(), std::move(drives), settings),
      manager_(std::make_unique<PipelineManager>()) {
  manager_->addWorker(&download_);
  manager_->addWorker(&decompress_);
  manager_->addWorker(&write_);
  manager_->setProcessingObjectMax(kMaxInFlight);
}

// The manager goes first: it waits for its thread and frees the objects still in flight,
// which the stages no longer touch.
RestorePipeline::~RestorePipeline() { manager_.reset(); }

void RestorePipeline::start() { manager_->start(); }

bool RestorePipeline::isFinished() const { return manager_->isFinished(); }

void RestorePipeline::stop() { manager_->stop(); }
