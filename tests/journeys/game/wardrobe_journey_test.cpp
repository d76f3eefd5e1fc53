// A child in the wardrobe: puts on a hat, goes out to the town wearing it and still wears it after a relaunch; a
// padlocked hat opens after the ad break, and stays locked when the break is skipped.

#include "content/kit/widgets/screen.h"
#include "content/scenes/kestrune_intro.h"
#include "content/screens/hud_screen.h"
#include "content/screens/wardrobe_screen.h"
#include "engine/core/scenes.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/skin.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;

// The wardrobe on its own, dressing the player's character, with a door out to the town in the top-left corner; it
// holds the SDK's objects as the first scene does, so that ads can be shown.
void BuildWardrobeRoom() {
    content::BuildServices(engine::NewObject("Kestrune"));
    content::BuildWardrobeStage(static_cast<int>(game::Skin::CHARACTER_SKIN::DARK));
    kit::Screen screen(engine::NewObject("Door"), {.sort_order = 13});
    kit::Widget door = screen.IconButton("🏡", {.place = {.anchor = {0, 1}, .position = {24, -24}}});
    door.object().name = "ToTown";
    content::AddSceneTransition(screen.object());
    auto& manager = engine::NewObject("GameManager").Add<game::GameManager>();
    manager.scene_type = game::SceneList::SCENE_INDEX::CHARACTER_SELECTION;
    door.OnClick({manager, [&manager] { manager.TransitionToNextScene(kMainMap); }});
}

const engine::SceneRegistration kRoom{{.index = kWardrobeRoom, .name = "WardrobeRoom", .build = BuildWardrobeRoom}};

class WardrobeJourney : public Journey {
protected:
    // From a save that resumes on the map, as a returning player's does.
    void OpenTheWardrobe() {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
        SavedData::SetInt("LastSceneLoaded", kMainMap);
        Quit();
        Launch({}, kWardrobeRoom);
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kWardrobeRoom; }));
        WaitFrames(2);
        ASSERT_TRUE(Tap("HatsTab"));
        WaitFrames(2);
    }
    static bool Wears(std::string_view character, std::string_view hat) {
        const Ref<Object> model = Scenes::FindByName(character);
        const Ref<Object> item = model ? model->Find(std::string("Body/Head/Hats/") + std::string(hat)) : nullptr;
        return item && item->IsActiveSelf();
    }
    static int WornHats(std::string_view character) {
        int worn = 0;
        for (const Ref<Object>& hat : Scenes::FindByName(character)->Find("Body/Head/Hats")->Children())
            worn += hat->IsActiveSelf() ? 1 : 0;
        return worn;
    }
    void ScrollToTheLastHat() {
        DragFrom("HatsItem1", *ScreenPositionOf("HatsItem1") + Vec2(0, 320), 0.5);
        Wait(0.5);
    }
};

TEST_F(WardrobeJourney, AChosenHatIsWornInTownAndAfterARelaunch) {
    OpenTheWardrobe();
    EXPECT_FALSE(Wears("DARK", "PartyHat"));
    ASSERT_TRUE(Tap("HatsItem1"));
    Wait(1.2);
    EXPECT_TRUE(Wears("DARK", "PartyHat"));
    EXPECT_EQ(WornHats("DARK"), 1);
    EXPECT_TRUE(Scenes::FindByName("HatsItem1")->FindDescendant("Tick")->IsActive()) << "the worn hat is not ticked";

    ASSERT_TRUE(Tap("ToTown"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }));
    WaitFrames(2);
    EXPECT_TRUE(Wears("Player", "PartyHat")) << "the town's character does not wear the hat";
    EXPECT_EQ(WornHats("Player"), 1);

    Quit();
    Launch({}, kMainMap);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }));
    WaitFrames(2);
    EXPECT_TRUE(Wears("Player", "PartyHat")) << "the hat is gone after a relaunch";
}

TEST_F(WardrobeJourney, APadlockedHatOpensAfterTheAdBreakAndStaysLockedWhenItIsSkipped) {
    OpenTheWardrobe();
    ASSERT_TRUE(
        WaitUntil([] { return Kestrune::AdServices::CanShowAd(Kestrune::AdLocation::KEYWORD_DRESS_UP_ITEM); }, 5));
    ScrollToTheLastHat();
    const auto padlock = [] { return Scenes::FindByName("HatsItem3")->FindDescendant("Padlock")->IsActive(); };
    ASSERT_TRUE(padlock());

    ASSERT_TRUE(Tap("HatsItem3"));
    WaitFrames(2);
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    Wait(1);
    ASSERT_TRUE(Tap("Skip"));
    WaitFrames(2);
    EXPECT_TRUE(padlock()) << "a skipped ad opened the padlock";
    EXPECT_FALSE(Wears("DARK", "SunHat"));

    ASSERT_TRUE(
        WaitUntil([] { return Kestrune::AdServices::CanShowAd(Kestrune::AdLocation::KEYWORD_DRESS_UP_ITEM); }, 3));
    ASSERT_TRUE(Tap("HatsItem3"));
    WaitFrames(2);
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    Wait(4);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_FALSE(padlock()) << "the watched ad did not open the padlock";
    EXPECT_TRUE(Wears("DARK", "SunHat"));
}

}  // namespace
}  // namespace tests
