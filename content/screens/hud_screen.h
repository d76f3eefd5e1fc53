#pragma once

// The HUD of every game scene but the podium: the corner pause button, the pause panel, the mini-game chooser's
// button and the full-screen transition that every scene change plays (a scene change waits for its end).

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace content {

struct HudOptions {
    // The corner button leads back to the map instead of pausing.
    bool is_interior = false;
    // The world's own buttons: the mini-game chooser and the collection book. Mini-games and the garage leave them
    // out, as nothing is caught there and the corner is theirs.
    bool minigame_button = true;
    // The zoom pair beside the hammer: only on the town's map, where the camera zooms.
    bool zoom_buttons = false;
    // Where the player walks the open world: the thumb stick under the other buttons, and the gamepad cursor that
    // the building panel and the dress-up corner hide.
    bool open_world = false;
};

// The HUD's corners, in canvas units at 720 rows, so that the features that add buttons to it line them up: a
// column down the right edge (pause, photo, book), the hammer and the zoom pair in the bottom right, the mini-game
// button in the bottom left and the counters down the left edge, under the mission card of the top left. Narrower
// than 16:9 and off the map, the book sits beside the mini-game button.
namespace hud_layout {
inline constexpr float kMargin = 24;
inline constexpr float kButton = 108;  // the right column's buttons
inline constexpr float kGap = 16;
// The top-right corner of the right column's button `row` (0 = pause), from the top-right corner of the screen.
inline constexpr float ColumnTop(int row) { return -(kMargin + row * (kButton + kGap)); }
inline constexpr float kHammer = 128;
inline constexpr float kZoomButton = 96;
inline constexpr float kMissionCard = 150;  // the mission card's height, in the top-left corner
// How far down from the top the top row (the mission card, the pause button) reaches.
inline constexpr float kTopRow = kMargin + kMissionCard;
inline constexpr float kCounterTop = -196;     // under the mission card
inline constexpr float kMinigameButton = 124;  // the bottom-left corner's button
// From the right edge, what the bottom-right corner holds: the hammer and the zoom buttons left of it.
inline constexpr float kRightCorner = kMargin + kHammer + kGap + kZoomButton;
// Left of the corner, as many as the held item has: throw, then eat.
inline constexpr float kHandButton = 140;
// From the right edge, what the bottom-right corner holds with `hand` hand buttons beside it.
inline constexpr float RightCornerWith(int hand) { return kRightCorner + hand * (kGap + kHandButton); }
inline constexpr float kCounterRow = 76;  // the height of the map's counters, in a row along the bottom at 4:3
}  // namespace hud_layout

engine::Object& BuildHud(const HudOptions& options = {});
// A layer of the HUD that stays drawn while a modal panel fades the rest of the HUD out: a modal panel itself, or
// what lies over the whole HUD.
void AboveTheHud(engine::Object& layer);

// The full-screen fade over a canvas: in as the scene opens, out on the trigger "play", then the next scene loads.
// Screens without a HUD add it themselves.
engine::Animator& AddSceneTransition(engine::Object& canvas);

// The chooser that the HUD makes from the template "MiniGameScreen" under itself.
void BuildMinigameScreen(engine::Object& root);

}  // namespace content
