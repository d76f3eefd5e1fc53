// The player's home: walking in from the map, choosing furniture on the laptop, walking out, and finding the room as
// it was left after a relaunch. The game is started on the map, as the desktop can be, since the screens between the
// start screen and the map are not built yet; started so, it has no ads to show, and a padlocked piece stays locked.

#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/dialog/dialog_ui.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;

class HomeJourney : public Journey {
protected:
    static Ref<Object> Find(std::string_view name) { return Scenes::FindByName(name, Search::IncludeInactive); }
    static bool IsActive(std::string_view name) {
        const Ref<Object> found = Scenes::FindByName(name);
        return found && found->IsActive();
    }
    static bool Shown(std::string_view name) {
        const Ref<Object> found = Find(name);
        return found && found->IsActive();
    }
    // Each piece stands where the others of its kind would; only the chosen one shows.
    static int ShownOf(const std::string& kind) {
        int shown = -1, count = 0;
        for (int style = 0; style < 4; ++style) {
            if (Shown(kind + std::to_string(style))) {
                shown = style;
                ++count;
            }
        }
        return count == 1 ? shown : -count - 1;
    }
    void StartOnTheMapBesideTheHome() {
        ASSERT_TRUE(LaunchReturning({.position = Vec3{-19, 0, -1.5f}}));
        WaitFrames(2);
    }
    void WalkInside() {
        ASSERT_TRUE(Tap("HomeDoor"));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kHome && Scenes::FindByName("Player"); }, 10))
            << "the door did not lead into the home";
        Wait(1.5);  // the player steps in from the door
    }
};

TEST_F(HomeJourney, DecoratesTheHomeWithAFreeAndAPadlockedPieceAndFindsItSoAfterARelaunch) {
    StartOnTheMapBesideTheHome();
    WalkInside();
    EXPECT_EQ(ShownOf("Beds"), 0) << "a new home shows its first bed";
    EXPECT_EQ(ShownOf("Sofas"), 0);

    ASSERT_TRUE(Tap("Laptop"));
    ASSERT_TRUE(WaitUntil([] { return Shown("Category_Beds"); }, 6)) << "the laptop did not open the panel";
    Wait(0.5);
    ASSERT_TRUE(Tap("Category_Beds"));
    WaitFrames(2);
    EXPECT_TRUE(Shown("Cell_Beds_0"));
    EXPECT_FALSE(Shown("Cell_Sofas_0")) << "another category's cells still show";
    EXPECT_TRUE(Find("Cell_Beds_3")->Find("Padlock")->IsActive()) << "the fanciest bed has no padlock";

    ASSERT_TRUE(Tap("Cell_Beds_1"));
    WaitFrames(2);
    EXPECT_EQ(ShownOf("Beds"), 1);
    const std::string saved = SavedData::GetJSON("FurnitureData");
    const std::string chosen = saved.substr(0, saved.find(']'));
    EXPECT_NE(chosen.find("Beds_1"), std::string::npos) << saved;
    EXPECT_EQ(chosen.find("Beds_0"), std::string::npos) << "both beds are still chosen: " << saved;

    // With no ad to show, the padlocked bed stays locked and nothing is written.
    ASSERT_TRUE(Tap("Cell_Beds_3"));
    Wait(0.5);
    EXPECT_EQ(ShownOf("Beds"), 1);
    EXPECT_TRUE(Find("Cell_Beds_3")->Find("Padlock")->IsActive());
    EXPECT_EQ(SavedData::GetJSON("FurnitureData"), saved);
    ASSERT_TRUE(Tap("Category_Sofas"));
    WaitFrames(2);
    ASSERT_TRUE(Tap("Cell_Sofas_2"));
    WaitFrames(2);
    EXPECT_EQ(ShownOf("Sofas"), 2);

    ASSERT_TRUE(Tap("DecorationClose"));
    ASSERT_TRUE(WaitUntil([] { return !Shown("Category_Beds"); }, 2));

    // Out through the door and back to the map.
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }, 10))
        << "the home's door did not lead out; the player is at " << Scenes::FindByName("Player")->Position().x << ", "
        << Scenes::FindByName("Player")->Position().z;

    Relaunch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }, 30));
    WaitFrames(2);
    WalkInside();
    EXPECT_EQ(ShownOf("Beds"), 1) << "the chosen bed did not stay";
    EXPECT_EQ(ShownOf("Sofas"), 2);
    EXPECT_EQ(ShownOf("Lamps"), 0);
}

TEST_F(HomeJourney, TheToyCupboardSaysItsLineAndTheRoomComesBackWhenTheBubbleCloses) {
    StartOnTheMapBesideTheHome();
    WalkInside();
    const Vec3 before = Scenes::FindByName("Player")->Position();

    ASSERT_TRUE(Tap("ToyCupboard"));
    ASSERT_TRUE(WaitUntil([] { return game::DialogUI::itself && IsActive("Bubble"); }, 8))
        << "the cupboard's words never showed";
    Wait(2);  // the line types itself out
    EXPECT_EQ(game::DialogUI::itself->m_dialogText->GetText(), "My toys! Teddy says hello!");
    for (int i = 0; i < 4 && IsActive("Bubble"); ++i) {
        TapAt(game::DialogUI::itself->m_continueButton->object().Get<RectTransform>()->ScreenRect().Center());
        Wait(1);
    }
    ASSERT_FALSE(IsActive("Bubble")) << "the bubble does not close";

    // The view has come back and the player walks again.
    Wait(1.5);
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap; }, 10))
        << "stuck in the home after the cupboard; the player is at " << Scenes::FindByName("Player")->Position().x
        << ", " << Scenes::FindByName("Player")->Position().z << " (was " << before.x << ", " << before.z << ")";
}

}  // namespace
}  // namespace tests
