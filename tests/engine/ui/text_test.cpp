/*
 * Checks how text becomes characters and then glyphs: which tags are taken out, how styles nest,
 * how lines are fitted to a room, which font supplies a letter and where links lie. Parsing and
 * layout are partly called directly, without a canvas, and partly through a label.
 */
#include "engine/ui/label.h"
#include "engine/ui/text/text_layout.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, OnlyKnownTagsAreTakenOut) {
    // A tag is taken out if its name is known and its value can be read; otherwise it stays as
    // letters. So a bad colour or an unfinished tag is shown, while a closing tag with nothing to
    // close disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Six</b><br><sprite=2> 40", "Six\n 40"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<wide>ball<color=nonsense>", "<wide>ball<color=nonsense>"},
        {"</color></size>out<size=", "out<size="},
    };
    BuildCanvas("<Node name='Text'><Label/></Node>");
    const Ref<Label> label = The<Label>();
    for (const auto& [written, plain] : cases) {
        label->SetText(written);
        // Set after the text, so the plain text must follow a change of this flag alone.
        label->rich = true;
        EXPECT_EQ(label->PlainText(), plain);
        EXPECT_EQ(label->Text(), written);
        label->rich = false;
        EXPECT_EQ(label->PlainText(), written);
    }
}

TEST_F(TextTest, TagsCloseInAnyOrder) {
    const auto characters =
        RichText::Parse("<color=#F00><size=50>a</color>b</size>c", 30, true).characters;
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].color, (Color{1, 0, 0, 1}));
    // The colour closes while the size opened inside it goes on: b has no colour of its own but is
    // still 50.
    EXPECT_FALSE(characters[1].color);
    EXPECT_EQ(characters[1].size, 50);
    EXPECT_EQ(characters[2].size, 30);
}

TEST_F(TextTest, ATagCannotAskForAGlyphThatFillsTheMemory) {
    // 3e38 is close to the largest float, about 3.4e38, and that percentage of 300 goes beyond it.
    // The test leaves open whether such a tag is limited or kept as letters; either way the first
    // character stays below 1000.
    for (const char* name : {"<size=99999>W", "<size=3e38%>W", "<size=+99999>W"})
        EXPECT_LT(RichText::Parse(name, 300, true).characters.at(0).size, 1000) << name;
}

TEST_F(TextTest, ATextTooLongWrapsShrinksOrIsCut) {
    const auto text = "Wicketkeeper batsman";
    const Vec2 room(260, 48);
    const TextLayout wrapped = TextLayout::Set(text, {.size = 40}, room);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    // "Wicketkeeper" and its space are 13 characters, so the second line starts at index 13. Two
    // lines of size 40 are higher than 48, hence the overflow.
    EXPECT_EQ(wrapped.lines[1].first, 13);
    EXPECT_TRUE(wrapped.overflows);

    const TextLayout shrunk = TextLayout::Set(text, {.size = 40, .minSize = 20}, room);
    EXPECT_FALSE(shrunk.overflows);
    // Shrinking must stop as soon as the text fits, so it nearly fills the width.
    EXPECT_NEAR(shrunk.size.x, room.x, 3);

    const TextLayout cut =
        TextLayout::Set(text, {.size = 40, .wrap = false, .ellipsis = true}, room);
    EXPECT_FALSE(cut.overflows);
    EXPECT_EQ(cut.glyphs.back().code, U'…');
    // No more may be cut than needed: less than 40 of the width stays empty.
    EXPECT_GT(cut.size.x, room.x - 40);
}

// A folder or a name may be written in any script: each letter comes from the first font that has
// it, and none is drawn as an empty box.
TEST_F(TextTest, AMissingCharacterComesFromTheFallbackFonts) {
    // The numbers count letters, not bytes: the last text has 10 bytes in UTF-8 but 4 letters.
    const std::pair<const char*, size_t> cases[] = {{"A★", 2}, {"A日本", 3}, {"A中文球", 4}};
    for (const auto& [text, letters] : cases) {
        const TextLayout layout = TextLayout::Set(text, {.font = "Fonts/Display"}, {500, 100});
        ASSERT_EQ(layout.glyphs.size(), letters) << text;
        EXPECT_NE(layout.glyphs[1].font, layout.glyphs[0].font) << text;
        for (size_t i = 1; i < letters; ++i)
            EXPECT_NE(layout.glyphs[i].index, 0u) << text << ", letter " << i;
    }
}

TEST_F(TextTest, ALinkIsFoundUnderItsLetters) {
    BuildCanvas(
        "<Node name='Text' anchor='bottom-left' size='900 40'><Label align='left'/></Node>");
    The<Label>()->SetText("<u><link=Terms of Use>Terms</u></link> apply to every match");
    EXPECT_EQ(The<Label>()->LinkAt({20, 20}), "Terms of Use");
    // This point is past the last letter of the link, so no link is found there.
    EXPECT_FALSE(The<Label>()->LinkAt({200, 20}));
}

}  // namespace
}  // namespace engine::ui
