#pragma once

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/support/game_fixture.h"

namespace tests {

// The game with HUD panels built on screen canvases and tapped by finger.
class HudTest : public GameTest {
protected:
    static void MakeCanvas(Object& root) {
        root.Add<engine::Canvas>().SetScreen({});
        root.Add<engine::RectTransform>();
    }
    // A child rectangle with its bottom-left corner at a point of the parent, in canvas units.
    static Object& Box(Object& parent, std::string name, Vec2 at, Vec2 size) {
        Object& box = parent.AddChild(std::move(name));
        box.Add<engine::RectTransform>().Place({0, 0}, at, size);
        return box;
    }
    static Ref<engine::Button> AddButton(Object& parent, std::string name, Vec2 at, Vec2 size) {
        Object& button = Box(parent, std::move(name), at, size);
        button.Add<engine::Image>();
        return &button.Add<engine::Button>();
    }
    // Down on one frame, up on the next, on the button's centre.
    void Tap(const Ref<engine::Button>& button) {
        const Vec2 at = button->object().Get<engine::RectTransform>()->ScreenRect().Center();
        engine::InputFeed::TouchDown(0, at);
        RunFrames();
        engine::InputFeed::TouchUp(0, at);
        RunFrames();
    }
};

}  // namespace tests
