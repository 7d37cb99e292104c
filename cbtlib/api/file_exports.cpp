#include "cbtlib/api/cbtlib.h"

// The file change map and file exclusion read NTFS on the new snapshot. Until they are wired to
// the NTFS reader, no path is found: the same result as for a path the volume does not hold.

int32_t GetFileChangesMap(TrackerHandle* handle, const char* path, void* buffer, uint64_t* size) {
  if (handle == nullptr || path == nullptr || size == nullptr) {
    return CBTLIB_BAD_ARGUMENT;
  }
  (void)buffer;
  return CBTLIB_NOT_FOUND;
}

int32_t ExcludeFiles(TrackerHandle* handle, TrackerHandle** out, const char** paths) {
  if (handle == nullptr || out == nullptr || paths == nullptr) {
    return CBTLIB_BAD_ARGUMENT;
  }
  return CBTLIB_NOT_FOUND;
}
