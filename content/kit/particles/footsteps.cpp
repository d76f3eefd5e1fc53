/*
 * Makes one dust effect at creation, stripped of its own triggers, then emits from it by hand for
 * each event named Step.
 */
#include "content/kit/particles/footsteps.h"

#include "content/kit/particles/particle_presets.h"

namespace kit {

using namespace engine;

void Footsteps::OnCreate() {
    ParticleSystem& dust = AddDustPuff(object());
    // Puffs come only with the steps.
    dust.play_on_start = false;
    // Without this the preset's burst of 8 would come on top of the emitted puffs.
    dust.bursts.clear();
    dust_ = &dust;
}

bool Footsteps::OnClipEvent(const ClipEvent& event) {
    if (event.function != "Step") return false;
    ++steps_;
    if (dust_) dust_->Emit(puffs_per_step);
    return true;
}

}  // namespace kit
