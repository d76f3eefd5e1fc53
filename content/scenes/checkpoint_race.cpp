// The checkpoint race behind the beach gate: the path race's six themed loops, each lined with checkpoints that the
// cars pass in order. The player races three bots for two laps, steering by holding the screen's left or right half;
// the finish panel goes on to the podium or home to town.

#include <string>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/screen.h"
#include "content/models/pets.h"
#include "content/scenes/race_pickups.h"
#include "content/scenes/race_tracks.h"
#include "content/screens/hud_screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/manager/game_manager.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_model.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/podium/timer_sounds.h"
#include "game/minigames/race/car_bot.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
using namespace race;
namespace p = kit::palette;
using game::CarController;
using game::RaceManager;

constexpr float kGroundReach = 150;
// More than the 21 a lap needs, about a dozen units apart.
constexpr int kCheckpoints = 30;
constexpr int kBotDrivers[] = {4, 9, 11};
constexpr float kBotCaps[] = {13, 13.5f, 14};  // units a second; the player's is 12
constexpr const char* kBotNames[] = {"Rex", "Mimi", "Bolt"};

const Layer& RaceCarLayer() {
    static const Layer layer{"RaceCar"};
    return layer;
}

// The last checkpoint lies on the finish line, so that passing it ends a lap; the first lies a stretch beyond it,
// ahead of the start grid.
Object& AddCheckpoints(Object& track) {
    Object& container = track.AddChild("Checkpoints");
    const Ref<BezierPath> path = track.Get<BezierPath>();
    const float length = path->Length();
    for (int i = 0; i < kCheckpoints; ++i) {
        const float at = length * static_cast<float>(i + 1) / kCheckpoints;
        container.AddChild("Checkpoint" + std::to_string(i), path->PointAtDistance(at >= length ? 0 : at));
    }
    return container;
}

Ref<game::TrackCheckpoints> NewBot(int slot) {
    const int bot = slot - 1;
    Object& kart = Instantiate(Templates::Load("Cars/Kart"), GridSlot(slot) + Vec3{0, 0.2f, 0}, {});
    kart.name = std::string("Bot") + kBotNames[bot];
    const Ref<CarController> car = kart.Get<CarController>();
    car->ai_controlled = true;
    car->target_velocity = kBotCaps[bot];
    if (const Ref<Object> seat = kart.Find("Model/Body/Seat")) {
        Object& driver = models::AddPet(*seat, kBotDrivers[bot]);
        driver.SetLocalPosition(game::CarModel::SeatOffset(game::CarModel::CAR_MODEL::CART));
        car->char_head = &driver;
    }
    auto& tracker = kart.Add<game::TrackCheckpoints>();
    kart.Add<game::CarBot>();
    kart.SetLayerRecursively(RaceCarLayer());
    return &tracker;
}

// The player's car's controls: only the pickup button, shown while a pickup is held.
void BuildControls(Object& root) {
    kit::Screen screen(root);
    kit::Widget boost = screen.Panel({.place = kBoostButtonPlace, .color = p::kYellow, .pop_in = false});
    boost.object().name = "BoostButton";
    auto& touch = boost.object().Add<game::UITouchButton>();
    touch.OnTouchDown.Bind(DressBoostButton(boost, kBoostIconSize), &game::BoostBtn::InitBoost);
    auto& controls = root.Add<game::CarControlsUI>();
    controls.boost_button = &touch;
    boost.object().SetActive(false);
}
const Template kControls{"CheckpointRace/Controls", BuildControls};

// Starts the race on the countdown's last beat.
class CheckpointRaceStarter final : public Component, public ClipEventReceiver {
public:
    bool OnClipEvent(const ClipEvent& event) override {
        if (event.function != "StartRace") return false;
        if (RaceManager::itself) RaceManager::itself->StartRace();
        return true;
    }
};

// The steering hint goes once a finger is down, or after a few seconds.
class SteeringHint final : public Component {
    float shown_for = 0;
    void OnEnable() override { shown_for = 0; }
    void OnUpdate() override {
        shown_for += Time::Delta();
        if (Input::PointerHeld() || shown_for > 4) object().SetActive(false);
    }
};

// The chase camera takes the player's car once the race has made it.
class ChaseThePlayer final : public Component {
public:
    Ref<VirtualCamera> chase, finish;

private:
    void OnUpdate() override {
        const RaceManager* race = RaceManager::itself.get();
        if (!race || !race->player_car_object) return;
        for (const Ref<VirtualCamera>& camera : {chase, finish}) {
            if (camera && camera->follow != race->player_car_object) {
                camera->follow = race->player_car_object;
                camera->look_at = race->player_car_object;
            }
        }
        // After the finish the camera swings round to the front.
        if (chase && finish) {
            const bool done = race->state == RaceManager::RACE_STATE::FINISH;
            chase->priority = done ? 0 : 1;
            finish->priority = done ? 1 : 0;
        }
    }
};

// The player's car gets a guide on the raced track's path once the race has made the car: its steering assist then
// keeps a car that nobody steers on the road, as in the path race, and the finished car drives on along it.
class GuideThePlayer final : public Component {
    void OnUpdate() override {
        const RaceManager* race = RaceManager::itself.get();
        if (!race || race->state == RaceManager::RACE_STATE::GETTING_READY || !race->player_car ||
            race->player_car->race_guide)
            return;
        for (const Ref<Object>& track : race->m_raceTracks) {
            if (!track || !track->IsActiveSelf()) continue;
            game::CarRaceGuide& guide = NewGuide("Player", race->player_car->rigid_body);
            guide.path_creator = track->Get<BezierPath>();
            race->player_car->race_guide = &guide;
            return;
        }
    }
};

void BuildRaceScreen(RaceManager& manager) {
    kit::Screen screen(NewObject("CheckpointRaceScreen"));

    const PlaceCard card = BuildPlaceCard(screen, "🏁 1/2");
    manager.m_placeTextCont = card.container;
    manager.place_text = card.place;
    manager.place_end_text = card.suffix;
    manager.lap_text = card.laps;

    kit::Widget hint = BuildSteeringHint(screen);
    hint.object().Add<SteeringHint>();
    hint.object().SetActive(false);
    manager.tutorial = &hint.object();

    kit::Widget countdown = BuildCountdown(screen);
    countdown.object().Add<CheckpointRaceStarter>();

    kit::Widget finish = screen.Panel({.place = {.size = {640, 560}}});
    finish.object().name = "FinishPanel";
    finish.Title("Finish!");
    kit::Widget board = finish.Column({.position = {0, 50}, .size = {480, 330}}, 10);
    board.object().name = "Scoreboard";
    const char* medals[] = {"🥇", "🥈", "🥉", "🏁"};
    const char* racers[] = {"Mimi", "Bolt", "Rex", "Pip"};
    for (int row = 0; row < kGridSlots; ++row) {
        kit::Widget line = BuildScoreRow(board, row);
        line.Label(std::string(medals[row]) + "  " + racers[row], {.place = {.size = {440, 60}}, .size = 36});
    }
    manager.scoreboard = &board.object();
    manager.score_color = p::kYellow;
    kit::Widget home = finish.Button(
        "🏡", "Town",
        {.place = {.anchor = {0, 0}, .position = {48, 34}, .size = {240, 96}}, .color = kit::widget_colors::kStop});
    home.object().name = "TownButton";
    kit::Widget next =
        finish.Button("🏆", "Podium", {.place = {.anchor = {1, 0}, .position = {-48, 34}, .size = {260, 96}}});
    next.object().name = "NextButton";
    // Going home pays the race's own coins; the podium pays its step.
    home.OnClick({manager, [&manager] {
                      manager.AddReward();
                      manager.LeaveRace();
                  }});
    next.OnClick({manager, &RaceManager::RestartRace});
    finish.object().SetActive(false);
    manager.finish_ui = &finish.object();
}

void BuildCameras() {
    Object& main = NewObject("RaceCamera", {0, 5, -20});
    main.tag = "MainCamera";
    Camera& camera = main.Add<Camera>();
    camera.field_of_view = 60;
    camera.far_plane = 260;
    main.Add<AudioListener>();

    Object& chase = NewObject("ChaseCamera", {0, 4, -20});
    auto& follow = chase.Add<VirtualCamera>();
    follow.follow_offset = {0, 3.6f, -7.5f};
    follow.offset_in_target_space = true;
    follow.look_offset = {0, 1.2f, 0};
    follow.field_of_view = 60;
    follow.priority = 1;

    Object& selfie = NewObject("FinishCamera", {0, 3, 10});
    auto& front = selfie.Add<VirtualCamera>();
    front.follow_offset = {2.5f, 2.2f, 6};
    front.offset_in_target_space = true;
    front.look_offset = {0, 0.8f, 0};
    front.priority = 0;
    front.field_of_view = 50;

    auto& director = main.Add<ChaseThePlayer>();
    director.chase = &follow;
    director.finish = &front;
}

void BuildCheckpointRace() {
    RenderSettings::Current().fog.start = 90;
    RenderSettings::Current().fog.end = 240;

    Physics::IgnoreLayerCollision(RaceCarLayer(), RaceCarLayer());
    Object& floor = NewObject("RaceGround", {0, -0.5f, 0});
    floor.layer = Layer("Walkable");
    floor.Add<BoxCollider>().size = {2 * kGroundReach, 1, 2 * kGroundReach};

    NewObject("GameManager").Add<game::GameManager>().scene_type = game::SceneList::SCENE_INDEX::GREEN_RED_MINIGAME;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
    Object& race = NewObject("RaceManager");
    auto& manager = race.Add<RaceManager>();
    race.Add<GuideThePlayer>();
    manager.lap_to_race = kLaps;

    Object& tracks = NewObject("Tracks");
    for (int index = 0; index < kTrackCount; ++index) {
        Object& track = BuildThemedTrack(tracks, index, false);
        manager.m_raceTracks.push_back(&track);
        manager.m_trackCont.push_back(&AddCheckpoints(track));
    }

    Object& placeholder = Instantiate(Templates::Load("Cars/Kart"), GridSlot(0) + Vec3{0, 0.2f, 0}, {});
    placeholder.name = "PlayerCarPlaceholder";
    placeholder.SetLayerRecursively(RaceCarLayer());
    manager.player_car = placeholder.Get<CarController>();
    manager.player_car->controls_ui_template = Templates::Load("CheckpointRace/Controls");
    for (int slot = 1; slot < kGridSlots; ++slot) {
        const Ref<game::TrackCheckpoints> bot = NewBot(slot);
        manager.m_allAiCars.push_back(bot);
        manager.bot_cars.push_back(bot->object().Get<game::CarBot>());
    }
    for (const Ref<Object>& prototype : Templates::LoadAll("Cars")) {
        if (prototype && prototype->GetInChildren<game::CarModel>(Search::IncludeInactive) &&
            prototype->Get<CarController>())
            manager.all_car_templates.push_back(prototype);
    }

    BuildCameras();
    BuildHud({.minigame_button = false});
    BuildRaceScreen(manager);
}

const SceneRegistration kCheckpointRace{{.index = 20, .name = "CheckpointRace", .build = BuildCheckpointRace}};

const kit::ShowcaseScreen kRaceHudShowcase{"checkpoint-race-hud", [] {
                                               BuildCheckpointRace();
                                               NewObject("ShowMidRace").Add<ShowMidRace>().parts = [] {
                                                   const RaceManager* race = RaceManager::itself.get();
                                                   return race ? std::pair(race->tutorial, race->boost_btn)
                                                               : std::pair<Ref<Object>, Ref<game::BoostBtn>>();
                                               };
                                           }};

}  // namespace

}  // namespace content
