// A player with an axe and a pickaxe fells one of the young trees by the square and digs up a rock beside it: the
// wood and stone fly to the counters, and neither comes back after a visit to the home nor after a relaunch.

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

constexpr Vec3 kFirstYoungTree{-17, 0, -6};
constexpr Vec3 kSquareRock{-13, 0, -10.5f};

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class WoodsAndQuarryJourney : public Journey {
protected:
    void StartOnTheMapWithTools() {
        ASSERT_TRUE(LaunchReturning({.position = Vec3{-13, 0, -8.3f},
                                     .zoom = 3,
                                     .json = {{"Inventory", R"({"playerResources":[],"playerTools":[1,2]})"}}}));
        WaitFrames(2);
    }
    void WaitForTheMap() {
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }));
        WaitFrames(2);
    }
    static std::string CounterText(std::string_view counter) {
        const Ref<Object> found = Scenes::FindByName(counter);
        const Ref<Text> text = found ? found->GetInChildren<Text>() : Ref<Text>();
        return text ? text->GetText() : std::string("none");
    }
    static bool IsShown(std::string_view name) {
        const Ref<Object> found = Scenes::FindByName(name, Search::IncludeInactive);
        return found && found->IsActive();
    }
    static Ref<Object> NearestNamed(std::string_view name, Vec3 at) {
        Ref<Object> nearest;
        for (const Ref<Object>& root : Scenes::Roots()) {
            if (root->name == name && GroundDistance(root->Position(), at) < 0.5f) nearest = root;
        }
        return nearest;
    }
};

TEST_F(WoodsAndQuarryJourney, AFelledTreeAndAMinedRockGiveLootAndStayGone) {
    StartOnTheMapWithTools();
    const Ref<Object> tree = NearestNamed("YoungTree", kFirstYoungTree);
    ASSERT_TRUE(tree) << "no young tree by the square";
    EXPECT_EQ(CounterText("LogResourcePlaceholder"), "0");

    // The first young tree is the first one found by its name, as a tap finds it.
    ASSERT_TRUE(Tap("YoungTree"));
    ASSERT_TRUE(WaitUntil([&] { return !tree; }, 30)) << "the tree was never felled";
    ASSERT_TRUE(WaitUntil([] { return CounterText("LogResourcePlaceholder") != "0"; }, 10))
        << "no wood reached its counter";
    Wait(3);  // the pieces land one after another
    const int wood = std::stoi(CounterText("LogResourcePlaceholder"));
    EXPECT_GE(wood, 2);
    EXPECT_LE(wood, 3);

    const Ref<Object> rock = NearestNamed("Rock", kSquareRock);
    ASSERT_TRUE(rock) << "no rock by the square";
    ASSERT_TRUE(Tap("Rock"));
    ASSERT_TRUE(WaitUntil([&] { return !rock; }, 40)) << "the rock was never broken";
    ASSERT_TRUE(WaitUntil([] { return CounterText("StoneResourcePlaceholder") != "0"; }, 10))
        << "no stone reached its counter";
    Wait(3);
    const int stone = std::stoi(CounterText("StoneResourcePlaceholder"));
    EXPECT_GE(stone, 2);
    EXPECT_LE(stone, 3);

    // Into the home and out again: the map is built afresh from its content and the world-change log.
    const Vec3 lawn = Camera::Main()->WorldToScreenPoint({-18, 0, -1});
    TapAt({lawn.x, lawn.y});
    ASSERT_TRUE(WaitUntil(
        [] {
            return GroundDistance(Scenes::FindByName("Player")->Position(), {-18, 0, -1}) < 1;
        },
        15))
        << "did not walk towards the home";
    ASSERT_TRUE(Tap("HomeDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kHome && Scenes::FindByName("Player"); }, 20))
        << "the door did not lead into the home";
    Wait(1.5);  // the player steps in from the door
    // A look at the laptop steps away from the door, which arms the way out.
    ASSERT_TRUE(Tap("Laptop"));
    ASSERT_TRUE(WaitUntil([] { return IsShown("DecorationClose"); }, 8)) << "the laptop did not open its panel";
    Wait(0.5);
    ASSERT_TRUE(Tap("DecorationClose"));
    Wait(0.5);
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }, 15))
        << "the home's door did not lead out";
    WaitForTheMap();
    WaitFrames(3);
    EXPECT_FALSE(NearestNamed("YoungTree", kFirstYoungTree)) << "the felled tree grew back after the visit";
    EXPECT_FALSE(NearestNamed("Rock", kSquareRock)) << "the mined rock came back after the visit";
    EXPECT_TRUE(NearestNamed("Rock", {-16.5f, 0, -10})) << "its neighbour went too";

    Relaunch();
    WaitForTheMap();
    WaitFrames(3);
    EXPECT_FALSE(NearestNamed("YoungTree", kFirstYoungTree)) << "the felled tree grew back";
    EXPECT_FALSE(NearestNamed("Rock", kSquareRock)) << "the mined rock came back";
    EXPECT_TRUE(NearestNamed("YoungTree", {-14.5f, 0, -6})) << "its neighbour went too";
    EXPECT_EQ(CounterText("LogResourcePlaceholder"), std::to_string(wood));
    EXPECT_EQ(CounterText("StoneResourcePlaceholder"), std::to_string(stone));
}

}  // namespace
}  // namespace tests
