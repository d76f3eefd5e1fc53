#pragma once

// What the pickups ask of a touch: the race car behind it, by the "race_car" tag.

#include "game/core/engine_names.h"
#include "game/core/sound/sound_effects.h"

namespace game {

inline constexpr const char* RACE_CAR_TAG = "race_car";

// The object of the body that `collider` belongs to, when that object is a race car.
Ref<Object> RaceCarOfBody(const engine::Collider& collider);

// A shake of the map's camera, when there is one; the races have none of their own.
void ShakeCameraIfAny();

// A car hit by a mine or a missile: it keeps `keep` of its speed and spins.
void SpinRaceCar(Object& car, float keep);
// A mine or a missile going off: its sound, a shake, its explosion left where it was, and the pickup gone.
void Blast(Object& pickup, const Prefab& explosion, Clip SoundEffects::*sound);

}  // namespace game
