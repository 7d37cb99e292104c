#pragma once

#include "warden/records/snapshot_record.h"

// Removes from this machine what a snapshot left behind: the disk-range files of its intervals
// of the file kind and the shadow copies of its intervals of the shadow-copy kind. The database
// row is not touched. Nothing is reported back: a file or shadow copy that is already gone does
// not stop the rest.
//
// A file is deleted only when its path lies below the data directory and is reached without
// following a symbolic link; any other path in a record is refused and logged.
void cleanupSnapshotRecord(const SnapshotRecord& record);
