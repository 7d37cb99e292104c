#pragma once

#include <memory>

#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/engine/restore/file_restore_decompress_worker.h"
#include "warden/engine/restore/file_restore_download_worker.h"
#include "warden/engine/restore/file_restore_write_file_worker.h"

// The download, decompress and write stages of one file restore under their manager, with at
// most kMaxInFlight answers between the first stage and the end of the last. Used once, by
// one thread; destroying it waits for the manager's thread and frees what is still in flight.
class RestorePipeline {
 public:
  static constexpr int kMaxInFlight = 5;

  RestorePipeline(FileRestoreContext& context, const RestoreSettings& settings, DriveFolderLookup drives);
  RestorePipeline(const RestorePipeline&) = delete;
  RestorePipeline& operator=(const RestorePipeline&) = delete;
  ~RestorePipeline();

  void start();
  bool isFinished() const;
  void stop();

 private:
  FileRestoreDownloadWorker download_;
  FileRestoreDecompressWorker decompress_;
  FileRestoreWriteFileWorker write_;
  std::unique_ptr<PipelineManager> manager_;
};
