/*
 * Implements the C exports that create tracker handles, read the changed-block bitmap whole or in
 * parts, walk the changed blocks and free handles. Each export checks its pointers and the
 * handle's processor first, then turns the processor's results into CBTLIB codes. Init wraps
 * creation in a try block, so a failed CreateTracker and a thrown exception both come back as a
 * bad argument. A handle belongs to the caller from Init until FreeHandle.
 */
#include <algorithm>
#include <cstring>
#include <new>

#include "cbtlib/api/cbtlib.h"
#include "cbtlib/core/tracker_handle.h"

// No exception may leave the library: running out of memory fails the call like any other
// failure of the same export.

int32_t Init(TrackerHandle** out, const char* volume, const char* baseSnapshotId,
             const char* newSnapshotId, uint64_t blockSize, int32_t flags) {
  if (out == nullptr || volume == nullptr || baseSnapshotId == nullptr ||
      newSnapshotId == nullptr) {
    return CBTLIB_BAD_ARGUMENT;
  }
  try {
    std::unique_ptr<TrackerHandle> handle;
    if (trevincore::CreateTracker(volume, baseSnapshotId, newSnapshotId, blockSize, flags,
                                  std::string(), &handle) != trevincore::kTrackerOk) {
      return CBTLIB_BAD_ARGUMENT;
    }
    *out = handle.release();
    return CBTLIB_OK;
  } catch (...) {
    return CBTLIB_BAD_ARGUMENT;
  }
}

int32_t GetDiffBitmap(TrackerHandle* handle, void* buffer, uint64_t* size) {
  if (handle == nullptr || size == nullptr || !handle->processor) {
    return CBTLIB_BAD_ARGUMENT;
  }
  const uint64_t bytes = handle->processor->bitmapBytes();
  // A map of zero bytes counts as a failed handle rather than an empty answer.
  if (bytes == 0) {
    return CBTLIB_BAD_ARGUMENT;
  }
  // A size query stores the byte count and returns 1, so the caller can allocate and call again.
  if (buffer == nullptr) {
    *size = bytes;
    return CBTLIB_SIZE_ONLY;
  }
  // A buffer that is too small fails with *size left as the caller gave it.
  if (*size < bytes) {
    return CBTLIB_BAD_ARGUMENT;
  }
  handle->processor->copyBitmap(buffer);
  *size = bytes;
  return CBTLIB_OK;
}

int32_t GetDiffBitmapRange(TrackerHandle* handle, uint64_t offset, void* buffer, uint64_t* size) {
  if (handle == nullptr || buffer == nullptr || size == nullptr || !handle->processor) {
    return CBTLIB_BAD_ARGUMENT;
  }
  const uint64_t bytes = handle->processor->bitmapBytes();
  if (offset >= bytes) {
    return CBTLIB_BAD_ARGUMENT;
  }
  // For example, a 1000-byte map read at offset 900 with *size 256 copies 100 bytes and stores
  // 100.
  const uint64_t count = std::min(*size, bytes - offset);
  handle->processor->copyBitmapRange(offset, count, buffer);
  *size = count;
  return CBTLIB_OK;
}

int32_t GetBlock(TrackerHandle* handle, void* buffer, uint64_t* length, uint64_t* blockIndex,
                 bool verify) {
  if (handle == nullptr || buffer == nullptr || length == nullptr || !handle->processor) {
    return CBTLIB_BAD_ARGUMENT;
  }
  const int64_t result = handle->processor->next(buffer, length, verify);
  // The end marker is checked before the sign test. Any other negative result is a failure, and a
  // non-negative result is the index of the block just read.
  if (result == trevincore::BlockProcessor::kEnd) {
    return CBTLIB_NO_MORE_BLOCKS;
  }
  if (result < 0) {
    return CBTLIB_BLOCK_ERROR;
  }
  if (blockIndex != nullptr) {
    *blockIndex = static_cast<uint64_t>(result);
  }
  return CBTLIB_OK;
}

void FreeHandle(TrackerHandle* handle) {
  if (handle == nullptr) {
    return;
  }
  // The processor goes before the provider that opened its sources.
  handle->processor.reset();
  handle->provider.reset();
  delete handle;
}
