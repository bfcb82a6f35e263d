#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "tests/support/harness/temp_folder.h"

using testing::ElementsAre;

namespace {

TEST(Strings, Utf8SurvivesARoundTripAndEachMalformedSequenceIsReplaced) {
    // The four characters take one, two, three and four bytes, so each length of sequence is
    // covered.
    EXPECT_EQ(DecodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(EncodeUtf8(U"aé中😀"), "aé中😀");
    EXPECT_EQ(ToUpper("tiếng ñ"), "TIẾNG Ñ");
    // A stray tail, a cut sequence, one beyond Unicode, an overlong "/" and a surrogate.
    for (const std::string bad : {"\x80", "\xE4\xB8", "\xF7\xBF\xBF\xBF", "\xC0\xAF", "\xED\xA0\x80"})
        EXPECT_EQ(DecodeUtf8(bad + "z"), U"\uFFFDz") << testing::PrintToString(bad);
}

TEST(Strings, OnlyAWholeNumberInRangeParses) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // The last is one above the largest int and must be refused, not wrapped.
    for (const char* bad : {"", "+", "+-1", "1 2", "1.5", "12a", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e39", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Strings, SplittingKeepsEmptyPiecesAndReplacingMakesOnePass) {
    // Three separators always make four pieces.
    EXPECT_THAT(Split("*a**", '*'), ElementsAre("", "a", "", ""));
    // The inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

class ResourceFiles : public testing::Test {
protected:
    ResourceFiles() {
        folder.Write("secret.txt", "outside");
        folder.Write("assets/game/Levels/One.json", bytes);
        folder.Write("assets/game/Levels/empty.json", "");
        // A sibling whose name begins with the listed folder's name, so a plain comparison of
        // prefixes would list it too.
        folder.Write("assets/game/LevelsOld/one.json", "old");
        Resources::SetRoot(folder.File("assets"));
    }

    // The length is given because the zero byte would otherwise end the text after one character.
    // The line ending shows that files are read without conversion.
    const std::string bytes{"a\0\r\n", 4};
    TempFolder folder;
};

TEST_F(ResourceFiles, APathIgnoresCaseAndExtensionAndNeverLeavesTheFolder) {
    EXPECT_EQ(Resources::Read("GAME/levels/one"), bytes);
    EXPECT_EQ(Resources::ReadInBackground("game/levels/one.json")->Contents(), bytes);
    // An empty file gives an empty text, which differs from the missing result expected for the
    // bad paths below.
    EXPECT_EQ(Resources::Read("game/levels/empty"), "");
    EXPECT_THAT(Resources::List("game/levels"), ElementsAre("game/Levels/One.json", "game/Levels/empty.json"));
    for (const std::string& path : std::vector<std::string>{"../secret.txt", folder.File("secret.txt"), "game", ""})
        EXPECT_FALSE(Resources::Read(path)) << path;
}

TEST_F(ResourceFiles, AStandInReplacesAddsOrHidesAFile) {
    Resources::StandIn("game/levels/one", "garbage");
    Resources::StandIn("game/levels/two.json", "new");
    Resources::StandIn("game/levels/empty", std::nullopt);
    EXPECT_EQ(Resources::Read("game/Levels/One.json"), "garbage");
    EXPECT_EQ(Resources::Read("game/levels/two"), "new");
    // A replaced file keeps its spelling from the disk, an added one is listed as it was
    // registered, and the hidden one is left out.
    EXPECT_THAT(Resources::List("game/levels"), ElementsAre("game/Levels/One.json", "game/levels/two.json"));
}

}  // namespace
