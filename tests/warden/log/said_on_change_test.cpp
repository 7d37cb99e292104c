/*
 * Exercises SaidOnChange, which decides whether a failure cause is worth logging. The first test
 * drives changed() and clear() through a table of steps. The second goes through the
 * WLOG_..._ON_CHANGE macros into a real log file. Both rely on one SaidOnChange object remembering
 * the last cause it accepted across calls.
 */
#include "warden/log/said_on_change.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// A cause is said at its first try, then only when it changes or after a success cleared it.
TEST(SaidOnChange, ACauseIsSaidOncePerChange) {
  struct Step {
    const char* cause;  // nullptr: a success
    bool said;
  };
  // Only the immediately previous cause counts: the busy text returns after a different cause and
  // is said again, and an empty cause is compared like any other text.
  const Step steps[] = {
      {"get task failed (12288: 'busy')", true},   {"get task failed (12288: 'busy')", false},
      {"get task failed (12288: 'busy')", false},  {"task 2 of 2 without its uuid", true},
      {"get task failed (12288: 'busy')", true},   {nullptr, false},
      {"get task failed (12288: 'busy')", true},   {"get task failed (12288: 'busy')", false},
      {"", true},                                  {"", false},
  };
  SaidOnChange said;
  for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
    SCOPED_TRACE(i);
    // A null cause stands for a success: clear() forgets the last cause, so the next one is said
    // even when it matches the text before the success.
    if (steps[i].cause == nullptr) {
      said.clear();
      continue;
    }
    EXPECT_EQ(steps[i].said, said.changed(steps[i].cause));
  }
}

// Through the log: the line carries the formatted message, and its call site, once.
TEST(SaidOnChange, TheLogHasTheLineOnce) {
  testsupport::TempDir dir;
  std::ofstream(dir.file("service.debug")) << "said_test = 7\n";
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir.file("log.txt"), dir.file("service.debug"), 5,
                                  Logger::ThreadSafe));
  SaidOnChange said;
  // Codes 7, 7, 7, 8, 8 give two distinct messages, so only the first 7 and the first 8 produce
  // lines.
  for (int code : {7, 7, 7, 8, 8}) {
    WLOG_ERROR_ON_CHANGE(said, "said_test", "the server refused (%d: '%s')\n", code, "busy");
  }
  // The warning repeats the last error's text exactly, so the shared object suppresses it although
  // the level differs; the count of two lines depends on that.
  WLOG_WARNING_ON_CHANGE(said, "said_test", "the server refused (%d: '%s')\n", 8, "busy");
  Logger::Destroy();

  std::ifstream in(dir.file("log.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(2u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find("[ERROR] said_on_change_test.cpp ("));
  EXPECT_NE(std::string::npos, lines[0].find("): the server refused (7: 'busy')"));
  EXPECT_NE(std::string::npos, lines[1].find("the server refused (8: 'busy')"));
}

}  // namespace
