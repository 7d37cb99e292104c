/*
 * Sends 100000 numbered objects from a producer through a slow and a fast pass-through stage, with
 * at most 20 objects in flight, and stops the manager once the fast stage has passed half of them.
 * It then checks that the cap held, and that the stop cut production short. It also checks that
 * each object leaving the fast stage is freed at once, and that destroying the manager frees those
 * still in flight, each produced object exactly once. The free counter is installed before the
 * manager exists and cleared after it is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "tests/warden/engine/pipeline/pipeline_stages.h"
#include "warden/engine/pipeline/pipeline_manager.h"

namespace pipelinetest {
namespace {

constexpr size_t kObjects = 100000;
constexpr int kCap = 20;

// Spins a little, so the stages run at uneven speeds and the queues fill and drain.
void busy(int rounds) {
  volatile int sink = 0;
  for (int i = 0; i < rounds; ++i) sink = sink + i;
}

TEST(PipelineStressTest, ManyObjectsThroughUnevenStagesStoppedMidway) {
  FreeCounter counter(kObjects);
  FreeCounter::current() = &counter;
  std::atomic<int> highest{0};
  {
    auto owned = std::make_unique<PipelineManager>();
    PipelineManager& manager = *owned;
    Producer producer(kObjects);
    PassThrough slow([&](PObject* object) {
      // Samples the manager's in-flight count from inside a stage, so the cap is observed while
      // objects are actually queued, not only after the stop.
      highest = std::max(highest.load(), manager.processingObjectCount());
      if ((*object)["n"].asUInt64() % 7 == 0) busy(2000);
      return true;
    });
    PassThrough fast([](PObject* object) {
      if ((*object)["n"].asUInt64() % 13 == 0) std::this_thread::yield();
      return true;
    });
    manager.addWorker(&producer);
    manager.addWorker(&slow);
    manager.addWorker(&fast);
    manager.setProcessingObjectMax(kCap);
    manager.start();
    while (fast.passed() < kObjects / 2) std::this_thread::yield();
    manager.stop();
    while (!manager.isFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_LT(producer.produced(), kObjects);
    // A stop may let one waiting registration through.
    EXPECT_LE(highest.load(), kCap + 1);
    EXPECT_LE(manager.processingObjectCount(), kCap + 1);
    // While the manager lives, only objects that have left the last stage are freed, so the count
    // of frees equals what the fast stage passed.
    EXPECT_EQ(counter.total(), fast.passed());
    const size_t produced = producer.produced();
    // Destroying the manager frees whatever was still queued between stages, which brings the
    // total up to everything produced.
    owned.reset();
    EXPECT_EQ(counter.total(), produced);
    for (size_t n = 0; n < kObjects; ++n) {
      // Objects are numbered from 0, so each index below the produced count is freed once and
      // every later index never.
      ASSERT_EQ(counter.freesOf(n), n < produced ? 1 : 0) << n;
    }
  }
  FreeCounter::current() = nullptr;
}

}  // namespace
}  // namespace pipelinetest
