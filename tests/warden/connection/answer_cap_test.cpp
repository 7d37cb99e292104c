// What a server's answer may hold, read through the protocol client's receiving side from bytes
// laid out by hand: at the cap and one past it, lengths that lie, and a restore's pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/base/error_code.h"
#include "common/stream/memory_port.h"
#include "common/stream/stream.h"
#include "tests/warden/connection/connection_test_support.h"
#include "warden/connection/protocol_client.h"

namespace {

constexpr uint64_t kCap = ProtocolClient::kMaxAnswerBytes;
constexpr uint32_t kPieceBytes = 8u << 20;

std::string bigEndian(uint64_t value, unsigned width) {
  std::string out(width, '\0');
  for (unsigned i = 0; i < width; ++i) out[width - 1 - i] = static_cast<char>(value >> (8 * i));
  return out;
}

std::string key(const std::string& text) { return "\x10" + bigEndian(text.size(), 2) + text; }

// A buffer's header announcing `length` bytes, without them.
std::string bufferHeader(uint64_t length) { return "\x20" + bigEndian(length, 4); }

// {"pad": <buffer of `length` zero bytes>}, its strings, keys and buffers holding 3 + length.
std::string paddedAnswer(uint64_t length) {
  return "\x42" + key("pad") + bufferHeader(length) + std::string(length, '\0') + "\x40";
}

// An array of `count` nulls: count + 1 values.
std::string nulls(uint64_t count) {
  std::string out = "\x41";
  for (uint64_t i = 0; i < count; ++i) out += std::string("\x00\x00", 2);
  return out + "\x40";
}

int receive(const std::string& bytes, uint64_t piece_bytes = 0) {
  PStream stream;
  ProtocolClient client(&stream, Connection());
  client.allowPieceBytes(piece_bytes);
  MemoryPort port(bytes);
  PObject answer;
  return client.receive(port, answer);
}

TEST(AnswerCap, AnAnswerOverTheCapIsRefusedFromItsLengthAndSaysTheSizes) {
  conn_test::LogCapture log;
  ASSERT_TRUE(log.ok());
  struct Case {
    const char* name;
    std::string bytes;
    uint64_t piece_bytes;
    int expected;
    const char* logged;  // part of the error line; "" when none is expected
  };
  const uint64_t pad_at_cap = kCap - 3;
  const Case cases[] = {
      {"at the cap", paddedAnswer(pad_at_cap), 0, ERR_OK, ""},
      {"one byte over", paddedAnswer(pad_at_cap + 1), 0, ERR_SYS,
       "The answer is refused: a message of more than 4194304 bytes (3 held, then a buffer of 4194302)"},
      // 100 MiB announced, none of it sent: refused before a byte of it is awaited.
      {"a buffer that lies over the cap", "\x42" + key("pad") + bufferHeader(100ull << 20), 0, ERR_SYS,
       "The answer is refused: a buffer of 104857600 bytes, over the limit of 4194304"},
      // Under the cap, a lie is found when the bytes end.
      {"a buffer that lies under the cap", "\x42" + key("pad") + bufferHeader(1u << 20) + "abc", 0, ERR_IO, ""},
      {"values at the cap", nulls(ProtocolClient::kMaxAnswerValues - 1), 0, ERR_OK, ""},
      {"one value over", nulls(ProtocolClient::kMaxAnswerValues), 0, ERR_SYS, "The answer is refused: a message of more than 262144 values"},
      {"a restore's piece", paddedAnswer(kPieceBytes), kPieceBytes, ERR_OK, ""},
      {"a restore's piece and more", "\x41" + paddedAnswer(kPieceBytes) + paddedAnswer(kCap - 6) + "\x40", kPieceBytes,
       ERR_OK, ""},
      {"a restore's piece and too much", "\x41" + paddedAnswer(kPieceBytes) + paddedAnswer(kCap - 5) + "\x40",
       kPieceBytes, ERR_SYS, "The answer is refused: a message of more than 12582912 bytes"},
      {"a restore's piece over its own limit", paddedAnswer(kPieceBytes + 1), kPieceBytes, ERR_SYS,
       "The answer is refused: a buffer of 8388609 bytes, over the limit of 8388608"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, receive(c.bytes, c.piece_bytes));
    if (*c.logged != '\0') {
      EXPECT_EQ(1u, log.count(c.logged)) << log.text();
    }
  }
}

TEST(AnswerCap, TheCapHoldsWhateverLimitsTheStreamWasGiven) {
  PStream stream;
  StreamLimits wide;
  wide.max_buffer_bytes = UINT32_MAX;
  wide.max_message_bytes = UINT64_MAX;
  wide.max_values = UINT64_MAX;
  stream.SetLimits(wide);
  ProtocolClient client(&stream, Connection());
  MemoryPort port(paddedAnswer(kCap));
  PObject answer;
  EXPECT_EQ(ERR_SYS, client.receive(port, answer));
  // The next answer on the same stream is read as any other.
  MemoryPort next(paddedAnswer(16));
  PObject small;
  EXPECT_EQ(ERR_OK, client.receive(next, small));
  EXPECT_EQ(16u, small["pad"].asBuffer().data_length);
}

}  // namespace
