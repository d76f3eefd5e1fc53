#pragma once

// Answers the "Step" events of a walk clip with a little puff of dust at the feet. Lives on the animator's object,
// which owns it; the puff is a child made when the object is created.

#include "engine/animation/clip_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace kit {

class Footsteps : public engine::Component, public engine::ClipEventReceiver {
public:
    int puffs_per_step = 3;

    bool OnClipEvent(const engine::ClipEvent& event) override;
    int Steps() const { return steps_; }

private:
    void OnCreate() override;

    engine::Ref<engine::ParticleSystem> dust_;
    int steps_ = 0;
};

}  // namespace kit
