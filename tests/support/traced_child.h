#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/traced_process.h"

namespace testsupport {

// Runs `action` in a child process of the test (forked, so it may use whatever the test made)
// under `strace -y -e trace=<calls>` and gives the calls it made, one "name(args) = result" line
// each, descriptors shown with their paths ("fsync(5</tmp/x>) = 0"). The child ends with
// _exit(0) after the action, without the test program's exit handlers. kAttached once traced;
// else the action never ran, and `why` says why: kUnavailable where strace is missing or may not
// trace here (the case skips), kFailed where the attach failed otherwise (the case fails).
TraceAttach TraceInChild(const std::function<void()>& action, const std::string& calls,
                         std::vector<std::string>* lines, std::string* why);

// The place of the first line at or after `from` that holds every one of `parts`; lines.size()
// when there is none.
size_t FindTraceLine(const std::vector<std::string>& lines, const std::vector<std::string>& parts, size_t from = 0);

}  // namespace testsupport
