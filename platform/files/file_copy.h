#pragma once

namespace platform {

// Copies everything that remains readable from `in` to `out`; 0, or -1 with errno set.
int CopyFileData(int in, int out);

}  // namespace platform
