#pragma once

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace tests {

// A screen canvas at the reference size, and fingers that press, move and lift over frames.
class UiTest : public EngineTest {
protected:
    Object& MakeCanvas(const ScreenCanvas& options = {}, std::string name = "Canvas") {
        Object& root = NewObject(std::move(name));
        root.Add<Canvas>().SetScreen(options);
        RectOf(root);
        return root;
    }

    // A child anchored by its bottom-left corner at a point of the parent, in canvas units.
public:
    static Object& Box(Object& parent, std::string name, Rect rect) {
        Object& child = parent.AddChild(std::move(name));
        RectOf(child).Place({0, 0}, rect.Min(), rect.Size());
        return child;
    }

protected:
    void Press(Vec2 pixel, int finger = 0) {
        InputFeed::TouchDown(finger, pixel);
        RunFrames();
    }
    void MoveTo(Vec2 pixel, int finger = 0) {
        InputFeed::TouchMove(finger, pixel);
        RunFrames();
    }
    void Release(Vec2 pixel, int finger = 0) {
        InputFeed::TouchUp(finger, pixel);
        RunFrames();
    }
    void Tap(Vec2 pixel, int finger = 0) {
        Press(pixel, finger);
        Release(pixel, finger);
    }
    // In even steps, one frame each.
    void Drag(Vec2 from, Vec2 to, int steps = 5, bool lift = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        if (lift) Release(to);
    }
    static Vec2 CenterOf(const Object& object) { return object.Get<RectTransform>()->ScreenRect().Center(); }
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace tests
