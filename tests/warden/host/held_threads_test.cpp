// What holds this process's threads, as a stop that does not end says it: a thread held in a call
// on a file is named with that call and the file's path, and threads that only wait on a lock are
// left out while one is held on a file.
#include "platform/service/held_threads.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/warden/support/polling.h"

namespace held_threads_test {
namespace {

constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kStep = std::chrono::milliseconds(10);

// The thread among `held` that is in `call` on `path`, or null.
const platform::HeldThread* Find(const std::vector<platform::HeldThread>& held, const std::string& call,
                                 const std::string& path) {
  for (const platform::HeldThread& thread : held) {
    if (thread.call == call && thread.path == path) return &thread;
  }
  return nullptr;
}

TEST(HeldThreads, AThreadHeldOpeningAFifoIsNamedWithItsCallAndPath) {
  testsupport::TempDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  // One thread waits on a lock, the other opens a FIFO that no writer opens yet: held in openat.
  std::mutex mutex;
  std::condition_variable never;
  bool done = false;
  std::thread locked([&] {
    std::unique_lock<std::mutex> lock(mutex);
    never.wait(lock, [&] { return done; });
  });
  std::thread opening([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  });
  std::vector<platform::HeldThread> held;
  const bool seen = warden_test::waitUntil(
      [&] {
        held = platform::HeldThreads();
        return Find(held, "openat", fifo) != nullptr;
      },
      kPatience, kStep);
  EXPECT_TRUE(seen) << "the thread in openat was not named";
  if (seen) {
    for (const platform::HeldThread& thread : held) EXPECT_NE("futex", thread.call) << "a thread waiting on a lock";
    const platform::HeldThread* opener = Find(held, "openat", fifo);
    EXPECT_EQ("thread " + std::to_string(opener->thread) + " (" + opener->name + ") in openat on " + fifo,
              platform::DescribeHeldThread(*opener));
  }
  // The opener goes on once a writer opens the FIFO.
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
  opening.join();
  if (writer >= 0) ::close(writer);
  {
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  never.notify_all();
  locked.join();
}

}  // namespace
}  // namespace held_threads_test
