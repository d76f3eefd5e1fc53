#pragma once

// A rock mined with the pickaxe through its stages until it breaks into stone loot. It takes the grid cell it
// stands on; a race car breaks it at once.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"
#include "game/core/grid/world_grid.h"

namespace game {

class InteractableObject;

class Rock : public Component, public engine::ContactReceiver {
public:
    static constexpr int MAX_HEALTH = 6;
    static constexpr int STONES_TO_DROP = 4;  // exclusive upper bound

    // Its children, in order, are the stages from whole to broken.
    Ref<Object> rockStatesPlaceholder;
    Ref<engine::ParticleSystem> m_particleSystem;
    Ref<engine::ParticleSystem> m_sparksParticle;
    // 0 drops a random count.
    int customLootDropCount = 0;

    // Bound to its Action.
    void MineRock();
    // Once per pickaxe swing.
    void Hit();
    void DropLoot();
    int ReturnHealth() const { return health; }

    // The stage shown with `health` left out of `stages`: nearest to stages - health / stages - 1, halves to even.
    static int StageForHealth(int health, int stages);
    // The pieces a rock or tree drops: `custom`, or 2 or 3 when it is 0.
    static int LootCount(int custom);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void BreakByCar(const engine::Collider& other);
    void FreeNode();

    Ref<InteractableObject> m_interactable;
    std::vector<Ref<Object>> rockStates;
    Ref<engine::Animator> m_animator;
    Ref<WorldGrid::Node> m_node;
    int health = MAX_HEALTH;
};

}  // namespace game
