#include "warden/events/update_agent_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/warden/queries/update_agent_fixture.h"
#include "tests/warden/support/polling.h"
#include "common/activity/log_type.h"
#include "warden/events/self_update_pacing.h"
#include "warden/events/update_agent_handler.h"
#include "warden/state/event_list.h"

namespace {

class UpdateAgentEventsTest : public query_test::UpdateAgentTest {
 protected:
  static Event popEvent() {
    Event event;
    EXPECT_TRUE(EventList::getInstance().pop(event));
    return event;
  }

  // With `heartbeat_seq`, the start a heartbeat loop left its worker to (that loop's event).
  int handle(const std::string& subaction, std::optional<uint64_t> heartbeat_seq = std::nullopt) {
    Event event;
    event.action = kUpdateAgentAction;
    event.params["subaction"] = subaction;
    if (heartbeat_seq) event.params[kUpdateAgentResumeHeartbeat] = static_cast<unsigned long long>(*heartbeat_seq);
    UpdateAgentHandler handler(hooks());
    return handler.handle(event);
  }

  // The actions of the queued events (taken out of the queue).
  static std::vector<std::string> takeActions() {
    std::vector<std::string> actions;
    Event event;
    while (EventList::getInstance().pop(event)) {
      actions.push_back(event.action);
      EventList::getInstance().finish(event.seq);
    }
    return actions;
  }
};

TEST_F(UpdateAgentEventsTest, OnlyOneUniqueStartWaits) {
  EXPECT_TRUE(queueUpdateAgentEvent(kUpdateAgentStart, true));
  EXPECT_FALSE(queueUpdateAgentEvent(kUpdateAgentStart, true)) << "the second heartbeat's start";
  EXPECT_FALSE(queueUpdateAgentEvent(kUpdateAgentStart, false));
  EXPECT_EQ(1u, EventList::getInstance().pendingCount());

  const Event start = popEvent();
  EXPECT_EQ("update_agent", start.action);
  EXPECT_EQ("start", start.params["subaction"].asString());
  EXPECT_TRUE(start.unique);
  EXPECT_TRUE(start.retry);
  EXPECT_EQ(0u, start.event_id);
  EXPECT_FALSE(queueUpdateAgentEvent(kUpdateAgentStart, true)) << "still refused while it is handled";
  EventList::getInstance().finish(start.seq);
  EXPECT_TRUE(queueUpdateAgentEvent(kUpdateAgentStart, true));
}

TEST_F(UpdateAgentEventsTest, ServerStartsAreNotUnique) {
  EXPECT_TRUE(queueUpdateAgentEvent(kUpdateAgentStart, false));
  EXPECT_TRUE(queueUpdateAgentEvent(kUpdateAgentStart, false));
  EXPECT_TRUE(queueUpdateAgentEvent(kUpdateAgentStart, true));
  EXPECT_EQ(3u, EventList::getInstance().pendingCount());
}

TEST_F(UpdateAgentEventsTest, FinishTellsTheServer) {
  serve(0);
  EXPECT_EQ(0, handle("finish"));
  EXPECT_EQ(1u, requestsOf("download_installer", "finish_update").size());
}

TEST_F(UpdateAgentEventsTest, FinishNotExchangedIsRetried) {
  testserver::ActionRule drop;
  drop.drop = true;
  server().setAction("download_installer", drop);
  EXPECT_EQ(-1, handle("finish"));
  EXPECT_EQ(1, countLogLines("Failed to request server for finish update"));
}

TEST_F(UpdateAgentEventsTest, OtherSubactionDoesNothing) {
  serve(0);
  EXPECT_EQ(-1, handle("restart"));
  EXPECT_EQ(-1, handle(""));
  EXPECT_TRUE(requestsOf("download_installer").empty());
}

TEST_F(UpdateAgentEventsTest, FailedUniqueStartStillEndsTheAttempt) {
  serve(0);
  connect(false);  // the attempt fails at once
  ASSERT_TRUE(queueUpdateAgentEvent(kUpdateAgentStart, true));
  const Event start = popEvent();
  EXPECT_EQ(-1, handle("start"));
  // The queue refuses the finish event beside the unique start, so the server hears it now.
  EXPECT_EQ(1u, requestsOf("download_installer", "finish_update").size());
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
  EventList::getInstance().finish(start.seq);
}

TEST_F(UpdateAgentEventsTest, AttemptLeftByTheHeartbeatQueuesItAgain) {
  struct Case {
    const char* name;
    bool resume_heartbeat;
    bool installs;
    std::vector<std::string> queued;
  } cases[] = {
      {"failed", true, false, {"update_agent", "routine"}},
      {"installed", true, true, {"routine"}},
      {"server's start failed", false, false, {"update_agent"}},
      {"server's start installed", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelfUpdatePacing::instance().reset();
    serve(0);
    if (!c.installs) script(std::vector<std::string>(11, "fail"));
    // Left by a heartbeat loop whose event is gone.
    const std::optional<uint64_t> heartbeat = c.resume_heartbeat ? std::optional<uint64_t>(0) : std::nullopt;
    EXPECT_EQ(c.installs ? 0 : -1, handle("start", heartbeat));
    EXPECT_EQ(c.queued, takeActions());
    EXPECT_FALSE(SelfUpdatePacing::instance().due()) << "the next attempt waits its pause";
  }
}

TEST_F(UpdateAgentEventsTest, FailedAttemptsAreSaidOnceForTheirRun) {
  serve(0);
  for (int attempt = 0; attempt < 3; ++attempt) {
    script(std::vector<std::string>(11, "fail"));
    EXPECT_EQ(-1, handle("start", 0));
  }
  int entries = 0;
  for (const LogData& entry : activityEntries()) entries += entry.type == velmhbx::PC_UPDATE_AGENT_ERROR;
  EXPECT_EQ(1, entries);
  EXPECT_EQ(1, countLogLines("The self-update failed; it is tried again"));
  EXPECT_EQ(2, countLogLines("The self-update failed again"));
  // Each attempt still tells the server it is over; one heartbeat loop waits.
  EXPECT_EQ((std::vector<std::string>{"update_agent", "routine", "update_agent", "update_agent"}), takeActions());
}

// The loop's own event may still be in process when a quick attempt ends: the loop is queued
// again once that event is gone, not refused beside it.
TEST_F(UpdateAgentEventsTest, HeartbeatIsQueuedAgainOnceItsOwnEventIsGone) {
  serve(0);
  connect(false);  // the attempt fails at once
  Event routine;
  routine.action = "routine";
  routine.unique = true;
  EventList::getInstance().push(routine);
  const Event in_process = popEvent();
  ASSERT_EQ("routine", in_process.action);
  std::thread attempt([&] { EXPECT_EQ(-1, handle("start", in_process.seq)); });
  // The attempt is over: the server heard it, so only the heartbeat's queueing is left.
  ASSERT_TRUE(warden_test::waitUntil([&] { return countLogLines("The self-update failed;") > 0; },
                                     std::chrono::seconds(30), std::chrono::milliseconds(10)));
  EventList::getInstance().finish(in_process.seq);
  attempt.join();
  const std::vector<std::string> actions = takeActions();
  EXPECT_EQ(1, std::count(actions.begin(), actions.end(), "routine")) << "queued again, not refused";
}

}  // namespace
