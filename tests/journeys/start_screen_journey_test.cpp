#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/platform/stored_settings.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;

class StartScreenJourney : public Journey {
protected:
    // The start screen is up and its button can be tapped (the loader may come first).
    void WaitForStartScreen() {
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == kStartScreen && IsOnScreen("StartButton"); }, 30));
        Wait(0.6);  // the fade in
    }
    static bool Plays(std::string_view source, std::string_view clip) {
        const Ref<Object> found = Scenes::FindByName(source);
        const Ref<AudioSource> audio = found ? found->Get<AudioSource>() : Ref<AudioSource>();
        return audio && audio->IsEnabled() && audio->IsPlaying() && audio->clip && audio->clip->name() == clip;
    }
};

TEST_F(StartScreenJourney, StartLeadsToTheCharacterChoice) {
    Launch();
    WaitForStartScreen();
    EXPECT_TRUE(Plays("Music", "music_intro"));
    // Every clip of the scene's sound player names a sound that exists.
    EXPECT_EQ(log.Count("No sound is registered"), 0);
    // Until the character choice exists, the engine says so when the start screen asks for it.
    const bool choice_exists = !Scenes::NameOf(kCharacterSelection).empty();
    if (!choice_exists) log.ExpectError("There is no scene 2");

    ASSERT_TRUE(Tap("StartButton"));
    EXPECT_TRUE(
        WaitUntil([&] { return Scenes::ActiveIndex() == kCharacterSelection || log.Has("There is no scene 2"); }));
    if (choice_exists) {
        EXPECT_EQ(Scenes::ActiveIndex(), kCharacterSelection);
    }
    // Leaving wrote where the player came from and counted the visit, to the file as well.
    Relaunch();
    WaitForStartScreen();
    EXPECT_EQ(SavedData::GetInt("last_scene"), kStartScreen);
    EXPECT_EQ(SavedData::GetInt("START_SCREEN_total_visits_time"), 2);
}

TEST_F(StartScreenJourney, ResetAsksFirstThenClosesTheGiftsAgain) {
    Launch();
    WaitForStartScreen();
    // A player who has opened a gift box and chosen things.
    SavedData::SetInt("GiftBox_Meadow", 1);
    SavedData::SetInt("LastSceneLoaded", 13);
    StoredSettings::SetInt("BuildingId", 12);
    Relaunch();
    WaitForStartScreen();
    ASSERT_EQ(SavedData::GetInt("GiftBox_Meadow"), 1);

    ASSERT_TRUE(Tap("ResetButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("ResetNo"); }));
    Wait(0.4);
    ASSERT_TRUE(Tap("ResetNo"));
    ASSERT_TRUE(WaitUntil([&] { return !IsOnScreen("ResetPopup"); }));
    EXPECT_EQ(SavedData::GetInt("GiftBox_Meadow"), 1);

    ASSERT_TRUE(Tap("ResetButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("ResetYes"); }));
    Wait(0.4);
    ASSERT_TRUE(Tap("ResetYes"));
    ASSERT_TRUE(WaitUntil([&] { return !IsOnScreen("ResetPopup"); }));
    EXPECT_FALSE(SavedData::HasKey("GiftBox_Meadow"));
    EXPECT_FALSE(StoredSettings::HasKey("BuildingId"));

    Relaunch();
    WaitForStartScreen();
    EXPECT_FALSE(SavedData::HasKey("GiftBox_Meadow"));
    EXPECT_FALSE(SavedData::HasKey("LastSceneLoaded"));
}

}  // namespace
}  // namespace tests
