/*
 * Follows text from markup to glyphs: parsing tags and bytes, breaking lines, choosing a size,
 * finding links, and the distance fields that glyphs are drawn from. Parsing and line breaking are
 * called directly on strings. Size and links go through a Text component, whose layout has to
 * follow each change of its text, rectangle or rich text setting.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Texture.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphFields.h"

namespace {

using TextTest = UiTest;

/// The text again, with "|" wherever a new line begins.
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A change of height marks a new line. Spaces and line feeds at a break leave no glyph, so
        // they do not show up here.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
        // Enough for ASCII only, which is what the cases use.
        lines += static_cast<char>(layout.glyphs[i].character.code);
    }
    return lines;
}

TEST_F(TextTest, OnlyKnownTagsAreTakenOutAndBadBytesAreReplaced) {
    // Tags work in either case, and closing tags are removed even if nothing was opened. Unknown
    // tags and colours that cannot be read stay as text. A broken sequence turns into a single
    // replacement character, so C0 AF gives one and not two.
    const std::pair<const char*, const char*> cases[] = {
        {"<b><color=#02CE55>Go</color></b> on", "Go on"},
        {"1 < 2 <i>x</i> <", "1 < 2 <i>x</i> <"},
        {"<<B>a</color></link>", "<a"},
        {"<color=#12>a<color=nope>", "<color=#12>a<color=nope>"},
        {"é€😀", "é€😀"},
        {"a\xC3 \xC0\xAF \xED\xA0\x80\xF0\x9F", "a\uFFFD \uFFFD \uFFFD\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).PlainText(), plain);

    // The plain text is "abcd", so indices 1 to 3 are b, c and d. Closing the inner colour must
    // bring red back, and d must be left with no colour at all.
    const auto styled = RichText::Parse("<color=red>a<color=#0F0><b>b</b></color><U>c</U></color>d").characters;
    EXPECT_EQ(styled[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(styled[2].color, Color::Hex(0xFF0000));
    EXPECT_TRUE(styled[1].bold && styled[2].underlined);
    EXPECT_FALSE(styled[3].color || styled[3].bold || styled[3].underlined);
}

TEST_F(TextTest, WrapsAtSpacesAndCutsOnlyWordsThatCannotFit) {
    const TextFormat format{.size = 40, .wrap = true, .bestFit = false};
    // Just wide enough for four letters and a space, with 1 to spare. A fifth letter in place of
    // the space does not fit. The height of 0 does not limit the lines.
    const Rect box{{0, 0}, {LayOutText(RichText::Literal("oo oo"), format, {}).extent.x + 1, 0}};
    // In the last case the nine letters move to a new line first and are cut only there, into 4 +
    // 4 + 1.
    const std::pair<const char*, const char*> cases[] = {
        {"oo oo oo", "oo oo|oo"}, {"o\no oo   ooo", "o|o oo|ooo"}, {"o ooooooooo", "o|oooo|oooo|o"}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(LayOutText(RichText::Literal(text), format, box)), lines);
}

TEST_F(TextTest, BestFitShrinksOnlyWhatWouldOverflow) {
    Text& text = AddArea(screen, "Text", {{0, 0}, {300, 80}}).Add<Text>({.text = "Hi", .format = {.size = 60}});
    EXPECT_EQ(text.Layout().size, 60);

    text.SetText("A much longer line");
    // Has to fit in 300 without becoming smaller than needed.
    EXPECT_THAT(text.Layout().extent.x, testing::AllOf(testing::Le(300), testing::Gt(280)));

    text.GetRectTransform().SetSizeDelta({1000, 80});
    // The size is worked out from the format's 60 again, not from the shrunken one.
    EXPECT_EQ(text.Layout().size, 60);
}

TEST_F(TextTest, LinkIsHitOnlyOnItsWords) {
    Text& text = AddArea(screen, "Text", {{100, 100}, {700, 200}})
                     .Add<Text>({.text = "accept our\n<U><link=\"page?a=b\">policy</link></U>.",
                                 .format = {.align = TextAlign::Left}});
    // The lower of the two lines starts with the link. 175 is on the line above it, and x = 500 is
    // past the end of the words.
    EXPECT_EQ(text.LinkAt({130, 125}), "page?a=b");
    EXPECT_EQ(text.LinkAt({130, 175}), std::nullopt);
    EXPECT_EQ(text.LinkAt({500, 125}), std::nullopt);

    // The tags are now ordinary text, so there is no link left to hit.
    text.SetRichText(false);
    EXPECT_EQ(text.LinkAt({130, 125}), std::nullopt);
}

TEST_F(TextTest, GlyphFieldIsInsideOnTheStrokeAndOutsideInTheHole) {
    for (const FontFace face : {FontFace::Regular, FontFace::Alternative}) {
        Font& font = Font::Of(face);
        // A character the font lacks is shown as its question mark.
        EXPECT_EQ(font.Find(U'😀').index, font.Find('?').index);

        const GlyphFields::Entry& entry = GlyphFields::Current().Find(face, font.Find('O').index);
        const Texture& field = *entry.field;
        const std::vector<Rgba8> pixels = field.ReadPixels();
        const auto isInside = [&](float emsFromLeft) {
            // Turns a distance in ems into a pixel column; the full width of the quad lands on the
            // last column.
            const int column = RoundToInt(emsFromLeft / entry.quad.Width() * (field.Width() - 1));
            // The halving comes first, so even for an odd height the index starts at the beginning
            // of a row.
            return pixels[field.Height() / 2 * field.Width() + column].a > 128;
        };
        // The field has a margin of kSpread around the letter. Half of that is still outside, a
        // little more than all of it is on the left stroke, and the middle is the hole of the O.
        EXPECT_FALSE(isInside(GlyphFields::kSpread / 2));
        EXPECT_TRUE(isInside(GlyphFields::kSpread + 0.05f));
        EXPECT_FALSE(isInside(entry.quad.Width() / 2));
    }
}

}  // namespace
