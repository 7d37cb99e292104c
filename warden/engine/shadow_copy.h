#pragma once

#include <cstdint>
#include <string>

// Context value that covers every kind of shadow copy.
constexpr uint32_t VSS_CTX_ALL = 0xffffffffu;

// The shadow-copy requester object, as far as the service's clean-up uses it: deleting one
// snapshot by its identifier. Snapshots are those of the platform snapshot registry below the
// data directory; deleting one removes its copy, its block digests and its record.
//
// One object per user and thread; it is not shared.
class ShadowCopy {
 public:
  // Result codes kept as the last error, in the requester's numbering.
  static constexpr uint32_t kErrorInvalidArgument = 0x80070057u;
  static constexpr uint32_t kErrorObjectNotFound = 0x80042308u;
  static constexpr uint32_t kErrorUnexpected = 0x8000ffffu;

  // Context 0, COM not initialised by this object, no error.
  ShadowCopy() = default;
  ShadowCopy(const ShadowCopy&) = delete;
  ShadowCopy& operator=(const ShadowCopy&) = delete;
  ~ShadowCopy() = default;

  // Nothing to start on this platform; keeps the bookkeeping and the log lines.
  void initializeCOM();
  void destroyCOM();

  // Deletes the snapshot `snapshot_id` (GUID text without braces, either case). True only
  // when the snapshot existed and all of it was removed; otherwise the failing step is logged
  // and its code kept as the last error.
  bool deleteSnapshot(const std::wstring& snapshot_id);

  uint32_t context() const { return context_; }
  void setContext(uint32_t context) { context_ = context; }
  bool comInitialized() const { return com_initialized_; }
  uint32_t lastError() const { return last_error_; }

 private:
  void fail(const char* call, uint32_t code);

  uint32_t context_ = 0;
  bool com_initialized_ = false;
  uint32_t last_error_ = 0;
};
