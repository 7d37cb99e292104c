#pragma once

#include <functional>
#include <memory>

#include "common/value/pobject.h"
#include "warden/engine/restore/file_restore_context.h"

// The download of a file restore: one "get_file" request (with the resume point of an
// unfinished file as "resume") on a channel of the plain or, with the task's encryption flag,
// the encrypted connection, then one answer per piece or folder until "has_more" is not true.
// A lost exchange sets the status "disconnected"; an answer that reports an error sets
// "error"; the end of the stream leaves the status alone. The channel is held for the whole
// download and given back at its end.
class RestoreDownload {
 public:
  static constexpr int kTimeoutSeconds = 10;

  // Whether the run was told to stop (checked before every receive).
  using StopCheck = std::function<bool()>;
  // Takes one answer that carries a piece (ownership passes); may block while the pipeline
  // is full.
  using Deliver = std::function<void(std::unique_ptr<PObject>)>;

  explicit RestoreDownload(FileRestoreContext& context) : context_(context) {}
  RestoreDownload(const RestoreDownload&) = delete;
  RestoreDownload& operator=(const RestoreDownload&) = delete;

  void run(const StopCheck& stopped, const Deliver& deliver);

  // The request for the running task, with "resume" when a file of that task is unfinished.
  static PObject buildRequest(uint64_t running_task_id);

 private:
  FileRestoreContext& context_;
};
