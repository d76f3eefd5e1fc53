/*
 * Drives the race by touch: it looks at a point further along the track and holds the side of the
 * screen that point lies on. SteerFor is the loop the rest builds on; RaceToTheNewCar and
 * DriveWithEveryCarInWorld run it in five-second chunks and check the state of the race between
 * chunks. The car and the track are looked up by name and type in the active scenes, so the
 * steering keeps no state of its own.
 */
#include "tests/journeys/support/race_driving.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/paths/bezier_path.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource.h"
#include "sdk/core/saved_data/saved_data.h"

namespace tests {

Ref<Object> RaceDrivingJourney::PlayerCar() { return Scenes::FindByName("PlayerCar"); }

// The time is checked before a hold starts, so the last one can run past `seconds` by up to 1.2.
void RaceDrivingJourney::SteerFor(double seconds, const std::function<void()>& each) {
    const Vec2 size = ScreenCenter() * 2.f;
    for (double spent = 0; spent < seconds;) {
        if (each) each();
        const Ref<Object> car = PlayerCar();
        const Ref<BezierPath> track = Scenes::Find<BezierPath>();
        // Before the scene is up, or after it has gone, the wait still counts as spent, so the
        // loop ends either way.
        if (!car || !track) {
            Wait(0.2);
            spent += 0.2;
            continue;
        }
        // Aims 14 units beyond the track point nearest the car, so a car that has strayed is led
        // back as well as round the bend.
        const Vec3 ahead = track->PointAtDistance(track->ClosestDistance(car->Position()) + 14);
        const float bend = SignedAngle(car->Forward(), ahead - car->Position(), kUp);
        if (std::abs(bend) < 6) {
            Wait(0.2);
            spent += 0.2;
            continue;
        }
        // A bend of 20 is held for 0.5 seconds. One of 6 would give 0.15 and is raised to 0.2;
        // from 48 up the hold stays at 1.2.
        const double hold = std::clamp(std::abs(bend) / 40.0, 0.2, 1.2);
        Hold({bend > 0 ? size.x * 0.85f : size.x * 0.15f, size.y * 0.5f}, hold);
        spent += hold;
    }
}

void RaceDrivingJourney::RaceToTheNewCar() {
    bool finished = false;
    for (int chunk = 0; chunk < 30 && !finished; ++chunk) {
        SteerFor(5);
        finished = IsOnScreen("NextButton");
    }
    ASSERT_TRUE(finished) << "the race did not finish";
    Wait(0.8);
    ASSERT_TRUE(Tap("NextButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("LaterButton"); }, 3)) << "no new-car panel";
    Wait(0.8);  // it pops in
}

void RaceDrivingJourney::RaceToTheEndAndAnswerTheNewCar(std::string_view answer) {
    ASSERT_NO_FATAL_FAILURE(RaceToTheNewCar());
    ASSERT_TRUE(Tap(answer));
}

int RaceDrivingJourney::Coins() {
    if (!game::Inventory::itself) return 0;
    const game::Resource* coins =
        game::Inventory::itself->ReturnResourceFromInventoryByType(game::ResourceSystem::RESOURCE_TYPE::COIN);
    return coins ? coins->resourceCount : 0;
}

bool RaceDrivingJourney::InWorld(const Object& car) {
    constexpr float kWorldReach = 150;  // the races' ground
    const Vec3 at = car.Position();
    return std::abs(at.x) < kWorldReach && std::abs(at.z) < kWorldReach && at.y > -2 && at.y < 20;
}

// The first launch is there so the step can be written to the save from a running game. The scene
// then starts afresh with that step in place.
void RaceDrivingJourney::LaunchAtStep(int scene, int step) {
    Launch({}, scene);
    ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == scene; }, 30));
    Kestrune::SavedData::SetInt("CurrentPlaceRace", step);
    Quit();
    Launch({}, scene);
    ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == scene && PlayerCar(); }, 30));
}

bool RaceDrivingJourney::DriveWithEveryCarInWorld(int chunks, const std::function<bool()>& done) {
    // Looked up once, before the driving, so a car that is destroyed later shows up as an empty
    // Ref in the checks below.
    const std::vector<Ref<Object>> cars = {PlayerCar(), Scenes::FindByName("BotRex"), Scenes::FindByName("BotMimi"),
                                           Scenes::FindByName("BotBolt")};
    for (int chunk = 0; chunk < chunks; ++chunk) {
        SteerFor(5);
        for (const Ref<Object>& car : cars) {
            EXPECT_TRUE(car) << "a car went";
            if (!car) return false;
            EXPECT_TRUE(InWorld(*car)) << car->name << " left the world at " << car->Position().x << ", "
                                       << car->Position().z;
            if (!InWorld(*car)) return false;
        }
        // Asked after the cars have passed, so a car that left the world in the last chunk fails
        // the drive even if `done` holds.
        if (done()) return true;
    }
    return false;
}

}  // namespace tests
