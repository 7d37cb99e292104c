#include "warden/state/event_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int64_t kStart = 1000;

// A queue of its own whose calendar clock the test sets.
class EventQueue : public ::testing::Test {
 protected:
  EventQueue() {
    list_.setClock([this] { return now_.load(); });
    list_.setJitter([this] { return jitter_.load(); });
  }

  Event make(const std::string& action, uint64_t event_id = 0, bool unique = false,
             uint32_t not_before = 0) {
    Event e;
    e.action = action;
    e.event_id = event_id;
    e.unique = unique;
    e.not_before = not_before;
    e.params["n"] = static_cast<unsigned long long>(event_id);
    return e;
  }

  // Pushes and returns the seq (0 when refused).
  uint64_t push(Event e) {
    list_.push(e);
    return e.seq;
  }

  std::atomic<int64_t> now_{kStart};
  std::atomic<double> jitter_{0.0};  // each retry wait in the middle of its spread
  EventList list_;
};

TEST_F(EventQueue, EventIsDueOnlyStrictlyAfterItsNotBeforeTime) {
  struct Case {
    int64_t not_before_offset;  // from the clock; the event has not_before = now + offset
    bool due;
  } cases[] = {{-1, true}, {0, false}, {1, false}, {2, false}};
  for (const Case& c : cases) {
    uint32_t not_before = static_cast<uint32_t>(kStart + c.not_before_offset);
    uint64_t seq = push(make("get_log", 0, false, not_before));
    ASSERT_NE(0u, seq);
    EXPECT_EQ(c.due, list_.hasDueEvent()) << c.not_before_offset;
    Event out;
    EXPECT_EQ(c.due, list_.pop(out)) << c.not_before_offset;
    if (c.due) {
      EXPECT_EQ(seq, out.seq);
      EXPECT_EQ(0u, out.not_before);
    }
    list_.finish(seq);
  }
  // Not before 0 is due at once, whatever the clock says.
  now_ = 0;
  ASSERT_NE(0u, push(make("get_log")));
  Event out;
  EXPECT_TRUE(list_.pop(out));
}

TEST_F(EventQueue, EventNotYetDueDoesNotHoldBackLaterEvents) {
  uint64_t later = push(make("get_log", 0, false, static_cast<uint32_t>(kStart + 10)));
  uint64_t due = push(make("update_task"));
  Event out;
  ASSERT_TRUE(list_.pop(out));
  EXPECT_EQ(due, out.seq);
  EXPECT_FALSE(list_.pop(out));
  EXPECT_FALSE(list_.hasDueEvent());
  now_ = kStart + 11;
  EXPECT_TRUE(list_.hasDueEvent());
  ASSERT_TRUE(list_.pop(out));
  EXPECT_EQ(later, out.seq);
}

TEST_F(EventQueue, FailedEventWithRetryComesBackThreeSecondsLater) {
  uint64_t first = push(make("auth"));
  Event out;
  ASSERT_TRUE(list_.pop(out));
  uint64_t second = push(make("update_task"));
  list_.retry(first);
  EXPECT_EQ(2u, list_.pendingCount());  // the retried one and the second wait
  EXPECT_EQ(0u, list_.inProcessCount());
  // The second was queued earlier than the retry, and the retried one is not due yet.
  ASSERT_TRUE(list_.pop(out));
  EXPECT_EQ(second, out.seq);
  struct Step {
    int64_t offset;
    bool due;
  } steps[] = {{0, false}, {1, false}, {3, false}, {4, true}};
  for (const Step& s : steps) {
    now_ = kStart + s.offset;
    EXPECT_EQ(s.due, list_.hasDueEvent()) << s.offset;
  }
  ASSERT_TRUE(list_.pop(out));
  EXPECT_EQ(first, out.seq);
  EXPECT_EQ(0u, out.not_before);
  // A seq that is not in process changes nothing.
  list_.retry(second + 100);
  EXPECT_EQ(2u, list_.inProcessCount());
}

// An event that keeps failing is tried again after a growing wait: 3 s, then 1.6 times longer
// each time, at most two minutes, spread by a fifth either way; a server is never asked again
// every three seconds for as long as it answers badly.
TEST_F(EventQueue, AnEventThatKeepsFailingWaitsLongerEachTime) {
  struct Case {
    const char* name;
    double jitter;
    std::vector<int64_t> waits;  // seconds after each failure until it is due (strictly after)
  };
  const Case cases[] = {
      {"middle", 0.0, {3, 5, 8, 12, 20, 31, 50, 81, 120, 120, 120}},
      {"shortest", -1.0, {2, 4, 6, 10, 16, 25, 40, 64, 96, 96}},
      {"longest", 1.0, {4, 6, 9, 15, 24, 38, 60, 97, 120, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jitter_ = c.jitter;
    const uint64_t seq = push(make("update_task"));
    ASSERT_NE(0u, seq);
    for (size_t failure = 0; failure < c.waits.size(); ++failure) {
      SCOPED_TRACE(failure + 1);
      Event out;
      ASSERT_TRUE(list_.pop(out));
      ASSERT_EQ(seq, out.seq);
      const int64_t failed_at = now_;
      list_.retry(seq);
      now_ = failed_at + c.waits[failure];
      EXPECT_FALSE(list_.hasDueEvent());
      now_ = failed_at + c.waits[failure] + 1;
      EXPECT_TRUE(list_.hasDueEvent());
    }
    Event out;
    ASSERT_TRUE(list_.pop(out));
    list_.finish(seq);
    // Another event starts from the first wait again.
    const uint64_t next = push(make("update_task"));
    ASSERT_TRUE(list_.pop(out));
    const int64_t failed_at = now_;
    list_.retry(next);
    now_ = failed_at + c.waits[0] + 1;
    EXPECT_TRUE(list_.hasDueEvent());
    ASSERT_TRUE(list_.pop(out));
    list_.finish(next);
  }
}

TEST_F(EventQueue, UniqueActionIsRefusedWhilePendingOrInProcess) {
  struct Case {
    const char* name;
    bool first_unique;
    bool pop_first;    // the first is in process instead of pending
    bool second_unique;
    bool accepted;
  } cases[] = {
      {"pending unique, new plain", true, false, false, false},
      {"pending unique, new unique", true, false, true, false},
      {"in process unique, new plain", true, true, false, false},
      {"pending plain, new plain", false, false, false, true},
      {"pending plain, new unique", false, false, true, true},
      {"in process plain, new unique", false, true, true, true},
  };
  for (const Case& c : cases) {
    EventList list;
    list.setClock([] { return kStart; });
    Event first = make("routine", 0, c.first_unique);
    list.push(first);
    ASSERT_NE(0u, first.seq);
    Event out;
    if (c.pop_first) {
      ASSERT_TRUE(list.pop(out));
    }
    Event second = make("routine", 0, c.second_unique);
    list.push(second);
    EXPECT_EQ(c.accepted, second.seq != 0) << c.name;
    // Once the events of the action are finished, the action is free again.
    list.finish(first.seq);
    list.finish(second.seq);
    Event third = make("routine", 0, true);
    list.push(third);
    EXPECT_NE(0u, third.seq) << c.name;
  }
  // Another action is never blocked, and the comparison is exact.
  EXPECT_NE(0u, push(make("routine", 0, true)));
  EXPECT_NE(0u, push(make("Routine", 0, true)));
  EXPECT_NE(0u, push(make("long_poll", 0, true)));
}

TEST_F(EventQueue, SeenAndDoneServerIds) {
  uint64_t seq = push(make("get_log", 7));
  ASSERT_NE(0u, seq);
  EXPECT_EQ(0u, push(make("get_log", 7)));  // seen: refused silently
  EXPECT_NE(0u, push(make("get_log", 5)));
  EXPECT_EQ(7u, list_.getLastEventId());
  Event out;
  ASSERT_TRUE(list_.pop(out));
  list_.finish(seq);
  EXPECT_EQ(std::set<uint64_t>{7}, list_.getDoneIds());
  EXPECT_EQ(0u, push(make("get_log", 7)));  // still seen after it finished
  // A local event changes neither set.
  uint64_t local = push(make("update_task"));
  list_.finish(local);
  EXPECT_EQ(std::set<uint64_t>{7}, list_.getDoneIds());
  list_.removeDoneIds({7});
  EXPECT_TRUE(list_.getDoneIds().empty());
  EXPECT_NE(0u, push(make("get_log", 7)));  // forgotten: accepted again
  EXPECT_EQ(7u, list_.getLastEventId());
}

// A pull answer made before the server took a done report may still list that event; it
// must not run a second time once the report is acknowledged.
TEST_F(EventQueue, AnIdAcknowledgedDuringAPullStaysRefusedUntilThePullEnds) {
  const uint64_t seq = push(make("update_task", 7));
  Event out;
  ASSERT_TRUE(list_.pop(out));
  list_.finish(seq);

  list_.beginPull();
  list_.removeDoneIds({7});
  EXPECT_TRUE(list_.getDoneIds().empty());
  EXPECT_EQ(0u, push(make("update_task", 7))) << "the stale answer's copy ran again";
  EXPECT_NE(0u, push(make("update_task", 8))) << "a new event of the same pull";
  list_.beginPull();
  list_.endPull();
  EXPECT_EQ(0u, push(make("update_task", 7))) << "another pull is still in flight";
  list_.endPull();
  // No pull in flight: an id the server hands out again is a new event, as before.
  EXPECT_NE(0u, push(make("update_task", 7)));
  // An acknowledgement with no pull in flight is forgotten at once.
  list_.removeDoneIds({7});
  list_.endPull();  // unmatched: changes nothing
  EXPECT_NE(0u, push(make("update_task", 7)));
}

TEST_F(EventQueue, ClearKeepsTheSequenceAndTheHighestEventId) {
  EXPECT_EQ(1u, push(make("a")));
  EXPECT_EQ(2u, push(make("b", 42)));
  Event out;
  ASSERT_TRUE(list_.pop(out));
  list_.clear();
  EXPECT_EQ(0u, list_.pendingCount());
  EXPECT_EQ(0u, list_.inProcessCount());
  EXPECT_FALSE(list_.pop(out));
  EXPECT_EQ(3u, push(make("a")));
  EXPECT_EQ(42u, list_.getLastEventId());
  EXPECT_NE(0u, push(make("b", 42)));  // the seen ids went with the clear
}

TEST_F(EventQueue, WaitUntilGoneReturnsOnceTheEventFinished) {
  list_.waitUntilGone(0);  // a refused event's seq returns at once
  uint64_t seq = push(make("auth"));
  std::atomic<bool> returned{false};
  std::thread waiter([&] {
    list_.waitUntilGone(seq);
    returned = true;
  });
  Event out;
  ASSERT_TRUE(list_.pop(out));
  list_.finish(seq);
  waiter.join();
  EXPECT_TRUE(returned);
  list_.waitUntilGone(seq);
}

TEST_F(EventQueue, ConcurrentProducersAndConsumersSeeEveryEventOnce) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 2000;
  std::vector<std::thread> threads;
  for (int p = 0; p < kProducers; ++p) {
    threads.emplace_back([this, p] {
      for (int i = 0; i < kPerProducer; ++i) {
        Event e = make("get_log", static_cast<uint64_t>(p * kPerProducer + i + 1));
        list_.push(e);
      }
    });
  }
  std::atomic<int> taken{0};
  std::vector<std::vector<uint64_t>> seen(kProducers);
  for (int c = 0; c < kProducers; ++c) {
    threads.emplace_back([&, c] {
      while (taken.load() < kProducers * kPerProducer) {
        Event out;
        if (!list_.pop(out)) {
          std::this_thread::yield();
          continue;
        }
        seen[c].push_back(out.event_id);
        list_.finish(out.seq);
        ++taken;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  std::set<uint64_t> all;
  size_t handed_out = 0;
  for (const auto& v : seen) {
    all.insert(v.begin(), v.end());
    handed_out += v.size();
  }
  EXPECT_EQ(static_cast<size_t>(kProducers * kPerProducer), handed_out);
  EXPECT_EQ(static_cast<size_t>(kProducers * kPerProducer), all.size());
  EXPECT_EQ(static_cast<size_t>(kProducers * kPerProducer), list_.getDoneIds().size());
}

}  // namespace

namespace {

// The running tasks are fetched once at a time: a merging event joins the one of its action that
// waits, or, while one is handled, has it handed out once more when it succeeds, never a second
// event beside it. The server ids of those that joined are done with it.
class MergingEvents : public EventQueue {
 protected:
  Event merging(uint64_t event_id = 0) {
    Event e = make("update_running_task", event_id);
    e.merge = true;
    return e;
  }
  std::set<uint64_t> handOutAndFinish() {
    Event out;
    EXPECT_TRUE(list_.pop(out));
    list_.finish(out.seq);
    return list_.getDoneIds();
  }
};

TEST_F(MergingEvents, JoinTheOneThatWaits) {
  const uint64_t first = push(merging());
  EXPECT_EQ(first, push(merging(21)));
  EXPECT_EQ(first, push(merging()));
  EXPECT_EQ(1u, list_.pendingCount());
  EXPECT_EQ(21u, list_.getLastEventId());
  EXPECT_EQ(std::set<uint64_t>{21}, handOutAndFinish());
  EXPECT_EQ(0u, list_.pendingCount() + list_.inProcessCount());
  // A server id seen with it is refused again until the server acknowledged it.
  EXPECT_EQ(0u, push(merging(21)));
}

TEST_F(MergingEvents, JoinedWhileHandledItIsHandedOutOnceMoreAfterSuccess) {
  push(merging(30));
  Event running;
  ASSERT_TRUE(list_.pop(running));
  EXPECT_EQ(running.seq, push(merging(31)));
  EXPECT_EQ(running.seq, push(merging()));
  EXPECT_EQ(0u, list_.pendingCount());
  list_.finish(running.seq);
  EXPECT_TRUE(list_.getDoneIds().empty());
  EXPECT_EQ(1u, list_.pendingCount());
  EXPECT_EQ((std::set<uint64_t>{30, 31}), handOutAndFinish());
  EXPECT_EQ(0u, list_.pendingCount() + list_.inProcessCount());
}

TEST_F(MergingEvents, AFailedOneWaitsItsRetryWithThoseThatJoined) {
  push(merging());
  Event running;
  ASSERT_TRUE(list_.pop(running));
  push(merging(40));
  list_.retry(running.seq);
  EXPECT_EQ(1u, list_.pendingCount());
  EXPECT_FALSE(list_.hasDueEvent());
  now_ += EventList::kRetryDelaySeconds + 1;
  EXPECT_EQ(std::set<uint64_t>{40}, handOutAndFinish());
  EXPECT_EQ(0u, list_.pendingCount());
}

TEST_F(MergingEvents, OthersOfTheActionQueueAsBefore) {
  push(merging());
  EXPECT_NE(0u, push(make("update_running_task", 50)));
  EXPECT_EQ(2u, list_.pendingCount());
}

}  // namespace
