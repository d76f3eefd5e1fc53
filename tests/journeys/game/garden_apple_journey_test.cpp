// The tutorial garden's apple, walked into by a child who taps the grass just past it: it stays where the card asks
// for it to be picked up, instead of rolling off across the lawn to the fence.

#include "engine/core/scenes.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

class GardenAppleJourney : public MissionJourney {};

TEST_F(GardenAppleJourney, AWalkThroughTheAppleLeavesItAtHandToPickUp) {
    ASSERT_TRUE(LaunchReturning({.scene = kTutorial, .mission = ReturningSave::Mission{0, 3}}));
    Wait(2);
    ExpectObjective("Pick up the apple");
    const Ref<Object> apple = Scenes::FindByName("Apple");
    ASSERT_TRUE(apple && Player());
    const Vec3 start = apple->Position();
    // The grass a step beyond the apple, straight on from the player, so that the walk goes through it.
    Vec3 ahead = start - Player()->Position();
    ahead.y = 0;
    const Vec3 past = start + glm::normalize(ahead) * 1.2f;
    TapAt(ScreenOf({past.x, 0, past.z}));
    WaitOutTheStep();
    Wait(5);  // a shoved apple that spins on rolls off, however slowly it first went
    ASSERT_TRUE(apple);
    const Vec3 end = apple->Position();
    EXPECT_LT(glm::length(Vec3(end.x - start.x, 0, end.z - start.z)), 0.6f)
        << "the apple rolled away from the walk to " << end.x << ", " << end.z;
    ASSERT_TRUE(Approach(apple, 0.12f));
    TapWorld(*apple, 0.12f);
    ExpectObjective("Munch the apple");
}

}  // namespace
}  // namespace tests
