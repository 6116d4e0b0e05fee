/*
 * Exercises a store of typed key-value files, from single values up to damaged files, full disks
 * and odd things found in its folder. Tests write through one store and read back through a fresh
 * one where they need the bytes on disk rather than a copy in memory. Files can also be built by
 * hand with a correct length and checksum, which gets them past the seal and puts the body parser
 * itself to the test. A thread runs through it all: a file that cannot be read is reported and
 * never overwritten by a single-key change, while a whole write may replace it.
 */
#include "platform/KeyedSaveFile.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <new>

namespace fs = std::filesystem;

namespace {

// Goes around the store to get the raw bytes; binary mode keeps them unchanged.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites in place without the store knowing, which is how the tests plant damage. It does not
// create the folder, so that has to exist first.
void WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bit-at-a-time CRC-32 (IEEE), written independently of the store's table version; its
// standard check value is asserted below.
std::uint32_t ReferenceCrc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A file of the documented layout around a hand-written body.
std::string HandMadeFile(std::string_view body)
{
    char crc[16];
    // Padded to eight lower-case digits. An empty body has the checksum 0 and must give
    // "00000000", not "0".
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(ReferenceCrc32(body)));
    // Length and checksum cover the body alone, without the header or the end line. An empty body
    // thus ends in "end 0 00000000".
    return "hexodus-keyed-save 1\n" + std::string(body) + "end " + std::to_string(body.size()) + " " + crc + "\n";
}

// Gives each test its own new directory, so tests can run side by side and leave nothing behind.
// The store's folder is left uncreated, which lets tests check that a store makes it on the first
// write; a test that plants files by hand must create it first.
class KeyedSaveFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "hexodus-save-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so pattern holds the real path
        // only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = root / "data";
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(root, ec);
    }
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        std::error_code ec;
        // With an error code a missing folder gives an empty list instead of an exception.
        for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting makes the list comparable with a fixed one.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;     // removed after the test
    fs::path folder;   // the store's folder, inside root, not created up front
};

// Values at the edges of every type, and strings holding what the game's record strings
// and localized names hold.
SaveFileData EveryKindOfValue()
{
    SaveFileData data;
    data.Set("boolTrue", true);
    data.Set("boolFalse", false);
    data.Set("intMin", INT_MIN);
    data.Set("intMax", INT_MAX);
    data.Set("intZero", 0);
    data.Set("floatTenth", 0.1f);
    data.Set("floatWhole", 3.0f);
    data.Set("floatNegZero", -0.0f);
    data.Set("floatMax", FLT_MAX);
    data.Set("floatLowest", -FLT_MAX);
    data.Set("floatDenormal", std::numeric_limits<float>::denorm_min());
    // One above 2^24, which a float cannot hold: the literal itself already rounds to 16777216,
    // and that is the value to get back.
    data.Set("floatBig", 16777217.0f);
    data.Set("floatInf", std::numeric_limits<float>::infinity());
    data.Set("floatMinusInf", -std::numeric_limits<float>::infinity());
    data.Set("stringEmpty", std::string());
    data.Set("stringRecord", std::string("12;3;0;True;False;a-b-c,1|2:3/4"));
    // The literal is split after \x9C because a hex escape takes every hex digit that follows, and
    // the "be" of the next word would be read as part of it.
    data.Set("stringUtf8", std::string("\xC3\x9C" "berlebende \xE3\x82\xBE\xE3\x83\xB3\xE3\x83\x93 \xF0\x9F\x92\x80"));
    data.Set("stringControl", std::string("line1\nline2\r\t\x01\x1f\x7f\"quoted\" back\\slash"));
    // The explicit length keeps both NUL bytes; without it the string would end after "a".
    data.Set("stringNul", std::string("a\0b\0", 4));
    // From here on come byte strings that are not valid UTF-8, in different ways. They must return
    // byte for byte, neither repaired nor refused.
    data.Set("stringInvalidUtf8", std::string("\xff\xfe\x80 plain"));
    data.Set("stringOverlong", std::string("\xC0\xAF"));
    data.Set("stringSurrogate", std::string("\xED\xA0\x80"));
    data.Set("stringAboveUnicode", std::string("\xF4\x90\x80\x80"));
    data.Set("stringTruncatedUtf8", std::string("ab\xE3\x82"));
    data.Set("stringLong", std::string(200000, 'x') + "end");
    data.Set("intList", std::vector<int>{INT_MIN, -1, 0, 1, INT_MAX});
    data.Set("intListEmpty", std::vector<int>{});
    data.Set("floatList", std::vector<float>{0.1f, -2.5f, 1e30f, -0.0f});
    data.Set("stringList", std::vector<std::string>{"", "a;b", std::string("\xff"), "\xC3\xA9"});
    data.Set("boolList", std::vector<bool>{true, false, false, true});
    // An empty key is a key like others, and keys may hold the same odd bytes as values.
    data.Set("", std::string("empty key"));
    data.Set(std::string("key\xff with\nodd bytes"), 7);
    data.Set("\xE3\x82\xBE", 8);
    return data;
}

bool SameValue(const SaveValue& a, const SaveValue& b)
{
    // Comparing the held type first also makes the std::get calls on b below certain to match.
    if (a.index() != b.index()) return false;
    // Plain == would call 0.0 and -0.0 equal and so miss a lost sign.
    auto sameFloat = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };   // keeps -0.0 apart
    if (const float* fa = std::get_if<float>(&a)) return sameFloat(*fa, std::get<float>(b));
    if (const auto* la = std::get_if<std::vector<float>>(&a)) {
        const auto& lb = std::get<std::vector<float>>(b);
        if (la->size() != lb.size()) return false;
        for (std::size_t i = 0; i < la->size(); ++i)
            if (!sameFloat((*la)[i], lb[i])) return false;
        return true;
    }
    return a == b;
}

}   // namespace

// Ties the reference to the published check value first: hand-made files are only as good as this
// checksum.
TEST(ReferenceCrc32, MatchesTheStandardCheckValue) { EXPECT_EQ(ReferenceCrc32("123456789"), 0xCBF43926u); }

TEST_F(KeyedSaveFile, EveryTypeRoundTripsThroughAFreshStore)
{
    const SaveFileData written = EveryKindOfValue();
    SaveFileStore writer(folder);
    ASSERT_EQ(writer.Write("saveslot1.txt", written), SaveFileStatus::ok);

    // A second store has no in-memory copy, so this reads what is on disk.
    SaveFileStore reader(folder);
    SaveFileData read;
    ASSERT_EQ(reader.Read("saveslot1.txt", read), SaveFileStatus::ok);
    // Equal sizes, together with finding each written key below, show that no key was lost and
    // none was added.
    ASSERT_EQ(read.Size(), written.Size());
    for (const auto& [key, value] : written.Values()) {
        SCOPED_TRACE("key '" + key + "'");
        const SaveValue* back = read.Find(key);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(SameValue(*back, value)) << "type index " << back->index();
    }
}

TEST_F(KeyedSaveFile, NanRoundTripsAsNan)
{
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("volume", std::numeric_limits<float>::quiet_NaN(), "settings.txt"));
    std::optional<float> back = SaveFileStore(folder).Load<float>("volume", "settings.txt");
    ASSERT_TRUE(back.has_value());
    // NaN is unequal to itself, so neither == nor the byte comparison of SameValue suits; the
    // payload bits are not promised to survive.
    EXPECT_TRUE(std::isnan(*back));
}

TEST_F(KeyedSaveFile, SingleKeySavesAndLoadsKeepTheirTypes)
{
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("turnCounter", 12, "saveslot2.txt"));
    ASSERT_TRUE(store.Save("willRain", true, "saveslot2.txt"));
    ASSERT_TRUE(store.Save("cameraPosX", -3.25f, "saveslot2.txt"));
    ASSERT_TRUE(store.Save("tile0", std::string("0;1;2"), "saveslot2.txt"));

    // Reading through a new store shows that type and value came from the file and not from what
    // the first store remembers.
    SaveFileStore fresh(folder);
    EXPECT_EQ(fresh.Load<int>("turnCounter", "saveslot2.txt"), 12);
    EXPECT_EQ(fresh.Load<bool>("willRain", "saveslot2.txt"), true);
    EXPECT_EQ(fresh.Load<float>("cameraPosX", "saveslot2.txt"), -3.25f);
    EXPECT_EQ(fresh.Load<std::string>("tile0", "saveslot2.txt"), "0;1;2");
    // An int reads as a float; nothing else converts.
    EXPECT_EQ(fresh.Load<float>("turnCounter", "saveslot2.txt"), 12.0f);
    // No rounding on the way back: a stored -3.25 is no int, and the caller gets nothing rather
    // than -3.
    EXPECT_EQ(fresh.Load<int>("cameraPosX", "saveslot2.txt"), std::nullopt);
    EXPECT_EQ(fresh.Load<bool>("turnCounter", "saveslot2.txt"), std::nullopt);
    EXPECT_EQ(fresh.Load<std::string>("turnCounter", "saveslot2.txt"), std::nullopt);
    EXPECT_EQ(fresh.Load<int>("tile0", "saveslot2.txt"), std::nullopt);
    // A key written again replaces value and type.
    ASSERT_TRUE(fresh.Save("turnCounter", std::string("twelve"), "saveslot2.txt"));
    // The old int must be gone from the disk too, so a fresh store is asked.
    EXPECT_EQ(SaveFileStore(folder).Load<int>("turnCounter", "saveslot2.txt"), std::nullopt);
    EXPECT_EQ(SaveFileStore(folder).Load<std::string>("turnCounter", "saveslot2.txt"), "twelve");
}

TEST(SaveFileData, AnOrderedSetterEndsAsSetWouldInAnyOrder)
{
    // Keys already there, then runs in order, out of order, repeated and around them.
    const std::vector<std::vector<std::string>> runs = {
        {"tile0", "tile1", "tile10", "tile2"},
        {"tile2", "tile10", "tile1", "tile0"},
        {"a", "tile1", "tile1", "zz", "b"},
        {"m", "tile05", "tile3"},
    };
    for (const auto& run : runs) {
        SaveFileData viaSet, viaSetter;
        // Both start with the same three keys, so the runs fall before, between, on and after keys
        // that already exist.
        for (SaveFileData* d : {&viaSet, &viaSetter})
            for (const char* key : {"m", "tile1", "turnCounter"}) d->Set(key, 1);
        SaveFileData::OrderedSetter setter(viaSetter);
        // Each write gets a new number, which shows which one won. In the third run tile1 is
        // written with 11 and then 12, and 12 has to stay.
        int n = 10;
        for (const std::string& key : run) {
            viaSet.Set(key, n);
            setter.Set(key, n);
            ++n;
        }
        // Read while the setter is still alive, so its writes must already be in the data and not
        // wait for its destructor.
        EXPECT_EQ(viaSetter.Values(), viaSet.Values()) << run.front() << " ...";
    }
}

TEST(SaveFileData, IntListsReadAsFloatListsButNotBack)
{
    SaveFileData data;
    data.Set("ints", std::vector<int>{1, -2});
    data.Set("floats", std::vector<float>{1.5f});
    // Widening works for whole lists as it does for single ints; the reverse would lose the .5 and
    // is refused below.
    EXPECT_EQ(data.Get<std::vector<float>>("ints"), (std::vector<float>{1.0f, -2.0f}));
    EXPECT_EQ(data.Get<std::vector<int>>("floats"), std::nullopt);
    EXPECT_EQ(data.Get<int>("ints"), std::nullopt);
}

TEST_F(KeyedSaveFile, MissingFileAndMissingKeyAreQuietAndEmpty)
{
    SaveFileStore store(folder);
    ScopedLogCapture log;
    SaveFileData out;
    // Planted so that the read can be seen to clear what the caller passed in, even when there is
    // no file.
    out.Set("stale", 1);
    EXPECT_EQ(store.Read("saveslot3.txt", out), SaveFileStatus::missing);
    EXPECT_EQ(out.Size(), 0u);
    EXPECT_FALSE(store.FileExists("saveslot3.txt"));
    EXPECT_FALSE(store.KeyExists("turnCounter", "saveslot3.txt"));
    EXPECT_EQ(store.Load<int>("turnCounter", "saveslot3.txt"), std::nullopt);
    EXPECT_EQ(store.Load<int>("turnCounter", "saveslot3.txt", 1), 1);
    // Deleting what is not there counts as success, since the wanted state already holds.
    EXPECT_TRUE(store.DeleteKey("turnCounter", "saveslot3.txt"));
    EXPECT_FALSE(store.FileExists("saveslot3.txt")) << "deleting a key must not create the file";
    EXPECT_TRUE(store.DeleteFile("saveslot3.txt"));

    ASSERT_TRUE(store.Save("other", 5, "saveslot3.txt"));
    EXPECT_TRUE(store.FileExists("saveslot3.txt"));
    EXPECT_FALSE(store.KeyExists("turnCounter", "saveslot3.txt"));
    EXPECT_EQ(store.Load<std::string>("turnCounter", "saveslot3.txt", "fallback"), "fallback");
    // The streamed front() is evaluated only if the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(KeyedSaveFile, SaveManyAndDeleteKeyKeepTheOtherKeys)
{
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("kept", 1, "saveslot1.txt"));
    ASSERT_TRUE(store.Save("replaced", std::string("old"), "saveslot1.txt"));
    SaveFileData batch;
    batch.Set("replaced", std::string("new"));
    batch.Set("tile0", std::string("a"));
    batch.Set("tile1", std::string("b"));
    ASSERT_TRUE(store.SaveMany(batch, "saveslot1.txt"));
    // Of kept, replaced, tile0 and tile1 this takes one away, which leaves the three keys counted
    // below.
    ASSERT_TRUE(store.DeleteKey("tile0", "saveslot1.txt"));

    SaveFileData onDisk;
    ASSERT_EQ(SaveFileStore(folder).Read("saveslot1.txt", onDisk), SaveFileStatus::ok);
    EXPECT_EQ(onDisk.Size(), 3u);
    EXPECT_EQ(onDisk.Get<int>("kept"), 1);
    EXPECT_EQ(onDisk.Get<std::string>("replaced"), "new");
    EXPECT_FALSE(onDisk.HasKey("tile0"));
    EXPECT_EQ(onDisk.Get<std::string>("tile1"), "b");
}

TEST_F(KeyedSaveFile, DeleteFileThenWriteStartsFromNothing)
{
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("old", 1, "saveslot1.txt"));
    ASSERT_TRUE(store.DeleteFile("saveslot1.txt"));
    EXPECT_FALSE(store.FileExists("saveslot1.txt"));
    EXPECT_FALSE(store.KeyExists("old", "saveslot1.txt"));
    // If the store still held its copy of the deleted file, this save would bring "old" back to
    // disk.
    ASSERT_TRUE(store.Save("new", 2, "saveslot1.txt"));
    SaveFileData onDisk;
    ASSERT_EQ(SaveFileStore(folder).Read("saveslot1.txt", onDisk), SaveFileStatus::ok);
    EXPECT_EQ(onDisk.Size(), 1u);
    EXPECT_TRUE(onDisk.HasKey("new"));
}

TEST_F(KeyedSaveFile, AHandWrittenFileOfTheDocumentedLayoutReads)
{
    // WriteBytes does not create folders, and no store has written here yet.
    fs::create_directories(folder);
    WriteBytes(folder / "saveslot1.txt",
               HandMadeFile("[\n"
                            "[\"turnCounter\",\"int\",12],\n"
                            "[\"musicFxVolume\",\"float\",0.75],\n"
                            "[\"uiScale\",\"float\",1],\n"
                            "[\"vipMode\",\"bool\",true],\n"
                            "[\"tile0\",\"string\",\"1;2\\n3\"],\n"
                            "[{\"hex\":\"ff00\"},\"string\",{\"hex\":\"41ff\"}],\n"
                            "[\"flags\",\"bool[]\",[true,false]],\n"
                            "[\"hp\",\"float\",\"-inf\"]\n"
                            "]\n"));
    SaveFileData data;
    ASSERT_EQ(SaveFileStore(folder).Read("saveslot1.txt", data), SaveFileStatus::ok);
    EXPECT_EQ(data.Size(), 8u);
    EXPECT_EQ(data.Get<int>("turnCounter"), 12);
    EXPECT_EQ(data.Get<float>("musicFxVolume"), 0.75f);
    // The file says 1 without a decimal point; the declared type decides, so it reads as a float.
    EXPECT_EQ(data.Get<float>("uiScale"), 1.0f);
    EXPECT_EQ(data.Get<bool>("vipMode"), true);
    // The file holds a backslash and an n, which the JSON escape turns into a real line break.
    EXPECT_EQ(data.Get<std::string>("tile0"), "1;2\n3");
    // Bytes that JSON text cannot carry are written as hex pairs: ff00 is a key of two bytes,
    // hence the explicit length, and 41ff is "A" followed by 0xff.
    EXPECT_EQ(data.Get<std::string>(std::string("\xff\0", 2)), "A\xff");
    EXPECT_EQ(data.Get<std::vector<bool>>("flags"), (std::vector<bool>{true, false}));
    EXPECT_EQ(data.Get<float>("hp"), -std::numeric_limits<float>::infinity());
}

TEST_F(KeyedSaveFile, WellSealedButMeaninglessBodiesAreUnreadable)
{
    const char* bodies[] = {
        "",
        "{}\n",
        "[\n[\"a\",\"int\"]\n]\n",                        // entry without a value
        "[\n[\"a\",\"int\",1,2]\n]\n",                    // extra field
        "[\n[\"a\",\"integer\",1]\n]\n",                  // unknown type
        "[\n[\"a\",\"int\",2147483648]\n]\n",             // beyond int
        "[\n[\"a\",\"int\",-2147483649]\n]\n",
        "[\n[\"a\",\"int\",1.5]\n]\n",                    // a float is no int
        "[\n[\"a\",\"bool\",1]\n]\n",
        "[\n[\"a\",\"float\",1e39]\n]\n",                 // beyond float
        "[\n[\"a\",\"float\",1e400]\n]\n",                // beyond double
        "[\n[\"a\",\"float\",\"fast\"]\n]\n",
        "[\n[\"a\",\"string\",5]\n]\n",
        "[\n[\"a\",\"string\",{\"hex\":\"abc\"}]\n]\n",   // odd digit count
        "[\n[\"a\",\"string\",{\"hex\":\"AB\"}]\n]\n",    // upper case is not what we write
        "[\n[\"a\",\"string\",{\"hex\":\"ab\",\"x\":1}]\n]\n",
        "[\n[\"a\",\"int[]\",[1,\"2\"]]\n]\n",
        "[\n[\"a\",\"bool[]\",[true,0]]\n]\n",
        "[\n[5,\"int\",1]\n]\n",                           // key is no string
        "[\n[\"a\",\"int\",1],\n[\"a\",\"int\",2]\n]\n",  // duplicate key
        "[\n[\"a\",\"string\",\"\xff\"]\n]\n",            // raw invalid UTF-8 in JSON text
        "[\n[\"a\",\"int\",1]\n] trailing\n",
    };
    // Copied into strings so that a body with a NUL inside can join the others; in a char pointer
    // it would end there.
    std::vector<std::string> cases(std::begin(bodies), std::end(bodies));
    // Twenty bytes: 17 up to the closing bracket, then the NUL, a bracket and a line break. Text
    // behind the NUL has to be noticed although the part before it is a valid body.
    cases.push_back(std::string("[\n[\"a\",\"int\",1]\n]\0[\n", 20));   // the parser would stop at the NUL
    fs::create_directories(folder);
    for (const std::string& body : cases) {
        SCOPED_TRACE("body: " + body);
        // Length and checksum are right for each body, so a refusal can only come from reading the
        // content.
        WriteBytes(folder / "settings.txt", HandMadeFile(body));
        ScopedLogCapture log;
        SaveFileData data;
        // A new store each time, so that no copy of the previous body can answer.
        EXPECT_EQ(SaveFileStore(folder).Read("settings.txt", data), SaveFileStatus::unreadable);
        // Entries that parsed before the bad one must not be handed out, as with the first of two
        // duplicate keys.
        EXPECT_EQ(data.Size(), 0u);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// A file that can no longer be read must be reported, must not read as empty, and must
// survive every single-key change (which would otherwise rebuild it from nothing).
void ExpectUnreadableAndUntouched(const fs::path& folder, const std::string& damaged)
{
    WriteBytes(folder / "saveslot1.txt", damaged);
    // Created after the damage, so it holds no good copy that could hide it.
    SaveFileStore store(folder);
    {
        ScopedLogCapture log;
        SaveFileData data;
        EXPECT_EQ(store.Read("saveslot1.txt", data), SaveFileStatus::unreadable);
        EXPECT_EQ(data.Size(), 0u);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Contains("saveslot1.txt"));
    }
    ScopedLogCapture quiet;   // the refusals below log too; checked above
    // The file still counts as existing although no key can be read from it, which lets a caller
    // tell a damaged save from none.
    EXPECT_TRUE(store.FileExists("saveslot1.txt"));
    EXPECT_FALSE(store.KeyExists("turnCounter", "saveslot1.txt"));
    EXPECT_EQ(store.Load<int>("turnCounter", "saveslot1.txt"), std::nullopt);
    EXPECT_FALSE(store.Save("turnCounter", 99, "saveslot1.txt"));
    EXPECT_FALSE(store.DeleteKey("turnCounter", "saveslot1.txt"));
    SaveFileData batch;
    batch.Set("tile0", std::string("x"));
    EXPECT_FALSE(store.SaveMany(batch, "saveslot1.txt"));
    // Compared byte for byte, because even a rewrite of the same damage would show that a refused
    // call had touched the file.
    EXPECT_EQ(ReadBytes(folder / "saveslot1.txt"), damaged);
}

// Starts each test with a valid three-key file on disk and its exact bytes in good, from which the
// tests make damaged versions. Writing it through a store also creates the folder that WriteBytes
// needs.
class DamagedSaveFile : public KeyedSaveFile {
protected:
    void SetUp() override
    {
        KeyedSaveFile::SetUp();
        SaveFileData data;
        data.Set("turnCounter", 12);
        data.Set("tile0", std::string("3;1;0;True"));
        data.Set("volume", 0.5f);
        SaveFileStore store(folder);
        ASSERT_EQ(store.Write("saveslot1.txt", data), SaveFileStatus::ok);
        good = ReadBytes(folder / "saveslot1.txt");
        // The loops below run over the length of good, so with an empty file they would pass
        // without testing anything.
        ASSERT_GT(good.size(), 40u);
    }
    std::string good;
};

TEST_F(DamagedSaveFile, EveryTruncationIsUnreadableAndSurvivesRefusedWrites)
{
    // Length 0 is an empty file, which must be unreadable rather than missing; the last round cuts
    // off no more than the final line break.
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length) + " of " + std::to_string(good.size()));
        ExpectUnreadableAndUntouched(folder, good.substr(0, length));
    }
}

TEST_F(DamagedSaveFile, EveryFlippedByteIsUnreadableAndSurvivesRefusedWrites)
{
    // 0x01: low bit; 0x20: letter case (the checksum is lower-case hex); 0x80: high bit.
    for (unsigned char mask : {0x01, 0x20, 0x80})
        for (std::size_t at = 0; at < good.size(); ++at) {
            SCOPED_TRACE("byte " + std::to_string(at) + " xor " + std::to_string(mask));
            std::string damaged = good;
            // The xor is done in int, so the result is cast back to a byte. With 0x20 a checksum
            // digit 'a' becomes 'A': the same number, yet not the text the store writes, so it has
            // to be refused.
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            ExpectUnreadableAndUntouched(folder, damaged);
        }
}

TEST_F(DamagedSaveFile, ExtraBytesAfterTheEndLineAreUnreadable)
{
    ExpectUnreadableAndUntouched(folder, good + "\n");
    // Two complete files in a row: the second valid end line must not make the whole pass.
    ExpectUnreadableAndUntouched(folder, good + good);
}

TEST_F(DamagedSaveFile, AWholeWriteReplacesADamagedFile)
{
    // Half a file, as an interrupted copy might leave it.
    WriteBytes(folder / "saveslot1.txt", good.substr(0, good.size() / 2));
    SaveFileStore store(folder);
    SaveFileData fresh;
    fresh.Set("turnCounter", 1);
    {
        ScopedLogCapture quiet;
        // Write brings the full content and needs nothing from the old file, so damage does not
        // stop it as it stops Save.
        ASSERT_EQ(store.Write("saveslot1.txt", fresh), SaveFileStatus::ok);
    }
    EXPECT_EQ(SaveFileStore(folder).Load<int>("turnCounter", "saveslot1.txt"), 1);
}

TEST_F(KeyedSaveFile, FileNamesArePlainNamesNeverPaths)
{
    // These would leave the folder, hide the file, or use characters outside letters, digits, dot,
    // dash and underscore. The last one is one byte over the limit of 64.
    const std::string bad[] = {
        "", ".", "..", ".settings.txt", "../settings.txt", "a/b", "/etc/passwd", "a\\b", "a..b",
        std::string("save\0.txt", 9), "a b", "slot:1", "slot*", "\xC3\xA9.txt", "tab\t", std::string(65, 'a'),
    };
    SaveFileStore store(folder);
    for (const std::string& name : bad) {
        SCOPED_TRACE("name '" + name + "' (" + std::to_string(name.size()) + " bytes)");
        ScopedLogCapture log;
        SaveFileData out;
        EXPECT_FALSE(SaveFileStore::IsValidFileName(name));
        EXPECT_EQ(store.Read(name, out), SaveFileStatus::badName);
        EXPECT_EQ(store.Write(name, out), SaveFileStatus::badName);
        EXPECT_FALSE(store.Save("k", 1, name));
        EXPECT_FALSE(store.SaveMany(out, name));
        EXPECT_FALSE(store.DeleteKey("k", name));
        EXPECT_FALSE(store.KeyExists("k", name));
        EXPECT_EQ(store.Load<int>("k", name), std::nullopt);
        EXPECT_FALSE(store.FileExists(name));
        EXPECT_FALSE(store.DeleteFile(name));
        // Read, Write, Save, SaveMany, DeleteKey, KeyExists, Load, FileExists and DeleteFile log
        // once each; IsValidFileName only answers and stays silent.
        EXPECT_EQ(log.lines.size(), 9u) << "one line per refused call";
    }
    // Even creating the folder would be too much, so the name has to be checked before anything
    // touches the disk.
    EXPECT_FALSE(fs::exists(folder)) << "nothing may be written for a refused name";
    EXPECT_FALSE(fs::exists(root / "settings.txt"));

    // The edges of what is allowed: one character, exactly 64, and a dot at the end, though not at
    // the start.
    const std::string good[] = {"settings.txt", "saveslot1.txt", "a", "A-Z_0.9", "trailing.", std::string(64, 'a')};
    for (const std::string& name : good) {
        SCOPED_TRACE("name '" + name + "'");
        EXPECT_TRUE(SaveFileStore::IsValidFileName(name));
        EXPECT_TRUE(store.Save("k", 1, name));
        EXPECT_TRUE(fs::is_regular_file(folder / name));
    }
}

TEST_F(KeyedSaveFile, ReplacingLeavesOnlyTheFileAndCreatesTheFolder)
{
    // Two levels below a folder that does not exist yet either, so the whole chain has to be made.
    SaveFileStore store(folder / "nested" / "deeper");
    for (int turn = 1; turn <= 5; ++turn) ASSERT_TRUE(store.Save("turnCounter", turn, "saveslot1.txt"));
    SaveFileData many;
    for (int i = 0; i < 50; ++i) many.Set("tile" + std::to_string(i), std::string(100, 'c'));
    // The batch has no turnCounter, so the 5 from the last round must still be there at the end.
    ASSERT_TRUE(store.SaveMany(many, "saveslot1.txt"));
    ASSERT_EQ(store.Write("settings.txt", many), SaveFileStatus::ok);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "nested" / "deeper"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Listed with hidden names included, so a temp file left by one of the seven writes would show
    // up here.
    EXPECT_EQ(names, (std::vector<std::string>{"saveslot1.txt", "settings.txt"}));
    EXPECT_EQ(SaveFileStore(folder / "nested" / "deeper").Load<int>("turnCounter", "saveslot1.txt"), 5);
}

// Holds the process's file size limit low (as a full disk would) and ignores the signal
// that the kernel sends on crossing it, so writes fail with EFBIG even when run as root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Ignored before the limit drops, since the default action of SIGXFSZ ends the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit low = saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise it
        // again without special rights.
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes up first, so there is no moment with a low limit
        // and the signal's old action.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another test.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(KeyedSaveFile, AFailedWriteLeavesTheOldFileWholeAndNoTempFile)
{
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("turnCounter", 3, "saveslot1.txt"));
    const std::string before = ReadBytes(folder / "saveslot1.txt");
    SaveFileData big;
    big.Set("tile0", std::string(100000, 'x'));
    {
        // 4096 bytes against a value of 100000: the write starts normally and fails partway, as on
        // a full disk.
        FileSizeLimit limit(4096);
        ScopedLogCapture log;
        EXPECT_FALSE(store.Save("tile0", std::string(100000, 'x'), "saveslot1.txt"));
        EXPECT_FALSE(store.SaveMany(big, "saveslot1.txt"));
        EXPECT_EQ(store.Write("saveslot1.txt", big), SaveFileStatus::ioError);
        // One line for each of the three failed calls.
        EXPECT_EQ(log.lines.size(), 3u);
    }
    // The old file survives because the new content is not written over it; the next check shows
    // that the partial file was cleaned up as well.
    EXPECT_EQ(ReadBytes(folder / "saveslot1.txt"), before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"saveslot1.txt"});
    // The store's in-memory copy must not keep the change that never reached the disk.
    EXPECT_FALSE(store.KeyExists("tile0", "saveslot1.txt"));
    EXPECT_EQ(store.Load<int>("turnCounter", "saveslot1.txt"), 3);
}

TEST_F(KeyedSaveFile, AFolderThatCannotBeMadeIsAnIoError)
{
    // A regular file as parent makes creating the folder fail for root too, which permission bits
    // would not do.
    WriteBytes(root / "blocker", "a file where the folder should be");
    SaveFileStore store(root / "blocker" / "data");
    ScopedLogCapture log;
    EXPECT_EQ(store.Write("settings.txt", SaveFileData{}), SaveFileStatus::ioError);
    EXPECT_FALSE(store.Save("k", 1, "settings.txt"));
    EXPECT_EQ(log.lines.size(), 2u);
    SaveFileData out;
    // Nothing can exist below a plain file, so reading reports missing, not damage.
    EXPECT_EQ(store.Read("settings.txt", out), SaveFileStatus::missing);
}

TEST_F(KeyedSaveFile, ADirectoryInPlaceOfTheFileIsUnreadable)
{
    fs::create_directories(folder / "settings.txt");
    SaveFileStore store(folder);
    ScopedLogCapture log;
    SaveFileData out;
    EXPECT_EQ(store.Read("settings.txt", out), SaveFileStatus::unreadable);
    // A single-key save has to read the old content first, so it stops at the same obstacle and
    // logs the second line.
    EXPECT_FALSE(store.Save("k", 1, "settings.txt"));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(KeyedSaveFile, TheInMemoryCopyFollowsChangesMadeOnDisk)
{
    // Two stores on one folder stand for two parts of a program, each with its own copy in memory.
    SaveFileStore menu(folder), gameplay(folder);
    ASSERT_TRUE(menu.Save("saveSlotSelected", 0, "settings.txt"));
    EXPECT_EQ(gameplay.Load<int>("saveSlotSelected", "settings.txt"), 0);   // gameplay now holds a copy
    ASSERT_TRUE(menu.Save("saveSlotSelected", 2, "settings.txt"));
    // The value went from 0 to 2, one digit each, so the file kept its length and a check by size
    // alone would miss the change.
    EXPECT_EQ(gameplay.Load<int>("saveSlotSelected", "settings.txt"), 2);
    // A change by the other store survives this store's next single-key save.
    ASSERT_TRUE(gameplay.Save("isLoadGame", true, "settings.txt"));
    // If gameplay had saved from an old copy, the slot would be back at 0 here.
    EXPECT_EQ(menu.Load<int>("saveSlotSelected", "settings.txt"), 2);
    EXPECT_EQ(menu.Load<bool>("isLoadGame", "settings.txt"), true);

    ASSERT_TRUE(menu.DeleteFile("settings.txt"));
    EXPECT_FALSE(gameplay.KeyExists("saveSlotSelected", "settings.txt"));

    ASSERT_TRUE(menu.Save("saveSlotSelected", 1, "settings.txt"));
    EXPECT_EQ(gameplay.Load<int>("saveSlotSelected", "settings.txt"), 1);
    std::string bytes = ReadBytes(folder / "settings.txt");
    // Cuts the line break and the last two checksum digits, behind the back of both stores.
    // Gameplay must notice and not answer from the good copy it took just before.
    WriteBytes(folder / "settings.txt", bytes.substr(0, bytes.size() - 3));
    ScopedLogCapture log;
    EXPECT_EQ(gameplay.Load<int>("saveSlotSelected", "settings.txt"), std::nullopt);
    EXPECT_EQ(log.lines.size(), 1u);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object; string
    // literals do. A null value clears the variable.
    ScopedEnv(const char* n, const char* value) : name(n)
    {
        // Copied at once, because the text behind getenv may change or vanish with the next
        // setenv. If the variable was unset, saved stays empty, which is different from a variable
        // set to an empty string.
        if (const char* old = std::getenv(name)) saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    // Two owners would each write the old value back, the later one perhaps over a newer setting.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST(SaveFileStoreFolder, DefaultFolderHonoursXdgDataHomeThenHome)
{
    // Fixes HOME for the whole test, so the results do not depend on the account running it.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(SaveFileStore::DefaultFolder(), fs::path("/srv/data/hexodus"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");   // not absolute: ignored
        EXPECT_EQ(SaveFileStore::DefaultFolder(), fs::path("/home/player/.local/share/hexodus"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "");
        EXPECT_EQ(SaveFileStore::DefaultFolder(), fs::path("/home/player/.local/share/hexodus"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        // Hides the outer HOME until the block ends and then puts /home/player back; scopes nest
        // because destructors run in reverse order.
        ScopedEnv noHome("HOME", nullptr);
        // With neither variable to go by, the result is a relative path and so depends on the
        // working directory.
        EXPECT_EQ(SaveFileStore::DefaultFolder(), fs::path("hexodus-data"));
    }
}

// --- Faults from outside: leftovers, odd files, hostile but well-sealed files ---

TEST_F(KeyedSaveFile, OpeningTheFolderRemovesOldLeftoverTempFilesOnly)
{
    fs::create_directories(folder);
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The first three have the shape of a temp file: a dot, a valid save name, a dot and six
    // characters. The rest each miss a part: no save name, no leading dot, five characters, or a
    // space in the name.
    for (const char* name : {".saveslot1.txt.Ab12Cd", ".settings.txt.XyZ123", ".saveslot2.txt.a1b2c3", ".hidden",
                             "notes.txt.Ab12Cd", ".saveslot1.txt.Ab12C", ".bad name.Ab12Cd"}) {
        WriteBytes(folder / name, "partial save");
        fs::last_write_time(folder / name, anHourAgo);
    }
    // Has the right shape but was written just now, so only its age protects it. Removing it would
    // break a save that is still under way.
    WriteBytes(folder / ".saveslot3.txt.Qq11Zz", "another game is writing this one right now");
    WriteBytes(folder / "saveslot1.txt", "kept");
    // A real save as old as the leftovers, so age alone must not condemn a file.
    fs::last_write_time(folder / "saveslot1.txt", anHourAgo);

    ScopedLogCapture log;
    // The cleanup happens in the constructor; no other call is made before the folder is listed.
    SaveFileStore store(folder);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".bad name.Ab12Cd", ".hidden", ".saveslot1.txt.Ab12C",
                                                         ".saveslot3.txt.Qq11Zz", "notes.txt.Ab12Cd", "saveslot1.txt"}));
}

TEST_F(KeyedSaveFile, ANamedPipeAtASavePathIsRefusedAtOnce)
{
    fs::create_directories(folder);
    // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
    // does here.
    ASSERT_EQ(::mkfifo((folder / "saveslot1.txt").c_str(), 0600), 0);
    ::alarm(10);   // a blocking open would hang here forever; fail loudly instead
    SaveFileStore store(folder);
    ScopedLogCapture log;
    SaveFileData out;
    EXPECT_EQ(store.Read("saveslot1.txt", out), SaveFileStatus::unreadable);
    EXPECT_FALSE(store.KeyExists("turnCounter", "saveslot1.txt"));
    EXPECT_FALSE(store.Save("turnCounter", 1, "saveslot1.txt"));
    // A pipe is not a save file, so this says no, and without logging: the three lines come from
    // Read, KeyExists and Save.
    EXPECT_FALSE(store.FileExists("saveslot1.txt"));
    ::alarm(0);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.Contains("not a regular file"));
}

// Counts the bytes held through operator new while a test asks for it, and the peak. An
// AddressSanitizer build keeps its own operator new, and the count is not taken there.
namespace {
// Off except around the measured call. The replaced operators below serve the whole test program,
// so outside that window they only pass through to malloc and free.
std::atomic<bool> countAllocations{false};
// Atomic because any thread may allocate while the count runs.
std::atomic<std::size_t> liveBytes{0}, peakBytes{0};
}   // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;

// Replaces the global operator for the whole program. The default array form calls it too and is
// counted with it; memory taken straight from malloc is not.
void* operator new(std::size_t bytes)
{
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a pointer even for zero bytes.
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    if (countAllocations.load(std::memory_order_relaxed)) {
        // Counts the usable size, not the requested one, because operator delete can ask for the
        // same number again from the pointer alone.
        std::size_t now = liveBytes += malloc_usable_size(p);
        std::size_t peak = peakBytes.load();
        // A failed exchange reloads peak, so the loop ends once this thread's value is stored or
        // another thread has stored one at least as large.
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {}
    }
    return p;
}
void operator delete(void* p) noexcept
{
    // A block allocated before counting began may be freed during it. Taking off no more than is
    // counted keeps the unsigned number from wrapping to a huge value.
    if (p && countAllocations.load(std::memory_order_relaxed)) liveBytes -= std::min(liveBytes.load(), malloc_usable_size(p));
    std::free(p);
}
// The compiler may choose this sized form; sending it on keeps both ways in one count.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

TEST_F(KeyedSaveFile, ADeeplyNestedSealedFileIsRefusedWithinASmallMemoryBound)
{
    // Two million arrays inside one value, with a valid checksum: a general JSON reader
    // builds a node for each, tens of times the file in memory.
    const std::size_t depth = 2'000'000;
    std::string body = "[\n[\"tile0\",\"int[]\",";
    body.append(depth, '[');
    body.append(depth, ']');
    body += "]\n]\n";
    fs::create_directories(folder);
    // The body comes to 4,000,023 bytes. Its length and checksum are right, so the refusal must
    // come from the parser meeting the brackets.
    const std::string file = HandMadeFile(body);
    WriteBytes(folder / "saveslot1.txt", file);

    SaveFileStore store(folder);
    SaveFileData out;
    ScopedLogCapture log;
    // Reset just before the call, with the store, the result and the log already built, so that
    // only the read is measured.
    liveBytes = 0;
    peakBytes = 0;
    countAllocations = true;
    SaveFileStatus status = store.Read("saveslot1.txt", out);
    countAllocations = false;
    EXPECT_EQ(status, SaveFileStatus::unreadable);
    // The skip comes after the status check, so the refusal itself is still tested where memory is
    // not counted.
    if (!kCountsAllocations) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    // The file has about 4 MB, so the limit is about 8 MB: room to hold the text once and a little
    // more, but not a node for each bracket.
    EXPECT_LT(peakBytes.load(), 2 * file.size()) << "peak " << peakBytes.load() << " bytes for a file of " << file.size();
}

TEST_F(KeyedSaveFile, ARefusedKeyIsLoggedEscaped)
{
    fs::create_directories(folder);
    // The value "x" is no int, which gets the entry refused and its key quoted in the log.
    // Decoded, the key holds terminal sequences that set a window title and clear the screen.
    WriteBytes(folder / "settings.txt", HandMadeFile("[\n[\"\\u001b]0;owned\\u0007\\u001b[2J\",\"int\",\"x\"]\n]\n"));
    ScopedLogCapture log;
    SaveFileData out;
    EXPECT_EQ(SaveFileStore(folder).Read("settings.txt", out), SaveFileStatus::unreadable);
    ASSERT_EQ(log.lines.size(), 1u);
    // The raw bytes must not reach the log, where a terminal showing it would obey them; the last
    // check wants them spelled out as readable text instead.
    EXPECT_EQ(log.lines[0].find('\x1b'), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find('\x07'), std::string::npos) << log.lines[0];
    EXPECT_TRUE(log.Contains("\\x1b]0;owned\\x07\\x1b[2J")) << log.lines[0];
}
