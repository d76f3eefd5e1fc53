// A child who has built the mall walks in, through the fitting room's curtain to the wardrobe, puts on a hat, comes
// back to the shop with Back and out to the town wearing it, and still wears it after a relaunch; a padlocked hat
// opens after the ad break, and stays locked when the break is skipped.

#include <cstdlib>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/scenes.h"
#include "engine/platform/window.h"
#include "game/core/wardrobe/player_dress_up.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/entry/kestrune.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;
using Kestrune::SavedData;

// The shop as the building mode leaves it once it is finished, east of the middle bridge.
constexpr const char* kMallBuilt =
    R"({"m_allBuildings":[{"sceneIndex":13,"nodesOccupied":[{"x":47,"y":45},{"x":47,"y":46},{"x":47,"y":47},)"
    R"({"x":47,"y":48},{"x":48,"y":45},{"x":48,"y":46},{"x":48,"y":47},{"x":48,"y":48},{"x":49,"y":45},)"
    R"({"x":49,"y":46},{"x":49,"y":47},{"x":49,"y":48},{"x":50,"y":45},{"x":50,"y":46},{"x":50,"y":47},)"
    R"({"x":50,"y":48},{"x":51,"y":45},{"x":51,"y":46},{"x":51,"y":47},{"x":51,"y":48},{"x":52,"y":45},)"
    R"({"x":52,"y":46},{"x":52,"y":47},{"x":52,"y":48}],"buildingPrefabName":"Mall",)"
    R"("buildingPosition":{"x":9.5,"y":0.0,"z":6.5},"buildingId":1,"timeLeft":0}],)"
    R"("unlockedBuildings":["MallButton"]})";
// On the lawn just before the shop's door.
constexpr Vec3 kMallStep{9.5f, 0, 5.1f};

class WardrobeJourney : public TownJourney {
protected:
    // A new player whose town already has the shop: Start, a present, Back from the car picker, and the town.
    void ToTownWithTheMall() {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
        SavedData::SetJSON("Buildings", kMallBuilt);
        Quit();
        FreshInstallToTown();
    }
    // Up to the shop's door, in, and through the fitting room's curtain.
    void IntoTheWardrobe() {
        WalkTowards(kMallStep, 0.3f);
        for (int tap = 0; tap < 6 && ActiveScene() == kMainMap; ++tap) {
            TapAt(ScreenOf(kMallStep));
            Wait(1.5);
        }
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMall && Scenes::FindByName("Player"); }, 10))
            << "the shop's door did not lead in";
        Wait(1.5);
        ASSERT_TRUE(IsOnScreen("FittingRoom")) << "no fitting room in the shop";
        for (int tap = 0; tap < 8 && ActiveScene() == kMall; ++tap) {
            if (const auto booth = ScreenPositionOf("FittingRoomBooth")) TapAt(*booth);
            Wait(1.5);
        }
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCharacterSelection; }, 10))
            << "the curtain did not lead to the wardrobe";
        ASSERT_TRUE(WaitUntil([this] { return IsOnScreen("HatsItem1"); }, 5)) << "the wardrobe is not on its hats";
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
    static bool Padlocked(std::string_view item) {
        return Scenes::FindByName(item)->FindDescendant("Padlock")->IsActive();
    }
    static bool OverlayShown() {
        const auto overlay = Kestrune::Kestrune::adOverlay();
        return overlay && overlay->IsActive();
    }
    void ScrollToTheLastHat() {
        DragFrom("HatsItem1", *ScreenPositionOf("HatsItem1") + Vec2(0, 320), 0.5);
        Wait(0.5);
    }
};

TEST_F(WardrobeJourney, AHatChosenBehindTheShopsCurtainIsWornInTownAndAfterARelaunch) {
    ToTownWithTheMall();
    IntoTheWardrobe();
    EXPECT_FALSE(IsOnScreen("Cell_DARK")) << "the character page is open beside the hats";
    EXPECT_FALSE(Wears("DARK", "PartyHat"));
    ASSERT_TRUE(Tap("HatsItem1"));
    Wait(1.2);
    EXPECT_TRUE(Wears("DARK", "PartyHat"));
    EXPECT_EQ(WornHats("DARK"), 1);
    EXPECT_TRUE(Scenes::FindByName("HatsItem1")->FindDescendant("Tick")->IsActive()) << "the worn hat is not ticked";

    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMall && Scenes::FindByName("Player"); }, 10))
        << "Back did not lead to the shop";
    Wait(2);
    ASSERT_EQ(ActiveScene(), kMall) << "bounced off the shop";
    EXPECT_TRUE(Wears("Player", "PartyHat")) << "the hat came off on the way back to the shop";
    // Out of the curtain the child went in by, not in at the shop's door.
    const Vec3 back = Scenes::FindByName("Player")->Position();
    EXPECT_LT(Length(back - Scenes::FindByName("FittingRoom")->Position()), 2) << "not back by the fitting room";
    EXPECT_GT(Length(back - Scenes::FindByName("ExitDoor")->Position()), 3) << "back in by the shop's door";

    // A few steps into the shop, then out by its door.
    TapAt(ScreenOf({0, 0, 0}));  // the middle of the floor
    Wait(2.5);
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10))
        << "the shop's door did not lead out";
    WaitFrames(2);
    EXPECT_TRUE(Wears("Player", "PartyHat")) << "the town's character does not wear the hat";
    EXPECT_EQ(WornHats("Player"), 1);

    RelaunchToTown();
    EXPECT_TRUE(Wears("Player", "PartyHat")) << "the hat is gone after a relaunch";
    EXPECT_FALSE(log.Has(game::PlayerDressUp::NO_ITEM_LOG)) << "a character with nothing in a category was reloaded";
}

TEST_F(WardrobeJourney, ThePresentOpenedInTheGiftPickerStaysOpenAfterAVisitToTheWardrobe) {
    ToTownWithTheMall();
    const std::string opened = SavedData::GetString("CharcaterName") + "_char_unlocked";
    ASSERT_EQ(SavedData::GetInt(opened, 0), 2) << "the present the journey opened is not saved as opened";
    IntoTheWardrobe();
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMall && Scenes::FindByName("Player"); }, 10));
    EXPECT_EQ(SavedData::GetInt(opened, 0), 2) << "the wardrobe wrapped the character's present up again";
}

TEST_F(WardrobeJourney, APadlockedHatOpensAfterTheAdBreakAndStaysLockedWhenItIsSkipped) {
    ToTownWithTheMall();
    IntoTheWardrobe();
    ASSERT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_DRESS_UP_ITEM); }, 5));
    ScrollToTheLastHat();
    ASSERT_TRUE(Padlocked("HatsItem3"));

    ASSERT_TRUE(Tap("HatsItem3"));
    WaitFrames(2);
    EXPECT_TRUE(IsOnScreen("AdBreak"));
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(AudioListener::Volume(), 0.f) << "the ad plays over the game's sound";
    Wait(1);
    ASSERT_TRUE(Tap("Skip"));
    WaitFrames(2);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_EQ(AudioListener::Volume(), 1.f) << "the sound stays off after a skipped ad";
    EXPECT_TRUE(Padlocked("HatsItem3")) << "a skipped ad opened the padlock";
    EXPECT_FALSE(Wears("DARK", "SunHat"));

    ASSERT_TRUE(WaitUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_DRESS_UP_ITEM); }, 3));
    ASSERT_TRUE(Tap("HatsItem3"));
    WaitFrames(2);
    EXPECT_TRUE(IsOnScreen("AdBreak")) << "the next tap got no ad";
    EXPECT_EQ(AudioListener::Volume(), 0.f);
    Wait(4);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_EQ(AudioListener::Volume(), 1.f);
    EXPECT_FALSE(Padlocked("HatsItem3")) << "the watched ad did not open the padlock";
    EXPECT_TRUE(Wears("DARK", "SunHat"));
    EXPECT_EQ(WornHats("DARK"), 1);
}

// How much of the drawn frame is the colour of its middle: all of it while a fade covers the screen.
double ShareLikeTheMiddle() {
    const engine::FrameImage frame = engine::Window::ReadFrame();
    const std::size_t middle = 4 * (static_cast<std::size_t>(frame.height / 2) * frame.width + frame.width / 2);
    std::size_t like = 0;
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        int difference = 0;
        for (int c = 0; c < 3; ++c) difference += std::abs(frame.rgba[i + c] - frame.rgba[middle + c]);
        like += difference < 24 ? 1 : 0;
    }
    return static_cast<double>(like) / static_cast<double>(std::max<std::size_t>(frame.rgba.size() / 4, 1));
}

// The fade into the wardrobe and back out of it covers the whole screen, its pages too, as every scene change's does.
TEST_F(WardrobeJourney, TheFadeIntoTheWardrobeAndBackCoversItsPagesToo) {
    DrawFrames();
    ASSERT_TRUE(LaunchReturning({.scene = kMall}));
    Wait(1.5);
    for (int tap = 0; tap < 8 && ActiveScene() == kMall; ++tap) {
        if (const auto booth = ScreenPositionOf("FittingRoomBooth")) TapAt(*booth);
        for (int frame = 0; frame < 90 && ActiveScene() == kMall; ++frame) WaitFrames();
    }
    ASSERT_EQ(ActiveScene(), kCharacterSelection) << "the curtain did not lead to the wardrobe";
    WaitFrames();
    EXPECT_GT(ShareLikeTheMiddle(), 0.99) << "the wardrobe's first frame shows more than the fade";

    ASSERT_TRUE(WaitUntil([this] { return IsOnScreen("HatsItem1"); }, 5));
    Wait(1);
    ASSERT_TRUE(Tap("BackButton"));
    double last_covered = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (ActiveScene() != kCharacterSelection) return true;
            last_covered = ShareLikeTheMiddle();
            return false;
        },
        10));
    EXPECT_GT(last_covered, 0.99) << "the wardrobe's last frame shows more than the fade";
}

}  // namespace
}  // namespace tests
