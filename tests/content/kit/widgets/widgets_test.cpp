/*
 * Drives the kit's widgets through a running engine: it builds screens, feeds touches in screen
 * pixels, runs frames and reads back rectangles, texts and events. One parameterised test lays out
 * each showcase screen at three sizes and measures what is really drawn there. The others follow
 * single widgets through their animations, so the frames or seconds run between two checks are
 * part of what is tested. The last two tests look at the generated sprite textures themselves, and
 * at which of them are shared or let go.
 */
#include "content/kit/widgets/widget.h"

#include <fmt/format.h>

#include "content/kit/showcase.h"
#include "content/kit/widgets/burst.h"
#include "content/kit/widgets/counter_badge.h"
#include "content/kit/widgets/dialog_panel.h"
#include "content/kit/widgets/pop.h"
#include "content/kit/widgets/press_dip.h"
#include "content/kit/widgets/progress_bar.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/screen.h"
#include "content/kit/widgets/switch_knob.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

// Where a graphic really draws, in screen pixels: its geometry carried through its rectangle and its canvas, so that
// ribbon ends, tails and pop scales count.
Rect DrawnBounds(const Graphic& graphic) {
    UiGeometry geometry;
    graphic.Populate(geometry, 1);
    // Applied right to left: first from the graphic's own rectangle to the canvas, then from the
    // canvas to output pixels.
    const Mat4 to_screen = graphic.Transform().GetCanvas()->CanvasToOutput() * graphic.Transform().ToCanvas();
    bool any = false;
    Vec2 low{}, high{};
    for (const UiGeometry::Part& part : geometry.Parts()) {
        for (const UiVertex& vertex : part.vertices) {
            const Vec2 p = Vec2(to_screen * Vec4(vertex.position.x, vertex.position.y, 0, 1));
            // The first vertex sets both corners. Starting from the zero vectors instead would
            // stretch the bounds to the screen's origin.
            low = any ? glm::min(low, p) : p;
            high = any ? glm::max(high, p) : p;
            any = true;
        }
    }
    // A graphic without vertices gives an empty rectangle, whose zero width tells the caller that
    // nothing was drawn.
    return any ? Rect::FromCorners(low, high) : Rect{};
}

// Matches by object name, so a shadow object under another name would count towards its widget's
// bounds.
bool IsShadow(const Object& object) { return object.name == "Shadow"; }

std::string Describe(const Rect& r) { return fmt::format("({}, {}) {}x{}", r.x, r.y, r.width, r.height); }

// Touch helpers work in screen pixels and run the engine after each change, so a widget has seen
// the touch by the time they return. All of them use finger 0, so a Press needs its Release before
// the next one.
class KitWidgetsTest : public EngineTest {
protected:
    static kit::Screen MakeScreen() { return kit::Screen(NewObject("TestScreen")); }
    // Read afresh on each call; a test that taps where a widget used to be must store the point
    // first.
    static Vec2 CenterOf(const kit::Widget& widget) { return widget.Rect().ScreenRect().Center(); }

    void Press(Vec2 pixel) {
        InputFeed::TouchDown(0, pixel);
        RunFrames();
    }
    void Release(Vec2 pixel) {
        InputFeed::TouchUp(0, pixel);
        RunFrames();
    }
    // Down and up fall in different frames, so the widget sees a press that is held and then let
    // go.
    void Tap(Vec2 pixel) {
        Press(pixel);
        Release(pixel);
    }
};

// Every showcase screen, at 4:3, 16:9 and 21:9: what is drawn stays on screen, what a finger hits is at least 72 px
// each way, text is at least 22 px, and neither the widgets placed on the screen nor the touch targets overlap.
class KitWidgetsAtSize : public KitWidgetsTest, public testing::WithParamInterface<Vec2> {};

// Builds one showcase after another in the same engine, so each must be destroyed completely
// before the next: the searches below cover the whole scene and would mix two screens together.
TEST_P(KitWidgetsAtSize, StayOnScreenAndApartWithLargeTargetsAndText) {
    const Vec2 size = GetParam();
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    // Without a registered screen the loop would check nothing and the test would still pass.
    ASSERT_FALSE(kit::Showcase::Screens().empty());
    for (const kit::ShowcaseScreen* showcase : kit::Showcase::Screens()) {
        SCOPED_TRACE(showcase->name);
        showcase->build();
        RunSeconds(1);  // past every pop-in
        // Half a pixel of slack on each side: at 960 wide, drawing may reach from -0.5 to 960.5.
        const Rect screen{-0.5f, -0.5f, size.x + 1, size.y + 1};

        for (const Ref<Graphic>& graphic : Scenes::FindAll<Graphic>()) {
            const Rect drawn = DrawnBounds(*graphic);
            if (drawn.width <= 0) continue;
            // The intersection equals the drawn rectangle only when no part of it sticks out.
            EXPECT_EQ(drawn.Intersection(screen), drawn) << graphic->object().Path() << " at " << Describe(drawn);
        }
        for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
            // The layout's size is in canvas units. At a scale factor of 0.75, a size of 32 would
            // come to 24 pixels on screen.
            const float pixels = text->Layout().used_size * text->Transform().GetCanvas()->ScaleFactor();
            EXPECT_GE(pixels, kit::kMinText - 0.01f) << text->object().Path();
        }

        std::vector<std::pair<std::string, Rect>> targets;
        for (const Ref<Selectable>& selectable : Scenes::FindAll<Selectable>()) {
            // Measures the rectangle, not the drawing, since a touch target may be larger than its
            // picture.
            const Rect rect = selectable->object().Get<RectTransform>()->ScreenRect();
            EXPECT_GE(rect.width, kit::kMinTarget - 0.01f) << selectable->object().Path();
            EXPECT_GE(rect.height, kit::kMinTarget - 0.01f) << selectable->object().Path();
            targets.emplace_back(selectable->object().Path(), rect);
        }
        // What sits directly in the safe area, as far as it draws, shadows aside.
        std::vector<std::pair<std::string, Rect>> placed;
        for (const Ref<Object>& area : {Scenes::FindByName("SafeArea")}) {
            // Stops the test here when there is no safe area, as the next line would read its
            // children.
            ASSERT_TRUE(area);
            for (const Ref<Object>& child : area->Children()) {
                // Begins with the child's own rectangle and only grows, so a child without
                // graphics still takes up its place.
                Rect bounds = child->Get<RectTransform>()->ScreenRect();
                for (const Ref<Graphic>& graphic : child->GetAllInChildren<Graphic>()) {
                    if (IsShadow(graphic->object())) continue;
                    const Rect drawn = DrawnBounds(*graphic);
                    bounds =
                        Rect::FromCorners(glm::min(bounds.Min(), drawn.Min()), glm::max(bounds.Max(), drawn.Max()));
                }
                placed.emplace_back(child->Path(), bounds);
            }
        }
        // Targets are compared with targets and placed widgets with placed widgets, never across
        // the lists: a button normally lies inside the widget that holds it.
        for (const auto* list : {&targets, &placed}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                // Starting at i + 1 checks each pair once and keeps an entry from being compared
                // with itself.
                for (std::size_t j = i + 1; j < list->size(); ++j) {
                    const Rect overlap = (*list)[i].second.Intersection((*list)[j].second);
                    // An overlap must exceed half a pixel in both directions to count. Neighbours
                    // that share an edge, or meet with a rounding error, have almost no width or
                    // height in common and pass.
                    EXPECT_FALSE(overlap.width > 0.5f && overlap.height > 0.5f)
                        << (*list)[i].first << " overlaps " << (*list)[j].first;
                }
            }
        }
        for (const Ref<Object>& root : Scenes::Roots()) DestroyNow(root);
        RunFrames();
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, KitWidgetsAtSize,
                         testing::Values(Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the width alone serves: W960, W1280 and W1680.
                             return fmt::format("W{}", static_cast<int>(info.param.x));
                         });

// Follows one press from touch to rest. The sound starts on touch down, the click comes on touch
// up, and the face springs back afterwards.
TEST_F(KitWidgetsTest, APressedButtonDipsWhileHeldAndSpringsBack) {
    kit::Screen screen = MakeScreen();
    int clicks = 0;
    kit::Widget button = screen.Button("🏠", "Home").OnClick({kNoOwner, [&clicks] { ++clicks; }});
    RunFrames(2);
    // The face moves while the button's own rectangle gives the touch point, so the face is what
    // gets measured.
    const Ref<RectTransform> face = RectOf(*button.object().Find("Face"));
    // Taken before the press; both the dip and the bounce are measured against it. Heights grow
    // upwards, so a dip is a smaller y.
    const float rest = face->ScreenRect().Center().y;
    const auto& dip = button.Get<kit::PressDip>();

    const Ref<AudioSource> sound = screen.object().GetInParents<AudioSource>();
    EXPECT_FALSE(sound->IsPlaying());
    Press(CenterOf(button));
    EXPECT_TRUE(sound->IsPlaying());  // the tap answers at once
    RunSeconds(0.3);
    EXPECT_NEAR(face->ScreenRect().Center().y, rest - dip.depth, 0.05f);
    EXPECT_EQ(clicks, 0);  // buttons answer on release

    Release(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    float highest = -1e9f;
    // The bounce lasts only a few frames, so its highest point is gathered frame by frame; one
    // look at the end would find the face at rest again.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        highest = std::max(highest, face->ScreenRect().Center().y);
    }
    EXPECT_GT(highest, rest + 0.3f);  // a little bounce past its rest
    EXPECT_NEAR(face->ScreenRect().Center().y, rest, 0.05f);
}

TEST_F(KitWidgetsTest, ATapReachesTheButtonUnderItAndNothingElse) {
    kit::Screen screen = MakeScreen();
    std::vector<std::string> clicked;
    kit::Widget panel = screen.Panel();
    for (const char* name : {"Left", "Right"}) {
        const float x = std::string(name) == "Left" ? -150 : 150;
        kit::Widget button = panel.Button("⭐", name, {.place = {.position = {x, 0}}});
        // The name is captured by value because the loop variable is gone when the click comes,
        // while the list outlives the taps.
        button.OnClick({kNoOwner, [&clicked, name] { clicked.emplace_back(name); }});
    }
    RunSeconds(1);
    const Vec2 center = Screen::Size() / 2.f;
    // The right button is tapped first, against the order of creation, so the expected list also
    // proves which button answered which tap.
    Tap(center + Vec2(150, 0));
    Tap(center + Vec2(-150, 0));
    Tap(center + Vec2(0, 150));  // the panel, which swallows the tap
    Tap({5, 5});                 // nothing at all
    EXPECT_EQ(clicked, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(KitWidgetsTest, AnsweringADialogPopsItAwayAndRaisesTheAnswerAtOnce) {
    kit::Screen screen = MakeScreen();
    kit::DialogPanel dialog = kit::AddDialogPanel(screen);
    // Accept and decline write different values into one list, which shows both which answer came
    // and how many did.
    std::vector<bool> answers;
    dialog.dialog.on_accept.Bind({kNoOwner, [&answers] { answers.push_back(true); }});
    dialog.dialog.on_decline.Bind({kNoOwner, [&answers] { answers.push_back(false); }});
    RunSeconds(1);
    // Both points are stored while the dialog stands at full size; once it shrinks and is switched
    // off, its rectangles no longer tell where the buttons were.
    const Vec2 accept = CenterOf(dialog.accept);
    const Vec2 decline = CenterOf(dialog.decline);

    Tap(accept);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(dialog.panel.object().IsActive());  // still shrinking
    RunSeconds(0.5);
    EXPECT_FALSE(dialog.panel.object().IsActive());
    // Taps the place where the other button stood: a dialog that has been answered must not give a
    // second answer.
    Tap(decline);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// With the time scale at zero, game time stands still, so the pop can only finish if it runs on
// unscaled time.
TEST_F(KitWidgetsTest, APanelPopsInPastItsSizeAndSettlesEvenWhileTheGameIsPaused) {
    Time::SetScale(0);  // a pause menu still pops
    kit::Screen screen = MakeScreen();
    kit::Widget panel = screen.Panel();
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // Keeps the largest scale seen, since the overshoot above 1.05 is over before the last
        // frame.
        largest = std::max(largest, panel.Rect().LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    // Compared without a wide tolerance: the pop must end at full size, as a leftover such as 1.01
    // would leave the panel slightly blown up.
    EXPECT_FLOAT_EQ(panel.Rect().LocalScale().x, 1);
}

TEST_F(KitWidgetsTest, ASwitchFlipsOnATapAndSlidesItsKnob) {
    kit::Screen screen = MakeScreen();
    std::vector<bool> values;
    kit::Widget sound = screen.Switch(true).OnSwitch({kNoOwner, [&values](bool on) { values.push_back(on); }});
    RunFrames(2);
    const auto& knob = sound.Get<kit::SwitchKnob>();
    // Stored as a plain number because the knob's rectangle moves with the tap.
    const float on_x = knob.knob->ScreenRect().x;
    EXPECT_EQ(knob.picture->GetText(), "🔊");

    Tap(CenterOf(sound));
    RunSeconds(0.5);
    // A switch that starts on reports false after one tap. The single entry also shows that
    // building it with true raised no event.
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(knob.Position(), 0);
    EXPECT_LT(knob.knob->ScreenRect().x, on_x - 50);
    EXPECT_EQ(knob.picture->GetText(), "🔇");
}

TEST_F(KitWidgetsTest, BarsGlideCountersCountAndBurstsGoAway) {
    kit::Screen screen = MakeScreen();
    auto& bar = screen.ProgressBar(0).Get<kit::ProgressBar>();
    EXPECT_FALSE(bar.fill->object().Get<Graphic>()->IsEnabled());  // an empty bar shows no sliver
    // SetValue only sets the goal. After the next frame the shown value lies strictly between 0
    // and 0.75, which proves a glide and not a jump.
    bar.SetValue(0.75f);
    RunFrames();
    EXPECT_GT(bar.Shown(), 0);
    EXPECT_LT(bar.Shown(), 0.75f);
    RunSeconds(0.5);
    // The fill is sized by its right anchor: at 0.75 it ends three quarters of the way across its
    // parent.
    EXPECT_FLOAT_EQ(bar.fill->AnchorMax().x, 0.75f);
    EXPECT_TRUE(bar.fill->object().Get<Graphic>()->IsEnabled());

    auto& coins = screen.Counter(5).Get<kit::CounterBadge>();
    EXPECT_EQ(coins.number->GetText(), "5");
    // No frame runs between the call and the check, so the text has to change within SetValue
    // itself.
    coins.SetValue(12);
    EXPECT_EQ(coins.number->GetText(), "12");

    // The reference turns false when its object is destroyed, so it can be asked after the burst
    // is gone. It must live past 1 s and be gone by 2.5 s.
    const Ref<Object> burst = &screen.Burst("Hello!").object();
    RunSeconds(1);
    EXPECT_TRUE(burst);
    RunSeconds(1.5);
    EXPECT_FALSE(burst);
}

// Equal styles share one texture, found by its values and not by the style object; another radius
// gets its own.
TEST(RoundedSprites, AreMadeOnceAndSoftAtTheirEdges) {
    const kit::FaceStyle style{.radius = 20, .outline = 4, .lip = 6};
    const Sprite face = kit::RoundedSprites::Face(style);
    EXPECT_EQ(face.texture, kit::RoundedSprites::Face(style).texture);
    EXPECT_NE(face.texture, kit::RoundedSprites::Face({.radius = 24}).texture);

    const Texture& texture = *face.texture;
    const int size = texture.Width();
    EXPECT_EQ(texture.GetPixel(0, 0).a, 0);                // beyond the rounded corner
    EXPECT_EQ(texture.GetPixel(size / 2, size / 2).a, 1);  // inside
    // Row 4 lies near the bottom edge, as rows are counted upwards from there.
    const Color lip = texture.GetPixel(size / 2, 4);
    EXPECT_LT(lip.r, texture.GetPixel(size / 2, size / 2).r * 0.85f);  // darker at the bottom
    EXPECT_GT(lip.b, lip.r);                                           // and cooler
    // Left border, right border and two pixels between them: a border of 24 would mean a texture
    // 50 wide.
    EXPECT_EQ(face.border.x * 2 + 2, size);                            // slicing leaves a thin middle that stretches

    const Sprite shadow = kit::RoundedSprites::Shadow(20, 8);
    const auto alpha = [&](int x, int y) {
        // A shadow holds one byte of opacity per pixel, row after row, so pixel (x, y) sits at y *
        // width + x and 255 is fully opaque.
        return shadow.texture->Pixels()[static_cast<std::size_t>(y * shadow.texture->Width() + x)];
    };
    const int middle = shadow.texture->Width() / 2;
    EXPECT_EQ(alpha(0, middle), 0);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(middle, middle), 255);
    // The limits are wide on purpose: they ask for a soft edge without fixing the curve of the
    // fade.
    EXPECT_GT(alpha(16, middle), 60);  // half way through the fade
    EXPECT_LT(alpha(16, middle), 200);
}

// A backdrop's big blot goes with the last image that shows it and comes back the same; the small ones stay.
TEST(RoundedSprites, BigBlotsAreKeptOnlyWhileShown) {
    // A weak pointer watches the texture without keeping it alive; a shared one would make the
    // check after the block fail.
    std::weak_ptr<const Texture> shown;
    std::vector<std::uint8_t> pixels;
    {
        const Sprite hill = kit::RoundedSprites::Plain(400);
        EXPECT_EQ(hill.texture, kit::RoundedSprites::Plain(400).texture);
        shown = hill.texture;
        // The bytes are copied out, because the texture itself is gone before the second one is
        // made.
        pixels.assign(hill.texture->Pixels().begin(), hill.texture->Pixels().end());
    }
    EXPECT_TRUE(shown.expired());
    const Sprite again = kit::RoundedSprites::Plain(400);
    EXPECT_TRUE(std::ranges::equal(again.texture->Pixels(), pixels));

    // The sprite is a temporary that dies at the end of this statement, so only the sprite store
    // can still be holding the texture.
    const std::weak_ptr<const Texture> small = kit::RoundedSprites::Plain(20).texture;
    EXPECT_FALSE(small.expired());
}

}  // namespace
}  // namespace tests
