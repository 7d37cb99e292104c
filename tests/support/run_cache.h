#pragma once

#include <functional>
#include <string>

namespace testsupport {

// What every test program of one run may share once it is made: a self-signed certificate, a
// filled disk image. CTest starts a process per test, so what a program makes once is otherwise
// made again for each of its tests. The run's folder is named by HARBRIX_TEST_RUN_CACHE, which
// scripts/test empties at the start of each stage; without it every program makes its own.
//
// The folder of the entry `key` (letters, digits, '-', '_' and '.'), made by `make` in a folder
// of its own when no process of the run made it before, then put in place whole in one step, so
// a process that looks for it finds all of it or nothing. "" when there is no run folder, the
// key is unusable, or `make` fails (and leaves nothing): the caller then makes its own. A process
// that asks while another makes the entry waits for it.
// An entry is only read once it stands: a test that changes what it was given works on a copy.
std::string runCacheEntry(const std::string& key, const std::function<bool(const std::string& folder)>& make);

}  // namespace testsupport
