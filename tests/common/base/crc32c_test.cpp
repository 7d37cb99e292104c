#include "common/base/crc32c.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The check values of the CRC-32C definition (RFC 3720, appendix B.4, and the usual "123456789").
TEST(Crc32c, MatchesThePublishedCheckValues) {
  EXPECT_EQ(0xE3069283u, Crc32c("123456789", 9));
  const std::string zeros(32, '\0');
  EXPECT_EQ(0x8A9136AAu, Crc32c(zeros.data(), zeros.size()));
  const std::string ones(32, '\xFF');
  EXPECT_EQ(0x62A8AB43u, Crc32c(ones.data(), ones.size()));
  EXPECT_EQ(0u, Crc32c("", 0));
}

TEST(Crc32c, TakesItsBytesInPieces) {
  const std::string text = "a record, then its checksum";
  EXPECT_EQ(Crc32c(text.data(), text.size()), Crc32c(text.data() + 9, text.size() - 9, Crc32c(text.data(), 9)));
}

}  // namespace
