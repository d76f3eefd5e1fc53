#pragma once

// The races' pickups: where boxes, rockets and speed pads stand on each track, the pickup button, and the path
// race's speed lines over the chase camera.

#include <functional>
#include <utility>

#include "content/kit/widgets/screen.h"
#include "engine/core/object.h"

namespace engine {
class BezierPath;
}

namespace game {
class BoostBtn;
class NewRaceManager;
}  // namespace game

namespace content::race {

// Rows of boxes right across the road, and rockets and speed pads on the centre line, clear of the start grid. The
// boxes belong to the path race, or else to the checkpoint race.
void PlacePickups(engine::Object& track, const engine::BezierPath& path, bool path_race = true);

// Where the pickup button stands in both races: bottom middle, where a finger does not steer, under the steering
// hint's words.
inline constexpr kit::Place kBoostButtonPlace{.anchor = {0.5f, 0}, .position = {0, 30}, .size = {130, 130}};
inline constexpr float kBoostIconSize = 90;

// The pickup button's workings on `button`: what each kind makes, and one picture of each, shown while it is held.
game::BoostBtn& DressBoostButton(kit::Widget& button, float icon_size);

// For the gallery's picture of a race a moment after the start with a pickup held: once `parts` gives the race's
// steering hint and pickup button, both are shown and this goes.
class ShowMidRace final : public engine::Component {
public:
    std::function<std::pair<engine::Ref<engine::Object>, engine::Ref<game::BoostBtn>>()> parts;

private:
    void OnUpdate() override;
};

// The gallery's picture of a race under way: the scene that `build` makes, then its `Race`'s steering hint (`hint`)
// and pickup button shown once the race is up.
template <class Race>
void BuildMidRace(void (*build)(), engine::Ref<engine::Object> Race::*hint) {
    build();
    engine::NewObject("ShowMidRace").Add<ShowMidRace>().parts = [hint] {
        const Race* race = Race::itself.get();
        return race ? std::pair(race->*hint, race->boost_btn)
                    : std::pair<engine::Ref<engine::Object>, engine::Ref<game::BoostBtn>>();
    };
}

// The path race's pickup button and the speed lines under `camera`.
void BuildPickupControls(game::NewRaceManager& manager, kit::Screen& screen, engine::Object& camera);

}  // namespace content::race
