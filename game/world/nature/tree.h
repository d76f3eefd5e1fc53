#pragma once

// A tree chopped with the axe until it falls into wood loot. Tree::ReturnAllTrees lists the scene's trees, which
// the camera hides in close-ups.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"
#include "game/core/grid/world_grid.h"

namespace game {

class InteractableObject;

class Tree : public Component, public engine::ContactReceiver {
public:
    enum class TREE_STATE { STATIC = 0, DYNAMIC = 1, CUT = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(TREE_STATE, STATIC, DYNAMIC, CUT)

    static constexpr int TREE_HEALTH = 4;
    static constexpr int LOGS_TO_DROP = 4;  // exclusive upper bound

    Ref<Object> m_staticObject;
    // Shown while being chopped; carries the animator.
    Ref<Object> m_dynamicObject;
    Ref<Object> m_cutObject;
    Ref<engine::ParticleSystem> m_leafParticle;
    Ref<Object> m_LootDropPlaceholder;
    // Belongs to a building and takes no grid cell.
    bool isBuiltWithHouse = false;
    // 0 drops a random count.
    int customLootDropCount = 0;
    TREE_STATE treeState = TREE_STATE::STATIC;

    // Bound to its Action and InterruptAction.
    void CutTree();
    void Interrupt();
    // Once per axe swing.
    void HitTree();
    // Animation events of the felled tree.
    void DropLoot();
    void DestroyTree();
    void SwapTreeState(TREE_STATE state);
    void SetSelectedNode(Ref<WorldGrid::Node> node);

    // Found on the first call in each scene and kept while that scene lasts.
    static const std::vector<Ref<Tree>>& ReturnAllTrees();
    // Shows the trees hidden last time, then hides these; none only shows.
    static void SetDisabledTrees(const std::vector<Ref<Tree>>* trees);
    static void SetTreesState(const std::vector<Ref<Tree>>& trees, bool state);
    int ReturnHealth() const { return treeHealth; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void BreakByCar(const engine::Collider& other);
    void FreeNode();

    Ref<WorldGrid::Node> m_node;
    Ref<InteractableObject> m_interactable;
    Ref<engine::Animator> m_animator;
    int treeHealth = TREE_HEALTH;
};

}  // namespace game
