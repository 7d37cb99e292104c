#pragma once

#include <cstdint>

namespace platform {

// Bytes the calling thread has read so far through system calls (files, devices, pipes),
// whether or not they came from the page cache; 0 where the system does not say. Two readings
// around a piece of work give what it read, when it runs on one thread.
uint64_t ThreadBytesRead();

}  // namespace platform
