#include "warden/events/update_agent_events.h"

#include <gtest/gtest.h>

#include "tests/warden/queries/update_agent_fixture.h"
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

  int handle(const std::string& subaction) {
    Event event;
    event.action = kUpdateAgentAction;
    event.params["subaction"] = subaction;
    UpdateAgentHandler handler(hooks());
    return handler.handle(event);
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

}  // namespace
