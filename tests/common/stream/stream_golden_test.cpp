// Byte vectors written by hand from the wire layout: one tag byte, big-endian numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stream/memory_port.h"
#include "common/stream/stream.h"
#include "tests/common/stream/stream_test_util.h"

namespace {

using stream_test::Buffer;
using stream_test::Bytes;
using stream_test::Hex;
using stream_test::Same;

// Encodes with a fresh stream into an in-memory port. EXPECT rather than ASSERT, since a helper
// that returns a value cannot use ASSERT.
std::string Encode(const PObject& value) {
  MemoryPort port;
  PStream stream;
  EXPECT_EQ(PStream::ERR_OK, stream.Send(port, value));
  return port.output();
}

// Decodes with a fresh stream. When left is given, it receives the count of unconsumed input
// bytes.
int Decode(const std::string& bytes, PObject& out, size_t* left = nullptr) {
  MemoryPort port(bytes);
  PStream stream;
  const int rc = stream.Recv(port, out);
  if (left != nullptr) *left = port.remaining();
  return rc;
}

// Takes unsigned long long so every value, up to 2^64-1, builds an integer PObject.
PObject Integer(unsigned long long v) { return PObject(v); }

PObject Array(std::vector<PObject> elements) {
  PObject a;
  a.asArray() = std::move(elements);
  return a;
}

// One vector: a name for the trace, the value, and its expected spaced uppercase hex.
struct Golden {
  const char* name;
  PObject value;
  const char* hex;
};

std::vector<Golden> Goldens() {
  PObject one_member;
  one_member["a"] = 1;
  PObject nested;
  nested["a"]["b"] = Array({PObject()});
  nested["c"] = "d";
  PObject out_of_order;  // members go out in byte order of their keys, not insertion order
  out_of_order["b"] = 2;
  out_of_order["a"] = 1;
  PObject map_of_kinds;
  map_of_kinds["buf"] = Buffer(std::string("\x00\xFF", 2));
  map_of_kinds["list"] = Array({Integer(256), PObject("")});
  map_of_kinds["n"] = PObject();
  PObject empty_map;
  // Calling asMap on a null value turns it into an empty map, which encodes as "42 40", distinct
  // from null's "00 00".
  empty_map.asMap();
  PObject empty_array;
  empty_array.asArray();

  // An integer takes the smallest of 1, 2, 4 or 8 bytes that holds it: 255 → 1, 256 → 2, 65536 →
  // 4, 2^32 → 8. Strings carry a two-byte length and buffers a four-byte one, and arrays (41) and
  // maps (42) close with 40.
  return {
      {"null", PObject(), "00 00"},
      {"zero", Integer(0), "01 01 00"},
      {"255", Integer(255), "01 01 FF"},
      {"256", Integer(256), "01 02 01 00"},
      {"65535", Integer(65535), "01 02 FF FF"},
      {"65536", Integer(65536), "01 04 00 01 00 00"},
      {"2^32-1", Integer(4294967295ull), "01 04 FF FF FF FF"},
      {"2^32", Integer(4294967296ull), "01 08 00 00 00 01 00 00 00 00"},
      {"2^64-1", Integer(18446744073709551615ull), "01 08 FF FF FF FF FF FF FF FF"},
      {"string", PObject("abc"), "10 00 03 61 62 63"},
      {"empty string", PObject(""), "10 00 00"},
      {"buffer", Buffer("\x01\x02\x03"), "20 00 00 00 03 01 02 03"},
      {"empty buffer", Buffer(""), "20 00 00 00 00"},
      {"array", Array({Integer(1), PObject("x")}), "41 01 01 01 10 00 01 78 40"},
      {"empty array", empty_array, "41 40"},
      {"empty map", empty_map, "42 40"},
      {"map", one_member, "42 10 00 01 61 01 01 01 40"},
      {"key order", out_of_order, "42 10 00 01 61 01 01 01 10 00 01 62 01 01 02 40"},
      {"nested map", nested,
       "42 10 00 01 61 42 10 00 01 62 41 00 00 40 40 10 00 01 63 10 00 01 64 40"},
      {"kinds in a map", map_of_kinds,
       "42 10 00 03 62 75 66 20 00 00 00 02 00 FF"
       " 10 00 04 6C 69 73 74 41 01 02 01 00 10 00 00 40"
       " 10 00 01 6E 00 00 40"},
  };
}

// Each vector is checked both ways. left starts at 1, so a 0 proves Decode wrote it and consumed
// every byte.
TEST(StreamGolden, EncodesEveryKindToItsBytesAndDecodesThemBack) {
  for (const Golden& g : Goldens()) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(g.hex, Hex(Encode(g.value)));
    PObject decoded;
    size_t left = 1;
    ASSERT_EQ(PStream::ERR_OK, Decode(Bytes(g.hex), decoded, &left));
    EXPECT_EQ(0u, left);
    EXPECT_TRUE(Same(g.value, decoded)) << decoded.toString();
  }
}

TEST(StreamGolden, StringWithZeroByteIsSentWhole) {
  // Sending does not stop at the zero byte: length 3, then 61 00 62.
  EXPECT_EQ("10 00 03 61 00 62", Hex(Encode(PObject(std::string("a\0b", 3)))));
}

TEST(StreamGolden, ReceivedStringEndsAtItsFirstZeroByteButConsumesAllItsBytes) {
  // The trailing integer 7 shows that all three announced bytes were consumed, though the value
  // ends at "a".
  MemoryPort port(Bytes("10 00 03 61 00 62  01 01 07"));
  PStream stream;
  PObject text;
  ASSERT_EQ(PStream::ERR_OK, stream.Recv(port, text));
  EXPECT_EQ(std::string("a"), text.asString());
  PObject next;
  ASSERT_EQ(PStream::ERR_OK, stream.Recv(port, next));
  EXPECT_EQ(7u, next.asInteger());
}

// A string ends at its first zero byte, keys included, whatever the receiver asks; one that
// asks keeps the value of the member it names whole when its zero byte hides other bytes, so
// that it can refuse it. No other string keeps them: not another member, not a string alone,
// not one nested inside the member.
TEST(StreamGolden, AStringEndsAtItsFirstZeroUnlessItIsTheNamedMemberAndHidesBytes) {
  struct Case {
    const char* hex;
    const char* keep_in;
    const char* member;  // the string read: the value alone, or the member's value
    std::string value;
  };
  // Rows in order: the named member keeps "a\0b"; no name truncates it; another member "j"
  // truncates. With only zeros after the first one, nothing is hidden, giving "a" or "". A bare
  // string is always cut. The key "k\0" arrives as "k", and its value "v\0" as "v".
  const Case cases[] = {
      {"42 10 00 01 6B 10 00 03 61 00 62 40", "k", "k", std::string("a\0b", 3)},
      {"42 10 00 01 6B 10 00 03 61 00 62 40", "", "k", "a"},
      {"42 10 00 01 6A 10 00 03 61 00 62 40", "k", "j", "a"},
      {"42 10 00 01 6B 10 00 02 61 00 40", "k", "k", "a"},
      {"42 10 00 01 6B 10 00 03 61 00 00 40", "k", "k", "a"},
      {"42 10 00 01 6B 10 00 02 00 00 40", "k", "k", ""},
      {"10 00 03 61 00 62", "k", "", "a"},
      {"42 10 00 02 6B 00 10 00 02 76 00 40", "k", "k", "v"},
      // The key "k\0j" arrives as "k": its value is the member's, and keeps its bytes.
      {"42 10 00 03 6B 00 6A 10 00 03 61 00 62 40", "k", "k", std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    // The integer 7 after every case proves the string's full announced length was consumed.
    MemoryPort port(Bytes(std::string(c.hex) + " 01 01 07"));
    PStream stream;
    // Starts from the stream's current limits so only keep_bytes_after_zero_in differs from the
    // defaults.
    StreamLimits limits = stream.GetLimits();
    limits.keep_bytes_after_zero_in = c.keep_in;
    stream.SetLimits(limits);
    PObject value;
    ASSERT_EQ(PStream::ERR_OK, stream.Recv(port, value));
    // An empty member marks a bare string case, read directly rather than through a map.
    if (*c.member == '\0') {
      EXPECT_EQ(c.value, value.asString());
    } else {
      ASSERT_EQ(std::vector<std::string>{c.member}, value.getMembers()) << "a key ends at its zero byte";
      EXPECT_EQ(c.value, value[c.member].asString());
    }
    PObject next;
    ASSERT_EQ(PStream::ERR_OK, stream.Recv(port, next));
    EXPECT_EQ(7u, next.asInteger()) << "every announced byte is consumed";
  }
}

// A string nested in the named member, in an array, and in a member after the named one all
// end at their first zero byte.
TEST(StreamGolden, OnlyTheNamedMembersOwnStringKeepsItsBytes) {
  // {"k": {"m": "a\0b"}, "l": ["a\0b"], "p": "a\0b"}, by hand.
  MemoryPort port(Bytes("42 10 00 01 6B 42 10 00 01 6D 10 00 03 61 00 62 40"
                        "   10 00 01 6C 41 10 00 03 61 00 62 40"
                        "   10 00 01 70 10 00 03 61 00 62 40"));
  PStream stream;
  StreamLimits limits = stream.GetLimits();
  // Names "k", yet only the string that is k's own value could keep its bytes, and k here holds a
  // map.
  limits.keep_bytes_after_zero_in = "k";
  stream.SetLimits(limits);
  PObject value;
  ASSERT_EQ(PStream::ERR_OK, stream.Recv(port, value));
  EXPECT_EQ("a", value["k"]["m"].asString());
  ASSERT_EQ(1u, value["l"].asArray().size());
  EXPECT_EQ("a", value["l"].asArray()[0].asString());
  EXPECT_EQ("a", value["p"].asString());
}

// Only one leading underscore is dropped: "__x" goes out as "_x", and "_" goes out as an empty
// key.
TEST(StreamGolden, LeadingUnderscoreOfAKeyIsDroppedOnTheWire) {
  struct Case {
    const char* key;
    const char* hex;
    const char* arrives_as;
  };
  const Case cases[] = {
      {"_agent", "42 10 00 05 61 67 65 6E 74 01 01 01 40", "agent"},
      {"__x", "42 10 00 02 5F 78 01 01 01 40", "_x"},
      {"_", "42 10 00 00 01 01 01 40", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PObject message;
    message[c.key] = 1;
    EXPECT_EQ(c.hex, Hex(Encode(message)));
    PObject decoded;
    ASSERT_EQ(PStream::ERR_OK, Decode(Bytes(c.hex), decoded));
    EXPECT_EQ(std::vector<std::string>{c.arrives_as}, decoded.getMembers());
  }
}

// "_x" and "x" both go out as "x". On receipt a later scalar replaces the earlier one ({"x": 2}),
// while two maps merge their members.
TEST(StreamGolden, HiddenAndPlainKeyOfTheSameNameMergeOnReceipt) {
  PObject scalars;
  scalars["_x"] = 1;
  scalars["x"] = 2;
  EXPECT_EQ("42 10 00 01 78 01 01 01 10 00 01 78 01 01 02 40", Hex(Encode(scalars)));
  PObject decoded;
  ASSERT_EQ(PStream::ERR_OK, Decode(Encode(scalars), decoded));
  EXPECT_EQ("{\"x\": 2}", decoded.toString());

  PObject maps;
  maps["_x"]["a"] = 1;
  maps["x"]["b"] = 2;
  PObject merged;
  ASSERT_EQ(PStream::ERR_OK, Decode(Encode(maps), merged));
  EXPECT_EQ("{\"x\": {\"a\": 1, \"b\": 2}}", merged.toString());
}

// The decoder accepts widths the encoder never writes. Width 0 reads as 0, and 01 02 03 read
// big-endian give 66051.
TEST(StreamGolden, IntegersOfEveryWidthUpToEightAreRead) {
  struct Case {
    const char* hex;
    unsigned long long value;
  };
  const Case cases[] = {
      {"01 00", 0},
      {"01 03 01 02 03", 66051},
      {"01 05 01 02 03 04 05", 0x0102030405ull},
      {"01 06 01 02 03 04 05 06", 0x010203040506ull},
      {"01 07 01 02 03 04 05 06 07", 0x01020304050607ull},
      {"01 08 00 00 00 00 00 00 00 2A", 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    PObject v;
    size_t left = 1;
    ASSERT_EQ(PStream::ERR_OK, Decode(Bytes(c.hex), v, &left));
    EXPECT_TRUE(v.isInteger());
    EXPECT_EQ(c.value, v.asInteger());
    EXPECT_EQ(0u, left);
  }
}

// Receiving into a filled value merges maps by key, appends array elements, and replaces a string
// with an integer ("text" becomes 5). Members absent from the message, like "keep", stay.
TEST(StreamGolden, ReceivingIntoAnExistingValueMergesMapsAndAppendsArrays) {
  PObject target;
  target["keep"] = 1;
  target["inner"]["old"] = 2;
  target["list"] = Array({Integer(1)});
  target["text"] = "old";
  // {"inner": {"new": 3}, "list": [2], "text": 5}
  ASSERT_EQ(PStream::ERR_OK,
            Decode(Bytes("42 10 00 05 69 6E 6E 65 72 42 10 00 03 6E 65 77 01 01 03 40"
                         " 10 00 04 6C 69 73 74 41 01 01 02 40"
                         " 10 00 04 74 65 78 74 01 01 05 40"),
                   target));
  EXPECT_EQ("{\"inner\": {\"new\": 3, \"old\": 2}, \"keep\": 1, \"list\": [1, 2], \"text\": 5}",
            target.toString());
}

// An empty map, "z" and a null sit back to back. A fourth Recv with nothing left is ERR_IO.
TEST(StreamGolden, ConsecutiveMessagesOnOneStreamAreReadOneAfterTheOther) {
  MemoryPort port(Bytes("42 40 10 00 01 7A 00 00"));
  PStream stream;
  PObject a, b, c;
  EXPECT_EQ(PStream::ERR_OK, stream.Recv(port, a));
  EXPECT_EQ(PStream::ERR_OK, stream.Recv(port, b));
  EXPECT_EQ(PStream::ERR_OK, stream.Recv(port, c));
  EXPECT_TRUE(a.isMap());
  EXPECT_EQ("z", b.asString());
  EXPECT_TRUE(c.isNull());
  EXPECT_EQ(PStream::ERR_IO, stream.Recv(port, c));
}

}  // namespace
