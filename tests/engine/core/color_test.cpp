/*
 * Checks reading colors from hex text and names, writing them back as hex, and blending between
 * two of them.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorParse, ReadsHexFormsAndNames) {
    struct Case {
        std::string_view text;
        std::optional<Color> color;
    };
    // Three digits are doubled, so f80 means ff8800, and a fourth pair is alpha: 80 is 128 / 255.
    // Case and outer spaces don't matter, but hex without the # is refused.
    const Case cases[] = {
        {"#f80", Color::Hex(0xff8800)},
        {"#FF8800", Color::Hex(0xff8800)},
        {"#ff880080", Color::Hex(0xff8800, 128 / 255.f)},
        {" orange ", Color::Hex(0xffa500)},
        {"Red", Color::Hex(0xff0000)},
        {"clear", Color::Hex(0, 0)},
        {"#12345", {}},
        {"#ggg", {}},
        {"ff8800", {}},
        {"", {}},
        {"octarine", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Color::Parse(c.text), c.color) << c.text;
}

TEST(ColorParse, WritesHexAndLerpsClamped) {
    EXPECT_EQ(Color::Hex(0x12ab3f).ToHex(), "12AB3F");
    // Channels are clamped first: 2 gives FF, -1 gives 00, and 0.5 * 255 = 127.5 rounds to 128,
    // which is 80. Alpha is left out.
    EXPECT_EQ((Color{2, -1, 0.5f, 1}).ToHex(), "FF0080");
    EXPECT_EQ(Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 2), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
