#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/temp_dir.h"

// The control utilities and the loopback handlers work on the process-wide agent state, queues,
// connection holder and databases. Every test program gets one private data directory
// (PROGRAMDATA points at a fresh temporary folder, the time zone is UTC) with real system and
// log databases opened in it; the data directory and everything in it are removed at exit.
// Each test starts from empty tables, queues and state, a fixed control clock, and always
// leaves the worker pool stopped.
namespace agent_test {

// Monday 2024-01-01 10:00:00 UTC.
constexpr int64_t kMonday10am = 1704103200;

// Seconds since 1970 of a UTC calendar time.
int64_t utc(int year, int month, int day, int hour, int minute, int second);

class AgentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The control clock reads this value.
  void setNow(int64_t now) { now_ = now; }
  int64_t now() const { return now_; }

  static std::string dataDir();
  // A fresh empty folder outside the data directory, removed with the test.
  std::string outsideDir();
  // Log lines written since the test started that contain the text.
  int countLogLines(const std::string& text) const;

  static void writeFile(const std::string& path, const std::string& content);
  static bool exists(const std::string& path);

 private:
  int64_t now_ = kMonday10am;
  size_t log_offset_ = 0;
  std::unique_ptr<testsupport::TempDir> outside_;
};

}  // namespace agent_test
