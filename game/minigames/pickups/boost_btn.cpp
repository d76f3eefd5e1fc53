/*
 * Keeps one pickup for the player's car and spends it when used: Init stores the kind, shows its
 * picture and activates the button, and InitBoost plays the sound, applies the kind through UseOn
 * and hides the button again. The object's active flag is what marks a pickup as held. UseOn is
 * static and gets its prefabs as arguments, so it can act on a car without a button.
 */
#include "game/minigames/pickups/boost_btn.h"

#include "engine/physics/rigidbody.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/pickups/race_energy.h"
#include "game/minigames/pickups/race_mine.h"
#include "game/minigames/pickups/race_rocket.h"
#include "game/minigames/race/new_race_manager.h"

namespace game {

void BoostBtn::Init(BOOST_TYPE kind) {
    type = kind;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]) icons[i]->SetActive(static_cast<int>(i) == static_cast<int>(kind));
    }
    object().SetActive(true);
}

void BoostBtn::InitBoost() {
    // An inactive button holds nothing, so a second call does nothing until Init runs again.
    if (!object().IsActive()) return;
    if (player_transform) {
        switch (type) {
            case BOOST_TYPE::BOMB: SoundEffects::PlayInScene(&SoundEffects::boost_mine); break;
            case BOOST_TYPE::ROCKET: SoundEffects::PlayInScene(&SoundEffects::boost_rocket); break;
            case BOOST_TYPE::SPEED: SoundEffects::PlayInScene(&SoundEffects::boost_speed); break;
        }
        UseOn(type, *player_transform, bomb, rocket, speed);
    }
    // Hidden even when there was no car to use it on, so the pickup is spent either way.
    object().SetActive(false);
}

void BoostBtn::OnUpdate() {
    if (NewRaceManager::itself && NewRaceManager::itself->state == NewRaceManager::RACE_STATE::FINISH)
        object().SetActive(false);
}

void BoostBtn::UseOn(BOOST_TYPE kind, Object& car, const Prefab& bomb, const Prefab& rocket, const Prefab& speed) {
    switch (kind) {
        case BOOST_TYPE::BOMB: {
            if (!bomb) return;
            // Behind and above along the car's own axes, so the spot follows its tilt as well as
            // its heading.
            const Vec3 at = car.Position() - 2.f * car.Forward() + car.Up();
            Object& mine = engine::Instantiate(bomb, at, bomb->Rotation());
            if (const Ref<RaceMine> armed = mine.Get<RaceMine>()) armed->Init(car);
            return;
        }
        case BOOST_TYPE::ROCKET:
            if (rocket) RaceRocketMissile::Launch(rocket, car);
            return;
        case BOOST_TYPE::SPEED: {
            if (!speed) return;
            Object& boost = engine::Instantiate(speed, Vec3{0, -10, 0}, speed->Rotation());
            const Ref<RaceEnergy> energy = boost.Get<RaceEnergy>();
            if (energy) energy->Init(car.Get<engine::Rigidbody>());
            return;
        }
    }
}

}  // namespace game
