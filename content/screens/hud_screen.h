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
    bool minigame_button = true;
};

engine::Object& BuildHud(const HudOptions& options = {});

// The full-screen fade over a canvas: in as the scene opens, out on the trigger "play", then the next scene loads.
// Screens without a HUD add it themselves.
engine::Animator& AddSceneTransition(engine::Object& canvas);

// The chooser that the HUD makes from the template "MiniGameScreen" under itself.
void BuildMinigameScreen(engine::Object& root);

}  // namespace content
