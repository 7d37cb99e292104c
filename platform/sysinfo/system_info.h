#pragma once

#include <cstdint>
#include <string>

// Facts about the machine that the agent reports: processors, memory, computer name. The
// operating system's name (os_release.h) and the product UUID (product_uuid.h) sit beside it.
// Every function may be called from any thread.

namespace platform {

// The folder that stands for "/" when files such as /etc/os-release, /etc/machine-id and
// /sys/class/dmi are read; "" (the default) is the real root. Tests point it at a folder of
// their own.
void SetSystemFileRoot(const std::string& root);
// `absolute_path` under the current root.
std::string SystemFilePath(const std::string& absolute_path);

// Logical processors online; at least 1.
uint32_t ProcessorCount();

// Total physical memory in bytes. 0, or a negative errno.
int TotalMemoryBytes(uint64_t* bytes);

// Whole mebibytes of `bytes` (rounded down), saturated at UINT32_MAX.
uint32_t BytesToMebibytes(uint64_t bytes);

// The computer's host name, in full; "" when it cannot be read.
std::string ComputerName();

}  // namespace platform
