#pragma once

#include <utility>

#include "warden/engine/pipeline/pipeline_worker.h"
#include "warden/engine/restore/file_restore_context.h"
#include "warden/engine/restore/restore_file_writer.h"
#include "warden/engine/restore/restore_settings.h"
#include "warden/engine/restore/restore_target.h"

// The last stage of a file restore; the context and the state must outlive it.
// Writes each entry in the order received (RestoreFileWriter::writeFile); when the download
// ends by itself, a file left unfinished fails (RestoreFileWriter::finishStream).
class FileRestoreWriteFileWorker : public PipelineWorker {
 public:
  FileRestoreWriteFileWorker(FileRestoreContext& context, ServiceState& state, DriveFolderLookup drives,
                             const RestoreSettings& settings)
      : context_(context), writer_(context, state, std::move(drives), settings) {}
  void Run() override;

 private:
  FileRestoreContext& context_;
  RestoreFileWriter writer_;
};
