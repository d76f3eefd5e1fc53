/*
 * Checks how cars drive on the map and in races, how the race guide follows the track and counts
 * laps, and where the pet sits. Most tests put a kart on flat ground, set its state, touch or race
 * state, run frames of real physics, and read the wheels, the body or the saved data. A race car
 * is made with Kart, given a track by OnTrack and sees a race once RaceIs has set the manager's
 * state. The lap test instead moves a bare body along a loop and calls the guide by hand.
 */
#include "game/minigames/cars/car_controller.h"

#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/input/object_selector.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/minigames/race/new_race_manager.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::CarController;
using game::CarRaceGuide;
using game::NewRaceManager;
using State = CarController::CAR_STATE;
using Kestrune::SavedData;

class CarControllerTest : public GameTest {
protected:
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height that the tests'
    // positions assume.
    CarControllerTest() {
        Object& ground = NewObject("Ground", {0, -0.5f, 0});
        ground.layer = Layer("Walkable");
        ground.Add<BoxCollider>().size = {300, 1, 300};
    }

    // The kart on the ground; a race car is set up as the races do it, after it is made.
    Ref<CarController> Kart(Vec3 at, float yaw = 0, bool race = false) {
        // Starts 0.2 above the ground and settles onto its wheels in the first frames.
        Object& kart = Instantiate(Templates::Load("Cars/Kart"), at + Vec3{0, 0.2f, 0}, Euler(0, yaw, 0));
        const Ref<CarController> car = kart.Get<CarController>();
        if (race) {
            // Set before Init, so that Init sees it; a kart made without it is a map car.
            car->race_controls = true;
            car->Init();
        }
        return car;
    }

    // A straight track along +z through x = 0, with its guide on the car.
    static void OnTrack(CarController& car) {
        auto& path = NewObject("Track").Add<BezierPath>();
        path.SetPoints({{0, 0, -50}, {0, 0, -20}, {0, 0, 20}, {0, 0, 150}}, false);
        auto& guide = car.object().Add<CarRaceGuide>();
        guide.car_rigid_body = car.rigid_body;
        guide.guide_transform = &NewObject("Guide");
        guide.path_creator = &path;
        car.race_guide = &guide;
    }

    // The manager is made on the first call and reused afterwards, so a test can change the state
    // during a race.
    static void RaceIs(NewRaceManager::RACE_STATE state) {
        if (!NewRaceManager::itself) NewRaceManager::itself = &NewObject("Race").Add<NewRaceManager>();
        NewRaceManager::itself->state = state;
    }

    static float Speed(const CarController& car) { return Length(car.rigid_body->Velocity()); }
    // What the last physics step gave a driven wheel: the throttle times the full torque.
    static float Torque(const CarController& car) { return car.axle_infos[1].left_wheel->motor_torque; }
};

TEST_F(CarControllerTest, ASpeedBoostLiftsTheCapOnlyWhileItLasts) {
    const auto map_car = Kart({0, 0, 0});
    const auto race_car = Kart({10, 0, 0}, 0, true);
    RunFrames();
    map_car->EnterCar();
    // The map car is started through EnterCar, the race car by setting its state, as nobody gets
    // into it. Its own cap is the target velocity, 9 here.
    race_car->state = State::ENABLED;
    race_car->target_velocity = 9;
    for (const auto& car : {map_car, race_car}) car->speed_boost = true;
    RunFrames(3);
    // During the boost both cars get the same cap of 14, whatever their own is.
    EXPECT_EQ(map_car->MAX_VELOCITY, 14);
    EXPECT_EQ(race_car->MAX_VELOCITY, 14);
    EXPECT_EQ(Torque(*map_car), 2 * map_car->max_motor_torque) << "full boost throttle";

    for (const auto& car : {map_car, race_car}) car->speed_boost = false;
    RunFrames(3);
    EXPECT_EQ(map_car->MAX_VELOCITY, 4) << "a map car gets its own cap back";
    EXPECT_EQ(race_car->MAX_VELOCITY, 9);
}

TEST_F(CarControllerTest, ThePlayersRaceCarStartsOnABoostAndNeverDropsBelowHalfThrottle) {
    const auto car = Kart({0, 0, 0}, 0, true);
    OnTrack(*car);
    car->target_velocity = 8;
    car->state = State::ENABLED;
    // There is no race manager yet, so the car runs at the least throttle of one half and under
    // its own cap of 8.
    RunFrames(2);
    EXPECT_EQ(Torque(*car), 0.5f * car->max_motor_torque) << "no path race: no start boost";
    EXPECT_EQ(car->MAX_VELOCITY, 8);

    RaceIs(NewRaceManager::RACE_STATE::RACE);
    // Set at the very start, so that both boosts are on together and it shows which cap is used.
    car->speed_boost = true;
    RunSeconds(9.5);
    EXPECT_EQ(car->MAX_VELOCITY, 12) << "the start boost's cap wins over the speed boost's";
    EXPECT_NEAR(Speed(*car), 12, 1);
    // The start boost ends somewhere between 9.5 and 10.5 seconds; from then on the speed boost's
    // 14 applies.
    RunSeconds(1);
    EXPECT_EQ(car->MAX_VELOCITY, 14);
    EXPECT_GT(Speed(*car), 13);
    car->speed_boost = false;
    RunFrames(2);
    EXPECT_EQ(car->MAX_VELOCITY, 8);
    // The car still does about 13 while its cap is back at 8, so even the half throttle must give
    // way.
    EXPECT_EQ(Torque(*car), 0) << "the motor is cut above the cap";
}

TEST_F(CarControllerTest, AWaitingCarStraightensItsWheelsAndBrakesHardAndASpinEndsNextStep) {
    const auto car = Kart({0, 0, 0}, 0, true);
    car->state = State::ENABLED;
    // The finger stays down on the right of the screen for the whole test, so the steering angle
    // is positive here and waiting has to override the touch later.
    InputFeed::TouchDown(0, {1200, 360});
    RunSeconds(1);
    const auto& front = *car->axle_infos[0].left_wheel;
    EXPECT_GT(front.steer_angle, 10);

    car->state = State::WAIT;
    RunSeconds(0.5);
    EXPECT_EQ(front.steer_angle, 0);
    for (const auto& axle : car->axle_infos) {
        EXPECT_EQ(axle.left_wheel->brake_torque, 500);
        EXPECT_EQ(axle.left_wheel->motor_torque, 0);
    }

    car->SpinCar();
    EXPECT_EQ(car->state, State::SPIN);
    RunFrames(2);  // one physics step at least
    // The car was waiting before the spin, but it comes out of it enabled.
    EXPECT_EQ(car->state, State::ENABLED);
}

TEST_F(CarControllerTest, TheMapCarComesBackWhereItWasLeftUnlessNothingWasStored) {
    const auto fresh = Kart({3, 0, 4}, 30);
    RunFrames();
    // With nothing stored the car must stay put; taking absent values for zeros would move it to
    // the origin.
    EXPECT_NEAR(fresh->object().Position().x, 3, 0.01f);
    EXPECT_EQ(fresh->state, State::DiSABLED);
    EXPECT_TRUE(fresh->rigid_body->is_kinematic) << "parked with its physics off";

    fresh->EnterCar();
    EXPECT_EQ(fresh->state, State::ENABLED);
    fresh->object().SetPosition({12, 0, -7});
    fresh->object().SetWorldEuler({0, 250, 0});
    fresh->ExitCar();
    EXPECT_EQ(fresh->state, State::DiSABLED);
    // Leaving the car is what stores its place, as x, z and yaw.
    EXPECT_EQ(SavedData::GetDouble(CarController::X_KEY), 12);
    EXPECT_EQ(SavedData::GetDouble(CarController::Z_KEY), -7);
    EXPECT_NEAR(SavedData::GetDouble(CarController::YAW_KEY), 250, 0.01);

    SaveToDisk();
    RelaunchGame();
    // Built at its first place again, so a position of 12 can only come from the saved data.
    const auto again = Kart({3, 0, 4}, 30);
    RunFrames();
    EXPECT_NEAR(again->object().Position().x, 12, 0.01f);
    EXPECT_NEAR(again->object().Position().z, -7, 0.01f);
    EXPECT_NEAR(again->object().WorldEuler().y, 250, 0.01f);

    // Elsewhere than the main map the saved place means nothing.
    SetScene(game::SceneList::SCENE_INDEX::RACE_MINIGAME);
    // A plain kart without race controls, and the saved place is still there, so it is the scene
    // that keeps the car from being moved.
    const auto racer = Kart({30, 0, 4});
    RunFrames();
    EXPECT_NEAR(racer->object().Position().x, 30, 0.01f);
}

TEST_F(CarControllerTest, ThePetJumpsIntoTheSeatAndOffAgainWithTheCar) {
    using Pet = game::PlayerPet::PET_STATE;
    game::PetManager::itself = std::make_unique<game::PetManager>();
    Object& figure = NewObject("Pet", {2, 0, 0});
    figure.Add<Rigidbody>();
    auto& pet = figure.Add<game::PlayerPet>();
    // The car reaches the pet through this static, so it has to be set before the car is entered.
    game::PetManager::m_currentPetSelected = &pet;
    const auto car = Kart({0, 0, 0});
    RunFrames();

    car->EnterCar();
    EXPECT_EQ(pet.petState, Pet::JUMPING_IN_CAR);
    ASSERT_TRUE(pet.m_seatCont);
    EXPECT_TRUE(pet.m_seatCont->IsWithin(car->object())) << "the car's own passenger seat";
    // Physics must not pull the pet off the seat while it rides, so its body is kinematic until it
    // gets out.
    EXPECT_TRUE(figure.Get<Rigidbody>()->is_kinematic);

    car->ExitCar();
    EXPECT_EQ(pet.petState, Pet::IDLE);
    EXPECT_FALSE(figure.Get<Rigidbody>()->is_kinematic);
    EXPECT_FALSE(figure.Parent());
}

TEST_F(CarControllerTest, OnTheMapItDrivesToTheHeldSpotReversingToOneBehindAndStopsThere) {
    Object& eye = NewObject("Camera", {0, 40, 0});
    eye.SetWorldEuler({90, 0, 0});  // straight down; the screen's top is +z
    eye.tag = "MainCamera";
    Camera& eye_camera = eye.Add<Camera>();
    // The pointer's ray comes from the tap input, through the rig's camera; the rig stands apart so that its
    // following does not move the view.
    NewObject("Rig").Add<game::PlayerCameraController>().m_camera = &eye_camera;
    NewObject("TapInput").Add<game::ObjectSelector>();
    const auto car = Kart({0, 0, 0});
    RunFrames();
    car->EnterCar();
    const Camera& camera = *Camera::Main();
    // Turns a place on the ground into the touch position whose ray leads back to it; the depth is
    // dropped.
    const auto pixel = [&](Vec3 world) {
        const Vec3 at = camera.WorldToScreenPoint(world);
        return Vec2{at.x, at.y};
    };

    struct Case {
        Vec3 spot;
        float throttle;
        float steer_sign;  // of input_x
    };
    const Case cases[] = {
        {{0, 0, 10}, 1, 0},       // ahead
        {{6, 0, 8}, 1, 1},        // ahead, to the right
        {{-6, 0, 8}, 1, -1},      // ahead, to the left
        {{2, 0, -10}, -1, -1},    // behind and right: it backs up, the wheel turned left swings its tail right
        {{0.3f, 0, 0.3f}, 0, 0},  // within reach of where it is
    };
    for (const Case& c : cases) {
        InputFeed::TouchDown(0, pixel(c.spot));
        RunFrames();
        EXPECT_EQ(car->input_y, c.throttle) << c.spot.x << ", " << c.spot.z;
        // The product is 0 for an input of exactly 0, whatever Sign returns for it, so straight
        // driving can be told from steering.
        EXPECT_EQ(Sign(car->input_x) * (car->input_x != 0), c.steer_sign) << c.spot.x << ", " << c.spot.z;
        // The touch is lifted after each row, so the next row begins with a new press and no
        // throttle.
        InputFeed::TouchUp(0, pixel(c.spot));
        RunFrames();
        EXPECT_EQ(car->input_y, 0) << "let go, it stops driving";
    }
}

TEST_F(CarControllerTest, ARaceCarStuckForFourSecondsIsPutBackOnTheTrackFacingAlongIt) {
    // Three to the side of the track and facing across it, so that both the place and the heading
    // have to be put right.
    const auto car = Kart({3, 0, 10}, 90, true);
    OnTrack(*car);
    car->max_motor_torque = 0;  // held still, as against a wall
    car->state = State::ENABLED;
    RaceIs(NewRaceManager::RACE_STATE::RACE);
    RunSeconds(3.5);
    // Not yet moved after 3.5 seconds; the second that follows takes the wait past four.
    EXPECT_NEAR(car->object().Position().x, 3, 0.2f);
    RunSeconds(1);
    EXPECT_NEAR(car->object().Position().x, 0, 0.3f);
    // A dot product of 0.95 allows about 18 degrees off the track's direction.
    EXPECT_GT(Dot(car->object().Forward(), kForward), 0.95f);
}

TEST_F(CarControllerTest, TheGuideTracksDistanceAndLapsAndPushesOnlyACarHeadingAway) {
    const auto car = Kart({0, 0, 0}, 0, true);
    OnTrack(*car);
    RunFrames(2);
    CarRaceGuide& guide = *car->race_guide;
    // The track starts at z = -50 and the car stands at z = 0, so it is 50 along. The lap count
    // already reads 1.
    EXPECT_NEAR(guide.GetDistanceTravelled(), 50, 0.5f);
    EXPECT_EQ(guide.GetLapsCompleted(), 1);

    struct Case {
        Vec3 at;
        float yaw;
        float push;
    };
    // Yaw 60 heads towards +x and -60 towards -x. The push is the sign of the way back along x: at
    // x = 8 heading right it is -1, while at x = 5 the car is still near enough to be left alone.
    const Case cases[] = {
        {{5, 0, 0}, 60, 0},    // near the track whatever its heading
        {{8, 0, 0}, 60, -1},   // right of it, heading further right
        {{8, 0, 0}, -60, 0},   // right of it, heading back
        {{-8, 0, 0}, -60, 1},  // left of it, heading further left
        {{-8, 0, 0}, 60, 0},
    };
    for (const Case& c : cases) {
        // The body is placed directly and the guide called at once, so no physics step moves the
        // car before the check.
        car->rigid_body->SetPosition(c.at + Vec3{0, 0.2f, 0});
        car->rigid_body->SetRotation(Euler(0, c.yaw, 0));
        car->rigid_body->SetVelocity({});
        guide.SetGuidePos();
        EXPECT_EQ(guide.GetDeltaPoint(), c.push) << c.at.x << " at " << c.yaw;
    }
}

// Drives round a closed loop, as fractions of its length counted on past 1 after each crossing of the line at 0;
// the car starts on the grid just before the line, as in the races.
TEST_F(CarControllerTest, OnlyALapDrivenRoundCountsNotBackingOverTheLineOrTheGuideJumpingAcrossIt) {
    struct Leg {
        float to;
        bool jump = false;  // the closest point leaps there in one step, as for a car off the road
    };
    struct Case {
        const char* drive;
        std::vector<Leg> legs;
        int laps;
    };
    // Laps are counted by ground covered. In the row that goes back and then round, 0.95 to 1.05
    // gives lap 1, going back to 0.95 and forward again adds nothing, and driving on through 1.5
    // to 2.05 gives lap 2.
    const Case cases[] = {
        {"over the line from the grid", {{1.05f}}, 1},
        {"twice round", {{1.05f}, {1.5f}, {2.05f}, {2.5f}, {3.05f}}, 3},
        {"backed off the grid and forward", {{0.8f}, {1.05f}}, 1},
        {"back over the line and forward, thrice", {{1.05f}, {0.95f}, {1.05f}, {0.9f}, {1.05f}, {0.97f}, {1.02f}}, 1},
        {"back over the line, then round", {{1.05f}, {0.95f}, {1.05f}, {1.5f}, {2.05f}}, 2},
        {"backed half round and forward", {{1.05f}, {0.5f}, {1.05f}}, 1},
        {"guide jumping across the line", {{1.03f}, {0.97f, true}, {1.03f, true}, {0.97f, true}, {1.03f, true}}, 1},
    };
    for (const Case& c : cases) {
        auto& path = NewObject("Loop").Add<BezierPath>();
        path.SetAnchors({{0, 0, 0}, {60, 0, 60}, {0, 0, 120}, {-60, 0, 60}}, true);
        const float length = path.Length();
        Object& car = NewObject("Car");
        auto& body = car.Add<Rigidbody>();
        // Kinematic, so the body stays exactly where the loop below puts it.
        body.is_kinematic = true;
        float at = 0.95f;
        body.SetPosition(path.PointAtDistance(at * length));
        auto& guide = car.Add<CarRaceGuide>();
        guide.car_rigid_body = &body;
        guide.guide_transform = &NewObject("Guide");
        guide.path_creator = &path;
        // Lets the guide start with the car on the grid, before the first leg moves it.
        RunFrames(1);
        for (const Leg& leg : c.legs) {
            // An ordinary leg moves by 0.005 of the loop at a time, so 0.95 to 1.05 takes about
            // twenty calls. A jump covers its whole leg in one.
            const float step = leg.jump ? std::abs(leg.to - at) : 0.005f;
            while (std::abs(leg.to - at) > 1e-4f) {
                // The clamp shortens the last step, so the car ends on the leg's target and the
                // loop finishes, in either direction.
                at += std::clamp(leg.to - at, -step, step);
                // The position wraps on the loop: 1.05 becomes 0.05 of its length.
                body.SetPosition(path.PointAtDistance(std::fmod(at, 1.0f) * length));
                guide.SetGuidePos();
            }
        }
        EXPECT_EQ(guide.lap_number, c.laps) << c.drive;
        EXPECT_EQ(guide.GetLapsCompleted(), c.laps) << c.drive;
        // After the drive to 3.05 this should be 3.05 loop lengths, within 2 percent of one.
        EXPECT_NEAR(guide.GetTotalDistanceTravelled(), at * length, 0.02f * length)
            << c.drive << ": the distance raced goes back and forth with the car";
        engine::DestroyNow(&car);
    }
}

TEST_F(CarControllerTest, ACarHeadingOffTheRoadIsTurnedAlongItHoweverSlowTheFrames) {
    // A slow device draws fewer frames for the same physics steps: every step must turn the car, not every frame.
    for (const double frame : {1.0 / 60, 1.0 / 8}) {
        // Eight to the right of the track and heading further right, so without help it would
        // drive away from it.
        const auto car = Kart({8, 0, 0}, 60, true);
        OnTrack(*car);
        car->target_velocity = 8;
        car->state = State::ENABLED;
        RaceIs(NewRaceManager::RACE_STATE::RACE);
        // Both rows cover three seconds of game time, in about 180 short frames or 24 long ones.
        for (double spent = 0; spent < 3; spent += frame) Application::Frame(frame);
        EXPECT_LT(car->object().Position().x, 8.5f) << "frames of " << frame << " s";
        EXPECT_GT(car->object().Position().z, 10) << "frames of " << frame << " s";
        // The next row starts its car at the same spot, so this one has to be gone first.
        engine::DestroyNow(&car->object());
        RunFrames();
    }
}

TEST_F(CarControllerTest, ThePetSitsAtItsModelsSeatAndAnUnknownModelSeatsItAtTheOrigin) {
    using Model = game::CarModel::CAR_MODEL;
    Object& seat = NewObject("Seat");
    Object& pet = NewObject("Pet");
    game::PetManager::m_currentPetSelected = &pet.Add<game::PlayerPet>();
    auto& model = NewObject("Car").Add<game::CarModel>();

    // Without a parent the pet counts as not seated, and its position must be left alone.
    model.car_model = Model::TRUCK;
    pet.SetLocalPosition({5, 5, 5});
    model.SetPlayerPosInSeat();
    EXPECT_EQ(pet.LocalPosition(), Vec3(5, 5, 5)) << "not in a car yet";

    // Having a parent is enough to count as seated; this seat is not even part of the car.
    pet.SetParent(&seat);
    // The value 7 comes last, so its expected origin also shows that the offset of the model
    // before it does not linger.
    const std::pair<Model, Vec3> cases[] = {
        {Model::TRUCK, {-0.36f, 0.5f, 0}},  {Model::MONSTER, {-0.24f, 0.7f, 0}}, {Model::RACE, {-0.2f, 0.4f, 0}},
        {Model::BEETLE, {-0.2f, 0.4f, 0}},  {Model::SUPER, {-0.2f, 0.38f, 0}},   {Model::CART, {-0.05f, 0.2f, 0}},
        {Model::BURGER, {-0.1f, 0.57f, 0}}, {static_cast<Model>(7), {0, 0, 0}},
    };
    for (const auto& [kind, offset] : cases) {
        model.car_model = kind;
        model.SetPlayerPosInSeat();
        EXPECT_EQ(pet.LocalPosition(), offset) << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace tests
