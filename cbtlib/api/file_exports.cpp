#include <memory>

#include "cbtlib/api/cbtlib.h"
#include "cbtlib/core/file_change_tracker.h"
#include "cbtlib/core/tracker_handle.h"

// Both read NTFS on the handle's snapshots through a tracker made for the one call. As in the
// other exports, no exception leaves the library: running out of memory is a bad argument.

namespace {

int32_t exportResult(int internal) {
  switch (internal) {
    case trevincore::FileChangeTracker::kOk:
      return CBTLIB_OK;
    case trevincore::FileChangeTracker::kNoNtfs:
    case trevincore::FileChangeTracker::kNotFound:
      return CBTLIB_NOT_FOUND;
    default:
      return CBTLIB_BAD_ARGUMENT;
  }
}

}  // namespace

int32_t GetFileChangesMap(TrackerHandle* handle, const char* path, void* buffer, uint64_t* size) {
  if (handle == nullptr || path == nullptr || size == nullptr || !handle->processor) {
    return CBTLIB_BAD_ARGUMENT;
  }
  try {
    trevincore::FileChangeTracker tracker(*handle->processor);
    const int32_t result = exportResult(tracker.fileChangesMap(path, buffer, size));
    return result == CBTLIB_OK && buffer == nullptr ? CBTLIB_SIZE_ONLY : result;
  } catch (...) {
    return CBTLIB_BAD_ARGUMENT;
  }
}

int32_t ExcludeFiles(TrackerHandle* handle, TrackerHandle** out, const char** paths) {
  if (handle == nullptr || out == nullptr || paths == nullptr || !handle->processor) {
    return CBTLIB_BAD_ARGUMENT;
  }
  try {
    trevincore::FileChangeTracker tracker(*handle->processor);
    std::unique_ptr<TrackerHandle> derived;
    const int32_t result = exportResult(tracker.excludeFiles(paths, &derived));
    if (result == CBTLIB_OK) {
      *out = derived.release();
    }
    return result;
  } catch (...) {
    return CBTLIB_BAD_ARGUMENT;
  }
}
