// The town's counters at 4:3, 16:9 and 21:9, holding one to four digits: the number stays inside its counter, at a
// readable size, and touches neither its picture nor its "+".

#include <fmt/format.h>

#include "content/kit/widgets/widget.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/world/resources/resource_ui.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/screen_sizes.h"

namespace tests {
namespace {

// Where the text's glyphs are drawn, in screen pixels.
Rect GlyphsOnScreen(const Text& text) {
    const RectTransform& rect = text.Transform();
    const Rect box = rect.LocalRect();
    // The corners start inside out, so the first glyph sets both. Text with no glyphs would leave
    // them that way, so the label needs some text before it is measured.
    Vec2 low{1e9f}, high{-1e9f};
    for (const PlacedGlyph& glyph : text.Layout().glyphs) {
        // A glyph's quad is placed from the corner of the text's box, so the box's own corner is
        // added to bring it into the rect's local space, which ToCanvas then carries on to the
        // canvas.
        low = glm::min(low, box.Min() + glyph.quad.Min());
        high = glm::max(high, box.Min() + glyph.quad.Max());
    }
    return CanvasLayout::ScreenBounds(*rect.GetCanvas(), rect.ToCanvas(), Rect::FromCorners(low, high));
}

// The pixels between two rectangles; zero or less where they touch or overlap.
float Air(const Rect& a, const Rect& b) {
    // On each axis at most one of the two differences is positive: the gap. Both are negative
    // where the spans overlap.
    const float across = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
    const float up = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
    // Being apart on one axis is enough, so the larger counts: 12 across and -20 up gives 12. Set
    // diagonally, it is the wider gap, not the distance between corners.
    return std::max(across, up);
}

class TownCountersAtSize : public Journey, public testing::WithParamInterface<Vec2> {};

TEST_P(TownCountersAtSize, ANumberOfUpToFourDigitsTouchesNeitherItsPictureNorItsPlus) {
    ASSERT_TRUE(LaunchReturning({}));
    Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    Wait(1);
    for (const char* name : {"LogResourcePlaceholder", "StoneResourcePlaceholder", "CoinResourcePlaceholder"}) {
        const Ref<Object> counter = Scenes::FindByName(name);
        ASSERT_TRUE(counter) << name;
        const Ref<Object> icon = counter->Find("Icon");
        const Ref<Object> label = counter->Find("Label");
        const Ref<game::ResourceUI> offer = counter->Get<game::ResourceUI>();
        ASSERT_TRUE(icon && label && offer && offer->add_button) << name;
        // As while rewarded ads are offered.
        offer->add_button->SetActive(true);
        for (const char* value : {"7", "42", "530", "8888"}) {
            SCOPED_TRACE(fmt::format("{} showing {}", name, value));
            Text& count = *label->Get<Text>();
            count.SetText(value);
            // The new number has to be laid out before its glyphs are measured.
            WaitFrames();
            const Rect body = counter->Get<RectTransform>()->ScreenRect();
            const Rect picture = icon->Get<RectTransform>()->ScreenRect();
            const Rect plus = offer->add_button->Get<RectTransform>()->ScreenRect();
            // Turns the text's own units into pixels: a counter 60 units high drawn 54 pixels high
            // gives 0.9, so text of size 30 is read at 27.
            const float pixels_per_unit = body.height / counter->Get<RectTransform>()->LocalRect().height;
            const Rect glyphs = GlyphsOnScreen(count);
            EXPECT_GE(Air(glyphs, picture), 4) << "it touches the picture";
            EXPECT_GE(Air(glyphs, plus), 4) << "it touches the +";
            // The intersection equals the glyphs' box only when all of it lies inside the counter.
            EXPECT_EQ(glyphs.Intersection(body), glyphs) << "it leaves the counter";
            EXPECT_GE(count.Layout().used_size * pixels_per_unit, kit::kMinText - 0.01f);
        }
    }
}

// All three are 720 high, so only the width changes the shape: 960 is 4:3, 1280 is 16:9 and 1680
// is 21:9.
INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, TownCountersAtSize,
                         testing::Values(Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}), SizeName);

}  // namespace
}  // namespace tests
