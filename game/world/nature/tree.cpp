/*
 * Runs a tree through three looks: static at rest, dynamic while it is being cut, and cut once its
 * health runs out. CutTree starts the player's cutting state and shows the dynamic part, HitTree
 * takes one health per call, and Interrupt goes back to the static part. The last hit switches the
 * look and logs the removal, but dropping the wood and destroying the object are left to separate
 * calls, DropLoot and DestroyTree. Lists shared by all trees let a caller hide a group and bring
 * it back.
 */
#include "game/world/nature/tree.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/world_changes/map_data.h"
#include "game/world/nature/nature_shared.h"
#include "game/world/nature/rock.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/resources/lootable_object.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;

// Shared by all trees: the trees found in a scene, the index of that scene (-1 before the first
// search), and the trees last hidden through SetDisabledTrees.
struct TreeLists {
    std::vector<Ref<Tree>> m_allTrees;
    int scene = -1;
    std::vector<Ref<Tree>> m_disabledTrees;
};
TreeLists lists;
const engine::StaticReset kReset([] { lists = {}; });

}  // namespace

void Tree::OnStart() {
    // A tree built with a house claims no cell here and has one only if SetSelectedNode supplies
    // it. Any other tree needs a free cell or removes itself.
    if (!isBuiltWithHouse) {
        m_node = WorldGrid::itself ? WorldGrid::itself->ReturnNodeAtWorldPosition(object().Position()) : nullptr;
        if (!m_node || m_node->IsOccupied()) {
            m_node = nullptr;
            engine::Destroy(&object());
            return;
        }
        m_node->SetOccupied(&object(), true, true, false);
    }
    if (m_dynamicObject) m_animator = m_dynamicObject->GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    m_interactable = object().Get<InteractableObject>();
    treeHealth = TREE_HEALTH;
    SwapTreeState(TREE_STATE::STATIC);
}

void Tree::OnDestroy() { FreeNode(); }

void Tree::FreeNode() {
    // A tree that the world-change log removes never falls: its cell must not stay taken.
    if (m_node && m_node->ReturnBindedObject().get() == &object()) m_node->SetOccupied(nullptr, false, true, true);
    m_node = nullptr;
}

// Compares each part with the new state, so showing one hides the other two; a part that is not
// set is skipped.
void Tree::SwapTreeState(TREE_STATE state) {
    const auto show = [](const Ref<Object>& part, bool on) {
        if (part) part->SetActive(on);
    };
    show(m_staticObject, state == TREE_STATE::STATIC);
    show(m_dynamicObject, state == TREE_STATE::DYNAMIC);
    show(m_cutObject, state == TREE_STATE::CUT);
    if (state == TREE_STATE::CUT && m_interactable) m_interactable->HighlightObject(false);
    treeState = state;
}

void Tree::CutTree() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    if (!nature::HasTool(PlayerToolManager::PLAYER_TOOLS::AXE)) {
        player->ChangeState(State::IDLE, true);
        return;
    }
    if (treeState == TREE_STATE::CUT) return;
    player->ChangeState(State::CUTTING_TREE, true);
    // Takes no health yet. The dynamic part being active is also how Interrupt recognises a cut in
    // progress.
    SwapTreeState(TREE_STATE::DYNAMIC);
}

// Lost health is not restored, so the next cut carries on where this one stopped.
void Tree::Interrupt() {
    if (treeState == TREE_STATE::CUT || !m_dynamicObject || !m_dynamicObject->IsActiveSelf()) return;
    if (m_animator) m_animator->SetTrigger("Interrupt");
    SwapTreeState(TREE_STATE::STATIC);
}

void Tree::HitTree() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    // Without an animator the hit is not counted; the player, if there is one, is interrupted
    // instead.
    if (!m_animator) {
        if (player) player->Interrupt();
        return;
    }
    m_animator->SetTrigger("Hit");
    if (m_interactable) m_interactable->HighlightObject(true);
    if (m_leafParticle) m_leafParticle->Play();
    --treeHealth;
    if (treeHealth > 0) {
        nature::PlayRandom(&SoundEffects::wood_cutting);
        return;
    }
    SoundEffects::PlayInScene(&SoundEffects::tree_falls);
    // This also removes the highlight set above and ends further cutting, since CutTree, Interrupt
    // and BreakByCar all return early on CUT.
    SwapTreeState(TREE_STATE::CUT);
    if (m_leafParticle) m_leafParticle->Stop();
    if (m_interactable) {
        MapData::AddEntry(*m_interactable, MapData::MapObject::MAP_OBJECT_STATE::REMOVED,
                          MapData::MapObject::MAP_OBJECT_TYPE::RESOURCE);
    }
    // A race car can fell the tree while the player is busy elsewhere, so only a player who is
    // still cutting is sent to idle.
    if (player && player->ReturnPlayerState() == State::CUTTING_TREE) player->ChangeState(State::IDLE, true);
}

void Tree::DropLoot() {
    const Ref<LootableObject> loot = ResourceSystem::itself
                                         ? ResourceSystem::itself->ReturnLootObject(ResourceSystem::RESOURCE_TYPE::WOOD)
                                         : nullptr;
    if (!loot) return;
    // The wood starts at the tree and flies to the placeholder, or lands at the tree's own
    // position when none is set.
    const Vec3 target = m_LootDropPlaceholder ? m_LootDropPlaceholder->Position() : object().Position();
    for (int i = 0, count = Rock::LootCount(customLootDropCount); i < count; ++i)
        nature::TossLoot(loot, object().Position(), target);
}

void Tree::DestroyTree() {
    // Frees the cell at once; the call from OnDestroy then finds no node and does nothing.
    FreeNode();
    engine::Destroy(&object());
    InteractableObject::RefreshInteractableObjects();
}

void Tree::SetSelectedNode(Ref<WorldGrid::Node> node) { m_node = node; }

void Tree::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) BreakByCar(*collision.collider);
}

void Tree::OnTriggerEnter(engine::Collider& other) { BreakByCar(other); }

void Tree::BreakByCar(const engine::Collider& other) {
    if (treeState == TREE_STATE::CUT || other.object().tag != "race_car") return;
    // With health at 0, a single HitTree takes it to -1 and goes straight on to the fall.
    treeHealth = 0;
    HitTree();
}

const std::vector<Ref<Tree>>& Tree::ReturnAllTrees() {
    // Kept per scene: a list from an earlier scene holds only dead trees, and close-ups would hide nothing.
    const int scene = engine::Scenes::ActiveIndex();
    // Having no living tree left also counts as stale, which covers an empty list and the same
    // scene loaded again. Single trees destroyed since the search remain as empty references, so
    // callers must test each entry.
    const bool stale = lists.scene != scene || std::none_of(lists.m_allTrees.begin(), lists.m_allTrees.end(),
                                                            [](const Ref<Tree>& tree) { return bool(tree); });
    if (stale) {
        // Inactive trees are included; otherwise a search made while some are hidden would miss
        // them.
        lists.m_allTrees = engine::Scenes::FindAll<Tree>(engine::Search::IncludeInactive);
        lists.scene = scene;
    }
    return lists.m_allTrees;
}

// Shows the previous group before hiding the new one, so a tree in both ends up hidden and one
// that was left out comes back. Null only restores.
void Tree::SetDisabledTrees(const std::vector<Ref<Tree>>* trees) {
    SetTreesState(lists.m_disabledTrees, true);
    if (!trees) return;
    lists.m_disabledTrees = *trees;
    SetTreesState(lists.m_disabledTrees, false);
}

void Tree::SetTreesState(const std::vector<Ref<Tree>>& trees, bool state) {
    for (const Ref<Tree>& tree : trees) {
        if (tree) tree->object().SetActive(state);
    }
}

}  // namespace game
