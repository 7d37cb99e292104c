#include "warden/engine/restore/restore_start_sweep.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "warden/engine/restore/restore_temp_sweep.h"

namespace {

// Shared with the sweep's thread, which may outlive every waiter (a drive that never answers).
struct SweepState {
  std::mutex mutex;
  std::condition_variable ended_signal;
  bool begun = false;  // guarded by mutex
  bool ended = false;  // guarded by mutex
};

std::shared_ptr<SweepState>& State() {
  static std::shared_ptr<SweepState> state = std::make_shared<SweepState>();
  return state;
}

}  // namespace

void startRestoreSweep(const std::string& data_dir, DriveFolderLookup drives) {
  std::shared_ptr<SweepState> state = State();
  {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (state->begun) return;
    state->begun = true;
  }
  // Detached: nothing may wait on a drive without a bound.
  std::thread([state, data_dir, drives = std::move(drives)]() {
    // Any task may be resumed after the start: none of their kept entries given back is replaced.
    sweepRestoreLedger(data_dir, drives, 0, nullptr, platform::kAnyTaskMayRun);
    std::lock_guard<std::mutex> lock(state->mutex);
    state->ended = true;
    state->ended_signal.notify_all();
  }).detach();
}

bool waitForRestoreSweep(std::chrono::milliseconds timeout) {
  std::shared_ptr<SweepState> state = State();
  std::unique_lock<std::mutex> lock(state->mutex);
  return state->ended_signal.wait_for(lock, timeout, [&state] { return !state->begun || state->ended; });
}
