#pragma once

// The service host's own lines, written to the debugger output (standard error) rather than
// the log, because they come before the logger is set up or outside it. Each format begins
// with the source file's tag and takes the source line first:
//   hostPrint("ws-service(%d)Service already running\n", __LINE__);
// A line without a final line feed gets one, so that lines never run together.

namespace WS {

void hostPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace WS
