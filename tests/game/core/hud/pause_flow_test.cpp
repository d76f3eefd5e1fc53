// The pause panel as the game builds it, played by taps on the screen.

#include "content/screens/hud_screen.h"
#include "content/screens/switch_icons.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::GameManager;
using game::SoundEffects;
using game::UISystem;
using Kestrune::SavedData;
using S = game::SceneList::SCENE_INDEX;

constexpr int kTownStandIn = 42;  // a map scene with nothing but its HUD

// The manager's scene type is MAIN_MAP although the scene is registered under 42, so code that
// asks for the type treats it as the map.
void BuildTownStandIn() {
    content::BuildHud();
    BuildObject("GameManager", [](Object& root) { root.Add<GameManager>().scene_type = S::MAIN_MAP; });
}

// The registration is a namespace-scope object, so the scene is known under its index before a
// test loads it.
const SceneRegistration kTown{{.index = kTownStandIn, .name = "TownStandIn", .build = BuildTownStandIn}};

// A scene with no pause panel of its own, as the podium is.
constexpr int kPodiumStandIn = 43;
const SceneRegistration kPodium{{.index = kPodiumStandIn, .name = "PodiumStandIn", .build = [] {
                                     BuildObject("GameManager",
                                                 [](Object& root) { root.Add<GameManager>().scene_type = S::PODIUM; });
                                 }}};

class PauseFlowTest : public GameTest {
protected:
    PauseFlowTest() {
        SavedData::SetInt(game::SceneList::LAST_SCENE_LOADED_KEY, 13);
        Scenes::Load(kTownStandIn);
        RunSeconds(0.6);  // the fade in
    }
    // Finds the object by name, checks that a touch at its centre would reach it or something
    // inside it, and then sends a real touch. When it returns false the failure is already
    // recorded; the tests wrap it in ASSERT_TRUE to stop there.
    bool TapOn(std::string_view name) {
        const Ref<Object> found = Scenes::FindByName(name);
        if (!found) {
            ADD_FAILURE() << name << " is not there";
            return false;
        }
        const Vec2 centre = found->Get<RectTransform>()->ScreenRect().Center();
        // The hit may be a child such as the button's icon, so being within the named object is
        // enough. A panel lying on top fails the check instead of swallowing the tap unnoticed.
        const Ref<Object> hit = UiEvents::HitTest(centre);
        if (!hit || !hit->IsWithin(*found)) {
            ADD_FAILURE() << name << " is covered by " << (hit ? hit->Path() : "nothing");
            return false;
        }
        // Press and release go into separate frames, so the game sees one and then the other.
        InputFeed::TouchDown(0, centre);
        RunFrames(1);
        InputFeed::TouchUp(0, centre);
        RunFrames(1);
        return true;
    }
    static Ref<AudioSource> Source(std::string_view name) { return Scenes::FindByName(name)->Get<AudioSource>(); }
    // The texture of the picture a button shows.
    static const void* Picture(std::string_view button) {
        // Pictures are compared by the address of their texture, so the result serves for equality
        // and nothing else. The button needs a descendant named "Icon" that has an Image.
        return Scenes::FindByName(button)->FindDescendant("Icon")->Get<Image>()->GetSprite().texture.get();
    }
};

TEST_F(PauseFlowTest, SoundOffSilencesEffectsButNotMusicAndHomeLeadsToTheStartScreen) {
    ASSERT_TRUE(GameManager::itself->sound_effects);
    // The panel's body cannot be found until the pause button is tapped, which makes its presence
    // a test for an open panel.
    EXPECT_FALSE(Scenes::FindByName("PauseBody"));
    ASSERT_TRUE(TapOn("PauseButton"));
    RunSeconds(0.4);
    EXPECT_EQ(UISystem::currentMenuState, UISystem::MENU_STATE::PAUSE);
    ASSERT_TRUE(Scenes::FindByName("PauseBody"));

    const auto& icons = content::game_ui::Icons();
    EXPECT_EQ(Picture("SoundButton"), icons.sound_on->texture.get());
    ASSERT_TRUE(TapOn("SoundButton"));
    EXPECT_EQ(SavedData::GetInt("SoundEnabled"), 0);
    // The switch shows that the sound is off, and the music switch still shows on.
    EXPECT_EQ(Picture("SoundButton"), icons.sound_off->texture.get());
    EXPECT_EQ(Picture("MusicButton"), icons.music_on->texture.get());
    SoundEffects& sounds = *GameManager::itself->sound_effects;
    // The effect is requested directly, past any button, to show that the switch silences the
    // player of effects itself.
    sounds.PlayOneShot(sounds.ui_click);
    EXPECT_FALSE(Source("Effects")->IsPlaying());
    EXPECT_TRUE(Source("Music")->IsEnabled());
    EXPECT_TRUE(Source("Music")->IsPlaying());
    // The river's ambience follows the sound switch, not the music switch.
    EXPECT_FALSE(Source("AmbientRiver")->IsEnabled());

    engine::Time::SetScale(0);  // as the panel's scene binding freezes the game
    ASSERT_TRUE(TapOn("HomeButton"));
    // Time must run again as soon as Home is tapped, before the next scene is active.
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == 1; }, 3));
    // The scene left is recorded by its registered index, 42, and not by its scene type.
    EXPECT_EQ(SavedData::GetInt("last_scene"), kTownStandIn);
    EXPECT_EQ(SavedData::GetInt("SoundEnabled"), 0);
}

// Resuming has to do both: clear the menu state and remove the panel's body from the scene.
TEST_F(PauseFlowTest, ResumeClosesThePanel) {
    ASSERT_TRUE(TapOn("PauseButton"));
    RunSeconds(0.4);
    ASSERT_TRUE(TapOn("ResumeButton"));
    RunSeconds(0.2);
    EXPECT_EQ(UISystem::currentMenuState, UISystem::MENU_STATE::NONE);
    EXPECT_FALSE(Scenes::FindByName("PauseBody"));
}

TEST_F(PauseFlowTest, ASceneThatMovesOnUnderThePanelOpensInRunningTime) {
    ASSERT_TRUE(TapOn("PauseButton"));
    // The wait is longer than in the other tests, because here the panel must have stopped time,
    // which the next check makes sure of.
    RunSeconds(0.6);
    ASSERT_FLOAT_EQ(engine::Time::Scale(), 0) << "the panel did not freeze the game";
    // A mini-game's end moves on by itself, also while the panel is open.
    GameManager::itself->TransitionToNextScene(kPodiumStandIn);
    // The transition has to finish although the time scale was 0 when it began, and the podium has
    // no panel that could set the scale back.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == kPodiumStandIn; }, 3));
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace tests
