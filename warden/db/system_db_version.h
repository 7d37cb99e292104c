#pragma once

#include <string>

// The schema version of a system database read from it alone, for a start whose log database
// (the other holder of the version) was set aside or is missing: its "release_version" in
// system_table, else what its task table shows, since the agents before version 2 did not
// record it there (task_uuid: 3; app_aware_bkp: 2; neither: 1).
namespace system_db_version {

// Opens the database at `path` (which must exist) without changing it. 0 with *version, or -1
// when it cannot be read, records a version that is not a plain decimal number, or holds no
// task table (logged, naming the file, and for a version that is no number, what to do).
int read(const std::string& path, int* version);

}  // namespace system_db_version
