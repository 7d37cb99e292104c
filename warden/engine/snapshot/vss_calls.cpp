/*
 * Wraps the requester's VSS calls with logging and last-error bookkeeping, and waits for the
 * asynchronous steps. call() brackets each call with before() and after(), and wait() runs Wait
 * and QueryStatus through call(), so their failures are logged and recorded like any other call.
 * The table from linesOf decides what each wait logs and whether a final failed status is
 * reported.
 */
#include "warden/engine/snapshot/vss_calls.h"

#include "warden/log/log.h"

namespace {

using platform::vss::Failed;
using platform::vss::HResult;

constexpr const char kWaitText[] = "pAsyncUniquePointer.m_ivssasync->Wait()";
constexpr const char kStatusText[] =
    "pAsyncUniquePointer.m_ivssasync->QueryStatus(&async_status, NULL)";

struct StepLines {
  const char* waitLine;    // INFO before every wait; null for none
  const char* stepName;    // named in the ERROR line of a failed status; null when the status
                           // is not examined
};

// PrepareForBackup logs no wait line but still has its status checked; BackupComplete does
// neither, so wait() returns true for it whenever Wait and QueryStatus succeed.
StepLines linesOf(VssCalls::Step step) {
  switch (step) {
    case VssCalls::kGatherWriterMetadata:
      return {"- Wait for gathering metadata from writers\n", "GatherWriterMetadata"};
    case VssCalls::kPrepareForBackup:
      return {nullptr, "PrepareForBackup"};
    case VssCalls::kDoSnapshotSet:
      return {"- Wait for DoSnapshotSet...\n", "DoSnapshotSet"};
    case VssCalls::kBackupComplete:
      return {nullptr, nullptr};
    case VssCalls::kGatherWriterStatus:
      return {"- Wait for gathering status from writers\n", "GatherWriterStatus"};
  }
  // Reached only for a value outside the enumeration, which then behaves like BackupComplete.
  return {nullptr, nullptr};
}

}  // namespace

void VssCalls::before(const char* text) {
  WLOG_DEBUG(kSnapshotComponent, "- Calling '%s'\n", text);
}

bool VssCalls::after(const char* text, HResult result) {
  if (!Failed(result)) return true;
  last_error_ = result;
  WLOG_ERROR(kSnapshotComponent, "Fail on %s, err = %X\n", text, static_cast<uint32_t>(result));
  return false;
}

bool VssCalls::wait(Step step, std::unique_ptr<platform::vss::AsyncOperation> operation) {
  const StepLines lines = linesOf(step);
  HResult status = platform::vss::kAsyncPending;
  // A status still pending after the wait sends the loop round again, logging the wait line once
  // more.
  while (status == platform::vss::kAsyncPending) {
    if (lines.waitLine != nullptr) {
      WLOG_INFO(kSnapshotComponent, "%s", lines.waitLine);
    }
    if (!call(kWaitText, [&] { return operation->Wait(platform::vss::kInfinite); }) ||
        !call(kStatusText, [&] { return operation->QueryStatus(&status); })) {
      return false;
    }
  }
  // The async status is stored here directly, since call() only sees the HRESULTs of Wait and
  // QueryStatus themselves.
  if (lines.stepName != nullptr && Failed(status)) {
    WLOG_ERROR(kSnapshotComponent, "%s: async_status %X\n", lines.stepName,
               static_cast<uint32_t>(status));
    last_error_ = status;
    return false;
  }
  return true;
}
