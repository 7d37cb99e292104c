#pragma once

#include <cstdint>
#include <memory>

#include "platform/snapshot/snapshot_backend.h"

// The log component of the snapshot code.
constexpr const char kSnapshotComponent[] = "snapshot";

// Runs the requester's VSS calls with the lines every call gets: "- Calling '<text>'" at DEBUG
// before it, and on failure "Fail on <text>, err = <HRESULT>" at ERROR with the code kept as
// the last error. The last error only ever changes to the latest failure.
// One per requester object; one thread at a time.
class VssCalls {
 public:
  using HResult = platform::vss::HResult;

  // Makes the call `fn` (returning an HRESULT) described by `text`; true when it succeeded.
  template <typename Call>
  bool call(const char* text, Call&& fn) {
    before(text);
    return after(text, fn());
  }

  // The asynchronous steps and what their waits log.
  enum Step { kGatherWriterMetadata, kPrepareForBackup, kDoSnapshotSet, kBackupComplete,
              kGatherWriterStatus };
  // Waits for `operation` until its status is no longer pending: true when the wait and the
  // status query succeeded and the status is not a failure (BackupComplete does not look at its
  // status). The operation is released at the end.
  bool wait(Step step, std::unique_ptr<platform::vss::AsyncOperation> operation);

  int32_t lastError() const { return last_error_; }
  void setLastError(int32_t code) { last_error_ = code; }

 private:
  void before(const char* text);
  bool after(const char* text, HResult result);

  int32_t last_error_ = 0;
};
