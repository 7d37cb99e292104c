// A file's signature stands for the version of its contents: once settled, every kind of change
// must give another signature, and the cache of parsed files must keep only what was read under
// a settled one.
#include "platform/files/file_signature.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/parsed_file_cache.h"
#include "tests/support/file_text.h"
#include "tests/support/settled_file.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testsupport::TempDir;

// Reading a signature fails and sets errno: ENOENT for a missing path, EINVAL for a folder. A
// regular file gives its size, 5 for "12345", and is not settled yet.
TEST(FileSignatureTest, ReadsRegularFilesOnly) {
  TempDir dir;
  FileSignature signature;
  // errno is cleared first, so the ENOENT checked below can only come from this read.
  errno = 0;
  EXPECT_FALSE(ReadFileSignature(dir.file("missing"), &signature));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(ReadFileSignature(dir.path(), &signature));
  EXPECT_EQ(errno, EINVAL);
  ASSERT_TRUE(testsupport::writeFile(dir.file("f"), "12345"));
  ASSERT_TRUE(ReadFileSignature(dir.file("f"), &signature));
  EXPECT_EQ(signature.size, 5u);
  EXPECT_FALSE(signature.settled) << "written just now";
}

// Each change is made to its own file, all settled first: a change made long after the last
// one is the case a status check could miss.
TEST(FileSignatureTest, ASettledSignatureChangesWithEveryChangeOfTheFile) {
  TempDir dir;
  // These are 14 bytes, and offset 11 holds the digit 1. The same-size rewrite and the one-byte
  // overwrite keep the size at 14, so only other fields can tell them apart.
  const std::string original = "{\"disks\": [1]}";
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> change;
  } cases[] = {
      {"rewritten in place, same size",
       [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "{\"disks\": [2]}"; }},
      {"one byte overwritten",
       [](const std::string& p) {
         std::fstream f(p, std::ios::in | std::ios::out);
         // This overwrites the 1 with a 7, leaving the size unchanged.
         f.seekp(11);
         f << '7';
       }},
      {"appended to", [](const std::string& p) { std::ofstream(p, std::ios::app) << " "; }},
      {"truncated", [](const std::string& p) { std::filesystem::resize_file(p, 3); }},
      {"replaced by rename with the same bytes",
       [&](const std::string& p) {
         // The new file has the same bytes and the same size, so only the file's identity differs
         // after the rename.
         testsupport::writeFile(p + ".new", original);
         std::rename((p + ".new").c_str(), p.c_str());
       }},
      {"mode changed", [](const std::string& p) { chmod(p.c_str(), 0600); }},
  };
  // Every file is written before any wait, so the waits overlap instead of adding up case by case.
  for (const Case& c : cases) {
    ASSERT_TRUE(testsupport::writeFile(dir.file(c.what), original));
  }
  for (const Case& c : cases) {
    ASSERT_TRUE(testsupport::waitUntilSettled(dir.file(c.what))) << c.what;
  }
  for (const Case& c : cases) {
    const std::string path = dir.file(c.what);
    FileSignature before;
    ASSERT_TRUE(ReadFileSignature(path, &before)) << c.what;
    EXPECT_TRUE(before.settled) << c.what;
    // A second read with no change in between must match, so any difference seen after the change
    // comes from the change itself.
    FileSignature again;
    ASSERT_TRUE(ReadFileSignature(path, &again));
    EXPECT_EQ(again, before) << c.what;
    c.change(path);
    FileSignature after;
    ASSERT_TRUE(ReadFileSignature(path, &after)) << c.what;
    EXPECT_NE(after, before) << c.what;
    // A changed file counts as just written again, so it is not settled.
    EXPECT_FALSE(after.settled) << c.what;
  }
}

TEST(ParsedFileCacheTest, KeepsOnlyWhatWasReadUnderASettledSignature) {
  TempDir dir;
  for (const char* name : {"a", "b", "c"}) {
    ASSERT_TRUE(testsupport::writeFile(dir.file(name), name));
  }
  // The cache holds two entries; keeping a third pushes one out, as checked below.
  ParsedFileCache<std::string> cache(2);
  FileSignature fresh;
  ASSERT_TRUE(ReadFileSignature(dir.file("a"), &fresh));
  cache.keep(dir.file("a"), fresh, "parsed a");
  std::string value;
  // Keep accepts an unsettled signature, but find never returns what was kept under one.
  EXPECT_FALSE(cache.find(dir.file("a"), fresh, &value))
      << "a file written just now may change unseen";

  std::vector<FileSignature> settled(3);
  for (int i = 0; i < 3; ++i) {
    const std::string path = dir.file(std::string(1, static_cast<char>('a' + i)));
    ASSERT_TRUE(testsupport::waitUntilSettled(path));
    ASSERT_TRUE(ReadFileSignature(path, &settled[i]));
  }
  cache.keep(dir.file("a"), settled[0], "parsed a");
  ASSERT_TRUE(cache.find(dir.file("a"), settled[0], &value));
  EXPECT_EQ(value, "parsed a");
  EXPECT_FALSE(cache.find(dir.file("b"), settled[0], &value)) << "another path";
  FileSignature changed = settled[0];
  // Changing only changedNs by one misses, so a hit needs the path and the whole signature to
  // match.
  changed.changedNs += 1;
  EXPECT_FALSE(cache.find(dir.file("a"), changed, &value));
  // The unsettled read replaces the settled entry for this path, and nothing usable stays.
  cache.keep(dir.file("a"), fresh, "parsed a again");
  EXPECT_FALSE(cache.find(dir.file("a"), settled[0], &value)) << "an unsettled read replaces";

  // With room for two, keeping a, b and then c evicts a, the first kept.
  cache.keep(dir.file("a"), settled[0], "a");
  cache.keep(dir.file("b"), settled[1], "b");
  cache.keep(dir.file("c"), settled[2], "c");
  EXPECT_FALSE(cache.find(dir.file("a"), settled[0], &value)) << "the oldest gives way";
  EXPECT_TRUE(cache.find(dir.file("b"), settled[1], &value));
  EXPECT_TRUE(cache.find(dir.file("c"), settled[2], &value));
  // Forget drops an entry by its path alone.
  cache.forget(dir.file("c"));
  EXPECT_FALSE(cache.find(dir.file("c"), settled[2], &value));
}

}  // namespace
}  // namespace platform
