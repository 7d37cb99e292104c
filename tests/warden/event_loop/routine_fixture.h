#pragma once

#include <functional>
#include <vector>

#include "common/base/service_status.h"
#include "tests/warden/event_loop/event_loop_fixture.h"
#include "warden/events/routine_handler.h"
#include "warden/state/running_task.h"
#include "warden/state/service_state.h"

namespace event_loop_test {

// The heartbeat loop run on the test thread, its pauses recorded instead of slept.
class RoutineHandlerTest : public EventLoopTest {
 protected:
  static int agentStatus(PObject* content = nullptr) {
    int code = 0;
    PObject got;
    ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, got);
    if (content != nullptr) *content = got;
    return code;
  }

  static RunningTask runningTask(uint64_t id, int status, int type = RUNNING_TASK_BACKUP) {
    RunningTask task;
    task.id = id;
    task.status = status;
    task.type = type;
    return task;
  }

  // Runs one handler whose pause records the gap, lets `step` act after each cycle (its
  // argument counts the cycles from 1) and stops the loop after `cycles` pauses.
  std::vector<int> runCycles(int cycles, const std::function<void(int)>& step = nullptr) {
    std::vector<int> gaps;
    RoutineHandler handler([&](int seconds) {
      gaps.push_back(seconds);
      if (step) step(static_cast<int>(gaps.size()));
      if (static_cast<int>(gaps.size()) >= cycles) raiseStopFlag();
    });
    EXPECT_EQ(0, handler.handle(Event()));
    return gaps;
  }
};

}  // namespace event_loop_test
