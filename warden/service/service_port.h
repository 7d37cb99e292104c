#pragma once

// The loopback port as the desktop program finds it: published in the shared-memory block
// (platform/shm/share_memory.h, name from HARBRIX_SHM_NAME when set) while the service listens.

namespace WS {

// Creates the block afresh and writes the port into it. 0, or -1 (written to the debugger
// output) with no block left behind.
int publishServicePort(unsigned port);
// Removes the block again; nothing when none was published.
void withdrawServicePort();

}  // namespace WS
