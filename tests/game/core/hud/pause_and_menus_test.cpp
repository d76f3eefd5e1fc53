/*
 * Checks the pause panel's sound and music switches, the shared menu state, the choice of home
 * scene and the start of a mini-game. The objects are built by hand and their buttons are invoked
 * directly, so no touch or real scene load takes part. Results are read back from SavedData, from
 * the static UISystem::currentMenuState and from the recent analytics events. Tests that need the
 * pause panel call MakePause first, and the one that starts a transition calls MakeHud first.
 */
#include "engine/animation/animator.h"
#include "engine/platform/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/hud/minigames_ui.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/hud/ui_system.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::MinigamesUI;
using game::PauseScreen;
using game::SceneList;
using game::UISystem;
using Kestrune::SavedData;
using Menu = UISystem::MENU_STATE;
using S = SceneList::SCENE_INDEX;

class PauseAndMenusTest : public GameTest {
protected:
    PauseAndMenusTest() {
        // The menu state is static and outlives a test, so each test begins by clearing it.
        UISystem::currentMenuState = Menu::NONE;
        // Told apart by their scale alone.
        on = std::make_shared<engine::Sprite>(engine::Sprite{.pixels_per_unit = 1});
        off = std::make_shared<engine::Sprite>(engine::Sprite{.pixels_per_unit = 2});
    }
    // A HUD whose transition only animates, so that nothing loads.
    UISystem& MakeHud() {
        // The animator is assigned inside the build callback, while the HUD is still being put
        // together.
        Object& hud = BuildObject("HUD", [](Object& root) {
            auto& system = root.Add<UISystem>();
            system.m_transition_animator = &root.AddChild("Transition").Add<engine::Animator>();
        });
        // The instance is set by hand here because this helper does not call UISystem::Init.
        UISystem::itself = hud.Get<UISystem>();
        return *UISystem::itself;
    }
    PauseScreen& MakePause() {
        // Both buttons get an Image beside their Button, since Shows reads the picture from there.
        // Sound and music share one pair of sprites.
        Object& root = NewObject("Pause");
        auto& pause = root.Add<PauseScreen>();
        const auto button = [&root](const char* name) {
            Object& object = root.AddChild(name);
            object.Add<engine::Image>();
            return &object.Add<engine::Button>();
        };
        pause.m_toggleSound = button("Sound");
        pause.m_toggleMusic = button("Music");
        pause.m_panel = &root.AddChild("Panel");
        pause.m_soundOnSprite = pause.m_musicOnSprite = on;
        pause.m_soundOffSprite = pause.m_musicOffSprite = off;
        // Init runs last, once the buttons, the panel and the sprites it may need are assigned.
        PauseScreen::Init();
        return pause;
    }
    // Comparing the scale is enough to tell the sprites apart: on has 1 and off has 2.
    static bool Shows(const Ref<engine::Button>& button, const game::SpriteRef& sprite) {
        return button->object().Get<engine::Image>()->GetSprite().pixels_per_unit == sprite->pixels_per_unit;
    }

    game::SpriteRef on, off;
};

TEST_F(PauseAndMenusTest, TheSoundButtonFlipsTheStoredSwitchAndShowsIt) {
    PauseScreen& pause = MakePause();
    // With nothing stored the button still shows on, so a missing key counts as enabled. The first
    // press therefore stores 0, not 1.
    EXPECT_FALSE(SavedData::HasKey("SoundEnabled"));
    EXPECT_TRUE(Shows(pause.m_toggleSound, on));
    pause.m_toggleSound->on_click.Invoke();
    EXPECT_EQ(SavedData::GetInt("SoundEnabled"), 0);
    EXPECT_TRUE(Shows(pause.m_toggleSound, off));
    pause.m_toggleSound->on_click.Invoke();
    EXPECT_EQ(SavedData::GetInt("SoundEnabled"), 1);
    EXPECT_TRUE(Shows(pause.m_toggleSound, on));
    pause.m_toggleMusic->on_click.Invoke();
    EXPECT_EQ(SavedData::GetInt("MusicEnabled"), 0);
    EXPECT_TRUE(Shows(pause.m_toggleMusic, off));
    // Switching the music off must leave the sound switch at the 1 stored just before.
    EXPECT_EQ(SavedData::GetInt("SoundEnabled"), 1);
}

TEST_F(PauseAndMenusTest, ThePanelsOwnStateIsClearedOnlyWhileItStillHoldsIt) {
    MakePause();
    // Opening the panel overwrites DIALOG, and closing it gives NONE: the earlier state is not
    // restored.
    UISystem::currentMenuState = Menu::DIALOG;
    PauseScreen::SetPauseScreenActive(true);
    EXPECT_EQ(UISystem::currentMenuState, Menu::PAUSE);
    PauseScreen::SetPauseScreenActive(false);
    EXPECT_EQ(UISystem::currentMenuState, Menu::NONE);

    // Here another menu takes over the state while the panel is open, so closing the panel must
    // leave that menu's state alone.
    PauseScreen::SetPauseScreenActive(true);
    UISystem::currentMenuState = Menu::COLLECTION_BOOK;
    PauseScreen::SetPauseScreenActive(false);
    EXPECT_EQ(UISystem::currentMenuState, Menu::COLLECTION_BOOK);
}

TEST_F(PauseAndMenusTest, ClosingTheChooserClearsWhateverStateIsSet) {
    auto& chooser = NewObject("Chooser").Add<MinigamesUI>();
    chooser.SetMinigameActive(true);
    EXPECT_EQ(UISystem::currentMenuState, Menu::MINIGAME_MENU);
    // Unlike the pause panel, the chooser resets the state to NONE even though DIALOG replaced its
    // own MINIGAME_MENU in the meantime.
    UISystem::currentMenuState = Menu::DIALOG;
    chooser.SetMinigameActive(false);
    EXPECT_EQ(UISystem::currentMenuState, Menu::NONE);
}

TEST_F(PauseAndMenusTest, HomeLeadsToTheStartScreenFromTheMapOrTheResumeScene) {
    const struct {
        S current;
        int resume;  // 0: none stored
        S home;
    } cases[] = {
        {S::MAIN_MAP, 13, S::START_SCREEN}, {S::MAIN_MAP, 0, S::START_SCREEN},   {S::BAKERY, 13, S::CAR_SELECTION},
        {S::BAKERY, 6, S::START_SCREEN},    {S::MAIN_MAP, 21, S::CAR_SELECTION}, {S::TUTORIAL, 21, S::CAR_SELECTION},
    };
    // The answer depends on the current scene and the stored one together. BAKERY with 13 stored
    // goes to CAR_SELECTION, but with 6 stored to START_SCREEN; MAIN_MAP goes to START_SCREEN with
    // 13 or nothing stored, but to CAR_SELECTION with 21.
    for (const auto& c : cases) {
        SetScene(c.current);
        // A resume of 0 removes the key instead of storing a zero, so that case tests a value that
        // is absent and leaves nothing over from the case before.
        if (c.resume == 0) {
            SavedData::DeleteKey(SceneList::LAST_SCENE_LOADED_KEY);
        } else {
            SavedData::SetInt(SceneList::LAST_SCENE_LOADED_KEY, c.resume);
        }
        EXPECT_EQ(PauseScreen::HomeScene(), c.home) << engine::EnumName(c.current) << " " << c.resume;
    }
}

TEST_F(PauseAndMenusTest, AMinigameChosenOnTheMapBecomesTheResumeSceneSoTheCarPickerKeepsThePlayer) {
    MakeHud();
    // With the map stored, entering CAR_SELECTION would redirect back to the map. The transition
    // has to replace 13 with CAR_SELECTION, after which ResumeRedirect has nothing to return.
    SavedData::SetInt(SceneList::LAST_SCENE_LOADED_KEY, 13);
    auto& chooser = NewObject("Chooser").Add<MinigamesUI>();
    chooser.SetMinigameActive(true);
    chooser.TransitToMinigame(S::CAR_SELECTION);
    EXPECT_EQ(UISystem::currentMenuState, Menu::NONE);
    EXPECT_EQ(SceneList::ReturnSceneData().lastSceneIndex, S::CAR_SELECTION);
    EXPECT_EQ(SceneList::ResumeRedirect(S::CAR_SELECTION), std::nullopt);
    // The list must not be empty before back() is read; the newest event is expected to be the one
    // for this start.
    ASSERT_FALSE(engine::Analytics::Recent().empty());
    EXPECT_EQ(engine::Analytics::Recent().back().name, "game_start");
    EXPECT_EQ(engine::Analytics::Recent().back().parameters.at(0).second, "CAR_SELECTION");

    // A mini-game that never redirects leaves the resume scene alone.
    SavedData::SetInt(SceneList::LAST_SCENE_LOADED_KEY, 13);
    chooser.TransitToMinigame(S::TENNIS_MINIGAME);
    EXPECT_EQ(SceneList::ReturnSceneData().lastSceneIndex, S::MAIN_MAP);
}

}  // namespace
}  // namespace tests
