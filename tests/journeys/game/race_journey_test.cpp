// The path race as a child plays it: hold the screen's left or right half to steer round the track, finish, take the
// new car, and on the podium take the coins and go on. Then every track of the ladder, raced to the end, where every
// bot finishes too and no car leaves the world; and a race left half-way through the pause panel.

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "content/models/car_models.h"
#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/paths/bezier_path.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/race_driving.h"
#include "tests/support/drawn_on_screen.h"
#include "tests/support/sound_measures.h"

namespace tests {
namespace {

using Kestrune::SavedData;
constexpr int kTracks = 6;

class RaceJourney : public RaceDrivingJourney {};

TEST_F(RaceJourney, HoldingTheHalvesWinsARaceANewCarAndThePodiumsCoinsOnce) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    HearSound();
    Launch({}, kRace);
    // The whole race's mix, each frame's share rendered as it runs.
    std::vector<float> heard;
    double owed = 0;
    after_frame = [&] {
        owed += kFrame * Audio::MixRate();
        const int frames = static_cast<int>(owed);
        owed -= frames;
        const std::vector<float> mix = Audio::RenderMix(frames);
        heard.insert(heard.end(), mix.begin(), mix.end());
    };
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kRace && PlayerCar(); }, 30));
    EXPECT_TRUE(WaitUntil([&] { return IsOnScreen("Three"); }, 2)) << "no countdown";
    const int coins_before = Coins();

    // Two laps, steered by holds only.
    ASSERT_NO_FATAL_FAILURE(RaceToTheEndAndAnswerTheNewCar("DriveItButton"));
    after_frame = {};
    // Four cars' tyres, the music and the effects together stay under full scale.
    ASSERT_GT(heard.size(), static_cast<std::size_t>(Audio::MixRate()) * 2 * 30) << "the race was not heard";
    EXPECT_LT(PeakOf(heard), 1.f);

    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kPodium; }, 10));
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceRace", -1), 1) << "the ladder climbs a step";
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("TakeCoinsButton"); }, 6)) << "no continue offer after the climb";
    // The answer that stops the climb takes the coins: it shows a coin and says so, where a "no" would read as
    // going without them.
    const Ref<Object> take = Scenes::FindByName("TakeCoinsButton");
    EXPECT_TRUE(take->FindDescendant("Coin")) << "no coin on the button that takes the coins";
    const Ref<Object> word = take->FindDescendant("Label");
    EXPECT_EQ(word ? word->Get<Text>()->GetText() : "", "Take");
    Wait(0.8);
    SavePicture("podium-offer");
    ASSERT_TRUE(Tap("TakeCoinsButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("ContinueButton"); }, 3)) << "no final screen";
    const auto coins = [] { return Coins(); };
    EXPECT_EQ(coins(), coins_before + 5) << "the bottom step pays 5 coins";
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceRace", -1), 0) << "taking the coins starts the ladder again";

    // The way out goes through the car picker, which forwards to town; without it the journey ends here.
    if (Scenes::NameOf(kCarSelection).empty()) GTEST_SKIP() << "no car picker to pass through";
    Wait(0.8);
    ASSERT_TRUE(Tap("ContinueButton"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap; }, 15)) << "not back in town";
    EXPECT_EQ(coins(), coins_before + 5) << "paid twice";
}

// Under the new-car panel the player's car, whichever it is, drives on seen from outside, whole in the picture and
// clear of the panel, at every shape.
TEST_F(RaceJourney, UnderTheNewCarPanelThePlayersCarIsSeenWholeAndClearOfIt) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    for (int model = 0; model < models::kCarCount; ++model) {
        SCOPED_TRACE(models::kCarNames[model]);
        // Driven, and not yet won on the first track, whose prize the panel offers.
        const std::string cars =
            fmt::format(R"({{"cars_unlocked":[0,{0}],"cars_level_unlocked":[0],"current_car_model":{0}}})", model);
        ASSERT_TRUE(LaunchReturning({.scene = kRace, .json = {{"CarCustomization", cars}}}, kRace,
                                    [] { return Scenes::ActiveIndex() == kRace && PlayerCar(); }));
        ASSERT_NO_FATAL_FAILURE(RaceToTheNewCar());
        const Ref<Object> car = PlayerCar();
        const Ref<Object> panel = Scenes::FindByName("NewCarPanel");
        ASSERT_TRUE(car && panel);
        for (const Vec2& shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
            SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
            Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
            for (int look = 0; look < 6; ++look) {
                Wait(0.4);
                const Camera& camera = *Camera::Main();
                std::optional<Bounds> body;
                for (const Ref<MeshRenderer>& mesh : car->GetAllInChildren<MeshRenderer>())
                    body ? body->Include(mesh->WorldBounds()) : void(body = mesh->WorldBounds());
                ASSERT_TRUE(body);
                const Vec3 eye = camera.object().Position();
                const Vec3 nearest = glm::clamp(eye, body->min, body->max);
                const Rect drawn = TightlyDrawnOnScreen(*car);
                const Rect over = panel->Get<RectTransform>()->ScreenRect();
                EXPECT_GT(Distance(eye, nearest), 3) << "the camera is up against the car";
                EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.Max().x <= shape.x && drawn.Max().y <= shape.y)
                    << "the car is cut off: " << drawn.x << ", " << drawn.y << " to " << drawn.Max().x << ", "
                    << drawn.Max().y;
                EXPECT_FALSE(over.Overlaps(drawn)) << "the car stands under the panel";
                if (model == 0 && look == 0) SavePicture(fmt::format("new-car-{}", shape.x));
                if (HasFailure()) return;
            }
        }
        Quit();
    }
}

TEST_F(RaceJourney, ThePausePanelsHomeLeavesTheRaceForTheCarPicker) {
    Launch({}, kRace);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kRace && PlayerCar(); }, 30));
    ASSERT_NO_FATAL_FAILURE(SteerFor(6));
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("HomeButton"); }, 2));
    ASSERT_TRUE(Tap("HomeButton"));
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCarSelection; }, 10));
}

TEST_F(RaceJourney, TheWholeLadderFiveTracksEachOfferingItsCarToTheTopStep) {
    Launch({}, kRace);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kRace && PlayerCar(); }, 30));
    const int coins_before = Coins();
    std::set<std::string> tracks_raced;
    for (int race = 0; race < 5; ++race) {
        SCOPED_TRACE("race " + std::to_string(race + 1));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kRace && PlayerCar(); }, 30));
        EXPECT_EQ(SavedData::GetInt("CurrentPlaceRace", 0), race) << "the ladder's step picks the track";
        if (const Ref<BezierPath> track = Scenes::Find<BezierPath>()) tracks_raced.insert(track->object().name);
        // Every track of the ladder offers a car the player has not won yet: the first is driven, the rest kept.
        ASSERT_NO_FATAL_FAILURE(RaceToTheEndAndAnswerTheNewCar(race == 0 ? "DriveItButton" : "LaterButton"));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kPodium; }, 10));
        EXPECT_EQ(SavedData::GetInt("CurrentPlaceRace", -1), race + 1) << "the ladder climbs a step";
        if (race == 4) break;
        ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("PlayOnButton"); }, 6)) << "no offer to race on";
        Wait(0.8);
        ASSERT_TRUE(Tap("PlayOnButton"));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kRace; }, 10)) << "the next race did not come";
    }

    EXPECT_EQ(tracks_raced.size(), 5u) << "the ladder did not go round five tracks";
    // The fifth race takes the figure to the top step: no more offers, the final screen pays step 4's coins.
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("ContinueButton"); }, 6)) << "no final screen on the top step";
    EXPECT_FALSE(IsOnScreen("PlayOnButton"));
    EXPECT_EQ(Coins(), coins_before + 48);
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceRace", -1), 0) << "the ladder starts again";
    // The cars of the five tracks are won, and the first one is driven.
    const std::string cars = SavedData::GetJSON("CarCustomization", "");
    EXPECT_NE(cars.find(R"("cars_level_unlocked":[0,1,2,3,4,5])"), std::string::npos) << cars;
    EXPECT_NE(cars.find(R"("current_car_model":1)"), std::string::npos) << cars;
}

TEST_F(RaceJourney, OnEveryTrackEveryBotFinishesAndNoCarLeavesTheWorld) {
    for (int track = 0; track < kTracks; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        ASSERT_NO_FATAL_FAILURE(LaunchAtStep(kRace, track));
        const bool all_done = DriveWithEveryCarInWorld(40, [&] {
            if (!IsOnScreen("NextButton")) return false;
            for (const char* bot : {"BotRex", "BotMimi", "BotBolt"}) {
                const Ref<Object> guide = Scenes::FindByName(std::string(bot) + "Guide");
                const auto race_guide = guide ? guide->Get<game::CarRaceGuide>() : Ref<game::CarRaceGuide>();
                if (!race_guide || race_guide->GetLapsCompleted() <= 2) return false;
            }
            return true;
        });
        EXPECT_TRUE(all_done) << "not every car finished";
        Quit();
    }
}

}  // namespace
}  // namespace tests
