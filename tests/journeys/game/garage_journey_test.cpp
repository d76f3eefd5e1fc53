// The garage room as a child uses it: paint the car on the lift, change its wheels, come back another day and find
// them kept; walk through the roll-up door to the car picker and come back with its back button. The street door
// in the side wall stands open towards the camera, and a tap on the face a child sees leads out, at every shape.

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/drawn_on_screen.h"

namespace tests {
namespace {

using Kestrune::SavedData;

class GarageJourney : public Journey {
protected:
    // A player who walked into the garage from town: it is the scene to resume.
    void LaunchInGarage() {
        Launch({}, kGarage);
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() > 0; }, 30));
        SavedData::SetInt("LastSceneLoaded", kGarage);
        Quit();
        Launch({}, kGarage);
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kGarage; }, 30));
    }
    static bool Ticked(std::string_view item) {
        const Ref<Object> object = Scenes::FindByName(item, Search::IncludeInactive);
        const Ref<Object> tick = object ? object->Find("Tick") : Ref<Object>();
        return tick && tick->IsActive();
    }
    // What a child sees of a tab: the colour of its face.
    static engine::Color TabFace(std::string_view tab) {
        const Ref<Object> object = Scenes::FindByName(tab);
        const Ref<Object> face = object ? object->Find("Face") : Ref<Object>();
        const Ref<engine::Image> image = face ? face->Get<engine::Image>() : Ref<engine::Image>();
        return image ? image->DrawColor() : engine::Color{};
    }
};

TEST_F(GarageJourney, PaintAndWheelsAreKeptAndThePickerDoorLeadsThereAndBack) {
    LaunchInGarage();
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("Paint_BLUE"); }, 5)) << "the paint grid is not open";
    const engine::Color open = TabFace("PaintTab"), closed = TabFace("WheelsTab");
    EXPECT_NE(open, closed) << "the open tab looks like the closed one";
    EXPECT_TRUE(Ticked("Paint_RED")) << "a new player's car is red";
    ASSERT_TRUE(Tap("Paint_BLUE"));
    WaitFrames(2);
    EXPECT_TRUE(Ticked("Paint_BLUE"));
    EXPECT_FALSE(Ticked("Paint_RED"));
    ASSERT_TRUE(Tap("WheelsTab"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("Wheel_2"); }, 2)) << "the wheel grid did not open";
    EXPECT_FALSE(IsOnScreen("Paint_BLUE")) << "one grid at a time";
    EXPECT_EQ(TabFace("WheelsTab"), open) << "the tab tapped is not shown open";
    EXPECT_EQ(TabFace("PaintTab"), closed);
    ASSERT_TRUE(Tap("Wheel_2"));
    WaitFrames(2);
    EXPECT_TRUE(Ticked("Wheel_2"));

    Relaunch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kGarage; }, 30)) << "not back in the garage";
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("Paint_BLUE"); }, 5));
    EXPECT_TRUE(Ticked("Paint_BLUE")) << "the paint was not kept";
    ASSERT_TRUE(Tap("WheelsTab"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("Wheel_2"); }, 2));
    EXPECT_TRUE(Ticked("Wheel_2")) << "the wheels were not kept";
    EXPECT_FALSE(Ticked("Wheel_0"));

    // Walk right, past the lift, to the roll-up door once it is in view.
    const Vec2 size = ScreenCenter() * 2.f;
    for (int tap = 0; tap < 12 && Scenes::ActiveIndex() == kGarage; ++tap) {
        TapAt(IsOnScreen("PickerDoor") ? *ScreenPositionOf("PickerDoor") : Vec2{size.x * 0.72f, size.y * 0.62f});
        Wait(1.5);
    }
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCarSelection; }, 10)) << "the door led nowhere";
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("BackButton"); }, 5));
    Wait(0.5);
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kGarage; }, 15)) << "back did not return to the garage";
    Wait(2);
    EXPECT_EQ(Scenes::ActiveIndex(), kGarage) << "bounced off the garage";
    // In by the roll-up door the child went out by, a step into the room, not by the street door.
    const Vec3 back = Scenes::FindByName("Player")->Position();
    const Vec3 door = Scenes::FindByName("PickerDoor")->Position();
    EXPECT_LT(Length(back - door), 2) << "not back by the roll-up door";
    EXPECT_LT(back.z, door.z - 1) << "not a step into the room";  // it stands in the back wall
    EXPECT_GT(Length(back - Scenes::FindByName("DoorOut")->Position()), 3) << "back in by the street door";
}

TEST_F(GarageJourney, TheStreetDoorShowsItsFaceAndATapOnItLeadsOut) {
    for (const Vec2& shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Quit();
        LaunchInGarage();
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        Wait(2);
        const Ref<Object> door = Scenes::FindByName("DoorOut");
        ASSERT_TRUE(door);
        // The middle of the open leaf's face, as the camera sees it.
        const Vec3 middle = door->Position() + door->Rotation() * Vec3{-0.55f, 1.3f, 0.55f};
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(middle);
        const Vec2 face{pixel.x, pixel.y};
        ASSERT_FALSE(UiEvents::HitTest(face)) << "a button lies over the door";
        // Nor over any of it: frame, leaf or mat.
        const Rect drawn = DrawnOnScreen(*door);
        for (const char* tab : {"PaintTab", "WheelsTab"})
            EXPECT_FALSE(drawn.Overlaps(Scenes::FindByName(tab)->Get<RectTransform>()->ScreenRect()))
                << "the " << tab << " covers a corner of the door";
        TapAt(face);
        EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }, 10))
            << "a tap on the door's face did not lead out";
    }
}

}  // namespace
}  // namespace tests
