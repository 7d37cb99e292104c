/*
 * Pins how PObject classifies each kind and how it reads one kind as another. A fixed list of
 * samples, one per kind, is checked against a table of type, emptiness, container, primitive and
 * truth flags. Then every const accessor for a different kind is shown to return a shared empty
 * value and to leave the sample unchanged. Integers are stored as 64 bits, sign-extended or
 * zero-extended according to the assigned type, and narrowed by keeping their low bits. No
 * accessor parses text into a number or a boolean.
 */
#include "common/value/pobject.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

PObject::buffer_type BufferOf(const char* bytes) {
  PObject::buffer_type b;
  // The length comes from strlen, so the bytes must contain no zero, and the terminator is not
  // stored.
  b.assign(bytes, static_cast<unsigned>(std::strlen(bytes)));
  return b;
}

// One sample of every kind, some empty and some not, named for failure messages.
struct Sample {
  const char* name;
  PObject value;
};

// The order here must match the expected table in KindTestsEmptinessAndTruth row for row; that
// test checks each name before comparing.
std::vector<Sample> SamplesOfEveryKind() {
  std::vector<Sample> samples;
  samples.push_back({"null", PObject()});
  PObject empty_array;
  empty_array.asArray();
  samples.push_back({"empty array", empty_array});
  PObject array;
  array.asArray().push_back(PObject(1));
  samples.push_back({"array", array});
  PObject map;
  map["a"] = 1;
  samples.push_back({"map", map});
  samples.push_back({"integer 0", PObject(0)});
  samples.push_back({"integer 7", PObject(7)});
  samples.push_back({"empty string", PObject("")});
  samples.push_back({"string 12", PObject("12")});
  PObject binary;
  // The aggregate sets offset 1, length 2 and the path, the same order in which toString prints
  // them.
  binary = PObject::binary_type{1, 2, "/data/file"};
  samples.push_back({"binary", binary});
  PObject binary_ex;
  binary_ex.asBinaryEx().path = "/data/file";
  samples.push_back({"binary_ex", binary_ex});
  samples.push_back({"buffer", PObject(BufferOf("hello"))});
  return samples;
}

TEST(PObjectKinds, DefaultValueIsNullAndReadsAsNothing) {
  const PObject v;
  EXPECT_TRUE(v.isNull());
  EXPECT_TRUE(v.isEmpty());
  EXPECT_FALSE(v.isContainer());
  EXPECT_FALSE(v.isPrimitive());
  EXPECT_EQ("", v.asString());
  EXPECT_FALSE(v.asBool());
  EXPECT_EQ(0u, v.asInteger());
  EXPECT_EQ("null", v.toString());
}

TEST(PObjectKinds, KindTestsEmptinessAndTruth) {
  struct Expect {
    const char* name;
    int type;
    bool empty;
    bool container;
    bool primitive;
    bool truth;
  };
  // binary_ex counts as a container and not a primitive, while binary is the reverse. Integer 0
  // and the empty string both read false, but only the string counts as empty.
  const Expect expected[] = {
      {"null", PObject::TYPE_NULL, true, false, false, false},
      {"empty array", PObject::TYPE_ARRAY, true, true, false, false},
      {"array", PObject::TYPE_ARRAY, false, true, false, true},
      {"map", PObject::TYPE_MAP, false, true, false, true},
      {"integer 0", PObject::TYPE_INTEGER, false, false, true, false},
      {"integer 7", PObject::TYPE_INTEGER, false, false, true, true},
      {"empty string", PObject::TYPE_STRING, true, false, true, false},
      {"string 12", PObject::TYPE_STRING, false, false, true, true},
      {"binary", PObject::TYPE_BINARY, false, false, true, true},
      {"binary_ex", PObject::TYPE_BINARY_EX, false, true, false, true},
      {"buffer", PObject::TYPE_BUFFER, false, false, true, true},
  };
  const std::vector<Sample> samples = SamplesOfEveryKind();
  ASSERT_EQ(std::size(expected), samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const PObject& v = samples[i].value;
    const Expect& e = expected[i];
    ASSERT_STREQ(e.name, samples[i].name);
    EXPECT_EQ(e.type, v.type()) << e.name;
    EXPECT_EQ(e.empty, v.isEmpty()) << e.name;
    EXPECT_EQ(e.container, v.isContainer()) << e.name;
    EXPECT_EQ(e.primitive, v.isPrimitive()) << e.name;
    EXPECT_EQ(e.truth, v.asBool()) << e.name;
  }
}

TEST(PObjectKinds, ReadsOfAnotherKindGiveEmptyResultsAndChangeNothing) {
  for (const Sample& s : SamplesOfEveryKind()) {
    const PObject& v = s.value;
    const int type_before = v.type();
    const std::string text_before = v.toString();
    // For each kind, every accessor for another kind returns the address of the matching shared
    // empty, so a reference is always returned. The closing checks confirm that type and text
    // stayed the same.
    if (!v.isMap()) {
      EXPECT_EQ(&PObject::empty_map(), &v.asMap()) << s.name;
      EXPECT_TRUE(v["a"].isNull()) << s.name;
      EXPECT_FALSE(v.hasMember("a")) << s.name;
      EXPECT_TRUE(v.getMembers().empty()) << s.name;
    }
    if (!v.isArray()) {
      EXPECT_EQ(&PObject::empty_array(), &v.asArray()) << s.name;
    }
    if (!v.isMap() && !v.isArray()) {
      // Positions apply only to maps and arrays; any other kind returns the shared null object.
      EXPECT_EQ(&PObject::empty_object(), &v[size_t{0}]) << s.name;
    }
    if (!v.isBinary()) {
      EXPECT_EQ(&PObject::empty_binary(), &v.asBinary()) << s.name;
    }
    if (!v.isBinaryEx()) {
      EXPECT_EQ(&PObject::empty_binary_ex(), &v.asBinaryEx()) << s.name;
    }
    if (!v.isBuffer()) {
      EXPECT_EQ(&PObject::empty_buffer(), &v.asBuffer()) << s.name;
    }
    if (!v.isInteger()) {
      EXPECT_EQ(0u, v.asInteger()) << s.name;
      EXPECT_EQ(0, v.asInt32()) << s.name;
    }
    // Integers and strings both have a string reading, so only the remaining kinds must give empty
    // text.
    if (!v.isInteger() && !v.isString()) {
      EXPECT_EQ("", v.asString()) << s.name;
    }
    EXPECT_EQ(type_before, v.type()) << s.name;
    EXPECT_EQ(text_before, v.toString()) << s.name;
  }
  // The shared empties are still empty after all those reads.
  EXPECT_TRUE(PObject::empty_object().isNull());
  EXPECT_TRUE(PObject::empty_map().empty());
  EXPECT_TRUE(PObject::empty_array().empty());
  EXPECT_TRUE(PObject::empty_string().empty());
  EXPECT_TRUE(PObject::empty_binary().empty());
  EXPECT_TRUE(PObject::empty_binary_ex().empty());
  EXPECT_TRUE(PObject::empty_buffer().empty());
}

TEST(PObjectKinds, NoAccessorParsesText) {
  const PObject twelve("12");
  // Text is never parsed, so "12" reads as 0. Any non-empty string, even "0" or "false", reads
  // true.
  EXPECT_EQ(0u, twelve.asInteger());
  EXPECT_EQ(0, twelve.asInt8());
  const PObject zero_text("0");
  EXPECT_TRUE(zero_text.asBool());
  EXPECT_TRUE(PObject("false").asBool());
}

TEST(PObjectKinds, AsStringOfIntegerIsItsLow32BitsInDecimal) {
  struct Case {
    unsigned long long value;
    const char* text;
  };
  // asString keeps only the low 32 bits: 4294967296 is 2^32 and reads 0, and 2^32+1 reads 1.
  // toString still prints all 64 bits.
  const Case cases[] = {
      {0, "0"},
      {42, "42"},
      {4294967295ULL, "4294967295"},
      {4294967296ULL, "0"},
      {4294967297ULL, "1"},
      {0xFFFFFFFFFFFFFFFFULL, "4294967295"},
  };
  for (const Case& c : cases) {
    const PObject v(c.value);
    EXPECT_EQ(c.text, v.asString()) << c.value;
    EXPECT_EQ(std::to_string(c.value), v.toString()) << "the text form shows all 64 bits";
  }
}

TEST(PObjectKinds, IntegerAssignmentsExtendAsTheirTypeSays) {
  struct Case {
    const char* name;
    PObject value;
    unsigned long long stored;
  };
  PObject minus_one;
  // An int is sign-extended, so -1 becomes all ones and INT_MIN becomes 0xFFFFFFFF80000000. The
  // unsigned 32-bit maximum is zero-extended and stays 4294967295, and bools store 1 or 0.
  minus_one = -1;
  PObject int_min;
  int_min = INT_MIN;
  PObject uint_max;
  uint_max = 0xFFFFFFFFu;
  PObject yes;
  yes = true;
  PObject no;
  no = false;
  PObject size;
  size = static_cast<size_t>(1) << 40;
  const Case cases[] = {
      {"int -1", minus_one, 18446744073709551615ULL},
      {"int min", int_min, 0xFFFFFFFF80000000ULL},
      {"unsigned max", uint_max, 4294967295ULL},
      {"true", yes, 1},
      {"false", no, 0},
      {"size_t", size, 1ULL << 40},
      {"constructed from int -2", PObject(-2), 0xFFFFFFFFFFFFFFFEULL},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.value.isInteger()) << c.name;
    EXPECT_EQ(c.stored, c.value.asUInt64()) << c.name;
  }
  // Both reads of the same all-ones value: asInt32 sees -1, while asString treats the low 32 bits
  // as unsigned and gives 4294967295.
  EXPECT_EQ(-1, minus_one.asInt32());
  EXPECT_EQ("4294967295", minus_one.asString());
}

TEST(PObjectKinds, NarrowReadsKeepTheLowBitsInTwosComplement) {
  struct Case {
    unsigned long long value;
    int64_t i64;
    uint32_t u32;
    int32_t i32;
    uint16_t u16;
    int16_t i16;
    uint8_t u8;
    int8_t i8;
  };
  // Tracing the second row: the low 32 bits 0x80008081 have the top bit set, so as int32 they are
  // 2147516545 minus 2^32, which is -2147450751. The low 16 bits 0x8081 give -32639 and the low
  // byte 0x81 gives -127. The last row keeps only the sign bit, so every narrower read is 0.
  const Case cases[] = {
      {0xFFFFFFFFFFFFFFFFULL, -1, 0xFFFFFFFFu, -1, 0xFFFF, -1, 0xFF, -1},
      {0x0000000180008081ULL, 0x0000000180008081LL, 0x80008081u, -2147450751, 0x8081, -32639,
       0x81, -127},
      {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F},
      {0x8000000000000000ULL, INT64_MIN, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const PObject v(c.value);
    EXPECT_EQ(c.i64, v.asInt64()) << c.value;
    EXPECT_EQ(c.u32, v.asUInt32()) << c.value;
    EXPECT_EQ(c.i32, v.asInt32()) << c.value;
    EXPECT_EQ(c.u16, v.asUInt16()) << c.value;
    EXPECT_EQ(c.i16, v.asInt16()) << c.value;
    EXPECT_EQ(c.u8, v.asUInt8()) << c.value;
    EXPECT_EQ(c.i8, v.asInt8()) << c.value;
  }
}

TEST(PObjectKinds, NullTextPointerThrowsAndKeepsTheOldValue) {
  const char* missing = nullptr;
  EXPECT_THROW(PObject{missing}, std::logic_error);
  PObject v("kept");
  // Assigning a null char pointer throws std::logic_error just as the constructor does, and the
  // string already held stays in place.
  EXPECT_THROW(v = missing, std::logic_error);
  EXPECT_EQ("kept", v.asString());
}

TEST(PObjectKinds, StringsKeepEveryByte) {
  // Built with an explicit length so the zero byte and the 0xFF byte are part of the string;
  // asString returns all four bytes.
  const std::string bytes("a\0b\xFF", 4);
  const PObject v(bytes);
  EXPECT_EQ(bytes, v.asString());
}

}  // namespace
