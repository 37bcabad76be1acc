/*
 * Checks line breaking, shrinking to fit, translated labels and the reading of atlas descriptions.
 * Layout tests call LayOutText directly and compare lines or sizes. The label and sprite tests
 * build widgets, run frames, and look at the text shown or at what Resources lists as missing.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/system/Files.h"
#include "engine/ui/AtlasFile.h"
#include "engine/ui/Build.h"
#include "engine/ui/Localization.h"
#include "engine/ui/text/TextLayout.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using Text = WorldTest;

TEST_F(Text, LinesBreakWhereTheLanguageAllows) {
    struct Case {
        std::string text;
        float widthInEms;
        std::vector<std::u32string> lines;
    };
    // 4.5 ems hold four full-width characters. Fewer are taken where a line would begin with 。 or
    // end with 「, the katakana word stays whole, Korean breaks at the space, and broken UTF-8 is
    // dropped.
    const Case cases[] = {
        {"Dress up  and dance", 6, {U"Dress up", U"and dance"}},
        {"a\n\nb", 6, {U"a", U"", U"b"}},
        {"我们一起跳舞", 4.5f, {U"我们一起", U"跳舞"}},
        {"一起跳舞。好", 4.5f, {U"一起跳", U"舞。好"}},
        {"あいう「え」", 4.5f, {U"あいう", U"「え」"}},
        {"このステージ", 4.5f, {U"この", U"ステージ"}},
        {"함께 춤춰요", 4.5f, {U"함께", U"춤춰요"}},
        {"a\xff\xe4\xb8z\x80", 6, {U"az"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u32string> lines;
        for (const auto& line : LayOutText(c.text, {c.widthInEms * 10, 500}, 10, 0).lines)
            lines.push_back(line.characters);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(Text, ShrinksToFitRatherThanCuttingAWordOrTakingAnotherLine) {
    for (const auto& [text, maxLines] : {std::pair("Парикмахерская", 0), std::pair("one two three four", 1)}) {
        const TextLayout layout = LayOutText(text, {200, 200}, 32, maxLines);
        ASSERT_EQ(layout.lines.size(), 1u) << text;
        // Line widths are in ems. The text must take up 190 to 200 of the box, so it shrinks no
        // further than needed.
        EXPECT_NEAR(layout.lines[0].width * layout.fontSize, 195, 5.1) << text;
    }
    const std::string text = "Just as wide as it needs";
    // A text must fit the box measured for it, with no shrinking through rounding.
    EXPECT_EQ(LayOutText(text, MeasureText(text, 32), 32, 1).fontSize, 32);
}

TEST_F(Text, LabelsFollowTheLanguageAndFallBackOnEnglish) {
    Shared<Paths>().data = home.Path();
    // The value starts after the first =, so it may hold another, and a backslash with an n
    // becomes a line break.
    WriteFile(home.Path() / "texts/a.ini", "[hi]\r\nlanguage_en = Hi = \\nyou\r\nlanguage_ru = Привет\r\n");
    const Label& label = AddLabel(CreateObject(), "hi", 32, {200, 50});
    // Japanese has no entry in the file, so the English text is shown.
    for (const auto& [language, text] : {std::pair("language_ru", "Привет"), std::pair("language_ja", "Hi = \nyou")}) {
        Shared<Localization>().SetLanguage(language);
        Frames();
        EXPECT_EQ(label.text, text);
    }
    EXPECT_EQ(Localize("absent"), "absent");
    EXPECT_EQ(Shared<Resources>().Missing().size(), 1u);
}

using Atlases = WorldTest;

TEST_F(Atlases, ADamagedDescriptionGivesNoneAndAWrongSpriteIsReported) {
    const auto texture = std::make_shared<Texture>(Image(8, 8));
    // In the last case 4 + 2147483647 does not fit a 32-bit int, so the bounds check must not rely
    // on that sum.
    for (const char* json : {"{", "[]", R"({"sprites": [{"name": "a"}]})",
                             R"({"sprites": [{"name": "a", "x": 4, "y": 0, "width": 2147483647, "height": 1}]})"}) {
        EXPECT_FALSE(ParseAtlas(json, texture)) << json;
    }
    AddSprite(CreateObject(), "common", "next")->spriteName = "nowhere";
    Frames();
    EXPECT_THAT(Shared<Resources>().Missing(), testing::ElementsAre("common/nowhere"));
}

}  // namespace
}  // namespace lark
