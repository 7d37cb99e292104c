/*
 * Tests StoreBlockCache, which wraps an ISource and reads it in whole store blocks, keeping up to
 * kBlocks of them and evicting the least recently used. CountingSource serves a byte pattern that
 * depends on position and counts every read that reaches it. The tests use that count to tell
 * cached reads from reads that go through to the source. They also check that reads are cut at the
 * source's end.
 */
#include "cbtlib/vss/store_block_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "cbtlib/vss/store_layout.h"

namespace cbtlib_test {
namespace {

using trevincore::vss::StoreBlockCache;
// This is the block size the cache reads and keeps.
constexpr uint64_t kCacheBlock = trevincore::vss::layout::kStoreBlockSize;

// Byte i holds i % 251; counts the reads that reach it.
class CountingSource : public ntfsparsercore::io::ISource {
 public:
  explicit CountingSource(uint64_t size) : size_(size) {}
  // Returns up to length bytes, cut at the end of the source, and returns 0 at or past the end.
  // Every call is counted, including those that return 0.
  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override {
    ++reads;
    if (offset >= size_) return 0;
    const uint64_t n = std::min(length, size_ - offset);
    auto* out = static_cast<unsigned char*>(buffer);
    for (uint64_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>((offset + i) % 251);
    return n;
  }
  uint64_t size() const override { return size_; }
  int reads = 0;

 private:
  uint64_t size_;
};

// Checks that each byte equals its source position, from + i, modulo 251.
bool holdsPattern(const std::vector<unsigned char>& bytes, uint64_t from) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != (from + i) % 251) return false;
  }
  return true;
}

// Four 52-byte reads at block starts load blocks 0 to 3 with one source read each. The long read
// then runs from 128 to exactly 4 * kCacheBlock, which lies wholly inside those blocks and so
// needs no further source reads.
TEST(StoreBlockCacheTest, EachBlockIsReadOnceWhileItStaysCached) {
  auto inner = std::make_shared<CountingSource>(40 * kCacheBlock);
  StoreBlockCache cache(inner);
  std::vector<unsigned char> header(52);
  for (uint64_t b = 0; b < 4; ++b) ASSERT_EQ(cache.read(header.data(), header.size(), b * kCacheBlock), 52u);
  std::vector<unsigned char> data(4 * kCacheBlock - 128);
  ASSERT_EQ(cache.read(data.data(), data.size(), 128), data.size());
  EXPECT_TRUE(holdsPattern(data, 128));
  EXPECT_EQ(inner->reads, 4);
  // Reading more distinct blocks than it keeps evicts the least recently used ones.
  for (uint64_t b = 4; b < 4 + StoreBlockCache::kBlocks; ++b) cache.read(header.data(), 1, b * kCacheBlock);
  const int before = inner->reads;
  cache.read(header.data(), 1, 0);
  EXPECT_EQ(inner->reads, before + 1);
}

// The source ends 100 bytes into block 2.
TEST(StoreBlockCacheTest, ReadsStopAtTheEndOfTheSource) {
  auto inner = std::make_shared<CountingSource>(2 * kCacheBlock + 100);
  StoreBlockCache cache(inner);
  EXPECT_EQ(cache.size(), 2 * kCacheBlock + 100);
  std::vector<unsigned char> data(kCacheBlock);
  // Reading a block's length from 2 * kCacheBlock - 50 returns 150 bytes: 50 from block 1 and 100
  // from the partial block 2.
  ASSERT_EQ(cache.read(data.data(), data.size(), 2 * kCacheBlock - 50), 150u);
  data.resize(150);
  EXPECT_TRUE(holdsPattern(data, 2 * kCacheBlock - 50));
  // A read that starts past the end, and a read into a null buffer, both return 0.
  EXPECT_EQ(cache.read(data.data(), 10, 3 * kCacheBlock), 0u);
  EXPECT_EQ(cache.read(nullptr, 10, 0), 0u);
}

}  // namespace
}  // namespace cbtlib_test
