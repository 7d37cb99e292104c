#include "common/value/pobject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Buffer = PObject::buffer_type;

std::string Content(const Buffer& b) { return std::string(b.data, b.data_length); }

// Every byte between data_length and data_cap.
bool TailIsZero(const Buffer& b) {
  for (uint32_t i = b.data_length; i < b.data_cap; ++i) {
    if (b.data[i] != 0) {
      return false;
    }
  }
  return true;
}

TEST(PObjectBuffer, NewBufferHasNoStorage) {
  const Buffer b;
  EXPECT_EQ(0u, b.data_length);
  EXPECT_EQ(0u, b.data_cap);
  EXPECT_EQ(nullptr, b.data);
  EXPECT_TRUE(b.empty());
}

TEST(PObjectBuffer, StorageIsKeptBetweenHalfAndFullCapacity) {
  struct Case {
    unsigned first;
    unsigned second;
    uint32_t cap_after;
  };
  const Case cases[] = {
      {10, 6, 10},   // within half..full: kept
      {10, 5, 10},   // exactly half: kept
      {10, 10, 10},  // same size: kept
      {10, 4, 4},    // below half: shrinks to exactly the length
      {10, 12, 12},  // above capacity: grows to exactly the length
      {10, 0, 0},    // nothing to hold: storage freed
      {1, 0, 1},     // half of 1 is 0: kept
  };
  const std::string source(16, 'x');
  for (const Case& c : cases) {
    Buffer b;
    ASSERT_EQ(0, b.assign(std::string(c.first, 'a').data(), c.first));
    ASSERT_EQ(c.first, b.data_cap);
    ASSERT_EQ(0, b.assign(source.data(), c.second));
    EXPECT_EQ(c.cap_after, b.data_cap) << c.first << " then " << c.second;
    EXPECT_EQ(c.second, b.data_length);
    EXPECT_EQ(std::string(c.second, 'x'), Content(b));
    EXPECT_TRUE(TailIsZero(b));
    EXPECT_EQ(c.second == 0, b.empty());
  }
}

TEST(PObjectBuffer, ReallocChangesStorageButNotContent) {
  Buffer b;
  ASSERT_EQ(0, b.assign("abcdef", 6));
  ASSERT_EQ(0, b.realloc_data(20));
  EXPECT_EQ(20u, b.data_cap);
  EXPECT_EQ("abcdef", Content(b));
  EXPECT_TRUE(TailIsZero(b));
  ASSERT_EQ(0, b.realloc_data(12));  // not below half: nothing happens
  EXPECT_EQ(20u, b.data_cap);
  ASSERT_EQ(0, b.realloc_data(4));  // below the content: the length follows the storage
  EXPECT_EQ(4u, b.data_cap);
  EXPECT_EQ("abcd", Content(b));
}

TEST(PObjectBuffer, ClearKeepsZeroedStorage) {
  Buffer b;
  ASSERT_EQ(0, b.assign("abc", 3));
  char* storage = b.data;
  b.clear();
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(storage, b.data);
  EXPECT_EQ(3u, b.data_cap);
  EXPECT_TRUE(TailIsZero(b));
}

TEST(PObjectBuffer, SourcesInsideTheOwnStorageAreSafe) {
  Buffer b;
  ASSERT_EQ(0, b.assign("0123456789", 10));
  ASSERT_EQ(0, b.assign(b.data + 2, 3));  // shrinks below half while reading itself
  EXPECT_EQ("234", Content(b));
  ASSERT_EQ(0, b.assign(b.data + 1, 2));  // same storage, zero fill would erase the source
  EXPECT_EQ("34", Content(b));
  Buffer& same = b;
  b = same;
  EXPECT_EQ("34", Content(b));
}

TEST(PObjectBuffer, NullSourceWithLengthIsRefused) {
  Buffer b;
  ASSERT_EQ(0, b.assign("abc", 3));
  EXPECT_EQ(-1, b.assign(nullptr, 3));
  EXPECT_EQ("abc", Content(b));
  EXPECT_EQ(0, b.assign(nullptr, 0));
  EXPECT_TRUE(b.empty());
}

TEST(PObjectBuffer, CopiesHoldExactlyTheBytesInUse) {
  Buffer b;
  ASSERT_EQ(0, b.realloc_data(10));
  ASSERT_EQ(0, b.assign("abcdef", 6));
  ASSERT_EQ(10u, b.data_cap);

  const PObject v(b);
  EXPECT_EQ(6u, v.asBuffer().data_cap);
  EXPECT_EQ("abcdef", Content(v.asBuffer()));
  EXPECT_NE(b.data, v.asBuffer().data);

  Buffer assigned;
  assigned = b;
  EXPECT_EQ(6u, assigned.data_cap);
  EXPECT_EQ("abcdef", Content(assigned));

  const Buffer empty_copy(Buffer{});
  EXPECT_TRUE(empty_copy.empty());
  EXPECT_EQ(nullptr, empty_copy.data);
}

}  // namespace
