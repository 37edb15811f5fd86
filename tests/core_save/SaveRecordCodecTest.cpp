// The save files' stored form: the reference files read into the records their README
// describes, the records write back to the same bytes, and damaged streams are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"
#include "core/save/SaveRecordCodec.h"
#include "engine/core/Log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Empty, with a failure naming the file, when the fixture is missing.
Bytes ReadFixture(const std::string& name) {
    // The path is built from a macro that the build defines, so the tests find their fixtures from
    // any working directory.
    const std::string path = std::string(TESS_SOURCE_DIR) + "/tests/core_save/fixtures/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // ADD_FAILURE records the failure and goes on; the ASSERT macros return without a value
        // and do not compile in a function that returns Bytes.
        ADD_FAILURE() << "missing fixture " << path;
        return {};
    }
    // istreambuf_iterator takes the raw characters. An istream_iterator would skip bytes that look
    // like white space and so damage the binary data.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

ProgressData MainSmall() {
    ProgressData data;
    data.version = "1.4.2";
    // Two stages of six completed levels, 12 solved in all. For s = 1, l = 2 the level is S1L2ID,
    // "Level 1-2", with timeSpent 10.5 + 2 = 12.5 and completionTime 32.25. These times are exact
    // in a float, so comparing records and bytes needs no tolerance.
    for (int s = 0; s < 2; ++s) {
        StageProgress stage{"stage" + std::to_string(s), "Completed", {}};
        for (int l = 0; l < 6; ++l)
            stage.levels.push_back({"S" + std::to_string(s) + "L" + std::to_string(l) + "ID",
                                    "Level " + std::to_string(s) + "-" + std::to_string(l), "Completed",
                                    s * 10.5f + static_cast<float>(l), 30.25f + static_cast<float>(l)});
        data.stages.push_back(stage);
    }
    return data;
}

// Little-endian helpers for building expected streams by hand.
void I32(Bytes& b, std::int32_t v) {
    // The cast to unsigned makes the shift well defined for negative values: -1 becomes four bytes
    // of 0xff.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
void Str(Bytes& b, const std::string& s) {
    // Writes a single length byte, which suits texts up to 127 bytes. From 128 on the stream needs
    // a longer prefix, as the 300-character text in RoundTripsRecords does, and this helper would
    // build a wrong stream.
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

TEST(SaveRecordCodec, ReadsTheMainProgressReference) {
    ProgressData data;
    ASSERT_TRUE(SaveRecordCodec::Decode(ReadFixture("main_small.save"), data));
    EXPECT_EQ(data, MainSmall());
    // The second volume has to be present and empty, which is a different state from being absent;
    // MainSmall leaves it at its default.
    ASSERT_TRUE(data.volumeTwo.has_value());
    EXPECT_TRUE(data.volumeTwo->empty());
    EXPECT_EQ(data.SolvedLevels(), 12);
    EXPECT_EQ(data.SolvedLevelsVol2(), 0);
}

TEST(SaveRecordCodec, ReadsTheOtherReferences) {
    // Starts with one level, so an empty list afterwards shows that Decode replaced the content
    // and did not add to it.
    CustomLevelProgress custom{{{"x", "y", "Locked", 1, 2}}};
    ASSERT_TRUE(SaveRecordCodec::Decode(ReadFixture("custom_empty.save"), custom));
    EXPECT_TRUE(custom.levels.empty());

    std::string vars;
    ASSERT_TRUE(SaveRecordCodec::Decode(ReadFixture("player_variables.save"), vars));
    EXPECT_EQ(vars, R"({"playedPuzzleSong":"False","sharedPuzzleIds":[]})");

    // Starts from another value than the expected one, so a Decode that returned true without
    // storing anything would be noticed.
    Progress progress = Progress::Locked;
    ASSERT_TRUE(SaveRecordCodec::Decode(ReadFixture("progress_completed.save"), progress));
    EXPECT_EQ(progress, Progress::Completed);
}

TEST(SaveRecordCodec, WritesTheReferencesByteForByte) {
    // Equality of bytes is stricter than a round trip: object ids, the order of records, list
    // capacities and version counters all have to agree with the reference, or the file differs.
    EXPECT_EQ(SaveRecordCodec::Encode(MainSmall()), ReadFixture("main_small.save"));
    EXPECT_EQ(SaveRecordCodec::Encode(CustomLevelProgress{}), ReadFixture("custom_empty.save"));
    EXPECT_EQ(SaveRecordCodec::Encode(std::string(R"({"playedPuzzleSong":"False","sharedPuzzleIds":[]})")),
              ReadFixture("player_variables.save"));
    EXPECT_EQ(SaveRecordCodec::Encode(Progress::Completed), ReadFixture("progress_completed.save"));
}

TEST(SaveRecordCodec, EmptyCustomFileRecordByRecord) {
    const std::string lib = std::string(SaveRecordCodec::LibraryName);
    const std::string list = SaveRecordCodec::ListClassName("LevelProgress");
    // The stream is written out by hand, independently of NrbfWriter, so a fault shared by writer
    // and reader cannot hide in it.
    Bytes b{0};
    // The header names object 1 as the root. The record for object 1 follows below, and the
    // objects it refers to come after it.
    I32(b, 1), I32(b, -1), I32(b, 1), I32(b, 0);
    // Gives the library id 2; the class records below refer to it by that number and do not repeat
    // the name.
    b.push_back(12), I32(b, 2), Str(b, lib);
    // Object 1 is the root class with its single member, levels.
    b.push_back(5), I32(b, 1), Str(b, "CustomLevelProgress"), I32(b, 1), Str(b, "levels");
    b.push_back(3), Str(b, list), I32(b, 2);
    // The value of levels is a reference to object 3, which is written only further down: a reader
    // has to accept references to objects it has not met yet.
    b.push_back(9), I32(b, 3);
    // Object 3 is the list, with its three member names in the order in which their types and
    // values follow.
    b.push_back(4), I32(b, 3), Str(b, list), I32(b, 3), Str(b, "_items"), Str(b, "_size"), Str(b, "_version");
    // The types of all three members come first, and only then their details in the same order:
    // class name and library for _items, one primitive code each for _size and _version.
    b.push_back(4), b.push_back(0), b.push_back(0), Str(b, "LevelProgress[]"), I32(b, 2), b.push_back(8), b.push_back(8);
    // The values: a reference to the array, object 4, then _size 0 and _version 0.
    b.push_back(9), I32(b, 4), I32(b, 0), I32(b, 0);
    // An empty list still has an array object, of length 0, and not a null reference.
    b.push_back(7), I32(b, 4), b.push_back(0), I32(b, 1), I32(b, 0), b.push_back(4), Str(b, "LevelProgress"), I32(b, 2);
    b.push_back(11);
    EXPECT_EQ(SaveRecordCodec::Encode(CustomLevelProgress{}), b);
}

TEST(SaveRecordCodec, FiveElementListHasCapacityEightAndOneNullRun) {
    CustomLevelProgress custom;
    for (int i = 0; i < 5; ++i) custom.levels.push_back({"id" + std::to_string(i), "n", "Unlocked", 0, 0});
    Bytes bytes = SaveRecordCodec::Encode(custom);
    // The array record: kind single, rank 1, length 8, element class LevelProgress in library 2,
    // then five references and one run of three nulls.
    Bytes tail;
    // The end of the array's header, used as a pattern to find the array in the stream, since its
    // offset depends on the strings before it.
    I32(tail, 1), I32(tail, 8), tail.push_back(4), Str(tail, "LevelProgress"), I32(tail, 2);
    auto at = std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end());
    ASSERT_NE(at, bytes.end());
    // Six bytes lie between the record's first byte and the pattern: the record type, four bytes
    // of id and the array kind.
    ASSERT_EQ(*(at - 6), 7);  // BinaryArray, id, array kind
    auto items = at + static_cast<std::ptrdiff_t>(tail.size());
    // A reference takes five bytes, the type 9 and a four-byte id, so the five of them start at 0,
    // 5, 10, 15 and 20.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i * 5], 9) << i;
    // The null run begins at 5 * 5 = 25 and its count fits the one byte after it: 8 slots less 5
    // levels leaves 3.
    EXPECT_EQ(items[25], 13);
    EXPECT_EQ(items[26], 3);
    // "_size" 5 right after the reference to the array.
    CustomLevelProgress back;
    // Reading back gives five levels and not eight: the list ends at its _size, and the empty
    // slots do not become records.
    ASSERT_TRUE(SaveRecordCodec::Decode(bytes, back));
    EXPECT_EQ(back, custom);
}

TEST(SaveRecordCodec, RoundTripsRecords) {
    ProgressData data = MainSmall();
    data.volumeTwo = std::vector<StageProgress>{{"v2s0", "Unlocked", {{"a", "A", "InProgress", 0.5f, 0.0f}}},
                                                {"v2s1", "Locked", {}}};
    data.stages[1].progress = "Unlocked";
    data.stages[1].levels[3].progress = "Locked";
    // Leaves one level in the first stage and six in the second, so lists of different capacity
    // stand in one file.
    data.stages[0].levels.resize(1);
    ProgressData back;
    ASSERT_TRUE(SaveRecordCodec::Decode(SaveRecordCodec::Encode(data), back));
    EXPECT_EQ(back, data);

    ProgressData empty;
    empty.version = "";
    // back still holds the larger record from above, so this also checks that old stages and
    // second-volume data do not survive a decode.
    ASSERT_TRUE(SaveRecordCodec::Decode(SaveRecordCodec::Encode(empty), back));
    EXPECT_EQ(back, empty);

    CustomLevelProgress custom{{{"c1", "Mine", "Completed", 3, 4}, {"p1", "Play", "Unlocked", 0, 0}}};
    CustomLevelProgress customBack;
    ASSERT_TRUE(SaveRecordCodec::Decode(SaveRecordCodec::Encode(custom), customBack));
    EXPECT_EQ(customBack, custom);

    for (Progress p : {Progress::Locked, Progress::Unlocked, Progress::InProgress, Progress::Completed}) {
        // q starts as Completed, so for the other three values an untouched result would fail the
        // comparison.
        Progress q = Progress::Completed;
        ASSERT_TRUE(SaveRecordCodec::Decode(SaveRecordCodec::Encode(p), q));
        EXPECT_EQ(q, p);
    }
    // 300 is 2 * 128 + 44, so the prefix is 0xac (44 with the continuation bit set) followed by
    // 0x02.
    std::string text(300, 'x');  // a length prefix of two bytes
    std::string textBack;
    ASSERT_TRUE(SaveRecordCodec::Decode(SaveRecordCodec::Encode(text), textBack));
    EXPECT_EQ(textBack, text);
}

TEST(SaveRecordCodec, RefusesDamagedAndForeignStreams) {
    const Bytes main = ReadFixture("main_small.save");
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Two kinds of refusal: streams broken in their structure, and sound streams whose root is
    // another record than the one asked for.
    std::vector<Case> cases{
        {"empty", {}},
        {"all zeros", Bytes(main.size(), 0)},
        {"truncated in the middle", Bytes(main.begin(), main.begin() + static_cast<std::ptrdiff_t>(main.size() / 2))},
        {"without its MessageEnd", Bytes(main.begin(), main.end() - 1)},
        {"custom progress as main progress", ReadFixture("custom_empty.save")},
        {"a string as main progress", ReadFixture("player_variables.save")},
        {"a boxed Progress as main progress", ReadFixture("progress_completed.save")},
    };
    // Adds prefixes of 1, 98, 195 and so on bytes, so that the cuts fall inside many different
    // records.
    for (std::size_t cut = 1; cut < main.size(); cut += 97)
        cases.push_back({"truncated", Bytes(main.begin(), main.begin() + static_cast<std::ptrdiff_t>(cut))});
    for (const Case& c : cases) {
        ProgressData data;
        // A marker in the target: Decode has to finish its checks before it stores anything, so a
        // caller keeps its old data when a file is refused.
        data.version = "untouched";
        std::string reason;
        EXPECT_FALSE(SaveRecordCodec::Decode(c.bytes, data, &reason)) << c.what;
        EXPECT_EQ(data.version, "untouched") << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
    }
    CustomLevelProgress custom;
    // The reason is optional; these calls leave it out.
    EXPECT_FALSE(SaveRecordCodec::Decode(main, custom));
    std::string text;
    EXPECT_FALSE(SaveRecordCodec::Decode(main, text));
    Progress progress = Progress::Unlocked;
    EXPECT_FALSE(SaveRecordCodec::Decode(main, progress));
    EXPECT_EQ(progress, Progress::Unlocked);
}

// Hand-made streams that a careless reader would trust.
TEST(SaveRecordCodec, RefusesHostileStructures) {
    const std::string lib = std::string(SaveRecordCodec::LibraryName);
    const std::string list = SaveRecordCodec::ListClassName("LevelProgress");
    // The stream of the empty custom file with four parts open to change. length is the array's
    // size and size the list's _size; arrayId is what _items refers to, while the array itself is
    // always object 4.
    auto customWith = [&](std::int32_t length, std::int32_t size, std::int32_t arrayId, std::uint8_t itemsRecord) {
        Bytes b{0};
        I32(b, 1), I32(b, -1), I32(b, 1), I32(b, 0);
        b.push_back(12), I32(b, 2), Str(b, lib);
        b.push_back(5), I32(b, 1), Str(b, "CustomLevelProgress"), I32(b, 1), Str(b, "levels");
        b.push_back(3), Str(b, list), I32(b, 2);
        b.push_back(9), I32(b, 3);
        b.push_back(4), I32(b, 3), Str(b, list), I32(b, 3), Str(b, "_items"), Str(b, "_size"), Str(b, "_version");
        b.push_back(4), b.push_back(0), b.push_back(0), Str(b, "LevelProgress[]"), I32(b, 2), b.push_back(8), b.push_back(8);
        b.push_back(9), I32(b, arrayId), I32(b, size), I32(b, 0);
        b.push_back(7), I32(b, 4), b.push_back(0), I32(b, 1), I32(b, length), b.push_back(4), Str(b, "LevelProgress"), I32(b, 2);
        // A single record stands for the array's content. With type 14 the four bytes are the
        // count of a null run that fills the whole array; with type 9 the same four bytes are read
        // as an object id. An array of length 0 has no content record at all.
        if (length > 0) b.push_back(itemsRecord), I32(b, length);
        b.push_back(11);
        return b;
    };
    CustomLevelProgress out;
    // Has to pass first: it shows that the helper builds a valid stream, so each refusal below
    // comes from the argument that was changed.
    ASSERT_TRUE(SaveRecordCodec::Decode(customWith(0, 0, 4, 14), out));  // the well-formed base case
    EXPECT_FALSE(SaveRecordCodec::Decode(customWith(0, 1, 4, 14), out)) << "_size above the array length";
    // _size 3 fits into the array of 4, but the slots it covers are null, and a level cannot be
    // read from them.
    EXPECT_FALSE(SaveRecordCodec::Decode(customWith(4, 3, 4, 14), out)) << "null elements inside _size";
    EXPECT_FALSE(SaveRecordCodec::Decode(customWith(4, 0, 4, 9), out)) << "an element referring to nothing";
    // Object 3 exists but is a class record and not an array, so a reference has to be checked for
    // its kind as well as its presence.
    EXPECT_FALSE(SaveRecordCodec::Decode(customWith(0, 0, 3, 14), out)) << "_items refers to the list itself";
    EXPECT_FALSE(SaveRecordCodec::Decode(customWith(0, 0, 9, 14), out)) << "_items refers to nothing";
    // The null run claims the same huge count, so the stream agrees with itself and a few bytes
    // ask for over two thousand million slots. The reader must refuse before it allocates by that
    // number.
    EXPECT_FALSE(SaveRecordCodec::Decode(customWith(0x7fffffff, 0, 4, 14), out)) << "an absurd array length";
    Bytes unknown = customWith(0, 0, 4, 14);
    // Put in front of the last byte, the end record, because a reader that stops there would never
    // see anything placed behind it.
    unknown.insert(unknown.end() - 1, 21);  // a remoting method call record
    EXPECT_FALSE(SaveRecordCodec::Decode(unknown, out)) << "a record outside the save format";
    Bytes stringLength = ReadFixture("player_variables.save");
    ASSERT_GT(stringLength.size(), 22u);
    // Offset 22 follows from 17 bytes of header, one of record type and four of object id. 0xff
    // has the continuation bit set, so the opening brace (0x7b) is taken as the next part of the
    // length: 127 + 123 * 128 = 15871 bytes.
    stringLength[22] = 0xff;  // the text's length prefix now claims more than the file holds
    std::string text;
    EXPECT_FALSE(SaveRecordCodec::Decode(stringLength, text));
}

}  // namespace

namespace {

// Random damage to the reference files: every result is a clean refusal or a record,
// never a crash or a read past the bytes (the sanitizer build watches).
TEST(SaveRecordCodec, SurvivesRandomDamage) {
    // A fixed seed gives the same damage on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps at 32 bits by definition, which the generator relies on.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (const char* name : {"main_small.save", "custom_empty.save", "player_variables.save", "progress_completed.save"}) {
        const Bytes original = ReadFixture(name);
        // An empty file would make the remainder below a division by zero.
        ASSERT_FALSE(original.empty()) << name;
        for (int round = 0; round < 400; ++round) {
            Bytes bytes = original;
            // One to four edits, applied one after the other to the same copy.
            int edits = 1 + static_cast<int>(next() % 4);
            for (int e = 0; e < edits; ++e) {
                std::size_t at = next() % bytes.size();
                switch (next() % 3) {
                    case 0: bytes[at] = static_cast<std::uint8_t>(next()); break;
                    case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (next() % 8)); break;
                    // Cuts the stream behind the chosen byte. At least one byte remains, so a
                    // later edit can still choose a position.
                    case 2: bytes.resize(at + 1); break;
                }
            }
            // Each damaged stream is read as all four record types, since any file can turn up at
            // any path. The return values are ignored on purpose: damage may happen to leave a
            // valid record.
            ProgressData p;
            CustomLevelProgress c;
            std::string s;
            Progress g = Progress::Locked;
            SaveRecordCodec::Decode(bytes, p);
            SaveRecordCodec::Decode(bytes, c);
            SaveRecordCodec::Decode(bytes, s);
            SaveRecordCodec::Decode(bytes, g);
        }
    }
}

}  // namespace

namespace {

using nrbf::BinaryType;
using nrbf::MemberSpec;
using nrbf::PrimitiveType;
using nrbf::Value;

// The class name of a list contains the library name, so a stream from another library also has
// other list names; here the library is therefore a parameter.
std::string ListOf(const std::string& element, const std::string& library) {
    return "System.Collections.Generic.List`1[[" + element + ", " + library + "]]";
}

// Builds a list with its members in another order than the codec writes them and with a _version
// of 99, for streams that are valid without being byte-equal to the codec's own. Returns the id of
// the list object.
int LevelList(nrbf::NrbfWriter& w, const std::string& library, const std::vector<Value>& levels, int capacity) {
    std::vector<Value> slots = levels;
    // Pads with nulls up to the capacity, as a list with spare room is stored. capacity must not
    // be below the number of levels: resize would drop some while _size still counted them.
    slots.resize(capacity, Value::Null());
    // The array is added first because the list needs its id for _items.
    int array = w.AddArray("LevelProgress", slots);
    return w.AddClass(ListOf("LevelProgress", library), true,
                      {{"_size", BinaryType::Primitive, PrimitiveType::Int32, {}},
                       {"_items", BinaryType::Class, PrimitiveType::Null, "LevelProgress[]"},
                       {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}}},
                      {Value::Int(static_cast<int>(levels.size())), Value::Ref(array), Value::Int(99)});
}

// Another library name, members in another order, an extra member, a larger capacity,
// one string object for several texts: still the same records.
TEST(SaveRecordCodec, ReadsOtherValidRecordChoices) {
    const std::string library = "Tessorin.Game, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
    nrbf::NrbfWriter w(library);
    // One string object serves as id and name of both levels, so the reader has to resolve a
    // reference to the same object several times.
    int shared = w.AddString("L1");
    std::vector<Value> levels;
    for (int i = 0; i < 2; ++i)
        levels.push_back(Value::Ref(w.AddClass(
            "LevelProgress", false,
            {{"completionTime", BinaryType::Primitive, PrimitiveType::Single, {}},
             {"progress", BinaryType::String, PrimitiveType::Null, {}},
             {"extra", BinaryType::Primitive, PrimitiveType::Int32, {}},
             {"name", BinaryType::String, PrimitiveType::Null, {}},
             {"id", BinaryType::String, PrimitiveType::Null, {}},
             {"timeSpent", BinaryType::Primitive, PrimitiveType::Single, {}}},
            {Value::Float(7.5f), Value::Ref(w.AddString("Completed")), Value::Int(1), Value::Ref(shared),
             Value::Ref(shared), Value::Float(static_cast<float>(i))})));
    // The capacity is 16 for two levels, so fourteen slots are null and must not be read as
    // levels.
    int root = w.AddClass("CustomLevelProgress", false,
                          {{"levels", BinaryType::SystemClass, PrimitiveType::Null, ListOf("LevelProgress", library)}},
                          {Value::Ref(LevelList(w, library, levels, 16))});
    CustomLevelProgress out;
    std::string reason;
    ASSERT_TRUE(SaveRecordCodec::Decode(w.Write(root), out, &reason)) << reason;
    ASSERT_EQ(out.levels.size(), 2u);
    // The values land by member name and not by position: timeSpent is the loop's 1,
    // completionTime is 7.5, and the member called extra leaves no trace.
    EXPECT_EQ(out.levels[1], (LevelProgress{"L1", "L1", "Completed", 1.0f, 7.5f}));
}

// A small file whose stages all share one long list of levels would expand into far
// more records than any campaign has.
TEST(SaveRecordCodec, RefusesASharedListThatExpandsWithoutBound) {
    const std::string library(SaveRecordCodec::LibraryName);
    nrbf::NrbfWriter w(library);
    std::vector<Value> levels;
    int level = w.AddClass("LevelProgress", false,
                           {{"id", BinaryType::String, PrimitiveType::Null, {}},
                            {"name", BinaryType::String, PrimitiveType::Null, {}},
                            {"progress", BinaryType::String, PrimitiveType::Null, {}},
                            {"timeSpent", BinaryType::Primitive, PrimitiveType::Single, {}},
                            {"completionTime", BinaryType::Primitive, PrimitiveType::Single, {}}},
                           {Value::Ref(w.AddString("a")), Value::Ref(w.AddString("b")),
                            Value::Ref(w.AddString("Locked")), Value::Float(0), Value::Float(0)});
    // 2000 slots refer to the same level object, and further down 2000 stages refer to the same
    // list: 2000 * 2000 gives four million levels once every reference is copied out.
    for (int i = 0; i < 2000; ++i) levels.push_back(Value::Ref(level));
    int sharedList = LevelList(w, library, levels, 2048);
    std::vector<Value> stages;
    int stage = w.AddClass("StageProgress", false,
                           {{"id", BinaryType::String, PrimitiveType::Null, {}},
                            {"progress", BinaryType::String, PrimitiveType::Null, {}},
                            {"levels", BinaryType::SystemClass, PrimitiveType::Null, ListOf("LevelProgress", library)}},
                           {Value::Ref(w.AddString("s")), Value::Ref(w.AddString("Locked")), Value::Ref(sharedList)});
    for (int i = 0; i < 2000; ++i) stages.push_back(Value::Ref(stage));
    std::vector<Value> slots = stages;
    // 2048 slots with 48 nulls at the end, the same shape as the shared level list.
    slots.resize(2048, Value::Null());
    int stageArray = w.AddArray("StageProgress", slots);
    int stageList = w.AddClass(ListOf("StageProgress", library), true,
                               {{"_items", BinaryType::Class, PrimitiveType::Null, "StageProgress[]"},
                                {"_size", BinaryType::Primitive, PrimitiveType::Int32, {}},
                                {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}}},
                               {Value::Ref(stageArray), Value::Int(2000), Value::Int(0)});
    int root = w.AddClass("ProgressData", false,
                          {{"version", BinaryType::String, PrimitiveType::Null, {}},
                           {"stages", BinaryType::SystemClass, PrimitiveType::Null, ListOf("StageProgress", library)}},
                          {Value::Ref(w.AddString("1")), Value::Ref(stageList)});
    Bytes bytes = w.Write(root);
    // A reference costs five bytes, so the 4000 of them take about 20000; the check confirms that
    // the size of the file alone gives no warning.
    EXPECT_LT(bytes.size(), 30000u);
    ProgressData out;
    std::string reason;
    EXPECT_FALSE(SaveRecordCodec::Decode(bytes, out, &reason));
    EXPECT_EQ(reason, "the records decode beyond their bound") << "the bound on bytes comes before the one on records";
}

}  // namespace

namespace {

TEST(SaveRecordCodec, RefusesClassesOutsideTheSaveFormat) {
    nrbf::NrbfWriter w(std::string(SaveRecordCodec::LibraryName));
    // A well-formed class record, so its name is the only ground for refusing it.
    int stranger = w.AddClass("System.Diagnostics.Process", true, {{"x", BinaryType::Primitive, PrimitiveType::Int32, {}}},
                              {Value::Int(1)});
    // Both members are declared as plain objects, so the type of the member does not rule the
    // stranger out. The levels list is valid and empty, and the extra member would be ignored if
    // its class belonged to the format.
    int root = w.AddClass("CustomLevelProgress", false,
                          {{"levels", BinaryType::Object, PrimitiveType::Null, {}},
                           {"more", BinaryType::Object, PrimitiveType::Null, {}}},
                          {Value::Ref(LevelList(w, std::string(SaveRecordCodec::LibraryName), {}, 0)), Value::Ref(stranger)});
    CustomLevelProgress out;
    std::string reason;
    EXPECT_FALSE(SaveRecordCodec::Decode(w.Write(root), out, &reason));
    // The reason names the class, which tells this refusal apart from one over the structure.
    EXPECT_EQ(reason, "class outside the save format: System.Diagnostics.Process");
}

}  // namespace

namespace {

// Without member types the primitive values stand bare; the reader knows them from the class.
TEST(SaveRecordCodec, ReadsClassRecordsWithoutMemberTypes) {
    CustomLevelProgress out;
    std::string reason;
    // The streamed reason shows on failure why the reader refused the file.
    ASSERT_TRUE(SaveRecordCodec::Decode(ReadFixture("custom_untyped.save"), out, &reason)) << reason;
    ASSERT_EQ(out.levels.size(), 1u);
    EXPECT_EQ(out.levels[0], (LevelProgress{"U1", "Untyped", "Completed", 2.5f, 40.0f}));
}

TEST(SaveRecordCodec, SaysWhatIsWrongWithObjectIdZero) {
    Bytes b{0};
    // The header names 0 as its root and the string record below has id 0 too, so the root would
    // be found; the id itself is what has to be refused.
    I32(b, 0), I32(b, -1), I32(b, 1), I32(b, 0);
    b.push_back(6), I32(b, 0), Str(b, "text");
    b.push_back(11);
    std::string text, reason;
    EXPECT_FALSE(SaveRecordCodec::Decode(b, text, &reason));
    EXPECT_EQ(reason, "object id 0");
}

// The game's other side stores a level without a name as null: read and written back,
// the file keeps every byte (an empty string object would shift every later id).
TEST(SaveRecordCodec, NullNameReadsAndWritesBackByteForByte) {
    const std::string library(SaveRecordCodec::LibraryName);
    nrbf::NrbfWriter w(library);
    // The members stand in the codec's own order, because the file is later compared byte for byte
    // with what Encode writes.
    int level = w.AddClass("LevelProgress", false,
                           {{"id", BinaryType::String, PrimitiveType::Null, {}},
                            {"name", BinaryType::String, PrimitiveType::Null, {}},
                            {"progress", BinaryType::String, PrimitiveType::Null, {}},
                            {"timeSpent", BinaryType::Primitive, PrimitiveType::Single, {}},
                            {"completionTime", BinaryType::Primitive, PrimitiveType::Single, {}}},
                           {Value::Ref(w.AddString("c1")), Value::Null(), Value::Ref(w.AddString("Completed")),
                            Value::Float(1), Value::Float(2)});
    // Four slots for one level, the capacity that Encode is expected to give a list of one.
    int array = w.AddArray("LevelProgress", {Value::Ref(level), Value::Null(), Value::Null(), Value::Null()});
    // Built here and not with LevelList, whose member order and _version of 99 would make the
    // bytes differ.
    int list = w.AddClass(ListOf("LevelProgress", library), true,
                          {{"_items", BinaryType::Class, PrimitiveType::Null, "LevelProgress[]"},
                           {"_size", BinaryType::Primitive, PrimitiveType::Int32, {}},
                           {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}}},
                          {Value::Ref(array), Value::Int(1), Value::Int(1)});
    int root = w.AddClass("CustomLevelProgress", false,
                          {{"levels", BinaryType::SystemClass, PrimitiveType::Null, ListOf("LevelProgress", library)}},
                          {Value::Ref(list)});
    const Bytes file = w.Write(root);
    CustomLevelProgress out;
    ASSERT_TRUE(SaveRecordCodec::Decode(file, out));
    ASSERT_EQ(out.levels.size(), 1u);
    // A null name must stay absent in the record; if it were turned into an empty text, the next
    // comparison would fail.
    EXPECT_FALSE(out.levels[0].name.has_value());
    EXPECT_EQ(SaveRecordCodec::Encode(out), file);
    out.levels[0].name = "";
    // A null takes one byte. An empty string object takes six: its type, a four-byte id and a
    // length of 0. The difference is 5.
    EXPECT_EQ(SaveRecordCodec::Encode(out).size(), file.size() + 5) << "an empty name is a string object";
}

// The game's peers refuse a whole stream over one invalid string.
TEST(SaveRecordCodec, WritesOnlyValidUtf8AndSaysSoOnce) {
    engine::log::Capture log;
    // The first name ends in a byte that never occurs in UTF-8, the second is the first two bytes
    // of a three-byte character.
    CustomLevelProgress custom{{{"c1", "bad\xff", "Completed", 0, 0}, {"c2", "\xe2\x82", "Locked", 0, 0}}};
    const Bytes bytes = SaveRecordCodec::Encode(custom);
    CustomLevelProgress back;
    ASSERT_TRUE(SaveRecordCodec::Decode(bytes, back));
    // The invalid byte becomes U+FFFD, written as ef bf bd. The valid text before it stays.
    EXPECT_EQ(back.levels[0].name, "bad\xef\xbf\xbd");
    // Both bytes of the unfinished character are replaced together, by one U+FFFD and not two.
    EXPECT_EQ(back.levels[1].name, "\xef\xbf\xbd");
    // Two names were repaired, yet the stream brings one warning.
    EXPECT_EQ(log.count(engine::log::Level::Warning), 1u);
    EXPECT_TRUE(log.contains("[NrbfWriter]"));
    log.clear();
    // The repaired texts are valid by now, so writing them again has nothing to report.
    SaveRecordCodec::Encode(back);
    EXPECT_TRUE(log.lines().empty());
}

// A small file of many references to one record with one long string would copy that
// string for each reference: the decode is bounded by bytes, and the file is unreadable.
TEST(SaveRecordCodec, RefusesAFileThatDecodesFarBeyondItsSize) {
    const std::string library(SaveRecordCodec::LibraryName);
    nrbf::NrbfWriter w(library);
    int level = w.AddClass("LevelProgress", false,
                           {{"id", BinaryType::String, PrimitiveType::Null, {}},
                            {"name", BinaryType::String, PrimitiveType::Null, {}},
                            {"progress", BinaryType::String, PrimitiveType::Null, {}},
                            {"timeSpent", BinaryType::Primitive, PrimitiveType::Single, {}},
                            {"completionTime", BinaryType::Primitive, PrimitiveType::Single, {}}},
                           {Value::Ref(w.AddString("a")), Value::Ref(w.AddString(std::string(64 * 1024, 'n'))),
                            Value::Ref(w.AddString("Locked")), Value::Float(0), Value::Float(0)});
    // 65536 references to a level whose name is 64 KiB long would decode to 4 GiB of text.
    std::vector<Value> levels(65536, Value::Ref(level));
    int root = w.AddClass("CustomLevelProgress", false,
                          {{"levels", BinaryType::SystemClass, PrimitiveType::Null, ListOf("LevelProgress", library)}},
                          {Value::Ref(LevelList(w, library, levels, 65536))});
    const Bytes bytes = w.Write(root);
    // The references take 65536 * 5 = 327680 bytes and the name another 65536, together 393216,
    // just under the 409600 allowed here.
    EXPECT_LT(bytes.size(), 400u * 1024);
    CustomLevelProgress out;
    std::string reason;
    EXPECT_FALSE(SaveRecordCodec::Decode(bytes, out, &reason));
    // Reached with a single list and long text, where RefusesASharedListThatExpandsWithoutBound
    // gets there through the number of records.
    EXPECT_EQ(reason, "the records decode beyond their bound");
}

// Objects of one class record share its member names, as the stream does.
TEST(NrbfReader, SharesOneClassRecordsMemberNames) {
    Bytes b{0};
    I32(b, 1), I32(b, -1), I32(b, 1), I32(b, 0);
    const int count = 20000;
    // The array is object 1 and the root; its elements follow inline.
    b.push_back(16), I32(b, 1), I32(b, count);  // an object array
    const std::string longName(120, 'm');
    // The first element, object 2, spells out the class with its member name. The later elements
    // refer back to it.
    b.push_back(2), I32(b, 2), Str(b, "Holder"), I32(b, 1), Str(b, longName);
    b.push_back(10);
    // The other 19999 elements take ten bytes each: the type, their own id, the id 2 of the record
    // that holds the names, and a null for the one member. Their ids run from 3 to 20001.
    for (int i = 1; i < count; ++i) b.push_back(1), I32(b, 2 + i), I32(b, 2), b.push_back(10);
    b.push_back(11);
    nrbf::ReadOptions options;
    // Ties the reader's budget to the stream: about 200000 bytes allow some 6.4 million, or
    // roughly 320 per object of ten bytes.
    options.maxBytes = 32 * b.size();
    std::string reason;
    auto doc = nrbf::NrbfReader::Read(b, options, &reason);
    ASSERT_TRUE(doc) << reason;
    // The first and the last object of the array: with 20000 elements beginning at id 2 the last
    // id is count + 1.
    ASSERT_TRUE(doc->Find(2) && doc->Find(count + 1));
    EXPECT_EQ(doc->Find(2)->memberNames, doc->Find(count + 1)->memberNames);
    EXPECT_EQ(doc->Find(2)->memberNames->at(0), longName);
}

}  // namespace
