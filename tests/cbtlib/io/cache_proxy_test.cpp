#include "cbtlib/io/cache_proxy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "cbtlib/io/source_factory.h"

namespace ntfsparsercore {
namespace io {
namespace {

// Bytes 0, 1, 2, ... (mod 251) that records every read, and can deliver fewer bytes than it
// holds (a device whose end is not readable yet).
class RecordingSource : public ISource {
 public:
  explicit RecordingSource(uint64_t size) : size_(size), readable_(size) {}
  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override {
    reads.push_back({offset, length});
    if (offset >= readable_) return 0;
    const uint64_t n = std::min(length, readable_ - offset);
    auto* out = static_cast<unsigned char*>(buffer);
    for (uint64_t i = 0; i < n; ++i) out[i] = byteAt(offset + i);
    return n;
  }
  uint64_t size() const override { return size_; }
  static unsigned char byteAt(uint64_t at) { return static_cast<unsigned char>(at % 251); }

  struct Read {
    uint64_t offset;
    uint64_t length;
  };
  std::vector<Read> reads;
  uint64_t size_;
  uint64_t readable_;
};

constexpr uint64_t kWindow = 64;

class CacheProxyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    inner_ = std::make_shared<RecordingSource>(10 * kWindow);
    proxy_ = std::make_unique<CacheProxy>(inner_, kWindow);
  }
  void expectBytes(const std::vector<unsigned char>& got, uint64_t from) {
    for (size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(got[i], RecordingSource::byteAt(from + i)) << "byte " << i;
    }
  }
  std::shared_ptr<RecordingSource> inner_;
  std::unique_ptr<CacheProxy> proxy_;
};

TEST_F(CacheProxyTest, ReadAcrossAWindowBoundaryFillsTwoWindows) {
  std::vector<unsigned char> out(100);
  ASSERT_EQ(proxy_->read(out.data(), 100, kWindow - 50), 100u);
  expectBytes(out, kWindow - 50);
  // 50 bytes from the window at 0, 50 from the one at 64.
  ASSERT_EQ(inner_->reads.size(), 2u);
  EXPECT_EQ(inner_->reads[0].offset, 0u);
  EXPECT_EQ(inner_->reads[1].offset, kWindow);
  // Reads inside the last window come from it.
  ASSERT_EQ(proxy_->read(out.data(), 10, kWindow + 3), 10u);
  EXPECT_EQ(inner_->reads.size(), 2u);
}

TEST_F(CacheProxyTest, AlignedWholeWindowReadBypassesTheWindow) {
  std::vector<unsigned char> out(kWindow);
  ASSERT_EQ(proxy_->read(out.data(), kWindow, 3 * kWindow), kWindow);
  expectBytes(out, 3 * kWindow);
  ASSERT_EQ(inner_->reads.size(), 1u);
  EXPECT_EQ(inner_->reads[0].length, kWindow);
  // The window was not filled by it: a small read there fills it now.
  ASSERT_EQ(proxy_->read(out.data(), 1, 3 * kWindow + 1), 1u);
  EXPECT_EQ(inner_->reads.size(), 2u);
}

TEST_F(CacheProxyTest, ShortFillServesOnlyTheBytesItDelivered) {
  inner_->readable_ = 2 * kWindow + 10;
  std::vector<unsigned char> out(40);
  // Inside the readable part of the short window: the readable bytes come back.
  ASSERT_EQ(proxy_->read(out.data(), 40, 2 * kWindow + 4), 6u);
  expectBytes(std::vector<unsigned char>(out.begin(), out.begin() + 6), 2 * kWindow + 4);
  const size_t fills = inner_->reads.size();
  ASSERT_EQ(proxy_->read(out.data(), 2, 2 * kWindow), 2u);
  EXPECT_EQ(inner_->reads.size(), fills);  // served from the valid part
  // Past the valid bytes the window is read again, never served from stale memory.
  inner_->readable_ = 10 * kWindow;
  ASSERT_EQ(proxy_->read(out.data(), 20, 2 * kWindow + 20), 20u);
  expectBytes(std::vector<unsigned char>(out.begin(), out.begin() + 20), 2 * kWindow + 20);
  EXPECT_EQ(inner_->reads.size(), fills + 1);
}

TEST_F(CacheProxyTest, ReadPastTheEndDeliversWhatThereIs) {
  std::vector<unsigned char> out(100);
  EXPECT_EQ(proxy_->read(out.data(), 100, 10 * kWindow - 30), 30u);
  EXPECT_EQ(proxy_->read(out.data(), 100, 10 * kWindow), 0u);
  EXPECT_EQ(proxy_->size(), 10 * kWindow);
}

TEST(SourceFactoryTest, RefusesMissingSourcesAndBadWindows) {
  SourceFactory factory;
  auto inner = std::make_shared<RecordingSource>(100);
  EXPECT_EQ(factory.wrapInCache(nullptr, 16384), nullptr);
  EXPECT_EQ(factory.wrapInCache(inner, 0), nullptr);
  EXPECT_EQ(factory.wrapInCache(inner, CacheProxy::kMaxWindowSize + 1), nullptr);
  EXPECT_NE(factory.wrapInCache(inner, 16384), nullptr);
  EXPECT_EQ(factory.openFile("/nonexistent/cbtlib/file"), nullptr);
}

}  // namespace
}  // namespace io
}  // namespace ntfsparsercore
