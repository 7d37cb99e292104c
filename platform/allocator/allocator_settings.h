#pragma once

#include <cstddef>

// How the service's allocator keeps memory. Call once at program start, before any thread is
// started.
//  - One arena for the whole process: backup chunks are 1 MiB buffers made on one stage's thread
//    and freed on another's; with an arena per thread each arena keeps the chunks freed into it
//    and the resident size grows to several times the chunks in flight.
//  - Chunks up to kHeapChunkLimit come from the heap, and up to kKeptFreeBytes freed at its top
//    stay with the process: a listing of a large folder or a backup's chunks otherwise went back
//    to the system as soon as they were freed and came back as fresh pages, which on a virtual
//    machine cost about 12 us each and took most of a listing's time.

namespace platform {

constexpr size_t kHeapChunkLimit = 4u << 20;
constexpr size_t kKeptFreeBytes = 32u << 20;

void TuneAllocatorForService();

}  // namespace platform
