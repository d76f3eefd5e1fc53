/*
 * These tests drive the podium screen that follows a match, from a hand-built scene to its saved
 * ladder step, its card and its coins. The inputs are static: the saved key, wonMatch and
 * podiumType must be set before PodiumScene::Init(), which reads them. A loss, or a win at the
 * top, goes straight to the final card, pays and resets the key to 0. A win below the top saves
 * the next step, and when that step is the top the card follows after the figure's move.
 */
#include "game/minigames/podium/podium_scene.h"

#include "engine/ui/text.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource.h"
#include "game/world/resources/resource_system.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::PodiumScene;
using Kestrune::SavedData;
using Type = PodiumScene::PODIUM_TYPE;

// The scene is wired by hand because Init() works on these fields. The finish canvas starts hidden
// so that a test can tell whether the final screen was opened.
class PodiumSceneTest : public GameTest {
protected:
    // Six steps along x, an opponent a step above each, a figure for the player and the final card's texts.
    PodiumScene& Podium() {
        SetScene(game::SceneList::SCENE_INDEX::PODIUM);
        NewObject("Resources").Add<game::ResourceSystem>().Init();
        auto& podium = NewObject("Podium").Add<PodiumScene>();
        for (int step = 0; step < 6; ++step) {
            // Anchor i stands at (2i, i/2), so the top one, index 5, is at (10, 2.5). Opponent i
            // shares its x with anchor i + 1.
            podium.podiumPositions.push_back(&NewObject("Anchor", {step * 2.f, step * 0.5f, 0}));
            podium.m_opponentsRace.push_back(&NewObject("Opponent", {step * 2.f + 2, 0, 0}));
        }
        podium.m_defaultFigure = &NewObject("Me");
        podium.m_finishCanvas = &NewObject("Finish");
        podium.m_finishCanvas->SetActive(false);
        podium.m_placingText = &NewObject("Placing").Add<Text>();
        podium.m_moneyText = &NewObject("Money").Add<Text>();
        return podium;
    }
    static int Coins() {
        game::Inventory::Init();
        const auto* coins =
            game::Inventory::itself->ReturnResourceFromInventoryByType(game::ResourceSystem::RESOURCE_TYPE::COIN);
        // An inventory without a coin entry counts as 0, so differences between two calls work
        // from a fresh store too.
        return coins ? coins->resourceCount : 0;
    }
};

TEST_F(PodiumSceneTest, StepsPayTheirCoins) {
    const int expected[] = {5, 12, 22, 34, 48, 65};
    for (int step = 0; step < 6; ++step) EXPECT_EQ(PodiumScene::StepReward(step), expected[step]) << step;
}

TEST_F(PodiumSceneTest, EachCourseWritesTheLadderAndPaysOnlyOnTheFinalScreen) {
    struct Case {
        const char* what;
        bool won;
        int saved;
        int key_after_setup;
        bool final_screen;
        std::string placing;
        int coins;
    };
    // A saved value of -1 means that no key is written, which must act like step 0. Steps outside
    // 0 to 5 are clamped: 9 pays as step 5 (65 coins) and -4 as step 0 (5 coins).
    const Case cases[] = {
        {"first win climbs", true, -1, 1, false, "", 0},
        {"a loss on step 3", false, 3, 0, true, "2nd", 34},
        {"a win on step 4 reaches the top", true, 4, 5, false, "", 0},
        {"already on top", true, 5, 0, true, "1st", 65},
        {"a damaged save beyond the top", true, 9, 0, true, "1st", 65},
        {"a damaged negative save", false, -4, 0, true, "5th", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedData::DeleteKey(PodiumScene::RACE_KEY);
        if (c.saved != -1) SavedData::SetInt(PodiumScene::RACE_KEY, c.saved);
        // Coins add up across the cases, so each case compares against its own starting count.
        const int before = Coins();
        PodiumScene& podium = Podium();
        PodiumScene::wonMatch = c.won;
        PodiumScene::podiumType = Type::RACE;
        PodiumScene::Init();
        EXPECT_EQ(SavedData::GetInt(PodiumScene::RACE_KEY, -1), c.key_after_setup);
        EXPECT_EQ(podium.m_finishCanvas->IsActiveSelf(), c.final_screen);
        if (c.final_screen) {
            EXPECT_EQ(podium.m_placingText->GetText(), c.placing);
        }
        EXPECT_EQ(Coins() - before, c.coins);
        // The loop builds a new podium each time, so the old one and its anchors go first, with a
        // frame run before the next case.
        for (const Ref<Object>& anchor : podium.podiumPositions) Destroy(anchor);
        Destroy(&podium.object());
        RunFrames();
    }
}

TEST_F(PodiumSceneTest, AWinOnStepFourLandsOnTheTopAndThenPaysFortyEight) {
    SavedData::SetInt(PodiumScene::RACE_KEY, 4);
    SavedData::SetInt(PodiumScene::TENNIS_KEY, 1);
    PodiumScene& podium = Podium();
    PodiumScene::wonMatch = true;
    PodiumScene::podiumType = Type::RACE;
    const int before = Coins();
    PodiumScene::Init();
    // The card and the coins come only after the climb, so the test has to let time pass here.
    RunSeconds(3);
    EXPECT_LT(Distance(podium.m_defaultFigure->Position(), podium.podiumPositions[5]->Position()), 0.01f)
        << "the figure stands on the top step";
    EXPECT_TRUE(podium.m_finishCanvas->IsActiveSelf());
    EXPECT_EQ(podium.m_placingText->GetText(), "1st");
    // The reward is that of step 4, where the match was won (48), not the 65 of the step the
    // figure lands on, although the card already reads 1st.
    EXPECT_EQ(Coins() - before, 48);
    EXPECT_EQ(SavedData::GetInt(PodiumScene::RACE_KEY, -1), 0);
    EXPECT_EQ(SavedData::GetInt(PodiumScene::TENNIS_KEY, -1), 1) << "another ladder is untouched";
}

}  // namespace
}  // namespace tests
