/*
 * Checks that the file logger in ThreadSafe mode keeps lines whole and in order while four threads
 * log at once through several rotations. After the threads join and the logger is destroyed, the
 * copies are read oldest first, then the live file. Every line must match the full stamped pattern
 * with its complete payload, each thread's numbers must run from 0 without gaps across files, and
 * the total must equal every line logged.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "common/log/logger.h"
#include "tests/common/log/log_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(LoggerThreads, ConcurrentLinesStayWholeAcrossRotations) {
  constexpr int kThreads = 4;
  constexpr int kLinesEach = 1500;
  constexpr int kCopies = 10;
  const std::string payload(300, 'q');

  testsupport::TempDir dir;
  const std::string path = dir.file("log.txt");
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, path, "", kCopies, Logger::ThreadSafe));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &payload] {
      for (int i = 0; i < kLinesEach; ++i) {
        Logger::LogMsg(Logger::L_ERR, "default_component", "thread %d line %d %s\n", t, i,
                       payload.c_str());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  Logger::Destroy();

  // Every line of every file is one whole line, and each thread's lines appear in order.
  const std::regex whole("^[A-Z][a-z]{2} \\d\\d \\d\\d:\\d\\d:\\d\\d thread (\\d) line (\\d+) (q+)$");
  // Next expected line number per thread; a missing key starts at 0.
  std::map<int, int> next;
  std::vector<std::string> files;
  for (int i = kCopies - 1; i >= 0; --i) files.push_back(path + "_" + std::to_string(i));
  files.push_back(path);
  int total = 0;
  for (const std::string& file : files) {
    for (const std::string& line : logtest::ReadLines(file)) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(line, m, whole)) << line.substr(0, 80);
      EXPECT_EQ(payload.size(), static_cast<std::size_t>(m[3].length()));
      int t = std::stoi(m[1].str());
      EXPECT_EQ(next[t], std::stoi(m[2].str()));
      next[t] = std::stoi(m[2].str()) + 1;
      ++total;
    }
  }
  EXPECT_EQ(kThreads * kLinesEach, total);
  // A non-empty copy 0 shows rotation really happened during the run.
  EXPECT_TRUE(logtest::ReadLines(path + "_0").size() > 0) << "no rotation happened";
}

}  // namespace
