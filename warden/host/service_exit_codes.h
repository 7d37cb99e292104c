#pragma once

#include <cstdint>

// Exit codes the service reports with its stopped state, besides 0 (a normal stop), -1 (a failed
// start) and the system errors: each tells whoever started it why it ended.

namespace WS {

// Another service holds the data folder, or its lock cannot be taken: this copy ended before it
// touched anything there, and its last line of output says which.
constexpr int32_t kDataFolderRefusedExitCode = -2;

}  // namespace WS
