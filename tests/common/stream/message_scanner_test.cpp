// Where a message ends, told from bytes that arrive piece by piece. Byte vectors are written by
// hand from the wire layout; encoded messages are fed one byte at a time.
#include "common/stream/message_scanner.h"

#include <gtest/gtest.h>

#include <string>

#include "common/stream/memory_port.h"
#include "common/stream/stream.h"

namespace {

// Nesting limit for every scanner here; the two nesting cases sit one on each side of it.
constexpr uint32_t kDepth = 4;

// One byte sequence with the decision scan must reach and what messageBytes must then report.
struct Case {
  const char* name;
  std::string bytes;
  MessageScanner::Result result;
  uint64_t message_bytes;  // after the last byte: the length, or the least length still needed
};

// Builds a byte string from ints; each is cast to char, so values from 0x80 to 0xFF stay single
// bytes.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(MessageScanner, WholeMessagesEndWhereTheirLastValueEnds) {
  // messageBytes is the exact length once complete; while more is needed, the least total length
  // still required (1 for no bytes, UINT64_MAX for the huge declared length); for malformed input,
  // the count of bytes up to and including the one that broke it.
  const Case cases[] = {
      {"null", B({0x00, 0x00}), MessageScanner::kComplete, 2},
      {"integer width 2", B({0x01, 0x02, 0x12, 0x34}), MessageScanner::kComplete, 4},
      {"integer width 0", B({0x01, 0x00}), MessageScanner::kComplete, 2},
      {"string", B({0x10, 0x00, 0x02, 'o', 'k'}), MessageScanner::kComplete, 5},
      {"buffer", B({0x20, 0x00, 0x00, 0x00, 0x01, 0x7F}), MessageScanner::kComplete, 6},
      {"binary", B({0x30, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x55}), MessageScanner::kComplete, 10},
      {"map {a: [1]}", B({0x42, 0x10, 0x00, 0x01, 'a', 0x41, 0x01, 0x01, 0x01, 0x40, 0x40}),
       MessageScanner::kComplete, 11},
      {"bytes after the message stay outside it",
       B({0x41, 0x40, 0x00, 0x00}), MessageScanner::kComplete, 2},
      {"empty", "", MessageScanner::kNeedMore, 1},
      {"string header cut", B({0x10, 0x00}), MessageScanner::kNeedMore, 3},
      {"string body cut", B({0x10, 0x01, 0x00, 'x'}), MessageScanner::kNeedMore, 259},
      {"open map", B({0x42, 0x10, 0x00, 0x01, 'a'}), MessageScanner::kNeedMore, 6},
      {"huge binary", B({0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
       MessageScanner::kNeedMore, UINT64_MAX},
      {"unknown tag", B({0x42, 0x77}), MessageScanner::kMalformed, 2},
      {"end with nothing open", B({0x40}), MessageScanner::kMalformed, 1},
      {"null with a body", B({0x00, 0x01}), MessageScanner::kMalformed, 2},
      {"integer wider than 8", B({0x01, 0x09}), MessageScanner::kMalformed, 2},
      {"nested too deep", B({0x41, 0x41, 0x41, 0x41, 0x41}), MessageScanner::kMalformed, 5},
      {"nested as deep as allowed", B({0x41, 0x41, 0x41, 0x42, 0x40, 0x40, 0x40, 0x40}),
       MessageScanner::kComplete, 8},
  };
  for (const Case& c : cases) {
    MessageScanner whole(kDepth);
    // The whole buffer in one call.
    EXPECT_EQ(c.result, whole.scan(c.bytes.data(), c.bytes.size())) << c.name;
    EXPECT_EQ(c.message_bytes, whole.messageBytes()) << c.name;

    // The same bytes one at a time: nothing is decided before the byte that decides it.
    MessageScanner trickle(kDepth);
    MessageScanner::Result last = MessageScanner::kNeedMore;
    // Scans growing prefixes of the same buffer from zero bytes, stopping at the first decision;
    // scan gets the whole prefix each time and must reach the same result and count as the
    // whole-buffer scan.
    for (size_t n = 0; n <= c.bytes.size() && last == MessageScanner::kNeedMore; ++n) {
      last = trickle.scan(c.bytes.data(), n);
    }
    EXPECT_EQ(c.result, last) << c.name;
    EXPECT_EQ(c.message_bytes, trickle.messageBytes()) << c.name;
  }
}

TEST(MessageScanner, AnEncodedRequestIsCompleteExactlyAtItsLastByte) {
  // A request with nested containers and a long string, encoded by PStream into a MemoryPort so
  // the scanner sees real wire bytes.
  PObject request;
  request["action"] = "auth_admin";
  request["username"] = "u";
  request["content"]["list"].asArray().assign(3, PObject(70000));
  request["content"]["pad"] = std::string(300, 'x');
  MemoryPort port;
  PStream stream;
  ASSERT_EQ(PStream::ERR_OK, stream.Send(port, request));
  // Bytes after the message check that the scanner stops at its end.
  const std::string bytes = port.output() + "trailing";
  const size_t length = port.output().size();

  MessageScanner scanner(kDepth);
  for (size_t n = 0; n < length; ++n) {
    // Every shorter prefix needs more, and the promised length always exceeds what is there yet
    // never the real length.
    ASSERT_EQ(MessageScanner::kNeedMore, scanner.scan(bytes.data(), n)) << n;
    EXPECT_GT(scanner.messageBytes(), n);
    EXPECT_LE(scanner.messageBytes(), length);
  }
  // Given the full buffer with its trailing text, it completes at exactly the encoded length.
  EXPECT_EQ(MessageScanner::kComplete, scanner.scan(bytes.data(), bytes.size()));
  EXPECT_EQ(length, scanner.messageBytes());
  // A decided scanner keeps its answer.
  EXPECT_EQ(MessageScanner::kComplete, scanner.scan(bytes.data(), bytes.size()));
}

}  // namespace
