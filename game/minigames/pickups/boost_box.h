#pragma once

// A pickup box on a race track. A car that drives through takes it; the box is away for 10 seconds and comes back
// as a new random kind. Coin boxes are only for the player's car.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"
#include "game/minigames/pickups/boost_btn.h"

namespace game {

class BoostBox : public Component, public engine::ContactReceiver {
public:
    static constexpr float COOLDOWN = 10;  // seconds away once taken

    // Belongs to the path race; else to the checkpoint race.
    bool new_race = true;
    Ref<Object> car_transform;
    BoostBtn::BOOST_TYPE type = BoostBtn::BOOST_TYPE::BOMB;
    Prefab bomb, rocket, speed;
    Ref<engine::MeshRenderer> mesh_renderer;
    std::vector<SharedMaterial> materials;
    bool is_coin = false;
    float cooldown_timer = 0;
    bool collected = false;

    // A new random look and kind; coin boxes keep theirs.
    void Init();
    // Uses the kind on `car_transform` at once.
    void InitBoost();
    // One coin at the box, with a camera shake.
    void DropLoot();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    Ref<engine::Collider> trigger;
    Ref<engine::Animator> animator;
};

}  // namespace game
