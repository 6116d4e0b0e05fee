/*
 * Tests the loading of text resources by name, the parsing of JSON and the choice of the asset
 * folder. A resource name becomes a file in one folder, with .json preferred to .txt, and names
 * that could lead elsewhere are refused. Failures come back as values, an empty optional or a
 * JsonResult with an error, and a failed Load also logs one line. The fixture gives each test its
 * own temporary folder on the real file system.
 */
#include "platform/TextResources.h"

#include "platform/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as given, and parent folders are made on the way, so tests can write
// nested files directly.
void WriteBytes(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class FolderTextResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "hexodus-text-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so pattern holds the real path
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // One level below root, which leaves room for files outside the resource folder that are
        // still cleaned up.
        folder = root / "text";
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ec;
        // This overload reports failure through ec instead of throwing, so a failed clean-up does
        // not fail the test.
        fs::remove_all(root, ec);
    }
    fs::path root;
    fs::path folder;
};

}   // namespace

TEST_F(FolderTextResourcesTest, LeadingByteOrderMarkIsRemovedAndNothingElse)
{
    const std::string bom = "\xEF\xBB\xBF";
    WriteBytes(folder / "withBom.json", bom + "{\"items\":[]}");
    WriteBytes(folder / "withoutBom.json", "{\"items\":[]}\n");
    WriteBytes(folder / "innerBom.json", "a" + bom + "b");
    WriteBytes(folder / "onlyBom.json", bom);
    WriteBytes(folder / "empty.json", "");
    FolderTextResources resources(folder);
    EXPECT_EQ(resources.Load("withBom"), "{\"items\":[]}");
    EXPECT_EQ(resources.Load("withoutBom"), "{\"items\":[]}\n");
    EXPECT_EQ(resources.Load("innerBom"), "a" + bom + "b");
    // An empty text is still a found resource; nullopt would fail this comparison.
    EXPECT_EQ(resources.Load("onlyBom"), "");
    EXPECT_EQ(resources.Load("empty"), "");
}

TEST_F(FolderTextResourcesTest, JsonIsPreferredAndTxtIsTheFallback)
{
    WriteBytes(folder / "both.json", "json");
    WriteBytes(folder / "both.txt", "txt");
    // The explicit length of 14 keeps the NUL and what follows it; a plain literal would end
    // there.
    WriteBytes(folder / "plain.txt", std::string("line\0with nul\n", 14));
    fs::create_directories(folder / "folderNamed.json");
    WriteBytes(folder / "folderNamed.txt", "the file, not the folder");
    FolderTextResources resources(folder);
    EXPECT_EQ(resources.Load("both"), "json");
    EXPECT_EQ(resources.Load("plain"), std::string("line\0with nul\n", 14));
    EXPECT_EQ(resources.Load("folderNamed"), "the file, not the folder");
}

TEST_F(FolderTextResourcesTest, MissingResourceIsNothingWithOneLogLine)
{
    FolderTextResources resources(folder);
    ScopedLogCapture log;
    EXPECT_EQ(resources.Load("localizedUI_xx"), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("localizedUI_xx"));
}

TEST_F(FolderTextResourcesTest, NamesThatAreNotPlainAreRefusedWithoutTouchingTheDisk)
{
    // Bait outside the folder, reachable only through a path-like name.
    WriteBytes(root / "secret.json", "outside");
    WriteBytes(folder / "sub" / "inner.json", "nested");
    WriteBytes(folder / ".hidden.json", "hidden");
    // The explicit length of 11 keeps the NUL inside that name. 129 characters is one more than
    // the longest name accepted below.
    const std::string refused[] = {
        "", ".", "..", "../secret", ".hidden", "sub/inner", "sub\\inner", "/etc/passwd",
        std::string("inner\0.json", 11), std::string(129, 'a'),
    };
    FolderTextResources resources(folder);
    for (const std::string& name : refused) {
        SCOPED_TRACE("name '" + name + "' (" + std::to_string(name.size()) + " bytes)");
        ScopedLogCapture log;
        EXPECT_FALSE(IsPlainResourceName(name));
        EXPECT_EQ(resources.Load(name), std::nullopt);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    for (const std::string& name : {std::string("localizedUI_en"), std::string("a.b"), std::string(128, 'a')}) {
        SCOPED_TRACE("name '" + name + "'");
        EXPECT_TRUE(IsPlainResourceName(name));
    }
}

TEST(ParseJson, MalformedTextGivesAnErrorValueAndNeverThrows)
{
    const std::string malformed[] = {
        "", "   ", "{", "{\"a\":}", "[1,2", "{\"a\" 1}", "{} trailing", "nul",
        "1e400",                        // beyond double: the library reports this as out_of_range
        "{\"volume\":-1e400}",
        "\"\xff\"",                     // invalid UTF-8
        "\"\xEF\xBB\xBF",
        std::string("{\"a\":1}\0", 8),  // a NUL after the value
    };
    for (const std::string& text : malformed) {
        SCOPED_TRACE("text '" + text + "'");
        // The old content shows whether a failed parse resets out to null.
        nlohmann::json out = {{"stale", true}};
        JsonResult result;
        EXPECT_NO_THROW(result = ParseJson(text, out));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(out.is_null());
    }
}

TEST(ParseJson, WellFormedTextParses)
{
    nlohmann::json out;
    // A leading byte order mark is accepted, and the two bytes of the UTF-8 letter come back
    // unchanged.
    JsonResult result = ParseJson("\xEF\xBB\xBF{\"items\":[{\"key\":\"a\",\"value\":\"\xC3\xA9\"}]}", out);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(out["items"][0]["value"], "\xC3\xA9");
}

TEST(AssetFolder, HonoursHexodusAssets)
{
    const char* old = std::getenv("HEXODUS_ASSETS");
    // Copied because setenv and unsetenv may invalidate what getenv returned. Later on, old only
    // tells whether the variable was set, so that an unset one stays unset.
    std::string saved = old ? old : "";
    setenv("HEXODUS_ASSETS", "/opt/hexodus/assets", 1);
    EXPECT_EQ(AssetFolder(), fs::path("/opt/hexodus/assets"));
    unsetenv("HEXODUS_ASSETS");
    EXPECT_FALSE(AssetFolder().empty());
    if (old) setenv("HEXODUS_ASSETS", saved.c_str(), 1);
}
