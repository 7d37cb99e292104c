#pragma once

#include <string>

namespace testsupport {

// Waits until the last change of the file at `path` lies far enough in the past for the
// platform layer to take its status for the version of its contents (see
// platform/files/file_signature.h), as a file written a while ago is. False if the file cannot
// be read or that moment has not come within a few seconds.
bool waitUntilSettled(const std::string& path);

// Waits until a change made now (in the folder `probe_folder`, which this writes in) carries a later
// change time (ctime) than the entry at `path` has: the kernel stamps changes by a clock of coarse
// ticks, so two changes a moment apart can carry the same time. False if that moment has not come
// within a few seconds.
bool waitUntilChangesAreLater(const std::string& path, const std::string& probe_folder);

}  // namespace testsupport
