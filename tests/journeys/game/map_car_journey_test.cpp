// A garage built by taps puts the player's car beside its door: tap the car to walk over and get in, drive it by
// holding a finger on the ground ahead while the pet sits at the wheel and the character waits, get out by the car's
// button, and find the car where it was left after a relaunch.

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/minigames/cars/car_controller.h"
#include "game/world/building/building.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

constexpr Vec3 kGarage{20, 0, -3};

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class MapCarJourney : public Journey {
protected:
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Ref<game::CarController> Car() { return Scenes::Find<game::CarController>(); }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    static Ref<game::Building> Garage() {
        const auto all = Scenes::FindAll<game::Building>();
        return all.empty() ? Ref<game::Building>() : all.front();
    }
    bool OnTheMap() {
        return WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player() && Car(); }, 30);
    }
};

TEST_F(MapCarJourney, AGarageBuiltByTapsGivesACarThatIsDrivenLeftAndFoundWhereItWasLeft) {
    // The wood, stone and the garage's card come from a save: earning them is the woods', the quarry's and the
    // missions' own journeys, and walking them here would only make this one long.
    ASSERT_TRUE(
        LaunchReturning({.position = Vec3{21, 0, -9},
                         .zoom = 3,
                         .json = {{"Inventory", R"({"playerResources":[{"resourceType":0,"resourceCount":10},)"
                                                R"({"resourceType":1,"resourceCount":10}],"playerTools":[1,2]})"},
                                  {"Buildings", R"({"m_allBuildings":[],"unlockedBuildings":["GarageButton"]})"}}}));
    WaitFrames(2);
    EXPECT_FALSE(Car()) << "a car before any garage";

    ASSERT_TRUE(Tap("BuildToggleButton"));
    Wait(0.6);
    ASSERT_TRUE(Tap("GarageButton"));
    ASSERT_TRUE(WaitUntil([] { return bool(Garage()); }, 2)) << "no preview after the card";
    Wait(1);  // the camera draws back
    // The preview snaps to the grid and follows only moves of a unit or more: it lands within two of the finger.
    // Not near the screen's edge, where the map scrolls under the finger.
    Drag(ScreenOf(Garage()->object().Position()), ScreenOf(kGarage), 1);
    WaitFrames(3);
    ASSERT_TRUE(Tap("BuildConfirm"));
    ASSERT_TRUE(WaitUntil([] { return Garage()->buildingState() == game::Building::BUILDING_STATE::BUILT; }, 60))
        << "the garage was never finished";
    const Vec3 garage = Garage()->object().Position();
    EXPECT_LT(GroundDistance(garage, kGarage), 2) << "the garage went up away from where it was dragged";
    ASSERT_TRUE(WaitUntil([] { return bool(Car()); }, 3)) << "no car beside the new garage";
    WaitFrames(2);
    const Ref<game::CarController> car = Car();
    // It stands on the door's side of the garage, clear of the way in.
    EXPECT_LT(car->object().Position().z, garage.z - 2);
    EXPECT_GT(std::abs(car->object().Position().x - garage.x), 1.5f);

    TapAt(ScreenOf(car->object().Position() + Vec3{0, 0.6f, 0}));
    ASSERT_TRUE(WaitUntil([&] { return car->isBeingDriven(); }, 8)) << "the player did not get in";
    EXPECT_FALSE(Player()) << "the character rides along; only the pet should";
    ASSERT_TRUE(IsOnScreen("CarExitButton")) << "no button to get out";

    // Drive towards the south-west by holding the finger ahead of the car, until it is about there: it turns too
    // wide to stop on a spot, and a bump on the garage's corner on the way out costs a few seconds.
    const Vec3 start = car->object().Position();
    const Vec3 goal = start + Vec3{-6, 0, -6};
    float closest = GroundDistance(start, goal);
    for (double spent = 0; spent < 16 && closest > 2.5f; spent += 0.5) {
        const Vec3 at = car->object().Position();
        Hold(ScreenOf(at + Normalized(goal - at) * 3.f), 0.5);
        closest = std::min(closest, GroundDistance(car->object().Position(), goal));
    }
    EXPECT_GT(GroundDistance(car->object().Position(), start), 4) << "the car did not go";
    EXPECT_LT(closest, 3) << "the car did not go where the finger held";

    ASSERT_TRUE(Tap("CarExitButton"));
    ASSERT_TRUE(WaitUntil([] { return bool(Player()); }, 2)) << "the character did not get out";
    EXPECT_FALSE(car->isBeingDriven());
    EXPECT_LT(GroundDistance(Player()->Position(), car->object().Position()), 3) << "the character got out far away";
    EXPECT_FALSE(IsOnScreen("CarExitButton"));
    const Vec3 left_at = car->object().Position();
    const float left_yaw = car->object().WorldEuler().y;

    Relaunch();
    ASSERT_TRUE(OnTheMap());
    WaitFrames(2);
    EXPECT_LT(GroundDistance(Car()->object().Position(), left_at), 0.05f) << "the car is not where it was left";
    EXPECT_NEAR(Car()->object().WorldEuler().y, left_yaw, 0.5f);
}

}  // namespace
}  // namespace tests
