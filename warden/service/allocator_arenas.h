#pragma once

// Backup chunks are 1 MiB buffers made on one stage's thread and freed on another's. With an
// allocator arena per thread, each arena keeps the chunks freed into it for reuse and the
// service's resident size grows to several times the chunks in flight; one arena for the whole
// process keeps it near what is in flight. Call once at program start, before any thread is
// started.

namespace WS {

void useOneAllocatorArena();

}  // namespace WS
