/*
 * A pickup that a race car collects by driving into it, and that comes back after a cooldown.
 * OnTriggerEnter hands a boost to the on-screen button if the car is the one that button serves,
 * and otherwise uses it on the car at once. A coin only plays its sound and animation. OnUpdate
 * runs the cooldown, then Init draws a new boost.
 */
#include "game/minigames/pickups/boost_box.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/pickups/pickup_contacts.h"
#include "game/minigames/race/new_race_manager.h"
#include "game/world/resources/lootable_object.h"

namespace game {

namespace {

using Kind = BoostBtn::BOOST_TYPE;

constexpr const char* kCoinLoot = "LootableItems/Coin";

}  // namespace

void BoostBox::OnStart() {
    trigger = object().Get<engine::Collider>();
    animator = object().Get<engine::Animator>();
    Init();
}

void BoostBox::Init() {
    // Coins carry no boost, so they keep their material and type.
    if (is_coin) return;
    if (mesh_renderer && !materials.empty()) {
        mesh_renderer->materials = {
            materials[static_cast<std::size_t>(engine::Random().Int(0, static_cast<int>(materials.size())))]};
    }
    // The upper bound is left out, as the material index above needs, so each boost has one chance
    // in three.
    switch (engine::Random().Int(0, 3)) {
        case 0: type = Kind::BOMB; break;
        case 1: type = Kind::SPEED; break;
        default: type = Kind::ROCKET; break;
    }
}

void BoostBox::OnUpdate() {
    if (!collected) return;
    cooldown_timer -= engine::Time::Delta();
    if (cooldown_timer > 0) return;
    if (trigger) trigger->SetEnabled(true);
    if (animator) animator->SetTrigger("idle");
    Init();
    collected = false;
}

void BoostBox::OnTriggerEnter(engine::Collider& other) {
    if (collected) return;
    if (!new_race && RaceManager::itself && RaceManager::itself->state == RaceManager::RACE_STATE::FINISH) return;
    if (other.object().tag != RACE_CAR_TAG) return;
    const Ref<CarController> car = other.object().GetInParents<CarController>();
    if (!car) return;
    // Computer-driven cars pass through coins and leave them in place.
    if (is_coin && car->ai_controlled) return;

    // Reached only after every check, so a refused contact leaves the box ready for the next car.
    if (trigger) trigger->SetEnabled(false);
    cooldown_timer = COOLDOWN;
    collected = true;
    if (animator) animator->SetTrigger("collect");
    if (is_coin) {
        SoundEffects::PlayInScene(&SoundEffects::ui_collect);
        return;
    }
    SoundEffects::PlayInScene(&SoundEffects::boost_pick_up);
    car_transform = &car->object();
    // Stays empty without a manager, or in a new race outside its RACE state; the boost is then
    // used at once.
    Ref<BoostBtn> button;
    if (new_race) {
        if (NewRaceManager::itself && NewRaceManager::itself->state == NewRaceManager::RACE_STATE::RACE)
            button = NewRaceManager::itself->boost_btn;
    } else if (RaceManager::itself) {
        button = RaceManager::itself->boost_btn;
    }
    if (button && button->player_transform == car_transform) {
        button->Init(type);
    } else {
        InitBoost();
    }
}

void BoostBox::InitBoost() {
    // The car is set on contact, so before the first boost pickup this does nothing.
    if (car_transform) BoostBtn::UseOn(type, *car_transform, bomb, rocket, speed);
}

void BoostBox::DropLoot() {
    ShakeCameraIfAny();
    const Ref<Object> coin = engine::Templates::Load(kCoinLoot);
    // Without the coin template only the camera shake happens.
    if (!coin) return;
    Object& piece = engine::Instantiate(coin, object().Position(), Quat{1, 0, 0, 0});
    if (const Ref<LootableObject> loot = piece.Get<LootableObject>()) loot->DropLoot(object().Position(), false);
}

}  // namespace game
