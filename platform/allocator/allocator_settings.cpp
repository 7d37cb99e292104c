#include "platform/allocator/allocator_settings.h"

#include <malloc.h>

namespace platform {
namespace {

constexpr int kAllocatorArenas = 1;

}  // namespace

void TuneAllocatorForService() {
#ifdef M_ARENA_MAX
  ::mallopt(M_ARENA_MAX, kAllocatorArenas);
#endif
  // Setting either value also stops glibc from moving them as it sees frees, so both are set.
  ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapChunkLimit));
  ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeBytes));
}

}  // namespace platform
