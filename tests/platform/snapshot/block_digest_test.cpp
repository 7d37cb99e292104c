/*
 * Checks that WriteBlockDigests writes a header plus one SHA-256 per fixed-size block of a volume
 * file, and that BlockDigestReader reads ranges of those digests back and refuses files whose
 * fields disagree. The fixture writes a volume of three whole blocks and 100 bytes. Each test
 * writes a digest file from it and compares the result, byte for byte, with digests computed here
 * through OpenSSL. A sparse volume checks that holes digest as zeros, both from the file and when
 * computed into memory.
 */
#include "platform/snapshot/block_digest.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/base/error_code.h"
#include "platform/snapshot/block_digest_format.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

namespace fmt = digest_format;

// Reference digest: EVP_Digest fills at most EVP_MAX_MD_SIZE bytes and sets n to the real length
// (32 for SHA-256), so the vector is trimmed to n.
std::vector<unsigned char> sha256(const unsigned char* data, size_t length) {
  std::vector<unsigned char> out(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  EVP_Digest(data, length, out.data(), &n, EVP_sha256(), nullptr);
  out.resize(n);
  return out;
}

// Reads a little-endian field of width bytes at offset at. The loop starts from the highest byte,
// so the first byte ends up least significant: bytes 00 40 00 00 give 0x4000 = 16384.
uint64_t le(const std::string& bytes, size_t at, int width) {
  uint64_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

class BlockDigestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three whole blocks and 100 bytes.
    data_.resize(3 * fmt::kBlockSize + 100);
    // The bytes vary with position, so a digest taken at the wrong block or offset would not match
    // the stored one.
    for (size_t i = 0; i < data_.size(); ++i) data_[i] = static_cast<unsigned char>(i * 31 + i / 997);
    std::ofstream(dir_.file("s.vol"), std::ios::binary)
        .write(reinterpret_cast<const char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
  }
  testsupport::TempDir dir_;
  std::vector<unsigned char> data_;
};

TEST_F(BlockDigestTest, FileHoldsTheHeaderAndOneSha256PerBlock) {
  ASSERT_EQ(WriteBlockDigests(dir_.file("s.vol"), dir_.file("s.digest")), ERR_OK);
  const std::string file = testsupport::readFile(dir_.file("s.digest"));
  // Three whole blocks and 100 bytes give four digests; the short last block still gets its own.
  ASSERT_EQ(file.size(), fmt::kHeaderSize + 4 * fmt::kDigestSize);
  EXPECT_EQ(file.substr(0, 8), "HXBLKDG1");
  EXPECT_EQ(le(file, fmt::kBlockSizeOffset, 4), 16384u);
  EXPECT_EQ(le(file, fmt::kDigestSizeOffset, 4), 32u);
  EXPECT_EQ(le(file, fmt::kVolumeSizeOffset, 8), data_.size());
  EXPECT_EQ(le(file, fmt::kBlockCountOffset, 8), 4u);
  for (uint64_t b = 0; b < 4; ++b) {
    // For block 3 this is data_.size() - 3 * kBlockSize = 100 bytes, so the reference hashes only
    // the bytes that exist.
    const size_t length = std::min<size_t>(fmt::kBlockSize, data_.size() - b * fmt::kBlockSize);
    const auto expected = sha256(data_.data() + b * fmt::kBlockSize, length);
    EXPECT_EQ(file.substr(fmt::kHeaderSize + b * fmt::kDigestSize, fmt::kDigestSize),
              std::string(expected.begin(), expected.end()))
        << "block " << b;
  }

  BlockDigestReader reader;
  ASSERT_EQ(reader.open(dir_.file("s.digest")), ERR_OK);
  EXPECT_EQ(reader.volumeSize(), data_.size());
  EXPECT_EQ(reader.blockCount(), 4u);
  std::vector<unsigned char> two(2 * fmt::kDigestSize);
  ASSERT_EQ(reader.read(2, 2, two.data()), ERR_OK);
  EXPECT_EQ(std::string(two.begin(), two.end()), file.substr(fmt::kHeaderSize + 2 * fmt::kDigestSize));
  // Blocks 3 and 4 are asked for, but only blocks 0 to 3 exist, so the read is refused.
  EXPECT_EQ(reader.read(3, 2, two.data()), ERR_INVAL);
  // Here start plus count wraps past zero; the read must still be refused rather than reading at a
  // small offset.
  EXPECT_EQ(reader.read(UINT64_MAX, 2, two.data()), ERR_INVAL);
}

TEST_F(BlockDigestTest, ReaderRefusesFilesThatDoNotAddUp) {
  ASSERT_EQ(WriteBlockDigests(dir_.file("s.vol"), dir_.file("s.digest")), ERR_OK);
  const std::string good = testsupport::readFile(dir_.file("s.digest"));
  struct Case {
    const char* what;
    size_t at;
    char value;
    bool truncate;
  } cases[] = {
      {"magic", 0, 'X', false},
      {"block size", fmt::kBlockSizeOffset + 1, 0x20, false},
      {"digest size", fmt::kDigestSizeOffset, 16, false},
      {"volume size", fmt::kVolumeSizeOffset + 2, 0x7F, false},
      {"block count", fmt::kBlockCountOffset, 5, false},
      {"cut short", 0, 0, true},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    if (c.truncate) {
      bad.resize(bad.size() - 1);
    } else {
      // Only one byte changes per case, so each header field, and the file's length, is checked on
      // its own.
      bad[c.at] = c.value;
    }
    std::ofstream(dir_.file("bad.digest"), std::ios::binary | std::ios::trunc) << bad;
    BlockDigestReader reader;
    EXPECT_EQ(reader.open(dir_.file("bad.digest")), ERR_INVAL) << c.what;
  }
  BlockDigestReader reader;
  // A missing digest file reports ERR_NOENT, while a missing volume makes the writer report
  // ERR_IO.
  EXPECT_EQ(reader.open(dir_.file("missing.digest")), ERR_NOENT);
  EXPECT_EQ(WriteBlockDigests(dir_.file("missing.vol"), dir_.file("m.digest")), ERR_IO);
}

// A sparse volume file: the digests of its holes are those of zeros, whether a hole covers whole
// runs of blocks, part of a run, part of a block beside data, or the short last block.
TEST_F(BlockDigestTest, HolesOfASparseFileHaveTheDigestOfZeros) {
  // 700 whole blocks and 100 bytes give 701 digests, the last one over 100 bytes.
  const uint64_t size = 700 * fmt::kBlockSize + 100;
  // (offset, length) of the data; the rest is holes. The last stretch ends short of the end.
  const std::vector<std::pair<uint64_t, uint64_t>> stretches = {
      {0, 5000},                                   // part of block 0
      {300 * fmt::kBlockSize + 4096, 8192},        // inside block 300
      {511 * fmt::kBlockSize, 3 * fmt::kBlockSize},  // across the end of the second run
      {699 * fmt::kBlockSize - 4096, 4096}};       // the end of block 698
  std::string bytes(size, '\0');
  {
    const int fd = ::open(dir_.file("sparse.vol").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    for (const auto& stretch : stretches) {
      // The fill byte depends on the stretch's offset modulo 7, so neighbouring stretches differ.
      const std::string data(stretch.second, static_cast<char>(0x5a + stretch.first % 7));
      // Mirrors the file in memory, zeros where it has holes, to compute the expected digests.
      bytes.replace(stretch.first, stretch.second, data);
      ASSERT_EQ(pwrite(fd, data.data(), data.size(), static_cast<off_t>(stretch.first)),
                static_cast<ssize_t>(data.size()));
    }
    // Extends the file to its full size without writing, so everything past the last stretch,
    // including the short last block, stays a hole.
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
  }
  ASSERT_EQ(WriteBlockDigests(dir_.file("sparse.vol"), dir_.file("sparse.digest")), ERR_OK);
  BlockDigestReader reader;
  ASSERT_EQ(reader.open(dir_.file("sparse.digest")), ERR_OK);
  ASSERT_EQ(reader.blockCount(), 701u);
  std::vector<unsigned char> digests(701 * fmt::kDigestSize);
  ASSERT_EQ(reader.read(0, 701, digests.data()), ERR_OK);
  for (uint64_t b = 0; b < 701; ++b) {
    const size_t length = std::min<size_t>(fmt::kBlockSize, size - b * fmt::kBlockSize);
    const auto expected = sha256(reinterpret_cast<const unsigned char*>(bytes.data()) + b * fmt::kBlockSize, length);
    EXPECT_EQ(std::vector<unsigned char>(digests.begin() + static_cast<long>(b * fmt::kDigestSize),
                                         digests.begin() + static_cast<long>((b + 1) * fmt::kDigestSize)),
              expected)
        << "block " << b;
  }
  // The digests computed into memory, for a snapshot that keeps none, are the same.
  BlockDigestReader computed;
  // openComputed derives the digests from the volume itself, with no digest file, and must give
  // the same bytes.
  ASSERT_EQ(computed.openComputed(dir_.file("sparse.vol")), ERR_OK);
  std::vector<unsigned char> again(digests.size());
  ASSERT_EQ(computed.read(0, 701, again.data()), ERR_OK);
  EXPECT_EQ(again, digests);
}

}  // namespace
}  // namespace platform
