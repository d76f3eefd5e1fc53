// The race pickups on real karts and the race's own templates: who takes a box and what it does, the mine, the
// homing missile and the speed boost.

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/pickups/boost_box.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/pickups/race_energy.h"
#include "game/minigames/pickups/race_mine.h"
#include "game/minigames/pickups/race_rocket.h"
#include "game/minigames/race/new_race_manager.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::BoostBox;
using game::BoostBtn;
using game::CarController;
using game::NewRaceManager;
using Kind = BoostBtn::BOOST_TYPE;
using RaceState = NewRaceManager::RACE_STATE;

// Sets up the least a pickup needs to work: ground, a race manager, and a hidden boost button
// holding the mine, missile and speed templates. The tests add karts and boxes, then move the
// karts into contact by hand.
class PickupsTest : public GameTest {
protected:
    PickupsTest() {
        SetScene(game::SceneList::SCENE_INDEX::RACE_MINIGAME);
        // Centred at y -0.5 and 1 high, so the surface lies at y 0, the height the tests give
        // their positions in.
        Object& ground = NewObject("Ground", {0, -0.5f, 0});
        ground.layer = Layer("Walkable");
        ground.Add<BoxCollider>().size = {300, 1, 300};
        race = &NewObject("Race").Add<NewRaceManager>();
        Object& button = NewObject("BoostButton");
        // Starts hidden because the tests read an active button as a pickup being held.
        button.SetActive(false);
        boost_btn = &button.Add<BoostBtn>();
        boost_btn->bomb = Templates::Load("Race/Mine");
        boost_btn->rocket = Templates::Load("Race/Missile");
        boost_btn->speed = Templates::Load("Race/SpeedBoost");
        race->boost_btn = boost_btn;
    }

    Ref<CarController> Kart(Vec3 at, bool bot) {
        Object& kart = Instantiate(Templates::Load("Cars/Kart"), at + Vec3{0, 0.2f, 0}, Quat{1, 0, 0, 0});
        const Ref<CarController> car = kart.Get<CarController>();
        car->ai_controlled = bot;
        car->race_controls = true;
        return car;
    }

    // is_coin is set before the frames run and the kind after them, so nothing the box does while
    // starting up can replace the kind a test asked for.
    Ref<BoostBox> Box(Vec3 at, Kind kind, bool coin = false) {
        Object& object = Instantiate(Templates::Load("Race/BoostBox"), at, Quat{1, 0, 0, 0});
        const Ref<BoostBox> box = object.Get<BoostBox>();
        box->is_coin = coin;
        RunFrames();
        box->type = kind;
        return box;
    }

    // The car is put into the box, as driving through it would.
    void DriveInto(const Ref<CarController>& car, Vec3 at) {
        // A jump rather than a drive: the kart's starting place does not matter, and the frames
        // that follow let physics report the contact.
        car->rigid_body->SetPosition(at + Vec3{0, 0.2f, 0});
        RunFrames(3);
    }

    template <class T>
    static int CountOf() {
        return static_cast<int>(Scenes::FindAll<T>().size());
    }

    Ref<NewRaceManager> race;
    Ref<BoostBtn> boost_btn;
};

TEST_F(PickupsTest, TheButtonKeepsThePlayersPickupOnlyWhileRacingAndEveryoneElseUsesItAtOnce) {
    struct Case {
        const char* what;
        RaceState state;
        bool player;
        bool held;
    } const cases[] = {
        {"the player while racing", RaceState::RACE, true, true},
        {"the player in the countdown", RaceState::COUNTDOWN, true, false},
        {"the player after the finish", RaceState::FINISH, true, false},
        {"a bot while racing", RaceState::RACE, false, false},
    };
    // Karts and mines from earlier rows stay in the scene, so each row gets its own lane, at x 20,
    // 40, 60 and 80.
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 20;
        const Ref<CarController> car = Kart({x, 0, -10}, !c.player);
        if (c.player) boost_btn->player_transform = &car->object();
        race->state = c.state;
        RunFrames();
        // Set again after the frames, so that a state change made by the running race manager
        // cannot decide the row.
        race->state = c.state;
        // Earlier rows leave their mines behind, so the checks compare with this count rather than
        // with zero.
        const int mines = CountOf<game::RaceMine>();
        const Ref<BoostBox> box = Box({x, 0, 0}, Kind::BOMB);
        DriveInto(car, {x, 0, 0});
        EXPECT_TRUE(box->collected);
        EXPECT_EQ(boost_btn->object().IsActive(), c.held);
        EXPECT_EQ(CountOf<game::RaceMine>(), mines + (c.held ? 0 : 1)) << "used at once unless held";
        if (c.held) {
            EXPECT_EQ(boost_btn->type, Kind::BOMB);
            ASSERT_TRUE(Scenes::FindByName("BoostButton"));
            boost_btn->InitBoost();
            EXPECT_EQ(CountOf<game::RaceMine>(), mines + 1) << "the button drops the mine";
            EXPECT_FALSE(boost_btn->object().IsActive());
        }
        // All rows share one button; left active or still tied to this player, it would spoil the
        // next row's result.
        boost_btn->object().SetActive(false);
        boost_btn->player_transform = {};
    }
}

TEST_F(PickupsTest, ATakenBoxIsAwayForTenSecondsAndCoinBoxesIgnoreBots) {
    const Ref<CarController> first = Kart({0, 0, -10}, true);
    const Ref<CarController> second = Kart({6, 0, -10}, true);
    const Ref<BoostBox> box = Box({0, 0, 0}, Kind::SPEED);
    DriveInto(first, {0, 0, 0});
    ASSERT_TRUE(box->collected);
    DriveInto(second, {0, 0, 0.5f});
    EXPECT_EQ(box->car_transform, Ref<Object>(&first->object())) << "the second car passed an empty place";
    // The two waits bracket the ten seconds: still away after 9.5, back by 10.2. The few frames
    // already run inside DriveInto come on top.
    RunSeconds(9.5);
    EXPECT_TRUE(box->collected);
    RunSeconds(0.7);
    EXPECT_FALSE(box->collected) << "back after ten seconds";
    // Clearing the flag is not enough: without its collider the box could not be taken again.
    EXPECT_TRUE(box->object().Get<Collider>()->IsEnabled());

    // The kind is BOMB so that a pickup wrongly given would show up as a mine in the final count.
    const Ref<BoostBox> coins = Box({30, 0, 0}, Kind::BOMB, true);
    const Ref<CarController> bot = Kart({30, 0, -10}, true);
    DriveInto(bot, {30, 0, 0});
    EXPECT_FALSE(coins->collected) << "a bot leaves a coin box alone";
    const Ref<CarController> player = Kart({40, 0, -10}, false);
    DriveInto(player, {30, 0, 0});
    EXPECT_TRUE(coins->collected);
    EXPECT_EQ(CountOf<game::RaceMine>(), 0) << "a coin box gives no pickup";
}

TEST_F(PickupsTest, AMineHalvesTheSpeedOfTheCarThatHitsItAndSpinsItOwnerIncluded) {
    const Ref<CarController> car = Kart({0, 0, 0}, false);
    car->state = CarController::CAR_STATE::WAIT;
    RunFrames();
    BoostBtn::UseOn(Kind::BOMB, car->object(), boost_btn->bomb, {}, {});
    RunSeconds(1.5);
    const Ref<game::RaceMine> mine = Scenes::Find<game::RaceMine>();
    ASSERT_TRUE(mine);
    EXPECT_NEAR(mine->object().Position().z, -2, 0.3f) << "two units behind";
    // The owner backs into it at 4 units a second.
    car->rigid_body->SetVelocity({0, 0, -4});
    bool hit = false;
    for (int frame = 0; frame < 60 && !hit; ++frame) {
        // Sampled before every step because the hit and the slowdown fall within one step. From 4
        // units a second, halving gives 2, and the 0.7 limit allows up to 2.8, leaving room for
        // other physics effects.
        const float before = Length(car->rigid_body->Velocity());
        RunFrames();
        // The mine removes itself when it goes off, so its disappearance serves as the sign of a
        // hit.
        if (!Scenes::Find<game::RaceMine>()) {
            hit = true;
            EXPECT_LT(Length(car->rigid_body->Velocity()), before * 0.7f);
        }
    }
    EXPECT_TRUE(hit) << "the mine never went off";
    RunFrames(3);
    EXPECT_EQ(car->car_body_transform->Get<Animator>()->CurrentState(), "Spin");
    EXPECT_GE(CountOf<ParticleSystem>(), 1) << "a bang";
}

TEST_F(PickupsTest, AMissileWithNoOneToAimAtExplodesWhereItIsMade) {
    const Ref<CarController> car = Kart({0, 0, 0}, false);
    RunFrames();
    // The owner is the sole car in the race, which leaves the missile no target.
    race->all_cars = {car};
    game::RaceRocketMissile::Launch(boost_btn->rocket, car->object());
    RunFrames(2);
    EXPECT_EQ(CountOf<game::RaceRocketMissile>(), 0);
}

TEST_F(PickupsTest, AMissileFliesPastItsOwnerAndStopsTheCarAheadDead) {
    const Ref<CarController> owner = Kart({0, 0, 0}, true);
    const Ref<CarController> ahead = Kart({0, 0, 30}, true);
    RunFrames();
    race->all_cars = {owner, ahead};
    ahead->state = CarController::CAR_STATE::WAIT;
    ahead->rigid_body->SetVelocity({0, 0, 3});
    // The owner fires from below its own missile's path: it must not go off on its own car.
    game::RaceRocketMissile::Launch(boost_btn->rocket, owner->object());
    RunFrames();
    // Still in flight after the first frames, which rules out an explosion on the owner at launch.
    ASSERT_EQ(CountOf<game::RaceRocketMissile>(), 1);
    bool hit = false;
    for (int frame = 0; frame < 300 && !hit; ++frame) {
        RunFrames();
        // A vanished missile does not say what it struck; the speed and position checks below tie
        // it to the car ahead.
        hit = CountOf<game::RaceRocketMissile>() == 0;
    }
    ASSERT_TRUE(hit) << "the missile never arrived";
    EXPECT_LT(Length(ahead->rigid_body->Velocity()), 1) << "stopped dead";
    // The target rolls at 3 units a second until it is struck, so the tolerance of 4 covers its
    // own movement.
    EXPECT_NEAR(ahead->object().Position().z, 30, 4) << "hit where it stood, not on the way";
}

TEST_F(PickupsTest, ASpeedBoostRunsFourSecondsAndWidensThePlayersChaseCamera) {
    const Ref<CarController> car = Kart({0, 0, 0}, false);
    // Makes this kart the race's player, whose boost is expected to reach the chase camera and
    // speed lines.
    race->player_car = car;
    auto& chase = NewObject("Chase").Add<VirtualCamera>();
    chase.field_of_view = 60;
    race->cinema_camera = &chase;
    // The width to return to: the boost adds 10, giving 70, and the end must restore exactly 60.
    race->default_cam_fov = 60;
    Object& lines = NewObject("SpeedLines");
    lines.SetActive(false);
    race->boost_camera_particles = &lines;
    RunFrames();
    BoostBtn::UseOn(Kind::SPEED, car->object(), {}, {}, boost_btn->speed);
    RunSeconds(1);
    EXPECT_TRUE(car->speed_boost);
    EXPECT_NEAR(chase.field_of_view, 70, 0.5f);
    EXPECT_TRUE(lines.IsActive());
    EXPECT_TRUE(car->object().GetInChildren<ParticleSystem>()) << "flames on the car";
    // With the second already run this makes 4.2, just past the end of the boost.
    RunSeconds(3.2);
    EXPECT_FALSE(car->speed_boost) << "over after four seconds";
    EXPECT_FLOAT_EQ(chase.field_of_view, 60);
    EXPECT_FALSE(lines.IsActive());
    // Nothing of the boost may linger in the scene once its effects have ended.
    EXPECT_EQ(CountOf<game::RaceEnergy>(), 0);
    EXPECT_FALSE(car->object().GetInChildren<ParticleSystem>()) << "the flames go with the boost";
}

TEST_F(PickupsTest, APadOnTheRoadBoostsTheFirstCarOverItWithoutTouchingTheCamera) {
    // The same template the button uses, but placed on the road with no car, so it has to wait for
    // one to drive over it.
    Instantiate(Templates::Load("Race/SpeedBoost"), Vec3{0, 0, 0}, Quat{1, 0, 0, 0});
    const Ref<CarController> bot = Kart({0, 0, -10}, true);
    auto& chase = NewObject("Chase").Add<VirtualCamera>();
    chase.field_of_view = 60;
    // Wired up although a bot takes the pad, so that a wrongly widened view would be seen.
    race->cinema_camera = &chase;
    RunFrames();
    DriveInto(bot, {0, 0, 0});
    RunFrames();
    EXPECT_TRUE(bot->speed_boost);
    EXPECT_FLOAT_EQ(chase.field_of_view, 60);
    // Created after the first car has used the pad and then put on the same spot, so a pad that
    // still worked would boost it too.
    const Ref<CarController> second = Kart({5, 0, -10}, true);
    RunFrames();
    DriveInto(second, {0, 0, 0});
    EXPECT_FALSE(second->speed_boost) << "one car a pad";
}

}  // namespace
}  // namespace tests
