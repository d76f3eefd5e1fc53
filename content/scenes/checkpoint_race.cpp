// The checkpoint race behind the beach gate: the path race's six themed loops, each lined with checkpoints that the
// cars pass in order. The player races three bots for two laps, steering by holding the screen's left or right half;
// the finish panel goes on to the podium or home to town.

#include <algorithm>
#include <string>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/screen.h"
#include "content/scenes/race_pickups.h"
#include "content/scenes/race_tracks.h"
#include "content/screens/hud_screen.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/text.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/race/car_bot.h"
#include "game/minigames/ui/ui_touch_button.h"

namespace content {

namespace {

using namespace engine;
using namespace race;
namespace p = kit::palette;
using game::CarController;
using game::RaceManager;

// More than the 21 a lap needs, about a dozen units apart.
constexpr int kCheckpoints = 30;
static_assert(game::TrackCheckpoints::GATE_REACH == 2 * kRoadHalfWidth, "a checkpoint counts across the road");
constexpr float kBotCaps[] = {13, 13.5f, 14};  // units a second; the player's is 12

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
    Object& kart = NewBotKart(slot, kBotCaps[slot - 1])->object();
    auto& tracker = kart.Add<game::TrackCheckpoints>();
    kart.Add<game::CarBot>();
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

// An arch across the road, its posts just past the kerbs.
const kit::Model& Gate() {
    static const kit::Model model = [] {
        kit::Model m("CheckpointGate", 31);
        kit::PartBuilder& gate = m.Part("Gate");
        const float post = kRoadHalfWidth + 0.9f;
        for (const float side : {-1.f, 1.f}) {
            gate.Capsule(0.24f, 3.8f).At({side * post, 0, 0}).Color(p::kCream);
            gate.Capsule(0.27f, 0.5f).At({side * post, 1.2f, 0}).Color(p::kRed);
            gate.Capsule(0.27f, 0.5f).At({side * post, 2.4f, 0}).Color(p::kRed);
            gate.Ball(0.42f, 10).At({side * post, 4.1f, 0}).Color(p::kOrange);
        }
        gate.Box({2 * post, 0.95f, 0.3f}, 0.2f).At({0, 3.55f, 0}).Color(p::kYellow);
        gate.Box({2 * post - 0.4f, 0.22f, 0.34f}, 0.08f).At({0, 3.2f, 0}).Color(p::kRed);
        return m;
    }();
    return model;
}

// The arch stands over the player's next checkpoint, across the road, and moves on as each is passed: what the
// race asks of a child is in sight from the start.
class NextGate final : public Component {
    void OnLateUpdate() override {
        const RaceManager* race = RaceManager::itself.get();
        const Ref<Object> car = race ? race->player_car_object : Ref<Object>();
        const Ref<game::TrackCheckpoints> tracker = car ? car->Get<game::TrackCheckpoints>() : nullptr;
        const Ref<Object> arch = object().Find("Arch");
        if (!arch) return;
        const std::size_t count = tracker ? tracker->checkpoints.size() : 0;
        const std::size_t next = count ? static_cast<std::size_t>(std::max(tracker->next_point_index, 0)) % count : 0;
        const Ref<Object> here = count ? tracker->checkpoints[next] : Ref<Object>();
        const Ref<Object> after = count ? tracker->checkpoints[(next + 1) % count] : Ref<Object>();
        arch->SetActive(here && after);
        if (!here || !after) return;
        Vec3 along = after->Position() - here->Position();
        along.y = 0;
        object().SetPosition(here->Position());
        if (Length(along) > 1e-3f) object().LookAt(here->Position() + along);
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

    AddPlaceCard(screen, "🏁 1/2", manager);

    manager.tutorial = &BuildSteeringHint(screen).object();

    kit::Widget countdown = BuildCountdown(screen);
    countdown.object().Add<RaceStarter<RaceManager>>();

    kit::Widget finish(AddFinishPanel(screen, {640, 560}, 50, manager));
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
    const RaceCameras cameras = BuildRaceCameras();
    cameras.start->object().Add<StartShot<RaceManager>>();
    auto& director = cameras.main->Add<ChaseThePlayer>();
    director.chase = cameras.chase;
    director.finish = cameras.finish;
}

void BuildCheckpointRace() {
    BuildRaceGround(game::SceneList::SCENE_INDEX::GREEN_RED_MINIGAME);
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

    manager.player_car = NewPlayerPlaceholder();
    manager.player_car->controls_ui_template = Templates::Load("CheckpointRace/Controls");
    for (int slot = 1; slot < kGridSlots; ++slot) {
        const Ref<game::TrackCheckpoints> bot = NewBot(slot);
        manager.m_allAiCars.push_back(bot);
        manager.bot_cars.push_back(bot->object().Get<game::CarBot>());
    }
    manager.all_car_templates = RaceCarTemplates();

    Object& gate = NewObject("NextCheckpointGate");
    kit::AddModel(gate.AddChild("Arch"), Gate());
    gate.Add<NextGate>();

    BuildCameras();
    BuildHud({.minigame_button = false});
    BuildRaceScreen(manager);
}

const SceneRegistration kCheckpointRace{{.index = 20, .name = "CheckpointRace", .build = BuildCheckpointRace}};

const kit::ShowcaseScreen kRaceHudShowcase{"checkpoint-race-hud",
                                           [] { BuildMidRace(BuildCheckpointRace, &RaceManager::tutorial); }};

}  // namespace

}  // namespace content
