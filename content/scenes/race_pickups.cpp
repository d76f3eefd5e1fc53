#include "content/scenes/race_pickups.h"

#include <string>

#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/scenes/race_tracks.h"
#include "engine/core/templates.h"
#include "engine/paths/bezier_path.h"
#include "engine/render/particle_system.h"
#include "game/minigames/pickups/boost_box.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/race/new_race_manager.h"

namespace content::race {

namespace {

using namespace engine;
namespace p = kit::palette;
using Kind = game::BoostBtn::BOOST_TYPE;

// Fractions of the lap. The start grid lies in the last tenth and the cars must be rolling before the first row.
constexpr float kBoxRows[] = {0.12f, 0.3f, 0.48f, 0.66f, 0.82f};
// The checkpoint race's bots are faster than the player and have no rubber band: they sweep most rows before the
// player arrives, so its tracks have a row between each two.
constexpr float kCheckpointRaceRows[] = {0.2f, 0.36f, 0.54f, 0.71f};
constexpr float kRockets[] = {0.22f, 0.57f};
constexpr float kSpeedPads[] = {0.4f, 0.74f};
// Coin boxes stand in the bots' lanes, clear of the boxes, rockets and pads: the player steers out to take one.
constexpr float kCoinBoxes[] = {0.35f, 0.7f};
constexpr float kCoinBoxLane = 2.4f;
// Five boxes across the twelve-unit road leave no gap a car fits through, and the bots, who keep to lanes 2.2 off
// the middle, leave the middle one for the player.
constexpr float kBoxLanes[] = {-4.8f, -2.4f, 0, 2.4f, 4.8f};

Object& PlaceAlong(Object& track, const BezierPath& path, const char* template_path, float fraction, float side,
                   const std::string& name) {
    const float distance = path.Length() * fraction;
    const Vec3 at = path.PointAtDistance(distance) + path.NormalAtDistance(distance) * side;
    Object& thing = Instantiate(Templates::Load(template_path), Ref<Object>(&track));
    thing.name = name;
    thing.SetPosition({at.x, 0, at.z});
    const Vec3 ahead = path.PointAtDistance(distance + 1) - path.PointAtDistance(distance);
    thing.SetForward({ahead.x, 0, ahead.z});
    return thing;
}

}  // namespace

void PlacePickups(Object& track, const BezierPath& path, bool path_race) {
    const auto row = [&](float fraction) {
        for (const float lane : kBoxLanes) {
            Object& box = PlaceAlong(track, path, "Race/BoostBox", fraction, lane, "BoostBox");
            box.Get<game::BoostBox>()->new_race = path_race;
        }
    };
    for (const float fraction : kBoxRows) row(fraction);
    if (!path_race) {
        for (const float fraction : kCheckpointRaceRows) row(fraction);
    }
    for (const float fraction : kRockets) PlaceAlong(track, path, "Race/RocketPickup", fraction, 0, "RocketPickup");
    for (const float fraction : kSpeedPads) PlaceAlong(track, path, "Race/SpeedBoost", fraction, 0, "SpeedPad");
    if (!path_race) return;
    for (const float fraction : kCoinBoxes) {
        for (const float side : {-kCoinBoxLane, kCoinBoxLane}) {
            PlaceAlong(track, path, "Race/CoinBox", fraction, side, "CoinBox").Get<game::BoostBox>()->new_race = true;
        }
    }
}

game::BoostBtn& DressBoostButton(kit::Widget& button, float icon_size) {
    auto& boost = button.object().Add<game::BoostBtn>();
    boost.bomb = Templates::Load("Race/Mine");
    boost.rocket = Templates::Load("Race/Missile");
    boost.speed = Templates::Load("Race/SpeedBoost");
    const std::pair<Kind, const char*> icons[] = {{Kind::BOMB, "💣"}, {Kind::ROCKET, "🚀"}, {Kind::SPEED, "⚡"}};
    for (const auto& [kind, emoji] : icons) {
        kit::Widget icon = button.Icon(emoji, {.size = {icon_size, icon_size}});
        icon.object().name = "BoostIcon_" + std::string(EnumName(kind));
        icon.object().SetActive(false);
        boost.icons.push_back(&icon.object());
    }
    return boost;
}

void ShowMidRace::OnUpdate() {
    if (!parts) return;
    const auto [hint, boost] = parts();
    if (!hint || !boost) return;
    hint->SetActive(true);
    boost->Init(Kind::SPEED);
    Destroy(this);
}

void BuildPickupControls(game::NewRaceManager& manager, kit::Screen& screen, Object& camera) {
    kit::Widget button = screen.IconButton("", {.place = kBoostButtonPlace, .color = p::kOrange});
    button.object().name = "BoostButton";
    game::BoostBtn& boost = DressBoostButton(button, kBoostIconSize);
    button.OnClick({boost, &game::BoostBtn::InitBoost});
    button.object().SetActive(false);
    manager.boost_btn = &boost;

    // Streaks rushing past the lens while the player's car is boosted.
    Object& lines = camera.AddChild("SpeedLines", {0, 0, 6});
    ParticleSystem& streaks = kit::AddSmoke(lines);
    streaks.object().SetLocalEuler({0, 180, 0});
    streaks.shape = EmitShape::Cone;
    streaks.cone_angle = 70;
    streaks.radius = 2.5f;
    streaks.emission_rate = 60;
    streaks.lifetime = {0.25f, 0.4f};
    streaks.start_speed = {14, 20};
    streaks.start_size = {0.05f, 0.09f};
    streaks.start_color_a = p::kHighlight.WithAlpha(0.9f);
    streaks.start_color_b = p::kSky.WithAlpha(0.8f);
    streaks.gravity = {};
    streaks.world_space = false;
    lines.SetActive(false);
    manager.boost_camera_particles = &lines;
}

}  // namespace content::race
