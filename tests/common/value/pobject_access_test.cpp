/*
 * Exercises PObject element access and value semantics. The writable operator[] and the as
 * accessors turn a value into the kind they ask for, building nested maps along the way. The const
 * forms change nothing and fall back to shared empty values, so a read chain through missing or
 * wrong-kind members ends in null or zero. Positions index maps in sorted key order, and the
 * writable position form throws instead of appending. Copies, copy assignment and copy() are deep,
 * while moves and swaps hand over the same storage and leave the source null.
 */
#include "common/value/pobject.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A small message with every kind of nesting the tests below need.
PObject SampleMessage() {
  // Holds a string, a nested map with an integer and a two-element array, and a buffer, so the
  // copy and move tests touch every owning kind.
  PObject msg;
  msg["action"] = "update_task";
  msg["content"]["id"] = 7;
  msg["content"]["tags"].asArray().push_back(PObject("a"));
  msg["content"]["tags"].asArray().push_back(PObject("b"));
  PObject::buffer_type bytes;
  bytes.assign("xyz", 3);
  msg["blob"] = bytes;
  return msg;
}

TEST(PObjectAccess, NestedWritesBuildMapsAndNestedReadsLeaveNullAlone) {
  PObject v;
  v["a"]["b"] = 5;
  EXPECT_EQ("{\"a\": {\"b\": 5}}", v.toString());

  PObject untouched;
  // Reading through a const reference never creates members. Each missing step yields null,
  // asInteger on null gives 0, and untouched stays null afterwards.
  const PObject& reader = untouched;
  EXPECT_TRUE(reader["a"]["b"].isNull());
  EXPECT_EQ(0u, reader["error"]["code"].asInteger());
  EXPECT_TRUE(untouched.isNull());
}

TEST(PObjectAccess, ReadChainsAreSafeWhateverKindEachStepHolds) {
  PObject answer;
  answer["error"] = "not a map";
  const PObject& a = answer;
  // A string in the middle of the chain reads as having no members, and a position taken on a
  // missing member reads as null as well.
  EXPECT_EQ(0u, a["error"]["code"].asInteger());
  EXPECT_EQ(0u, a["missing"][size_t{3}]["code"].asInteger());
  answer["error"]["code"] = 12;  // the writable form turns the string into a map
  EXPECT_EQ(12u, a["error"]["code"].asInteger());
}

TEST(PObjectAccess, WritableAccessorsConvertInPlace) {
  PObject v("text");
  // asMap on a string replaces the string with an empty map, so the const asString that follows
  // gets the empty fallback.
  EXPECT_TRUE(v.asMap().empty());
  EXPECT_TRUE(v.isMap());
  EXPECT_EQ("", static_cast<const PObject&>(v).asString());

  v["k"] = 1;
  v = "plain";  // assigning a string releases the map
  EXPECT_TRUE(v.isString());
  EXPECT_FALSE(static_cast<const PObject&>(v).hasMember("k"));

  struct Case {
    const char* name;
    int type;
  };
  PObject a(1), b(2), c(3), d(4), e(5);
  // Each integer is turned into another kind by its writable accessor. Afterwards asInteger reads
  // 0 because the integer is gone, and fields of the new value start at defaults, such as offset
  // 0.
  a.asArray();
  b.asBinary().path = "/p";
  c.asBinaryEx().send_hash = "ab";
  d.asBuffer().assign("12", 2);
  e.asMap();
  const Case cases[] = {{"array", PObject::TYPE_ARRAY},       {"binary", PObject::TYPE_BINARY},
                        {"binary_ex", PObject::TYPE_BINARY_EX}, {"buffer", PObject::TYPE_BUFFER},
                        {"map", PObject::TYPE_MAP}};
  const PObject* values[] = {&a, &b, &c, &d, &e};
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].type, values[i]->type()) << cases[i].name;
    EXPECT_EQ(0u, values[i]->asInteger()) << cases[i].name;
  }
  EXPECT_EQ("/p", b.asBinary().path);
  EXPECT_EQ(0u, b.asBinary().offset);
  EXPECT_EQ(2u, d.asBuffer().data_length);
}

TEST(PObjectAccess, WritableAccessorOfTheSameKindKeepsTheContent) {
  PObject v;
  v["a"] = 1;
  v.asMap()["b"] = 2;
  EXPECT_EQ("{\"a\": 1, \"b\": 2}", v.toString());
}

TEST(PObjectAccess, PositionsCountInKeyOrderForMaps) {
  PObject v;
  v["b"] = 2;
  // Keys are kept sorted, so position 0 is a and position 1 is b even though b was inserted first.
  // Writing through a position changes the member it lands on.
  v["a"] = 1;
  const PObject& r = v;
  EXPECT_EQ(1u, r[size_t{0}].asInteger());
  EXPECT_EQ(2u, r[size_t{1}].asInteger());
  EXPECT_TRUE(r[size_t{2}].isNull());
  v[size_t{1}] = 20;
  EXPECT_EQ(20u, r["b"].asInteger());
}

TEST(PObjectAccess, WritablePositionNeverAppendsAndThrowsOutOfRange) {
  struct Case {
    const char* name;
    PObject value;
    size_t index;
  };
  PObject empty_array;
  empty_array.asArray();
  PObject one_element;
  one_element.asArray().push_back(PObject(9));
  PObject one_member;
  one_member["k"] = 1;
  // The cases cover an empty array, one past the end of each container, and three non-container
  // kinds. In every case the writable position form throws std::out_of_range and leaves both the
  // content and the kind unchanged.
  const Case cases[] = {
      {"empty array", empty_array, 0}, {"past the array", one_element, 1},
      {"past the map", one_member, 1}, {"null", PObject(), 0},
      {"integer", PObject(3), 0},      {"string", PObject("abc"), 0},
  };
  for (const Case& c : cases) {
    PObject v = c.value;
    const std::string before = v.toString();
    try {
      v[c.index] = 1;
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ("out_of_range: PObject::operator[]", e.what()) << c.name;
    }
    EXPECT_EQ(before, v.toString()) << c.name;
    EXPECT_EQ(c.value.type(), v.type()) << c.name;
    const PObject& r = v;
    EXPECT_TRUE(r[c.index].isNull()) << c.name;
  }
  // Inside the range the writable position form assigns normally.
  one_element[size_t{0}] = 10;
  EXPECT_EQ(10u, static_cast<const PObject&>(one_element)[size_t{0}].asInteger());
}

TEST(PObjectAccess, MembersAreExactKeysInByteOrder) {
  PObject v;
  // Keys compare byte by byte. The empty key comes first, uppercase sorts before lowercase, a
  // prefix sorts before its extensions, and a lead byte above 0x7F sorts last. hasMember is
  // case-sensitive.
  for (const char* key : {"b", "a", "ab", "B", "\xC3\xA9", ""}) {
    v[key] = 1;
  }
  const std::vector<std::string> expected = {"", "B", "a", "ab", "b", "\xC3\xA9"};
  EXPECT_EQ(expected, v.getMembers());
  EXPECT_TRUE(v.hasMember("ab"));
  EXPECT_FALSE(v.hasMember("AB"));
  EXPECT_FALSE(v.hasMember("c"));
}

TEST(PObjectAccess, CopiesAreDeepAndIndependent) {
  PObject original = SampleMessage();
  const std::string text = original.toString();

  PObject copy(original);
  PObject assigned;
  assigned = original;
  PObject copied;
  copied.copy(original);
  // Each copy is changed at every level, including its buffer bytes. The original's unchanged text
  // and its distinct buffer pointer show that nothing was shared.
  for (PObject* c : {&copy, &assigned, &copied}) {
    EXPECT_EQ(text, c->toString());
    (*c)["content"]["tags"][size_t{0}] = "changed";
    (*c)["content"]["id"] = 8;
    (*c)["blob"].asBuffer().assign("q", 1);
    (*c)["extra"] = 1;
  }
  EXPECT_EQ(text, original.toString());
  const PObject& r = original;
  const PObject& rc = copy;
  EXPECT_NE(r["blob"].asBuffer().data, rc["blob"].asBuffer().data);
  EXPECT_EQ(std::string("xyz"), std::string(r["blob"].asBuffer().data, 3));
}

TEST(PObjectAccess, AssigningItselfOrOwnMemberIsWellDefined) {
  PObject v = SampleMessage();
  const std::string text = v.toString();
  PObject& same = v;
  v = same;
  EXPECT_EQ(text, v.toString());

  PObject inner_text = SampleMessage()["content"];
  // Replacing a value with one of its own members must give that member's content, even though the
  // member lives inside what is being overwritten. The array and move cases below check the same
  // for positions and moves.
  v = v["content"];  // a message replaced by its own member
  EXPECT_EQ(inner_text.toString(), v.toString());

  PObject arr;
  arr.asArray().push_back(SampleMessage());
  arr = arr[size_t{0}];
  EXPECT_EQ(text, arr.toString());

  PObject moved = SampleMessage();
  moved = std::move(moved["content"]);
  EXPECT_EQ(inner_text.toString(), moved.toString());
}

TEST(PObjectAccess, MovesAndSwapsTransferWithoutCopying) {
  PObject source = SampleMessage();
  // The buffer's address is taken before the move. Finding the same address in target and then in
  // other shows the storage was handed over rather than copied.
  const PObject::buffer_type* blob = &static_cast<const PObject&>(source)["blob"].asBuffer();
  PObject target(std::move(source));
  EXPECT_TRUE(source.isNull());  // NOLINT(bugprone-use-after-move): moved-from is null
  EXPECT_EQ(blob, &static_cast<const PObject&>(target)["blob"].asBuffer());

  PObject other("x");
  other = std::move(target);
  EXPECT_TRUE(target.isNull());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(blob, &static_cast<const PObject&>(other)["blob"].asBuffer());

  PObject left(1);
  PObject right("r");
  left.swap(right);
  EXPECT_EQ("r", left.asString());
  EXPECT_EQ(1u, right.asInteger());
  swap(left, right);
  EXPECT_EQ(1u, left.asInteger());

  std::vector<PObject> many(3, SampleMessage());
  many.reserve(100);  // elements move on reallocation; content survives
  EXPECT_EQ(SampleMessage().toString(), many[2].toString());
}

TEST(PObjectAccess, ClearReleasesEverything) {
  PObject v = SampleMessage();
  v.clear();
  EXPECT_TRUE(v.isNull());
  EXPECT_EQ("null", v.toString());
}

}  // namespace
