#pragma once

// The path race's six tracks: closed, flat loops that all pass the one start grid near the origin, heading +z, in
// the last tenth of their length. The road is kRoadHalfWidth to each side of its centre line.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/palette/palette.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "game/core/manager/scene_list.h"

namespace engine {
class Layer;
class Rigidbody;
class Text;
}  // namespace engine
namespace kit {
class Screen;
class Widget;
}  // namespace kit

namespace game {
class CarController;
class CarRaceGuide;
}  // namespace game

namespace content::race {

inline constexpr float kRoadHalfWidth = 6;
inline constexpr float kGroundReach = 150;  // the races' ground, each way from the origin
inline constexpr int kTrackCount = 6;
inline constexpr int kLaps = 2;

struct TrackTheme {
    std::string_view name;
    engine::Color ground, road, kerb;
    std::vector<engine::Vec3> anchors;  // x, 0, z; the first is where the finish line lies
};

const std::array<TrackTheme, kTrackCount>& Tracks();

// Where the cars stand at the start, in two columns: the player's first, then the bots'.
inline constexpr int kGridSlots = 4;
engine::Vec3 GridSlot(int slot);

// A track's road, kerbs, finish line, themed scenery and pickups under `tracks`; the track object carries its
// BezierPath. The pickup boxes belong to the path race, or else to the checkpoint race; the path race's track also
// gets its road drawn for the minimap alone.
engine::Object& BuildThemedTrack(engine::Object& tracks, int index, bool path_race);

// The layer of the race cars, which pass through each other.
const engine::Layer& RaceCarLayer();
// The layer of what a track holds that never moves (ground, road, kerbs, cones, scenery), apart from its pickups.
const engine::Layer& TrackSceneryLayer();
// What only the path race's minimap shows: the player's marker and each track's road drawn bold.
const engine::Layer& MinimapOnlyLayer();
// The races' world: fog far out, the cars passing through each other, a flat ground under every track, and the
// scene's game manager and frame-rate meter.
void BuildRaceGround(game::SceneList::SCENE_INDEX scene);
// The player's kart on the first grid slot, for the race to replace with the car chosen.
engine::Ref<game::CarController> NewPlayerPlaceholder();
// A bot's kart on grid slot `slot` (1 to 3) with a pet of its own at the wheel, driving at up to `cap` units a
// second; the race adds the bot's rules.
engine::Ref<game::CarController> NewBotKart(int slot, float cap);

// A car's guide on a track path (the caller sets the path), named after the car.
game::CarRaceGuide& NewGuide(std::string name, engine::Ref<engine::Rigidbody> body);

// The drivable template of each car model.
std::vector<engine::Ref<engine::Object>> RaceCarTemplates();

// The main camera, with the chase camera behind the player's car and the one that swings round to its front after
// the finish, which the scene gives the car to follow, and the one over the start grid, which the scene lets go
// when its race starts (StartShot).
struct RaceCameras {
    engine::Object* main;
    engine::VirtualCamera *chase, *finish, *start;
};
RaceCameras BuildRaceCameras();

// The races' screens share these. The steering hint: a hand on each half, hidden, and gone once a finger is down
// or after a few seconds.
kit::Widget BuildSteeringHint(kit::Screen& screen);
// The countdown, big in the middle, with its animator and ticks; the scene adds what starts its race.
kit::Widget BuildCountdown(kit::Screen& screen);
// What starts a race of type `Race` on the countdown's last beat.
template <class Race>
class RaceStarter final : public engine::Component, public engine::ClipEventReceiver {
public:
    bool OnClipEvent(const engine::ClipEvent& event) override {
        if (event.function != "StartRace") return false;
        if (Race::itself) Race::itself->StartRace();
        return true;
    }
};
// On the start grid's camera: hands the view to the chase camera once a race of type `Race` is under way.
template <class Race>
class StartShot final : public engine::Component {
    void OnUpdate() override {
        if (!Race::itself || Race::itself->state < Race::RACE_STATE::RACE) return;
        if (const engine::Ref<engine::VirtualCamera> camera = object().Get<engine::VirtualCamera>())
            camera->SetEnabled(false);
        SetEnabled(false);
    }
};
// The place and laps card, top left; the race shows its place, place suffix and laps in its texts.
struct PlaceCard {
    engine::Object* container;
    engine::Text *place, *suffix, *laps;
};
PlaceCard BuildPlaceCard(kit::Screen& screen, const char* laps_text);
// The card built and handed to either race's manager, which hides it at the finish.
template <class RaceManager>
void AddPlaceCard(kit::Screen& screen, const char* laps_text, RaceManager& manager) {
    const PlaceCard card = BuildPlaceCard(screen, laps_text);
    manager.m_placeTextCont = card.container;
    manager.place_text = card.place;
    manager.place_end_text = card.suffix;
    manager.lap_text = card.laps;
}
// The finish panel with its scoreboard, a row for each car, `board_y` above its middle; the scene adds its buttons
// and hides it.
struct FinishPanel {
    engine::Object* panel;
    engine::Object* scoreboard;
};
FinishPanel BuildFinishPanel(kit::Screen& screen, engine::Vec2 size, float board_y);
// The panel built and its scoreboard handed to either race's manager; the panel is returned for its buttons.
template <class RaceManager>
engine::Object& AddFinishPanel(kit::Screen& screen, engine::Vec2 size, float board_y, RaceManager& manager) {
    const FinishPanel panel = BuildFinishPanel(screen, size, board_y);
    manager.scoreboard = panel.scoreboard;
    manager.score_color = kit::palette::kYellow;
    return *panel.panel;
}

}  // namespace content::race
