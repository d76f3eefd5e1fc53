#pragma once

// What the choosing scenes share: a sunny toy stage with a camera on it, and the list screen, a row of big picture
// cells under the one entry shown on the stage, with a play and a back button.

#include <memory>
#include <span>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {
struct Sprite;
}

namespace game {
class SelectionScreenManager;
}

namespace content::stage {

// The stage floor and its dressing round the origin; the camera looks at `look_at` from `from`.
void BuildStage(engine::Color floor, engine::Color wall);
// Bunches of balloons at either side of the stage, for a camera that sees above the turntable; `tallest` is the height
// of the highest bunch's knots, so that a camera that looks down more steeply still sees them whole.
void BuildBalloons(float tallest);
engine::Object& BuildStageCamera(engine::Vec3 from, engine::Vec3 look_at, float field_of_view);

struct ListEntry {
    std::string name;  // of the cell: "Cell_<name>"
    engine::Color tint;
    std::shared_ptr<const engine::Sprite> icon;  // its picture, rendered from its model
};

struct ListButtons {
    bool play = true;
    bool back = true;
    // Room kept free along the right edge, for a column of tabs beside the list.
    float right_margin = 0;
};

// The cells in a row along the screen's bottom, one per entry, in the order of the models under `models`, which
// stand on the stage. The manager sits on `holder`; play and back call CloseScene(false) and CloseScene(true).
game::SelectionScreenManager& BuildListScreen(engine::Object& holder, engine::Object& canvas, engine::Object& models,
                                              std::span<const ListEntry> entries, ListButtons buttons = {});

}  // namespace content::stage
