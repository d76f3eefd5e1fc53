// The home's fanciest bed is padlocked behind a rewarded ad. From a real launch, so that the SDK and the desktop's
// ad break run: a skipped ad leaves the padlock, a watched one takes it off and the bed can be chosen.

#include "engine/core/scenes.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

class HomeAdJourney : public TownJourney {
protected:
    static bool Shown(std::string_view name) {
        const Ref<Object> found = Scenes::FindByName(name, Search::IncludeInactive);
        return found && found->IsActive();
    }
    static bool Padlocked() {
        const Ref<Object> cell = Scenes::FindByName("Cell_Beds_3", Search::IncludeInactive);
        const Ref<Object> padlock = cell ? cell->Find("Padlock") : Ref<Object>();
        return padlock && padlock->IsActive();
    }
    // An installed game whose player was last on the home's doorstep, launched as a player launches it, so that
    // the ads come up; then into the home and the laptop's beds.
    void OpenTheBeds() {
        FreshInstallToTown();
        if (HasFatalFailure()) return;
        Quit();
        Launch();
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
        Kestrune::SavedData::SetJSON("PlayerPosition", R"({"xPos":-19,"yPos":0,"zPos":-1.5})");
        RelaunchToTown();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Tap("HomeDoor"));
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kHome && Scenes::FindByName("Player"); }, 15))
            << "the door did not lead into the home";
        Wait(1.5);
        ASSERT_TRUE(Tap("Laptop"));
        ASSERT_TRUE(WaitUntil([] { return Shown("Category_Beds"); }, 6)) << "the laptop did not open the panel";
        Wait(0.5);
        ASSERT_TRUE(Tap("Category_Beds"));
        WaitFrames(2);
    }
};

TEST_F(HomeAdJourney, ASkippedAdKeepsThePadlockAndAWatchedOneTakesItOff) {
    OpenTheBeds();
    ASSERT_TRUE(Padlocked()) << "the fanciest bed has no padlock";

    ASSERT_TRUE(Tap("Cell_Beds_3"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("AdBreak"); }, 3)) << "no ad break for the padlocked bed";
    Wait(1);
    ASSERT_TRUE(Tap("Skip"));
    ASSERT_TRUE(WaitUntil([&] { return !IsOnScreen("AdBreak"); }, 3));
    Wait(1);
    EXPECT_TRUE(Padlocked()) << "a skipped ad took the padlock off";
    const std::string before = Kestrune::SavedData::GetJSON("FurnitureData");

    // The plugin loads the next ad a moment after a show.
    Wait(3);
    ASSERT_TRUE(Tap("Cell_Beds_3"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("AdBreak"); }, 3)) << "no new ad after the skipped one";
    ASSERT_TRUE(WaitForThreads([] { return !Padlocked(); }, 10)) << "a watched ad left the padlock on";
    EXPECT_NE(Kestrune::SavedData::GetJSON("FurnitureData"), before) << "the unlocked bed was not saved";
}

}  // namespace
}  // namespace tests
