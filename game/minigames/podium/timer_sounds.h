#pragma once

// The count and go sounds of a countdown, played by its animation's events.

#include "engine/animation/clip_event_receiver.h"
#include "game/core/engine_names.h"

namespace game {

class TimerSounds : public Component, public engine::ClipEventReceiver {
public:
    Clip count, go;

    void PlayCount();
    void PlayGo();

    bool OnClipEvent(const engine::ClipEvent& event) override;
};

}  // namespace game
