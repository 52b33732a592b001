/*
 * Tests NrbfStream in both directions. The writer's output is compared with bytes spelled out by
 * hand and with stored fixtures, and the reader is given streams glued together from small record
 * helpers. Most hand-made streams are a shared header followed by a body whose root object has id
 * 1, passed to ReadStringMember with the member name "St". On success a result carries the text,
 * and tests also look at its class name, library name and byte count; on failure the tests expect
 * a non-empty error.
 */
#include "data/nrbf_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/binary_data_manager.h"
#include "data/save_test_support.h"

namespace {

using KVR::BinaryData::BinaryDataManager;
using KVR::BinaryData::NrbfStream;

// Takes ints so that values such as 0xff need no cast at the call. Zero bytes survive because each
// value is pushed singly; a string literal with an embedded zero would be cut there on conversion
// to std::string.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// Takes its prefix from the code under test, so bodies built with it rely on
// LengthPrefixesUseSevenBitGroups, which checks that prefix against fixed bytes.
std::string Lps(const std::string& text) {
  std::string s;
  NrbfStream::AppendLengthPrefixedString(s, text);
  return s;
}

// Lowest byte first whatever the host's byte order: 300 gives 2c 01 00 00. The shift is done on
// the unsigned value, so -1 gives four ff bytes.
std::string Int32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i)
    s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  return s;
}

// Names object 1 as the root, so a body must define an object with id 1 for its string to be
// found.
const std::string kHeader =
    Bytes({0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0});

// ClassWithMembersAndTypes for class "C" of library 2 with one String member "St".
std::string ClassC(int32_t id = 1) {
  // Ends before the member's value, so the caller must append a value record. The closing library
  // id 2 has to match kLibrary, which must come earlier in the body.
  return "\x05" + Int32(id) + Lps("C") + Int32(1) + Lps("St") + "\x01" + Int32(2);
}
const std::string kLibrary = "\x0c" + Int32(2) + Lps("L");

TEST(NrbfStream, WritesEveryByteOfTheRecordSequence) {
  std::string expected = Bytes({
      0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff,       // header: root 1, header id -1
      0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             // version 1.0
      0x0c, 0x02, 0x00, 0x00, 0x00, 0x03, 'L',  'i',  'b',        // library 2 "Lib"
      0x05, 0x01, 0x00, 0x00, 0x00, 0x04, 'N',  '+',  'C',  'l',  // class 1 "N+Cl"
      0x01, 0x00, 0x00, 0x00, 0x02, 'S',  't',                    // 1 member "St"
      0x01, 0x02, 0x00, 0x00, 0x00,                               // type String, library 2
      0x06, 0x03, 0x00, 0x00, 0x00, 0x02, '{',  '}',              // string object 3 "{}"
      0x0b,                                                       // message end
  });
  EXPECT_EQ(NrbfStream::WriteStringObject("Lib", "N+Cl", "St", "{}"), expected);
}

TEST(NrbfStream, LengthPrefixesUseSevenBitGroups) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  // The lengths sit on both sides of the points where the prefix grows: 127 fits one group, 128
  // needs two, 16384 (2^14) needs three. For 300, the low seven bits are 0x2c, which become 0xac
  // with the continuation bit, and 300 >> 7 leaves 0x02.
  for (const Case& c :
       {Case{0, Bytes({0x00})}, Case{127, Bytes({0x7f})}, Case{128, Bytes({0x80, 0x01})},
        Case{300, Bytes({0xac, 0x02})}, Case{16384, Bytes({0x80, 0x80, 0x01})}}) {
    std::string text(c.length, 'x');
    EXPECT_EQ(Lps(text), c.prefix + text) << c.length;
    // The same length also goes through the whole writer and reader, so both sides must agree on
    // the prefix.
    std::string stream = NrbfStream::WriteStringObject("L", "C", "St", text);
    NrbfStream::ReadResult r = NrbfStream::ReadStringMember(stream, "St");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, text);
  }
}

TEST(NrbfStream, ReadingStopsAtTheMessageEnd) {
  std::string stream = NrbfStream::WriteStringObject("L", "C", "St", "hello");
  NrbfStream::ReadResult r = NrbfStream::ReadStringMember(stream + "garbage\x05\xff", "St");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value, "hello");
  // The count includes the message end record but none of the bytes appended after it.
  EXPECT_EQ(r.bytesRead, stream.size());
  EXPECT_EQ(r.className, "C");
  EXPECT_EQ(r.libraryName, "L");
}

// The platform's own serializer wrote these (tools/save_interop): ours must read them and write
// the very same bytes for the same text and library.
TEST(NrbfStream, MatchesFilesOfThePlatformSerializer) {
  for (const char* name : {"platform_small.kvr", "platform_long.kvr"}) {
    std::string file = save_testing::Fixture(name);
    ASSERT_FALSE(file.empty()) << name;
    NrbfStream::ReadResult r = NrbfStream::ReadStringMember(file, "St");
    ASSERT_TRUE(r.ok) << name << ": " << r.error;
    EXPECT_EQ(r.className, BinaryDataManager::kClassName);
    EXPECT_EQ(r.libraryName,
              "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Feeding back the names and text just read leaves only the record layout and ids to differ.
    // Equality with the whole file also means that nothing follows its message end.
    EXPECT_EQ(NrbfStream::WriteStringObject(r.libraryName, r.className, "St", r.value), file)
        << name;
  }
}

// Shapes another writer may use for the same object.
TEST(NrbfStream, ReadsRecordVariantsOfOtherWriters) {
  struct Case {
    const char* name;
    std::string body;  // everything after the header
    bool ok;
    // The exact text expected when ok is true, otherwise a fragment that the error must contain.
    std::string valueOrError;
  };
  const std::string end = "\x0b";
  // Leading bytes in these bodies: 0x06 is a string object, 0x09 a reference by id, 0x0a a null,
  // 0x01 a class record that borrows the metadata of an earlier object. In the metadata reuse
  // case, object 7 holds "first" and object 1 borrows its layout; the header's root is 1, so
  // "second" is the answer. In the extra members case the int 42 has no record byte of its own, so
  // the reader must use the declared member types to step over it.
  std::vector<Case> cases = {
      {"string defined after the object, by reference",
       kLibrary + ClassC() + "\x09" + Int32(5) + "\x06" + Int32(5) + Lps("later") + end, true,
       "later"},
      {"member typed Object holding a string",
       kLibrary + "\x05" + Int32(1) + Lps("C") + Int32(1) + Lps("St") + "\x02" + Int32(2) + "\x06" +
           Int32(3) + Lps("obj") + end,
       true, "obj"},
      {"untyped class record",
       kLibrary + "\x03" + Int32(1) + Lps("C") + Int32(1) + Lps("St") + Int32(2) + "\x06" +
           Int32(3) + Lps("untyped") + end,
       true, "untyped"},
      {"root after another object, class metadata reused",
       kLibrary + ClassC(7) + "\x06" + Int32(8) + Lps("first") + "\x01" + Int32(1) + Int32(7) +
           "\x06" + Int32(9) + Lps("second") + end,
       true, "second"},
      {"extra members around the string: a raw int, a typed primitive as an object",
       kLibrary + "\x05" + Int32(1) + Lps("C") + Int32(3) + Lps("n") + Lps("St") + Lps("o") +
           Bytes({0x00, 0x01, 0x02, 0x08}) + Int32(2) + Int32(42) + "\x06" + Int32(3) + Lps("x") +
           "\x08\x06" + std::string(8, '\0') + end,
       true, "x"},
      {"null member", kLibrary + ClassC() + "\x0a" + end, false, "member St is null"},
      {"no such member",
       kLibrary + "\x05" + Int32(1) + Lps("C") + Int32(1) + Lps("Other") + "\x01" + Int32(2) +
           "\x06" + Int32(3) + Lps("v") + end,
       false, "has no member St"},
      {"reference to nothing", kLibrary + ClassC() + "\x09" + Int32(99) + end, false,
       "missing object 99"},
      {"class of an undeclared library", ClassC() + "\x06" + Int32(3) + Lps("v") + end, false,
       "not declared"},
      {"no message end", kLibrary + ClassC() + "\x06" + Int32(3) + Lps("v"), false,
       "the file ends inside a record"},
      {"unknown record", kLibrary + "\x2a", false, "unknown record type 42"},
      {"string id defined twice", kLibrary + ClassC() + "\x06" + Int32(1) + Lps("v") + end, false,
       "defined twice"},
  };
  for (const Case& c : cases) {
    NrbfStream::ReadResult r = NrbfStream::ReadStringMember(kHeader + c.body, "St");
    EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
    if (c.ok) {
      EXPECT_EQ(r.value, c.valueOrError) << c.name;
    } else {
      EXPECT_NE(r.error.find(c.valueOrError), std::string::npos) << c.name << ": " << r.error;
    }
  }
}

// Counts and lengths larger than the file must fail before anything is allocated for them.
TEST(NrbfStream, RejectsLengthsBeyondTheFile) {
  struct Case {
    const char* name;
    std::string body;
  };
  // Four ff bytes carry 28 one bits and the final 07 adds three more, making 31.
  const std::string huge = Bytes({0xff, 0xff, 0xff, 0xff, 0x07});  // 2^31 - 1
  // Each body is well formed up to the oversized field. The six-byte case differs: its prefix runs
  // past the five groups that a 32-bit length can need.
  std::vector<Case> cases = {
      {"library name", "\x0c" + Int32(2) + huge},
      {"class name", kLibrary + "\x05" + Int32(1) + huge},
      {"member count", kLibrary + "\x05" + Int32(1) + Lps("C") + Int32(0x7fffffff)},
      {"string", kLibrary + ClassC() + "\x06" + Int32(3) + huge},
      {"primitive array", "\x0f" + Int32(4) + Int32(0x7fffffff) + "\x09"},
      {"object array", "\x10" + Int32(4) + Int32(0x7fffffff) + "\x0a"},
      {"array rank", "\x07" + Int32(4) + Bytes({0x00}) + Int32(0x7fffffff)},
      {"six-byte length", "\x0c" + Int32(2) + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
  };
  for (const Case& c : cases) {
    NrbfStream::ReadResult r = NrbfStream::ReadStringMember(kHeader + c.body, "St");
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_FALSE(r.error.empty()) << c.name;
  }
}

TEST(NrbfStream, DeepNestingFailsInsteadOfOverflowingTheStack) {
  // Each object holds the next one inline, far deeper than any save.
  std::string body =
      kLibrary + "\x05" + Int32(1) + Lps("C") + Int32(1) + Lps("St") + "\x02" + Int32(2);
  // Each pass adds nine bytes: a class record with the new id i + 2 that borrows the layout of
  // object 1, whose only member is typed Object and can therefore hold the next one.
  for (int i = 0; i < 100000; ++i) body += "\x01" + Int32(i + 2) + Int32(1);
  NrbfStream::ReadResult r = NrbfStream::ReadStringMember(kHeader + body, "St");
  EXPECT_FALSE(r.ok);
  // The body also stops without a string or a message end, which would fail too. Looking for
  // "nested" shows that the depth limit was what ended the reading.
  EXPECT_NE(r.error.find("nested"), std::string::npos) << r.error;
}

TEST(NrbfStream, EveryCutOfAGoodStreamFails) {
  std::string stream = NrbfStream::WriteStringObject("Lib", "C", "St", std::string(200, 'v'));
  // Runs from empty input to a stream lacking only its final message end byte. The 200-character
  // value has a two-byte prefix, so one cut falls inside the prefix itself.
  for (size_t n = 0; n < stream.size(); ++n) {
    NrbfStream::ReadResult r = NrbfStream::ReadStringMember(stream.substr(0, n), "St");
    EXPECT_FALSE(r.ok) << n;
    EXPECT_FALSE(r.error.empty()) << n;
  }
}

// Random and mutated input under the sanitizers: a result always, a crash never.
TEST(NrbfStream, RandomAndMutatedInputNeverCrashes) {
  // The fixed seed gives the same inputs on every run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::string good = save_testing::Fixture("platform_small.kvr");
  for (int i = 0; i < 3000; ++i) {
    std::string input;
    if (i % 2 == 0) {
      input.resize(rng() % 200);
      for (char& c : input) c = static_cast<char>(rng());
      if (!input.empty()) input[0] = 0;  // get past the header check now and then
    } else {
      input = good;
      for (int k = 0; k < 4; ++k) input[rng() % input.size()] = static_cast<char>(rng());
    }
    NrbfStream::ReadResult r = NrbfStream::ReadStringMember(input, "St");
    // Success is allowed: the four overwrites may hit only text bytes or write back the value
    // already there.
    if (r.ok) {
      EXPECT_LE(r.bytesRead, input.size());
    } else {
      EXPECT_FALSE(r.error.empty());
    }
  }
}

}  // namespace
