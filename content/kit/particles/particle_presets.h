#pragma once

// Ready-made effects on engine::ParticleSystem, each added to a new child of `parent` named after it and already
// playing. Bursts play once and stop; smoke loops. Change any field of the returned system after the call.
//
//   kit::AddSparkleBurst(chest).seed = 7;

#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace kit {

engine::ParticleSystem& AddSparkleBurst(engine::Object& parent);  // rewards: gold and cream stars
engine::ParticleSystem& AddDustPuff(engine::Object& parent);      // steps and landings
engine::ParticleSystem& AddLeaves(engine::Object& parent);        // a tree being chopped
engine::ParticleSystem& AddStoneChips(engine::Object& parent);    // mining
engine::ParticleSystem& AddSplash(engine::Object& parent);        // something falling into water
engine::ParticleSystem& AddConfetti(engine::Object& parent);      // the podium
engine::ParticleSystem& AddSmoke(engine::Object& parent);         // a chimney, looping
engine::ParticleSystem& AddHearts(engine::Object& parent);        // a happy pet

}  // namespace kit
