// The watch on the entry the write stage works on, with the time given by the test.
#include "warden/engine/restore/restore_entry_wait.h"

#include <gtest/gtest.h>

#include <string>

namespace restore_entry_wait_test {
namespace {

using Clock = RestoreEntryWait::Clock;
using std::chrono::seconds;

constexpr seconds kLimit{120};

// An entry in work past the limit is told once, with its target and how long; an entry in work
// for no longer than the limit, or one that ended, never.
TEST(RestoreEntryWait, AnEntryHeldPastTheLimitIsToldOnce) {
  struct Case {
    const char* name;
    seconds held;
    bool ended;
    bool told;
  };
  const Case cases[] = {
      {"held past the limit", kLimit + seconds(1), false, true},
      {"held just to the limit", kLimit, false, false},
      {"ended before the look", kLimit * 2, true, false},
  };
  for (const Case& c : cases) {
    RestoreEntryWait wait;
    const Clock::time_point began = Clock::now();
    wait.begin("C:\\docs\\a.txt", began);
    if (c.ended) wait.end();
    std::string target;
    Clock::duration waited{};
    EXPECT_EQ(c.told, wait.overdue(kLimit, began + c.held, &target, &waited)) << c.name;
    if (!c.told) continue;
    EXPECT_EQ("C:\\docs\\a.txt", target) << c.name;
    EXPECT_EQ(c.held, waited) << c.name;
    EXPECT_FALSE(wait.overdue(kLimit, began + c.held * 2, &target, &waited)) << c.name << ": told twice";
  }
}

// The next entry is watched anew: held past the limit too, it is told in its turn.
TEST(RestoreEntryWait, EachEntryIsWatchedAnew) {
  RestoreEntryWait wait;
  const Clock::time_point began = Clock::now();
  std::string target;
  Clock::duration waited{};
  wait.begin("C:\\a", began);
  ASSERT_TRUE(wait.overdue(kLimit, began + kLimit * 2, &target, &waited));
  wait.end();
  wait.begin("C:\\b", began + kLimit * 3);
  EXPECT_FALSE(wait.overdue(kLimit, began + kLimit * 3 + seconds(1), &target, &waited));
  EXPECT_TRUE(wait.overdue(kLimit, began + kLimit * 5, &target, &waited));
  EXPECT_EQ("C:\\b", target);
}

}  // namespace
}  // namespace restore_entry_wait_test
