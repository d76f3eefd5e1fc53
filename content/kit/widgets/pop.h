#pragma once

// Pops its object's rectangle in with an overshoot whenever the object is enabled, and out again on request: the
// entrance and exit of every panel, badge and burst. Runs on unscaled time, so it plays while the game is paused.
// Owned by its object.

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace kit {

class Pop final : public engine::Component {
public:
    float delay = 0;         // unscaled seconds before it starts to grow
    float seconds = 0.38f;   // to grow from nothing to full size
    float overshoot = 1.9f;  // how far past full size it swings; 0 for none
    float out_seconds = 0.22f;
    bool sound = true;  // a soft pop as it comes in

    // Grows again from nothing.
    void PopIn();
    // Swells a little, shrinks to nothing, deactivates the object and then calls `done`.
    void PopOut(engine::Callback<> done = {});

private:
    enum class Phase { Still, In, Out };

    void OnEnable() override;
    void OnUpdate() override;
    void SetScale(float scale);

    Phase phase_ = Phase::Still;
    float time_ = 0;
    engine::Callback<> done_;
};

// The back-out ease: 0 at 0, 1 at 1, swinging past 1 in between by `overshoot`.
float BackOut(float t, float overshoot);

}  // namespace kit
