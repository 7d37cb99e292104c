/*
 * Drives PipelineManager through its object registry and its worker chain. Objects are numbered
 * PObjects registered with FreeCounter's counting deleter, which the fixture installs for each
 * test. Every test can therefore check how often each object was freed: by finishObject, by a
 * handover past the last stage, or by the manager's destruction for whatever is still registered.
 * Chain tests add Producer and PassThrough stages, start the manager and poll isFinished. Others
 * cover the processing cap, stop, a null handover, and the dump's text and log level.
 */
#include "warden/engine/pipeline/pipeline_manager.h"

#include <gtest/gtest.h>

#include "common/log/line_escape.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "common/log/logger.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/pipeline/pipeline_stages.h"

namespace pipelinetest {
namespace {

using Clock = std::chrono::steady_clock;
// Only guards against a hang; no test waits this long when the pipeline works.
constexpr auto kHangLimit = std::chrono::seconds(20);

// Polls isFinished every 5 ms until the pipeline is done, giving false after kHangLimit. Call it
// only after start, since isFinished throws before.
bool waitFinished(const PipelineManager& manager) {
  const auto deadline = Clock::now() + kHangLimit;
  while (!manager.isFinished()) {
    if (Clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class PipelineManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { FreeCounter::current() = &counter_; }
  void TearDown() override { FreeCounter::current() = nullptr; }
  FreeCounter counter_{1000};
};

// With no cap set, all 1000 registrations return at once and nothing is freed while the manager
// lives; its destruction frees every object still registered.
TEST_F(PipelineManagerTest, WithoutCapRegistrationNeverWaitsAndTheManagerFreesWhatIsLeft) {
  {
    PipelineManager manager;
    for (size_t n = 0; n < 1000; ++n) {
      manager.addObject(numbered(n), &FreeCounter::countingDeleter);
    }
    EXPECT_EQ(manager.processingObjectCount(), 1000);
    EXPECT_EQ(counter_.total(), 0u);
  }
  EXPECT_EQ(counter_.total(), 1000u);
}

TEST_F(PipelineManagerTest, UnderACapOf20The21stRegistrationWaitsForAFinish) {
  PipelineManager manager;
  manager.setProcessingObjectMax(20);
  std::atomic<bool> finished_one{false};
  std::atomic<int> added{0};
  PObject* first = numbered(0);
  std::thread producer([&] {
    manager.addObject(first, &FreeCounter::countingDeleter);
    for (size_t n = 1; n <= 20; ++n) {
      // Set before the call, so the main thread's wait below ends when the 21st registration
      // (object 20) is under way.
      added = static_cast<int>(n);
      manager.addObject(numbered(n), &FreeCounter::countingDeleter);
      if (n == 20) {
        // Only a finished object makes room for the 21st.
        EXPECT_TRUE(finished_one.load());
      }
    }
  });
  while (added.load() < 20) std::this_thread::yield();
  // Objects 0 to 19 fill the cap, so the waiting registration cannot have raised the count above
  // it.
  EXPECT_LE(manager.processingObjectCount(), 20);
  // Set before finishObject so the producer, once released, sees it.
  finished_one = true;
  manager.finishObject(first);
  producer.join();
  EXPECT_EQ(counter_.freesOf(0), 1);
  EXPECT_EQ(manager.processingObjectCount(), 20);
}

TEST_F(PipelineManagerTest, AStopFreesABlockedProducerWithinASupervisionRound) {
  PipelineManager manager;
  Producer producer(1000);
  // Ends on its first object: nothing is ever finished, so the producer blocks at the cap.
  PassThrough sink([](PObject*) { return false; });
  manager.addWorker(&producer);
  manager.addWorker(&sink);
  manager.setProcessingObjectMax(20);
  manager.start();
  // Stopped once the 21st registration has begun: stopped earlier, the producer would end at
  // its next check of the stop instead of blocking.
  while (producer.registering() < 21) std::this_thread::yield();
  const auto stopped = Clock::now();
  // The producer is blocked at the cap here. The stop has to release it, and the whole pipeline
  // must finish within 2 seconds.
  manager.stop();
  ASSERT_TRUE(waitFinished(manager));
  EXPECT_LT(Clock::now() - stopped, std::chrono::seconds(2));
  // The waiting registration completes after the stop: one above the cap.
  EXPECT_EQ(producer.produced(), 21u);
  EXPECT_EQ(manager.processingObjectCount(), 21);
}

TEST_F(PipelineManagerTest, AFirstStageThatProducesNothingEndsTheChain) {
  PipelineManager manager;
  Producer producer(0);
  PassThrough second, third;
  manager.addWorker(&producer);
  manager.addWorker(&second);
  manager.addWorker(&third);
  manager.setProcessingObjectMax(20);
  // The producer hands nothing on, yet both later stages must see their queues marked done and
  // end.
  manager.start();
  ASSERT_TRUE(waitFinished(manager));
  EXPECT_TRUE(second.queue().isDone());
  EXPECT_TRUE(third.queue().isDone());
  EXPECT_EQ(third.passed(), 0u);
}

TEST_F(PipelineManagerTest, AStageEndingEarlyLeavesItsObjectsToTheManagersDestruction) {
  auto manager = std::make_unique<PipelineManager>();
  Producer producer(10);
  std::atomic<int> seen{0};
  // Passes objects 0 to 2 and ends on object 3, keeping it; the producer still registers all ten.
  PassThrough failing([&](PObject*) { return ++seen <= 3; });
  PassThrough last;
  manager->addWorker(&producer);
  manager->addWorker(&failing);
  manager->addWorker(&last);
  manager->start();
  ASSERT_TRUE(waitFinished(*manager));
  EXPECT_EQ(last.passed(), 3u);
  // The three objects handed past the last stage are freed. The other seven stay registered until
  // the manager is destroyed, after which each of the ten has been freed exactly once.
  EXPECT_EQ(counter_.total(), 3u);
  EXPECT_EQ(manager->processingObjectCount(), 7);
  manager.reset();
  EXPECT_EQ(counter_.total(), 10u);
  for (size_t n = 0; n < 10; ++n) EXPECT_EQ(counter_.freesOf(n), 1) << n;
}

TEST_F(PipelineManagerTest, AConsumerWithoutPredecessorEnds) {
  PipelineManager manager;
  PassThrough alone;
  // A single worker has no predecessor to feed its queue, so it must end by itself.
  manager.addWorker(&alone);
  manager.start();
  ASSERT_TRUE(waitFinished(manager));
  EXPECT_TRUE(alone.isFinished());
}

TEST_F(PipelineManagerTest, WaitFinishedEndsWithThePipelineNotAtItsLimit) {
  PipelineManager manager;
  // Before start there is nothing to wait on: both calls throw std::future_error.
  EXPECT_THROW(manager.waitFinished(std::chrono::milliseconds(0)), std::future_error);
  EXPECT_THROW(manager.isFinished(), std::future_error);
  PassThrough alone;
  manager.addWorker(&alone);
  manager.start();
  // Returns as soon as the pipeline finishes, not after the hour; afterwards even a zero wait
  // reports it.
  EXPECT_TRUE(manager.waitFinished(std::chrono::hours(1)));
  EXPECT_TRUE(manager.isFinished());
  EXPECT_TRUE(manager.waitFinished(std::chrono::milliseconds(0)));
}

TEST_F(PipelineManagerTest, ANullHandedOverIsLoggedAndOnlyLowersTheCount) {
  testsupport::TempDir dir;
  // Logs to this test's own file, with an empty level-file path.
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir.file("log.txt"), "", 5,
                                  Logger::ThreadSafe));
  {
    PipelineManager manager;
    PassThrough only;
    manager.addWorker(&only);
    manager.start();
    ASSERT_TRUE(waitFinished(manager));
    // Object 1 is registered after the pipeline has finished, and a null is handed over in its
    // place. The count drops to 0, yet nothing is freed until the manager's destruction frees
    // object 1 once.
    manager.addObject(numbered(1), &FreeCounter::countingDeleter);
    only.handover(nullptr);
    EXPECT_EQ(manager.processingObjectCount(), 0);
    EXPECT_EQ(counter_.total(), 0u);
  }
  Logger::Destroy();
  EXPECT_EQ(counter_.freesOf(1), 1);
  EXPECT_NE(testsupport::readFile(dir.file("log.txt")).find("handover a null object"),
            std::string::npos);
}

TEST_F(PipelineManagerTest, DumpListsCountersAndQueuesOnlyAtDebug) {
  testsupport::TempDir dir;
  std::ofstream(dir.file("service.debug")) << "pipeline = 7\n";
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir.file("log.txt"),
                                  dir.file("service.debug"), 5, Logger::ThreadSafe));
  PipelineManager manager;
  PassThrough stage;
  manager.addWorker(&stage);
  manager.setProcessingObjectMax(20);
  PObject object;
  // Pushed twice and never registered; the dump shows the queue's entry count, 2, beside the
  // stage's address.
  stage.queue().push(&object);
  stage.queue().push(&object);
  std::ostringstream address;
  address << static_cast<const void*>(&stage);
  const std::string expected = "m_processing_object_max:   20\nm_processing_object_count: 0\n"
                               "m_workers: \n\t" + address.str() + ": 2";
  EXPECT_EQ(manager.dumpText(), expected);
  manager.dump();
  Logger::Destroy();
  const std::string log = testsupport::readFile(dir.file("log.txt"));
  // The dump is one log line: its line ends are written escaped.
  EXPECT_NE(log.find("): " + logtext::escapeControlChars("\n" + expected) + "\n"), std::string::npos)
      << log;

  // Levels read earlier stay across a new start of the logger: name the level again.
  std::ofstream(dir.file("quiet.debug")) << "pipeline = 4\n";
  // Level 4 for pipeline: the dump must write nothing to this log.
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir.file("quiet.txt"),
                                  dir.file("quiet.debug"), 5, Logger::ThreadSafe));
  manager.dump();
  Logger::Destroy();
  EXPECT_EQ(testsupport::readFile(dir.file("quiet.txt")).find("m_workers"), std::string::npos);
  while (!stage.queue().empty()) stage.queue().pop(0);
}

}  // namespace
}  // namespace pipelinetest
