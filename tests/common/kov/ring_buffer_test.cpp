#include "common/kov/ring_buffer.h"

#include <gtest/gtest.h>

#include <string>

#include "common/kov/line_buffer.h"

namespace {

void fill(kov::RingBuffer<char>& ring, const std::string& s) {
  size_t room = 0;
  char* area = ring.back(&room);
  ASSERT_LE(s.size(), room);
  s.copy(area, s.size());
  ring.commit(s.size());
}

TEST(RingBuffer, ReadsAcrossTheWrapAndRewindsWhenEmpty) {
  kov::RingBuffer<char> ring(8);
  fill(ring, "abcdef");
  char out[8] = {};
  EXPECT_EQ(4u, ring.read(out, 4));
  EXPECT_EQ("abcd", std::string(out, 4));
  fill(ring, "gh");  // up to the end of the storage
  size_t room = 0;
  ring.back(&room);
  EXPECT_EQ(4u, room);  // the freed front
  fill(ring, "ijk");
  EXPECT_EQ(7u, ring.size());
  size_t run = 0;
  EXPECT_EQ('e', *ring.front(&run));
  EXPECT_EQ(4u, run);  // e f g h, then the wrap
  EXPECT_EQ(7u, ring.read(out, 8));
  EXPECT_EQ("efghijk", std::string(out, 7));
  EXPECT_TRUE(ring.empty());
  ring.back(&room);
  EXPECT_EQ(8u, room);  // head back at the start: one run again
}

TEST(LineBuffer, AppendsWholeOrNothingAndKeepsTheRestAtTheStart) {
  kov::LineBuffer<char> buffer(8);
  EXPECT_TRUE(buffer.append("abcde", 5));
  EXPECT_FALSE(buffer.append("wxyz", 4));
  EXPECT_EQ(5u, buffer.size());
  buffer.erase_front(2);
  EXPECT_EQ("cde", std::string(buffer.data(), buffer.size()));
  EXPECT_TRUE(buffer.append("fghij", 5));
  EXPECT_EQ(0u, buffer.space());
}

}  // namespace
