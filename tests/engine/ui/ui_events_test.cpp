#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/core/event_list.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tests {
namespace {

using UiEventsTest = UiTest;

// Pointer events as event lists. It answers only these, so a scroll view above still takes drags.
class PressListener final : public BuiltInComponent,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler {
public:
    EventList<const PointerEvent&> on_down;
    EventList<const PointerEvent&> on_up;
    EventList<const PointerEvent&> on_click;
    EventList<const PointerEvent&> on_enter;
    EventList<const PointerEvent&> on_exit;

    void OnPointerDown(const PointerEvent& event) override { on_down.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { on_up.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { on_click.Invoke(event); }
    void OnPointerEnter(const PointerEvent& event) override { on_enter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { on_exit.Invoke(event); }
};

// Drags as event lists. It takes the drags that begin on its object, from any scroll view above.
class DragListener final : public BuiltInComponent, public DragHandler {
public:
    EventList<const PointerEvent&> on_begin;
    EventList<const PointerEvent&> on_drag;
    EventList<const PointerEvent&> on_end;

    void OnBeginDrag(const PointerEvent& event) override { on_begin.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { on_drag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { on_end.Invoke(event); }
};

// A button that counts its clicks.
Button& CountingButton(Object& parent, std::string name, Rect rect, int& clicks) {
    Object& object = UiTest::Box(parent, std::move(name), rect);
    Button& button = object.Add<Button>();
    button.target_graphic = object.Add<Image>();
    button.on_click.Bind({kNoOwner, [&clicks] { ++clicks; }});
    return button;
}

TEST_F(UiEventsTest, TheLastSiblingAndTheHighestCanvasAreHitFirst) {
    Object& low = MakeCanvas({.sort_order = 0}, "Low");
    Object& high = MakeCanvas({.sort_order = 5}, "High");
    Object& top = MakeCanvas({.sort_order = 1}, "Middle");
    int first = 0, second = 0, under = 0, over = 0, middle = 0;
    Button& a = CountingButton(low, "A", {100, 100, 200, 200}, first);
    CountingButton(low, "B", {150, 150, 200, 200}, second);
    CountingButton(low, "Under", {600, 100, 200, 200}, under);
    CountingButton(top, "Middle", {650, 150, 200, 200}, middle);
    CountingButton(high, "Over", {700, 200, 200, 200}, over);
    RunFrames();

    Tap({200, 200});  // both A and B
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    a.object().SetAsLastSibling();
    RunFrames();
    Tap({200, 200});
    EXPECT_EQ(first, 1);

    Tap({750, 250});  // all three canvases
    EXPECT_EQ(over, 1);
    EXPECT_EQ(middle + under, 0);
    Tap({660, 160});  // the lowest two
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(under, 0);

    // A new order sorts them again.
    low.Get<Canvas>()->SetScreen({.sort_order = 9});
    RunFrames();
    Tap({660, 160});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(middle, 1);
}

TEST_F(UiEventsTest, MasksAndCanvasGroupsDecideWhatCanBeHit) {
    Object& canvas = MakeCanvas();
    int behind = 0, clipped = 0, faded = 0;
    CountingButton(canvas, "Behind", {0, 0, 1280, 720}, behind);
    Object& window = Box(canvas, "Window", {100, 100, 200, 200});
    window.Add<Mask>();
    CountingButton(window, "Wide", {0, 0, 600, 100}, clipped);  // sticks out to the right of the window
    Object& group_object = Box(canvas, "Group", {800, 100, 200, 200});
    CanvasGroup& group = group_object.Add<CanvasGroup>();
    Button& inside = CountingButton(group_object, "Inside", {0, 0, 200, 200}, faded);
    RunFrames();

    Tap({150, 150});
    EXPECT_EQ(clipped, 1);
    Tap({500, 150});  // drawn outside the mask: the press goes to what is behind
    EXPECT_EQ(clipped, 1);
    EXPECT_EQ(behind, 1);

    group.SetBlocksRaycasts(false);
    Tap({900, 200});
    EXPECT_EQ(faded, 0);
    EXPECT_EQ(behind, 2);

    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    Tap({900, 200});
    EXPECT_EQ(faded, 0);
    EXPECT_FALSE(inside.IsInteractable());
    EXPECT_EQ(behind, 2);  // still blocked
    RunSeconds(0.5);
    EXPECT_NEAR(inside.target_graphic->Tint().a, inside.colors.disabled.a, 1e-4f);  // and shows it

    group.SetInteractable(true);
    inside.SetInteractable(false);
    Tap({900, 200});
    EXPECT_EQ(faded, 0);
    inside.SetInteractable(true);
    Tap({900, 200});
    EXPECT_EQ(faded, 1);
}

TEST_F(UiEventsTest, WorldCanvasesAreHitThroughTheMainCamera) {
    Object& eye = NewObject("Camera");
    eye.tag = "MainCamera";
    eye.Add<Camera>();
    Object& sign = NewObject("Sign", {1, 0, 10});
    sign.Add<Canvas>().SetWorld({.scale = 0.01f});
    RectOf(sign).SetSizeDelta({400, 200});
    int clicks = 0;
    Button& button = CountingButton(sign, "Button", {-50, -50, 100, 100}, clicks);
    RectOf(button.object()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RunFrames();

    // One world unit to the right, ten ahead.
    const Vec2 centre = CenterOf(button.object());
    const Vec2 expected(eye.Get<Camera>()->WorldToScreenPoint({1, 0, 10}));
    EXPECT_NEAR(centre.x, expected.x, 0.5f);
    EXPECT_NEAR(centre.y, expected.y, 0.5f);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    Tap(centre + Vec2(0, 200));  // above the sign
    EXPECT_EQ(clicks, 1);

    // Moved, it is hit where it now stands and no longer where it stood.
    sign.SetPosition({-1, 0, 10});
    RunFrames();
    const Vec2 moved = CenterOf(button.object());
    ASSERT_GT(glm::distance(moved, centre), 50.f);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    Tap(moved);
    EXPECT_EQ(clicks, 2);
    // And so when it moves on the sign, between two hit tests.
    const Vec2 placed = RectOf(button.object()).AnchoredPosition();
    RectOf(button.object()).SetAnchoredPosition(placed + Vec2(0, 100));
    EXPECT_FALSE(UiEvents::HitTest(moved));
    EXPECT_EQ(UiEvents::HitTest(CenterOf(button.object())).get(), &button.object());
    RectOf(button.object()).SetAnchoredPosition(placed);
    sign.SetPosition({1, 0, 10});
    RunFrames();
    EXPECT_EQ(UiEvents::HitTest(centre).get(), &button.object());
    EXPECT_FALSE(UiEvents::HitTest(centre, true)) << "the screens alone";

    // A screen canvas over it comes first.
    Object& screen = MakeCanvas();
    int covered = 0;
    Button& cover = CountingButton(screen, "Cover", {0, 0, 1280, 720}, covered);
    RunFrames();
    Tap(centre);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(UiEvents::HitTest(centre, true).get(), &cover.object());
}

// A world canvas kept under a panel of another canvas, as a bubble over someone's head is kept with the HUD, still
// stands where its pose puts it in the world: not at the panel's middle, and not drawn twice.
TEST_F(UiEventsTest, AWorldCanvasUnderAnotherCanvasStandsInTheWorld) {
    for (const bool world_hud : {false, true}) {
        SCOPED_TRACE(world_hud ? "under a world canvas" : "under a screen canvas");
        Object& eye = NewObject("Camera");
        eye.tag = "MainCamera";
        eye.Add<Camera>();
        Object& hud = MakeCanvas();
        if (world_hud) {
            // Just in front of the camera, one unit per pixel scaled down to fill the view, as the HUD's counters are.
            hud.Get<Canvas>()->SetWorld({.scale = 1});
            RectOf(hud).SetSizeDelta({1280, 720});
            hud.SetPosition({0, 0, 1});
            hud.SetLocalScale(Vec3(0.001f));
        }
        Object& panel = Box(hud, "Panel", {0, 0, 1280, 720});
        Object& sign = panel.AddChild("Sign");
        sign.Add<Canvas>().SetWorld({.scale = 0.01f});
        RectOf(sign).SetSizeDelta({400, 200});
        sign.SetPosition({3, 1, 10});
        sign.SetLocalScale(Vec3(1) / hud.LocalScale());
        int clicks = 0;
        Button& button = CountingButton(sign, "Button", {-50, -50, 100, 100}, clicks);
        RectOf(button.object()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        RunFrames();

        const Vec2 expected(eye.Get<Camera>()->WorldToScreenPoint({3, 1, 10}));
        const Vec2 centre = CenterOf(button.object());
        EXPECT_NEAR(centre.x, expected.x, 0.5f);
        EXPECT_NEAR(centre.y, expected.y, 0.5f);
        ASSERT_GT(glm::distance(expected, Vec2(640, 360)), 100.f);
        Tap({640, 360});
        EXPECT_EQ(clicks, 0);
        Tap(expected);
        EXPECT_EQ(clicks, 1);

        const auto roots = Canvas::All();
        EXPECT_EQ(std::count(roots.begin(), roots.end(), sign.Get<Canvas>()), 1);
        EXPECT_EQ(std::count(roots.begin(), roots.end(), hud.Get<Canvas>()), 1);
        DestroyNow(&eye);
        DestroyNow(&hud);
        RunFrames();
    }
}

// Records what the game would see in its updates.
class PointerProbe : public Component {
public:
    std::vector<bool> over_on_release;
    std::vector<bool> finger_one_over;

private:
    void OnUpdate() override {
        if (Input::PointerUp()) over_on_release.push_back(UiEvents::PointerOverUi());
        for (const Touch& touch : Input::Touches()) {
            if (touch.finger == 1) finger_one_over.push_back(UiEvents::FingerOverUi(1));
        }
    }
};

TEST_F(UiEventsTest, PointerOverUiHoldsOnTheReleaseFrameAndPerFinger) {
    Object& canvas = MakeCanvas();
    int clicks = 0;
    CountingButton(canvas, "Button", {100, 100, 200, 100}, clicks);
    PointerProbe& probe = NewObject("Probe").Add<PointerProbe>();
    RunFrames();

    Tap({150, 150});
    Tap({900, 500});
    EXPECT_EQ(probe.over_on_release, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 1);
    RunFrames();
    EXPECT_FALSE(UiEvents::PointerOverUi());

    // Finger 0 on the world, finger 1 on the button.
    Press({900, 500}, 0);
    Press({150, 150}, 1);
    EXPECT_FALSE(UiEvents::PointerOverUi());
    EXPECT_TRUE(UiEvents::FingerOverUi(1));
    Release({150, 150}, 1);
    EXPECT_EQ(probe.finger_one_over.back(), true);
    Release({900, 500}, 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventsTest, APressDipsTheButtonAndAClickNeedsTheReleaseOnIt) {
    Object& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = CountingButton(canvas, "Button", {100, 100, 200, 100}, clicks);
    std::vector<bool> presses;
    button.on_press_changed.Bind({kNoOwner, [&presses](bool pressed) { presses.push_back(pressed); }});
    RunFrames();

    Press({150, 150});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(button.IsHovered());
    RunSeconds(0.5);
    EXPECT_NEAR(button.target_graphic->Tint().r, button.colors.pressed.r, 1e-4f);
    MoveTo({700, 150});  // slides off: no drag handler takes it, so it stays pressed
    EXPECT_FALSE(button.IsHovered());
    Release({700, 150});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));

    Press({150, 150});
    MoveTo({700, 150});
    MoveTo({160, 160});  // and back
    Release({160, 160});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiEvents::Selected(), Ref<Object>(button.object()));
    Tap({900, 600});  // nothing there
    EXPECT_FALSE(UiEvents::Selected());

    // Losing the window lets go of everything, with no click.
    Press({150, 150});
    InputFeed::CancelAll();
    RunFrames(2);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 1);
}

// Writes down what reaches it, in order.
class Recorder : public Component, public DragHandler, public PointerEnterHandler, public PointerExitHandler {
public:
    std::vector<std::string> events;

    void OnBeginDrag(const PointerEvent& event) override {
        events.push_back(fmt::format("begin {} {}", event.press_position.x, event.position.x));
    }
    void OnDrag(const PointerEvent& event) override { events.push_back(fmt::format("drag {}", event.delta.x)); }
    void OnEndDrag(const PointerEvent& event) override { events.push_back(fmt::format("end {}", event.position.x)); }
    void OnPointerEnter(const PointerEvent&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { events.push_back("exit"); }
};

TEST_F(UiEventsTest, DragsBeginPastTheThresholdAndEndOnRelease) {
    UiEvents::SetOptions({.drag_threshold = 10});
    Object& canvas = MakeCanvas();
    Object& handle = Box(canvas, "Handle", {100, 100, 100, 100});
    handle.Add<Image>();
    Recorder& recorder = handle.Add<Recorder>();
    Object& label = Box(handle, "Label", {0, 0, 50, 50});  // events climb from a child
    label.Add<Image>();
    RunFrames();

    Press({110, 110});
    MoveTo({116, 110});  // under the threshold
    MoveTo({130, 110});
    MoveTo({300, 110});  // off it: the drag goes on
    Release({300, 110});
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"enter", "begin 110 130", "drag 14", "exit", "drag 170", "end 300"}));
}

TEST_F(UiEventsTest, ListenersLetContentWireTapsAndDragsApart) {
    Object& canvas = MakeCanvas();
    Object& card = Box(canvas, "Card", {100, 100, 200, 200});
    card.Add<Image>();
    DragListener& drags = card.Add<DragListener>();
    Object& badge = Box(card, "Badge", {0, 0, 50, 50});
    badge.Add<Image>();
    PressListener& presses = badge.Add<PressListener>();
    std::vector<std::string> events;
    presses.on_down.Bind({kNoOwner, [&events](const PointerEvent&) { events.push_back("down"); }});
    presses.on_up.Bind({kNoOwner, [&events](const PointerEvent&) { events.push_back("up"); }});
    presses.on_click.Bind({kNoOwner, [&events](const PointerEvent&) { events.push_back("click"); }});
    drags.on_begin.Bind({kNoOwner, [&events](const PointerEvent&) { events.push_back("begin"); }});
    drags.on_end.Bind({kNoOwner, [&events](const PointerEvent& event) {
                           events.push_back(fmt::format("end {}", event.position.x - event.press_position.x));
                       }});
    RunFrames();

    Tap({120, 120});
    Drag({120, 120}, {220, 120}, 4);  // the drag goes up to the card and ends the badge's press
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click", "down", "begin", "up", "end 100"}));
}

}  // namespace
}  // namespace tests
