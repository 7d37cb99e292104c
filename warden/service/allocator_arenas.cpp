/*
 * Caps malloc at kAllocatorArenas arenas; without M_ARENA_MAX it does nothing.
 */
#include "warden/service/allocator_arenas.h"

#include <malloc.h>

namespace WS {

namespace {

constexpr int kAllocatorArenas = 1;

}  // namespace

void useOneAllocatorArena() {
#ifdef M_ARENA_MAX
  ::mallopt(M_ARENA_MAX, kAllocatorArenas);
#endif
}

}  // namespace WS
