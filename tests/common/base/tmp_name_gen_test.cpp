/*
 * Checks TmpNameGen, a process-wide generator reached through getInstance. It covers how six
 * keystream bytes become an eight-character name over kAlphabet, and that names differ across many
 * calls, across threads and across separately started processes. It also checks how getTmpPath
 * joins a prefix to a name. One test runs this executable again to read a child process's first
 * name.
 */
#include "common/base/tmp_name_gen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"

TEST(TmpNameGen, KeystreamBytesMapOntoTheAlphabet) {
  struct Case {
    uint8_t bytes[6];
    const char* name;
  };
  const Case cases[] = {
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, "00000000"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "________"},
      {{0x00, 0x10, 0x83, 0x10, 0x51, 0x87}, "01234567"},
  };
  for (const Case& c : cases) {
    // Six bytes give eight characters, so each character takes six bits; these cases pin that
    // mapping.
    EXPECT_EQ(c.name, TmpNameGen::nameFromBytes(c.bytes));
  }
}

TEST(TmpNameGen, NamesHaveEightAlphabetCharactersAndDiffer) {
  const std::string alphabet = TmpNameGen::kAlphabet;
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = TmpNameGen::getInstance().getTmpName();
    ASSERT_EQ(8u, name.size());
    EXPECT_EQ(std::string::npos, name.find_first_not_of(alphabet)) << name;
    seen.insert(name);
  }
  // 48 random bits per name: a repeat within a thousand would mean a broken generator.
  EXPECT_EQ(1000u, seen.size());
}

TEST(TmpNameGen, PathIsPrefixHyphenName) {
  const std::string path = TmpNameGen::getInstance().getTmpPath("/tmp");
  // "/tmp" (4) plus the hyphen (1) plus the name (8) makes 13; an empty prefix leaves 9
  // characters, starting with the hyphen.
  ASSERT_EQ(13u, path.size());
  EXPECT_EQ("/tmp-", path.substr(0, 5));
  EXPECT_EQ(9u, TmpNameGen::getInstance().getTmpPath("").size());
  EXPECT_EQ('-', TmpNameGen::getInstance().getTmpPath("")[0]);
}

TEST(TmpNameGen, ConcurrentCallersGetDistinctNames) {
  std::vector<std::vector<std::string>> names(4);
  std::vector<std::thread> threads;
  for (auto& out : names) {
    threads.emplace_back([&out] {
      // Four threads of 250 calls each share the one instance, so 1000 distinct names show that no
      // two calls got the same output.
      for (int i = 0; i < 250; ++i) out.push_back(TmpNameGen::getInstance().getTmpName());
    });
  }
  for (auto& t : threads) t.join();
  std::set<std::string> all;
  for (const auto& v : names) all.insert(v.begin(), v.end());
  EXPECT_EQ(1000u, all.size());
}

TEST(TmpNameGen, SeparateProcessesStartDifferentSequences) {
  // Two processes started at different moments: each prints its first name.
  char exe[4096] = {};
  // The array is zeroed and one byte is held back, so the path that is read stays terminated.
  ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
  const std::string self = exe;
  auto first_name_of_child = [&] {
    std::string output;
    testsupport::runProgram({self, "--gtest_filter=TmpNameGen.PrintFirstName"}, &output);
    std::istringstream lines(output);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
      // The last line that starts with NAME= wins; the name is the 8 characters after the
      // 5-character marker.
      if (line.rfind("NAME=", 0) == 0) out = line.substr(5, 8);
    }
    return out;
  };
  const std::string a = first_name_of_child();
  const std::string b = first_name_of_child();
  ASSERT_EQ(8u, a.size());
  ASSERT_EQ(8u, b.size());
  EXPECT_NE(a, b);
}

TEST(TmpNameGen, PrintFirstName) {
  // Run alone it only prints; the test above runs it in a child process and reads this line.
  std::printf("NAME=%s\n", TmpNameGen::getInstance().getTmpName().c_str());
}
