/*
 * Lays out short strings and checks the result: lines as byte ranges of the visible text, glyphs
 * with their colours, the extent, the size used and the caret's places. Many expected values are
 * measured from another layout or worked out from the box, so they do not hang on the font's exact
 * metrics. Heights are measured upwards, so a later line has a smaller baseline.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace tests {
namespace {

using namespace engine;

// Wide enough that the texts laid out in it stay on one line unless they hold a line break of
// their own.
constexpr Vec2 kWide{2000, 500};

TEST(TextLayoutTest, WrapsAtSpacesAndGrowsInHeight) {
    const TextStyle style{.size = 30};
    const std::string text = "The little red boat sails over the pond";
    const LaidOutText wide = LayOutText(text, style, kWide);
    ASSERT_EQ(wide.lines.size(), 1u);
    const float one_line = wide.extent.y;

    // Each line gets 1/2.5 of the measured width, so two lines hold about 0.8 of the text and a
    // third is needed whatever the font.
    const LaidOutText narrow = LayOutText(text, style, {wide.extent.x / 2.5f, 500});
    ASSERT_GE(narrow.lines.size(), 3u);
    for (const TextLine& line : narrow.lines) {
        EXPECT_LE(line.width, wide.extent.x / 2.5f + 0.01f);
        const std::string piece = narrow.visible.substr(line.first_byte, line.end_byte - line.first_byte);
        EXPECT_NE(piece.front(), ' ') << piece;  // breaks fall after the spaces
    }
    EXPECT_GT(PreferredTextHeight(text, style, wide.extent.x / 2.5f), 2.5f * one_line);
    EXPECT_FLOAT_EQ(PreferredTextHeight(text, style, 5000), one_line);
    EXPECT_NEAR(PreferredTextWidth(text, style), wide.extent.x, 0.01f);

    const LaidOutText hard = LayOutText("one\ntwo\n\nfour", style, kWide);
    EXPECT_EQ(hard.lines.size(), 4u);
    // The third line is empty, yet it has to take the same step down as a line with letters.
    EXPECT_NEAR(hard.lines[0].baseline - hard.lines[1].baseline, hard.lines[1].baseline - hard.lines[2].baseline,
                1e-3f);
}

TEST(TextLayoutTest, NeverBreaksInsideACharacter) {
    const std::string word = "ÄäÖöÜüßéèêçñ🐶🐱ÄäÖöÜü";
    const LaidOutText text = LayOutText(word, {.size = 30}, {60, 1000});
    ASSERT_GT(text.lines.size(), 3u);
    std::string joined;
    for (const TextLine& line : text.lines) {
        const std::string piece = text.visible.substr(line.first_byte, line.end_byte - line.first_byte);
        // Decoding turns a cut character into the replacement character, whose UTF-8 bytes are
        // searched for here.
        EXPECT_FALSE(Contains(EncodeUtf8(DecodeUtf8(piece)), "\xEF\xBF\xBD")) << "cut inside: " << piece;
        joined += piece;
    }
    // No byte may be lost or repeated at a break.
    EXPECT_EQ(joined, word);

    // Broken bytes show as replacement characters rather than vanish or crash.
    const LaidOutText broken = LayOutText(
        "a\xff"
        "b\xe2\x82",
        {.size = 30}, kWide);
    // One glyph each for a, the stray byte, b and the unfinished sequence, whose two bytes count
    // as one. The literal is split because b is a hex digit and would be read into the escape
    // before it.
    EXPECT_EQ(broken.glyphs.size(), 4u);
}

TEST(TextLayoutTest, EmojiComeInColourAndScaleWithTheText) {
    Font& font = *Font::Default();
    const Glyph& dog = font.GetGlyph(U'🐶', 30);
    EXPECT_TRUE(dog.colour);
    ASSERT_TRUE(dog.page);
    EXPECT_EQ(dog.page->Format(), TextureFormat::Rgba8);
    EXPECT_NEAR(dog.size.y / dog.size.x, 128.f / 136, 0.02f);  // the strike's shape, scaled down
    EXPECT_GT(dog.size.y, 20);
    EXPECT_LT(dog.size.y, 45);
    const Glyph& letter = font.GetGlyph(U'A', 30);
    EXPECT_FALSE(letter.colour);
    // Letters store alpha alone and take their colour when drawn; emoji bring their own, so the
    // two need pages of different formats.
    EXPECT_EQ(letter.page->Format(), TextureFormat::Alpha8);
    EXPECT_GT(font.GetGlyph(U'A', 60).size.y, 1.8f * letter.size.y);

    // A variation selector and a joiner take no room.
    const LaidOutText plain = LayOutText("❤", {.size = 30}, kWide);
    const LaidOutText selected = LayOutText("❤\xEF\xB8\x8F", {.size = 30}, kWide);
    EXPECT_FLOAT_EQ(plain.extent.x, selected.extent.x);
}

TEST(TextLayoutTest, ColourAndBoldTagsStyleTheTextAndLeaveIt) {
    const LaidOutText text = LayOutText("a<color=#ff0000>b<b>c</b></color>d", {.size = 30}, kWide);
    EXPECT_EQ(text.visible, "abcd");
    ASSERT_EQ(text.glyphs.size(), 4u);
    // Untagged glyphs carry the default colour, which leaves the text's own colour to be applied
    // by GlyphColor.
    EXPECT_EQ(text.glyphs[0].color, Color{});
    EXPECT_EQ(text.glyphs[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(text.glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(text.glyphs[3].color, Color{});
    // Bold is emboldened: wider than the same letter plain.
    const LaidOutText bold = LayOutText("<b>mmmm</b>", {.size = 30}, kWide);
    EXPECT_GT(bold.extent.x, LayOutText("mmmm", {.size = 30}, kWide).extent.x);

    const std::pair<const char*, const char*> kept[] = {
        {"<i>x</i>", "<i>x</i>"},          // not ours
        {"<color=#zz>x", "<color=#zz>x"},  // not a colour
        {"1 < 2 > 0", "1 < 2 > 0"},        // not a tag at all
        {"x</color>", "x"},                // a stray close is dropped
    };
    for (const auto& [source, visible] : kept) EXPECT_EQ(LayOutText(source, {.size = 30}, kWide).visible, visible);
    EXPECT_EQ(LayOutText("<b>x</b>", {.size = 30, .rich_text = false}, kWide).visible, "<b>x</b>");

    // A tagged colour stands in for the text's own; the tint and every alpha still apply.
    const LaidOutText mixed = LayOutText("a<color=#ff000080>b</color>🐶", {.size = 30}, kWide);
    ASSERT_EQ(mixed.glyphs.size(), 3u);
    const Color own{0, 0, 1, 0.5f};
    const Color tint{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(GlyphColor(mixed.glyphs[0], own, tint), (Color{0, 0, 0.5f, 0.5f}));
    // Red replaces the text's blue and is halved by the tint; the alphas multiply, 0.5 * 1 * 128 /
    // 255, about 0.25.
    EXPECT_EQ(GlyphColor(mixed.glyphs[1], own, tint), (Color{0.5f, 0, 0, 0.5f * 128 / 255.f}));
    // An emoji ignores the blue and the grey tint alike and takes only their alpha.
    EXPECT_EQ(GlyphColor(mixed.glyphs[2], own, tint), (Color{1, 1, 1, 0.5f}));
}

TEST(TextLayoutTest, AlignsTruncatesAndShrinksToFit) {
    const TextStyle centred{.size = 30, .alignment = Alignment::MiddleCenter};
    const LaidOutText middle = LayOutText("hi", centred, {400, 200});
    ASSERT_EQ(middle.lines.size(), 1u);
    EXPECT_NEAR(middle.lines[0].left, (400 - middle.lines[0].width) / 2, 1e-3f);
    const float top = middle.lines[0].baseline + middle.lines[0].ascent;
    const float bottom = middle.lines[0].baseline - middle.lines[0].descent;
    // The gap above the line, from the box's top at 200, equals the gap below it.
    EXPECT_NEAR(200 - top, bottom, 1e-3f);

    const TextStyle plain{.size = 30};
    const float two_lines = LayOutText("a\nb", plain, kWide).extent.y;
    // One unit more than two lines leaves no room for a third, which is dropped whole.
    const LaidOutText cut = LayOutText("a\nb\nc", plain, {400, two_lines + 1});
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(LayOutText("a\nb\nc", {.size = 30, .vertical = VerticalOverflow::Overflow}, {400, 10}).lines.size(), 3u);

    const std::string long_text = "Feed the ducks by the pond every morning";
    const TextStyle fit{.size = 40, .best_fit = true, .min_size = 12};
    const LaidOutText fitted = LayOutText(long_text, fit, {300, 100});
    EXPECT_LT(fitted.used_size, 40);
    EXPECT_GE(fitted.used_size, 12);
    EXPECT_LE(fitted.extent.y, 100.01f);
    EXPECT_FALSE(fitted.truncated);
    // One size larger would not have fitted.
    TextStyle bigger = fit;
    // With the search off, the size is taken as given, so this lays the text out one step above
    // the size found.
    bigger.best_fit = false;
    bigger.size = fitted.used_size + 1;
    EXPECT_GT(LayOutText(long_text, bigger, {300, 100}).extent.y, 100);
    // Never below the floor, even when it does not fit.
    EXPECT_FLOAT_EQ(LayOutText(long_text + long_text + long_text, fit, {100, 30}).used_size, 12);
}

TEST(TextLayoutTest, TheCaretStandsBetweenCharacters) {
    const LaidOutText text = LayOutText("ab\ncd", {.size = 30}, kWide);
    const auto a = text.CaretAt(0);
    const auto b = text.CaretAt(1);
    // Index 2 is the line break itself, so the caret stands after b on the first line; index 3 is
    // already the start of the next.
    const auto end_of_first = text.CaretAt(2);
    const auto c = text.CaretAt(3);
    EXPECT_FLOAT_EQ(a.foot.x, 0);
    EXPECT_GT(b.foot.x, a.foot.x);
    EXPECT_NEAR(end_of_first.foot.x, text.lines[0].width, 1e-3f);
    EXPECT_LT(c.foot.y, a.foot.y);
    EXPECT_FLOAT_EQ(c.foot.x, 0);
    EXPECT_GT(a.height, 25);
}

}  // namespace
}  // namespace tests
