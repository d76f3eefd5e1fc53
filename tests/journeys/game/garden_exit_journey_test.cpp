// The way out of the tutorial garden, once the first mission asks for it: the camera stands outside the gate, so the
// arrow over the doorway and the arch are drawn over the lawn just inside it. A child taps what they see.

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

class GardenExitJourney : public MissionJourney {
protected:
    // Taps the arrow where it is drawn, waiting out each walk, until the garden is left or the taps run out.
    void TapTheArrowUntilOut(int taps) {
        for (int tap = 0; tap < taps && ActiveScene() == kTutorial; ++tap) {
            ASSERT_TRUE(ArrowShown()) << "no arrow to follow after " << tap << " taps";
            TapSeen(game::QuestArrow::itself->m_arrowAnimator->object());
            WaitOutTheStep();
            Wait(1);
        }
    }
};

TEST_F(GardenExitJourney, TapsOnTheArrowFromWhereTheAppleWasEatenWalkThePlayerOut) {
    ASSERT_TRUE(LaunchReturning({.scene = kTutorial, .mission = ReturningSave::Mission{0, 3}}));
    Wait(2);
    const Ref<Object> apple = Scenes::FindByName("Apple");
    ASSERT_TRUE(apple);
    ASSERT_TRUE(Approach(apple, 0.12f));
    TapWorld(*apple, 0.12f);
    ExpectObjective("Munch the apple");
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("EatButton"); }, 2));
    Wait(0.5);  // the spotlight's hole glides over to it
    ASSERT_TRUE(Tap("EatButton"));
    ExpectObjective("Go back outside");
    Wait(1);
    // Far off, the arrow lies a little ahead of the player and a tap on it walks that far; by the doorway it hovers
    // over it, and a tap there is a tap on the way out.
    TapTheArrowUntilOut(4);
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 10))
        << "the taps on the arrow left the player in the garden";
}

// Opened again in the garden at the last step, the player stands in the doorway they came in by, which does not
// take them straight back out; a tap on the arch does.
TEST_F(GardenExitJourney, ATapOnTheArchLeadsOutAlsoFromTheDoorwayThePlayerCameInBy) {
    ASSERT_TRUE(LaunchReturning({.scene = kTutorial, .mission = ReturningSave::Mission{0, 5}}));
    Wait(2);
    EXPECT_EQ(ActiveScene(), kTutorial) << "the doorway took the player out before a tap";
    ExpectObjective("Go back outside");
    const Ref<Object> arch = Scenes::FindByName("Gate");
    ASSERT_TRUE(arch);
    TapSeen(*arch);
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 10))
        << "a tap on the arch left the player in the garden";
}

// The lawn outside the fence is the outside: a tap on it, beyond the arch, walks the player to the gate and no
// further while the apple's steps keep it shut, and out once it is open.
class GardenOutsideJourney : public GardenExitJourney, public testing::WithParamInterface<bool> {
protected:
    static constexpr Vec3 kGarden{-8, 0, -7.5f};
    static constexpr Vec3 kBeyondTheArch{-8, 0, -15.2f};
    void TapGround(Vec3 world) {
        const Vec3 seen = Camera::Main()->WorldToScreenPoint(world);
        ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < ScreenCenter().x * 2 &&
                    seen.y < ScreenCenter().y * 2)
            << "off screen: " << seen.x << ", " << seen.y;
        TapAt({seen.x, seen.y});
    }
};

TEST_P(GardenOutsideJourney, ATapOnTheLawnBeyondTheArchWalksToTheGateAndOutOnlyOnceItIsOpen) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    const bool open = GetParam();
    ASSERT_TRUE(LaunchReturning({.scene = kTutorial, .mission = ReturningSave::Mission{0, open ? 5 : 3}}));
    Wait(2);
    ASSERT_NO_FATAL_FAILURE(TapGround(kGarden + Vec3{2.5f, 0, -4.5f}));
    Wait(3);
    ASSERT_EQ(ActiveScene(), kTutorial);
    ASSERT_NO_FATAL_FAILURE(TapGround(kBeyondTheArch));
    if (open) {
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 10))
            << "a tap beyond the open arch left the player in the garden";
        return;
    }
    Wait(5);
    SavePicture("garden-beyond-the-shut-arch");
    EXPECT_EQ(ActiveScene(), kTutorial) << "the shut gate let the player out";
    const Vec3 at = Player()->Position();
    EXPECT_LT(Length(Vec3{at.x, 0, at.z} - kGarden), 7.f) << "the player walked out through the shut gate";
    EXPECT_LT(Length(Vec3{at.x, 0, at.z} - Vec3{-8, 0, -13}), 1.5f) << "the walk stopped short of the gate";
}

INSTANTIATE_TEST_SUITE_P(Gate, GardenOutsideJourney, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Open" : "Shut"; });

// Back at the first mission's start, as after leaving the town half-way, a player who walks into the hut finds the
// garden open to leave: its home button would only open the garden again.
TEST_F(GardenExitJourney, APlayerInTheGardenBeforeItsStepsIsLetOut) {
    ASSERT_TRUE(LaunchReturning({.scene = kTutorial, .mission = ReturningSave::Mission{0, 0}}));
    Wait(2);
    ExpectObjective("Walk to the big tree");
    const Ref<Object> arch = Scenes::FindByName("Gate");
    ASSERT_TRUE(arch);
    TapSeen(*arch);
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 10))
        << "the garden keeps in a player whose mission is not there";
}

}  // namespace
}  // namespace tests
