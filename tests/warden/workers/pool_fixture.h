#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "common/log/logger.h"
#include "tests/support/temp_dir.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"
#include "warden/workers/worker_pool.h"

namespace pooltest {

// The pool works on the process-wide queue, list and state: each test starts from empty ones
// with the stop flag lowered, logs into a file of its own, and always stops the pool.
class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, log(), "", 5, Logger::ThreadSafe));
    reset();
  }
  void TearDown() override {
    stopPool();
    reset();
    Logger::Destroy();
  }

  static void reset() {
    EventList::getInstance().clear();
    RunningTaskList::getInstance().clear();
    ServiceState::getInstance().setStopFlag(false);
  }
  static void stopPool() {
    ServiceState::getInstance().setStopFlag(true);
    WorkerPool::getInstance().stop();
  }
  static uint64_t push(Event e) {
    EventList::getInstance().push(e);
    WorkerSignals::getInstance().notifyEventQueued();
    return e.seq;
  }

  // Polls until the condition holds; false after a generous limit that only guards against a
  // hang (the tests assert no upper bound on time).
  static bool waitFor(const std::function<bool()>& condition) {
    constexpr auto kGiveUp = std::chrono::seconds(60);
    const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  std::string log() const { return dir_.file("log.txt"); }
  // Lines of the log file that contain the text.
  int countLogLines(const std::string& text) const {
    std::ifstream in(log());
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.find(text) != std::string::npos) ++n;
    }
    return n;
  }

  testsupport::TempDir dir_;
};

}  // namespace pooltest
