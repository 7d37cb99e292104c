#pragma once

#include <vector>

#include "warden/engine/pipeline/pipeline_worker.h"

class BackupContext;

// The second stage of a backup pipeline: when the task asks for compression, replaces the bytes
// of every data chunk with their LZ4 block and marks the chunk "compressed": 1 ("length" keeps
// the uncompressed count); skip records and chunks of tasks without compression pass unchanged.
// A failed compression sets the run's status "error" and ends the stage. The context must
// outlive the stage.
class BackupCompressWorker : public PipelineWorker {
 public:
  // The LZ4 bound of the largest chunk the read stage hands on (1 MiB).
  static constexpr int kOutputCapacity = 1052704;

  explicit BackupCompressWorker(BackupContext& context) : context_(context) {}

  void Run() override;

  // Compresses the object's "buffer" in place through `scratch`, which keeps its size from call
  // to call; false when LZ4 failed (the object is unchanged).
  static bool compressChunk(PObject& object, std::vector<char>& scratch);

 private:
  BackupContext& context_;
  // One output area for the whole run: a fresh megabyte per chunk costs page faults and a
  // zero fill on the stage that bounds the run.
  std::vector<char> scratch_;
};
