#pragma once

#include "warden/engine/pipeline/pipeline_worker.h"
#include "warden/engine/restore/file_restore_context.h"

// The first stage of a file restore; the context must outlive it.
// Receives the answers of one "get_file" (see RestoreDownload) and registers each as a new
// object in flight.
class FileRestoreDownloadWorker : public PipelineWorker {
 public:
  explicit FileRestoreDownloadWorker(FileRestoreContext& context) : context_(context) {}
  void Run() override;

 private:
  FileRestoreContext& context_;
};
