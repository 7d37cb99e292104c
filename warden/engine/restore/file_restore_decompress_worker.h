#pragma once

#include "warden/engine/pipeline/pipeline_worker.h"
#include "warden/engine/restore/file_restore_context.h"
#include "warden/engine/restore/restore_settings.h"

// The second stage of a file restore; the context must outlive it.
// Undoes the LZ4 block of compressed pieces. A piece whose numbers are over the limits is
// passed on untouched (the write stage fails its entry); one that does not decompress to its
// length sets the status "error" and ends the stage.
class FileRestoreDecompressWorker : public PipelineWorker {
 public:
  FileRestoreDecompressWorker(FileRestoreContext& context, const RestoreSettings& settings)
      : context_(context), settings_(settings) {}
  void Run() override;

 private:
  // False when the run must end here.
  bool decompress(PObject& answer);

  FileRestoreContext& context_;
  RestoreSettings settings_;
};
