// Walks by a tap end where the finger was: on the garden hut's door, seen from behind the hut, the walk goes round to
// the door and in, not to the hut's back wall.

#include <string>

#include "engine/core/scenes.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

std::string Where(Vec3 at) { return "(" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")"; }

class WalksArriveJourney : public MissionJourney {};

// Before, the door answered no tap: the ground the finger met behind it lay under the hut, and the walk went to the
// cell beside it that the search met first, the one behind the hut or round its side.
TEST_F(WalksArriveJourney, ATapOnTheHutsDoorFromBehindTheHutWalksRoundToItAndIn) {
    // From straight behind, and from behind either side; on the door and on its top.
    const struct {
        Vec3 from;
        float height;
    } taps[] = {{{-8, 0, -7}, 0.8f}, {{-6, 0, -7}, 1.0f}, {{-10, 0, -7.5f}, 0.8f}, {{-8, 0, -7.5f}, 0.4f}};
    for (const auto& tap : taps) {
        SCOPED_TRACE("from " + Where(tap.from));
        ASSERT_TRUE(LaunchReturning({.position = tap.from, .mission = ReturningSave::Mission{0, 2}}));
        Wait(2);
        ASSERT_EQ(Objective(), "Go in the little hut");
        const Ref<Object> hut = Scenes::FindByName("GardenHut");
        ASSERT_TRUE(hut);
        ASSERT_GT(Player()->Position().z, hut->Position().z + 1) << "not behind the hut";
        TapAt(ScreenOf(hut->Position() + Vec3{0, tap.height, -0.6f}));
        EXPECT_TRUE(WaitUntil([] { return ActiveScene() == kTutorial; }, 6))
            << "the walk ended at " << Where(Player()->Position()) << ", not in the hut";
        Quit();
    }
}

}  // namespace
}  // namespace tests
