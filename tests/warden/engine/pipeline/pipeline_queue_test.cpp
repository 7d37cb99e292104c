#include "warden/engine/pipeline/pipeline_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

TEST(PipelineQueueTest, ZeroAndNegativeSecondsDoNotWait) {
  PipelineQueue queue;
  for (int seconds : {0, -2}) {
    const auto start = Clock::now();
    EXPECT_EQ(queue.pop(seconds), nullptr);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << seconds;
  }
}

TEST(PipelineQueueTest, FiveSecondsOnAQueueNobodyFillsGiveNullAfterThem) {
  PipelineQueue queue;
  const auto start = Clock::now();
  EXPECT_EQ(queue.pop(5), nullptr);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(4900));
}

TEST(PipelineQueueTest, ObjectsComeOutInOrderAndADoneMarkDoesNotHideQueuedOnes) {
  PipelineQueue queue;
  PObject a, b;
  queue.push(&a);
  queue.push(&b);
  queue.setDone();
  EXPECT_EQ(queue.pop(0), &a);
  EXPECT_EQ(queue.pop(-1), &b);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.pop(0), nullptr);
}

TEST(PipelineQueueTest, UnlimitedPopReturnsAnObjectPushedWhileItWaits) {
  PipelineQueue queue;
  PObject object;
  std::thread pusher([&] { queue.push(&object); });
  PObject* got = nullptr;
  // A spurious wake-up may give null once; the pusher's object arrives in any case.
  while ((got = queue.pop(-1)) == nullptr) {
  }
  pusher.join();
  EXPECT_EQ(got, &object);
}

TEST(PipelineQueueTest, AWakeUpWithoutObjectGivesNull) {
  PipelineQueue queue;
  std::atomic<bool> returned{false};
  std::thread consumer([&] {
    EXPECT_EQ(queue.pop(-1), nullptr);
    returned = true;
  });
  // The consumer may not be waiting yet when the first wake-up comes: repeat, as the manager
  // does every round.
  while (!returned) {
    queue.setDone();
    queue.wakeAll();
    std::this_thread::yield();
  }
  consumer.join();
}

}  // namespace
