// A new player's first minutes: Start, a present opened by four taps, the character inside chosen by one more, the car
// picker with the first pet riding along, and Back to the town; opened again, the picker asks and points for the friend
// set free.

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;

class FirstChoiceJourney : public Journey {
protected:
    // From a fresh launch, Start on the start screen and a moment for the picker to settle.
    void StartIntoThePicker() {
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
        WaitFrames(5);
        ASSERT_TRUE(Tap("StartButton"));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCharacterSelection; }, 10));
        Wait(1);
    }
    // The middle of a present, where a finger lands on it.
    void TapPresent(std::string_view name) {
        const Ref<Object> present = Scenes::FindByName(name);
        ASSERT_TRUE(present) << name;
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(present->Position() + Vec3{0, 0.6f, 0});
        TapAt({pixel.x, pixel.y});
        WaitFrames(3);
    }
    static std::string_view GiftState(std::string_view name) {
        const Ref<Object> present = Scenes::FindByName(name);
        const Ref<Animator> animator = present ? present->Find("Present")->Get<Animator>() : nullptr;
        return animator ? animator->CurrentState() : "";
    }
    // The pointing hands in sight.
    static int HandsShown() {
        int shown = 0;
        for (const Ref<Canvas>& card : Scenes::FindAll<Canvas>()) shown += card->object().name == "GiftHint";
        return shown;
    }
    static std::string PromptText() {
        const Ref<Object> prompt = Scenes::FindByName("Prompt");
        const Ref<Text> text = prompt ? prompt->GetInChildren<Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    // A badge's picture is drawn, not only switched on.
    static bool BadgeDrawn(std::string_view cell, std::string_view badge) {
        const Ref<Object> found = Scenes::FindByName(cell);
        const Ref<Object> holder = found ? found->Find(badge) : nullptr;
        if (!holder || !holder->IsActive()) return false;
        const Ref<Text> label = holder->Find("Label")->Get<Text>();
        return label && !label->Layout().glyphs.empty();
    }
};

TEST_F(FirstChoiceJourney, APresentOpensAfterFourTapsTheFifthChoosesAndBackLeadsToTheTown) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    Launch();
    ASSERT_NO_FATAL_FAILURE(StartIntoThePicker());
    ASSERT_TRUE(IsOnScreen("Gift_DARK"));
    ASSERT_TRUE(IsOnScreen("Prompt"));
    EXPECT_TRUE(IsOnScreen("GiftHint")) << "no hand points at a present that opens";
    EXPECT_EQ(HandsShown(), 1);

    // Each of the first taps shakes the present, not only the first.
    for (int tap = 0; tap < 3; ++tap) {
        TapPresent("Gift_DARK");
        EXPECT_EQ(GiftState("Gift_DARK"), "Gift_Clicked") << "tap " << tap + 1 << " did not shake the present";
        Wait(0.6);
        EXPECT_EQ(GiftState("Gift_DARK"), "Gift_Idle") << "the present kept shaking after tap " << tap + 1;
    }
    EXPECT_EQ(SavedData::GetInt("DARK_char_unlocked"), 0) << "opened before the fourth tap";
    TapPresent("Gift_DARK");
    EXPECT_EQ(SavedData::GetInt("DARK_char_unlocked"), 2) << "the fourth tap did not open the present";
    WaitFrames(2);
    EXPECT_TRUE(IsOnScreen("Prompt")) << "nothing says what to do once the present is open";
    EXPECT_EQ(PromptText(), "⭐ Tap a friend to play! ⭐") << "the prompt still asks for a present";
    Wait(1.5);
    EXPECT_EQ(Scenes::ActiveIndex(), kCharacterSelection) << "the opening chose the character by itself";
    const Ref<Object> hand = Scenes::FindByName("Spot_DARK")->Find("GiftHintHolder/GiftHint");
    EXPECT_TRUE(hand && hand->IsActive()) << "no hand points at the friend freed, the next thing to tap";
    EXPECT_EQ(HandsShown(), 1) << "another present's hand still points beside the friend freed";
    SavePicture("gift-opened");

    TapPresent("Gift_DARK");
    EXPECT_EQ(SavedData::GetString("CharcaterName"), "DARK");
    Wait(1);
    SavePicture("gift-chosen");
    // The close-up is the chosen friend's alone: no other present's hand looms at its edge.
    EXPECT_FALSE(Scenes::FindByName("GiftHint")) << "a pointing hand stays over the close-up";
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCarSelection; }, 6));
    Wait(1);

    // A new player has no pet: the first one rides along in the car shown.
    EXPECT_NE(SavedData::GetJSON("PetData").find("\"currentPetTypeSelected\":1"), std::string::npos)
        << SavedData::GetJSON("PetData");
    EXPECT_TRUE(IsOnScreen("Truck"));
    // The car in use is ticked, the one behind an ad padlocked and the one to be won shows its cup.
    EXPECT_TRUE(BadgeDrawn("Cell_Truck", "Selected"));
    EXPECT_TRUE(BadgeDrawn("Cell_Monster", "Locked"));
    EXPECT_TRUE(BadgeDrawn("Cell_Race", "LevelLocked"));
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap; }, 10));
    // Back stays in town: the redirect does not bounce the player into the picker again.
    Wait(2);
    EXPECT_EQ(Scenes::ActiveIndex(), kMainMap);

    // Opened again, the picker shows the friend freed last time standing free, and the prompt asks for it.
    Relaunch();
    ASSERT_NO_FATAL_FAILURE(StartIntoThePicker());
    EXPECT_EQ(GiftState("Gift_DARK"), "Gift_Open");
    ASSERT_TRUE(IsOnScreen("Prompt"));
    EXPECT_EQ(PromptText(), "⭐ Tap a friend to play! ⭐") << "the prompt asks for a present beside a friend set free";
    const Ref<Object> again = Scenes::FindByName("Spot_DARK")->Find("GiftHintHolder/GiftHint");
    EXPECT_TRUE(again && again->IsActive()) << "the hand points at a present while the prompt asks for a friend";
    EXPECT_EQ(HandsShown(), 1);
}

}  // namespace
}  // namespace tests
