#pragma once

#include <chrono>
#include <string>

#include "warden/engine/restore/restore_target.h"

// The sweep of the restore's ledger (restore_temp_sweep.h) that the service runs once it has
// started, on a thread of its own: a drive that does not answer (a network or FUSE mount that
// hangs) holds that thread, never the service's start or its heartbeats. A restore run waits for it
// a bounded time before its own sweeps, since two sweeps of one ledger must not overlap.

// Starts the sweep of the ledger in `data_dir` once; the drive letters of `drives` show the paths.
void startRestoreSweep(const std::string& data_dir, DriveFolderLookup drives);

// Waits up to `timeout` for the sweep begun by startRestoreSweep: true once it has ended, or when
// none was begun.
bool waitForRestoreSweep(std::chrono::milliseconds timeout);
