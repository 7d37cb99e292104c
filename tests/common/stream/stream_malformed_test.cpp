// Input a peer may send that must not be accepted: bad tags, bad widths, cut-off messages and
// lengths over the limits.
#include <gtest/gtest.h>

#include <string>

#include "common/stream/memory_port.h"
#include "common/stream/stream.h"
#include "tests/common/stream/stream_test_util.h"

namespace {

using stream_test::Bytes;
using stream_test::LogCapture;

// A default StreamLimits() argument decodes under the default limits.
int DecodeWithLimits(const std::string& bytes, PObject& out, const StreamLimits& limits = StreamLimits()) {
  MemoryPort port(bytes);
  PStream stream;
  stream.SetLimits(limits);
  return stream.Recv(port, out);
}

TEST(StreamMalformed, BadTagsAndBodiesAreStreamErrors) {
  struct Case {
    const char* name;
    const char* hex;
    const char* logged;  // part of the error line, or "" for none checked
  };
  // The end byte 40 alone, tags outside the known set, a null with a nonzero length byte, integer
  // widths over 8 and non-string keys are all ERR_STREAM. Each case's log must contain the given
  // text.
  const Case cases[] = {
      {"end byte as a value", "40", "unknown tag 64"},
      {"tag 02", "02 00", "unknown tag 2"},
      {"tag FF", "FF", "unknown tag 255"},
      {"tag 11", "11 00 00", "unknown tag 17"},
      {"null with body 01", "00 01", "expect length 0, but we've got 1"},
      {"integer width 9", "01 09 00 00 00 00 00 00 00 00 01", "integer width 9"},
      {"integer width 255", "01 FF", "integer width 255"},
      {"map key with tag 01", "42 01 01 01 01 01 01 40", "PStream: expect string, but get tag 1"},
      {"map key that is a map", "42 42 40 40", "PStream: expect string, but get tag 66"},
      {"bad tag inside an array", "41 01 01 01 33 40", "unknown tag 51"},
      {"binary_ex key with tag 00", "43 00 00 40", "PStream: expect string, but get tag 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    PObject out;
    EXPECT_EQ(PStream::ERR_STREAM, DecodeWithLimits(Bytes(c.hex), out));
    EXPECT_NE(std::string::npos, log.Text().find(c.logged)) << log.Text();
  }
}

// The whole message decodes first, so each prefix fails only for being cut. Every cut must be
// ERR_IO, not ERR_STREAM.
TEST(StreamMalformed, ACutAtEveryBytePositionIsAReadFailure) {
  // {"a": {"b": [null, 258, "xy"]}, "buf": <2 bytes>, "e": {}}
  const std::string whole = Bytes(
      "42 10 00 01 61 42 10 00 01 62 41 00 00 01 02 01 02 10 00 02 78 79 40 40"
      " 10 00 03 62 75 66 20 00 00 00 02 AA BB"
      " 10 00 01 65 42 40 40");
  PObject complete;
  ASSERT_EQ(PStream::ERR_OK, DecodeWithLimits(whole, complete));
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    PObject out;
    EXPECT_EQ(PStream::ERR_IO, DecodeWithLimits(whole.substr(0, cut), out));
  }
}

TEST(StreamMalformed, AValueCutHalfWayKeepsWhatArrived) {
  PObject out;
  // Cut inside b's two-byte integer: "a" is kept, and "b" exists as null.
  EXPECT_EQ(PStream::ERR_IO, DecodeWithLimits(Bytes("42 10 00 01 61 01 01 01 10 00 01 62 01 02 01"), out));
  EXPECT_EQ("{\"a\": 1, \"b\": null}", out.toString());
}

TEST(StreamMalformed, TheErrorStackNamesTheKeyPathOfTheFailure) {
  LogCapture log;
  PObject out;
  // The inner null announces length 07 and is refused. The error stack joins the keys on the path
  // with dots.
  EXPECT_EQ(PStream::ERR_STREAM, DecodeWithLimits(Bytes("42 10 00 01 61 42 10 00 01 62 00 07 40 40"), out));
  EXPECT_NE(std::string::npos, log.Text().find("Error stack: a.b")) << log.Text();
}

TEST(StreamMalformed, LengthsOverTheLimitsAreRefusedBeforeTheBytesAreRead) {
  StreamLimits small;
  small.max_string_bytes = 4;
  small.max_buffer_bytes = 8;
  small.max_message_bytes = 12;
  small.max_values = 5;
  small.max_depth = 3;
  struct Case {
    const char* name;
    const char* hex;
    int expected;
  };
  // Only the headers are given: a refused length must fail without waiting for its bytes.
  const Case cases[] = {
      {"string of 5", "10 00 05", PStream::ERR_STREAM},
      {"key of 5", "42 10 00 05", PStream::ERR_STREAM},
      {"buffer of 9", "20 00 00 00 09", PStream::ERR_STREAM},
      {"buffer of 4 GiB - 1", "20 FF FF FF FF", PStream::ERR_STREAM},
      {"strings over the message total", "41 10 00 04 61 61 61 61 10 00 04 62 62 62 62 20 00 00 00 05",
       PStream::ERR_STREAM},
      {"six values", "41 00 00 00 00 00 00 00 00 00 00 40", PStream::ERR_STREAM},
      {"four levels", "41 41 41 41", PStream::ERR_STREAM},
      {"binary_ex four levels", "41 41 41 43", PStream::ERR_STREAM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PObject out;
    EXPECT_EQ(c.expected, DecodeWithLimits(Bytes(c.hex), out, small));
  }
  // Right at the limits everything is accepted.
  PObject out;
  // Depth exactly 3 is accepted. A 4-byte string plus an 8-byte buffer total exactly 12 bytes,
  // with three values.
  EXPECT_EQ(PStream::ERR_OK, DecodeWithLimits(Bytes("41 41 41 40 40 40"), out, small));
  EXPECT_EQ(PStream::ERR_OK, DecodeWithLimits(Bytes("41 10 00 04 61 61 61 61 20 00 00 00 08 01 02 03 04 05 06 07 08 40"), out, small));
}

TEST(StreamMalformed, DefaultLimitsBoundDepthAndBufferSize) {
  const StreamLimits defaults;
  // max_depth + 1 opening array tags fail before any closing byte is needed, while max_depth
  // openings closed in turn decode.
  std::string deep(defaults.max_depth + 1, '\x41');
  PObject out;
  EXPECT_EQ(PStream::ERR_STREAM, DecodeWithLimits(deep, out));
  std::string at_limit(defaults.max_depth, '\x41');
  at_limit.append(defaults.max_depth, '\x40');
  EXPECT_EQ(PStream::ERR_OK, DecodeWithLimits(at_limit, out));
  // A buffer of 4 GiB - 1 is also over the default buffer limit.
  EXPECT_EQ(PStream::ERR_STREAM, DecodeWithLimits(Bytes("20 FF FF FF FF"), out));
}

TEST(StreamMalformed, ALargeBufferGrowsWithItsBytes) {
  // 6 MiB announced and sent in full: read in growing steps, all of it kept.
  const uint32_t size = 6u << 20;
  // 6 MiB is 0x600000, written as the four-byte length 00 60 00 00.
  std::string bytes = Bytes("20 00 60 00 00");
  std::string body(size, '\0');
  for (uint32_t i = 0; i < size; ++i) body[i] = static_cast<char>(i * 7);
  PObject out;
  ASSERT_EQ(PStream::ERR_OK, DecodeWithLimits(bytes + body, out));
  ASSERT_EQ(size, out.asBuffer().data_length);
  EXPECT_EQ(body, std::string(out.asBuffer().data, size));
  // The same announced but cut short: what arrived is kept, the rest of the storage is zero.
  PObject cut;
  // Cut at 5 MiB: data_length is at most what arrived, and the bytes it covers equal the body's
  // prefix.
  EXPECT_EQ(PStream::ERR_IO, DecodeWithLimits(bytes + body.substr(0, 5u << 20), cut));
  EXPECT_LE(cut.asBuffer().data_length, 5u << 20);
  EXPECT_EQ(body.substr(0, cut.asBuffer().data_length), std::string(cut.asBuffer().data, cut.asBuffer().data_length));
}

TEST(StreamMalformed, AStringTooLongForItsLengthFieldIsNotSent) {
  // 65536 is one past the two-byte length field's maximum of 65535. Send refuses with ERR_SYS as a
  // value, as a key and when nested, and the error stack names a.b.
  const std::string too_long(65536, 'x');
  struct Case {
    const char* name;
    PObject value;
  };
  PObject as_key;
  as_key[too_long] = 1;
  PObject deep;
  deep["a"]["b"] = too_long;
  const Case cases[] = {{"value", PObject(too_long)}, {"key", as_key}, {"member a.b", deep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    MemoryPort port;
    PStream stream;
    EXPECT_EQ(PStream::ERR_SYS, stream.Send(port, c.value));
    // Nothing announces a length that the bytes do not match.
    EXPECT_EQ(std::string::npos, port.output().find('x'));
    if (std::string(c.name) == "member a.b") {
      EXPECT_NE(std::string::npos, log.Text().find("Error stack: a.b")) << log.Text();
    }
  }
  MemoryPort port;
  PStream stream;
  EXPECT_EQ(PStream::ERR_OK, stream.Send(port, PObject(std::string(65535, 'y'))));
  // 65535 still fits and is sent with the length bytes FF FF.
  EXPECT_EQ(std::string("\x10\xFF\xFF", 3), port.output().substr(0, 3));
}

TEST(StreamMalformed, StateOfAFailedExchangeDoesNotCarryOver) {
  PStream stream;
  MemoryPort bad(Bytes("42 10 00 01 61 00 07"));
  PObject out;
  EXPECT_EQ(PStream::ERR_STREAM, stream.Recv(bad, out));
  // After a stream error, the history is empty.
  EXPECT_EQ("", stream.GetHistory());
  std::string item = "x";
  uint64_t sent = 1, size = 1;
  // item, sent and size are preset to nonempty values so GetStatus must visibly overwrite them
  // with an empty item and zeros.
  stream.GetStatus(item, sent, size);
  EXPECT_EQ("", item);
  EXPECT_EQ(0u, sent);
  EXPECT_EQ(0u, size);
  MemoryPort good(Bytes("42 10 00 01 61 00 00 40"));
  // The same stream then decodes a good message.
  EXPECT_EQ(PStream::ERR_OK, stream.Recv(good, out));
}

}  // namespace
