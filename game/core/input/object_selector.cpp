#include "game/core/input/object_selector.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_events.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/grid/pathfinder.h"
#include "game/core/grid/world_grid.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/core/player/walk_cursor.h"
#include "game/world/collection/butterfly.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/nature/rock.h"
#include "game/world/nature/tree.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/quest_arrow/quest_arrow.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;
using Tool = PlayerToolManager::PLAYER_TOOLS;

constexpr float kDragPixels = 10;
// How far into an interactable's reach a walk up to it aims, when its own cell cannot be walked to.
constexpr float kApproachShare = 0.8f;
// A finger this close to the player, squared on the ground, holds it still.
constexpr float kDragRestSquared = 0.7f;
// How far past a doorway's reach the cells a walk keeps clear of lie: the way between two cells cuts their corners.
constexpr float kPastReach = 0.5f;  // units

float GroundDistance(Vec3 a, Vec3 b) { return engine::Length(Vec2(a.x - b.x, a.z - b.z)); }

void ShowCursor(bool state, const std::vector<Vec3>* points, bool reset) {
    if (WalkCursor::itself) WalkCursor::itself->SetWalkingCursorActive(state, points, reset);
}

Vec3 OnGround(Vec3 point) { return {point.x, 0, point.z}; }

bool MenuOpen() { return UISystem::currentMenuState != UISystem::MENU_STATE::NONE; }

// Whether a solid lower than a ceiling stands over the point, one the player cannot walk in under.
bool UnderSolid(Vec3 point, engine::LayerMask solids) {
    constexpr float kAbove = 1.8f;  // units: over the player's head, under a room's ceiling
    const engine::RaycastHit hit = engine::Physics::Raycast({point + engine::kUp * kAbove, -engine::kUp}, kAbove,
                                                            {.mask = solids, .hit_triggers = false});
    return hit && hit.point.y > point.y + 0.05f;
}

// The ground nearest `goal` on the straight way to it from `from` where nothing stands over it: `goal` itself when
// nothing does, `from` when nothing nearer is clear. The walk halts short of its last point by more than the player's
// half-width, so the player stops clear of the solid's side.
Vec3 ClearOfSolids(Vec3 from, Vec3 goal, engine::LayerMask solids) {
    constexpr float kStep = 0.05f;  // units
    const Vec3 back = OnGround(from) - OnGround(goal);
    const float length = engine::Length(back);
    for (float along = 0; along < length; along += kStep) {
        const Vec3 at = OnGround(goal) + back * (along / length);
        if (!UnderSolid(at, solids)) return at;
    }
    return OnGround(from);
}

// Whether the hit is on something a tap acts on, other than a way into another scene.
bool ActsOn(const engine::RaycastHit& hit) {
    if (!hit.collider) return false;
    const Object& under = hit.collider->object();
    return (under.Get<InteractableObject>() || under.GetInChildren<InteractableObject>()) &&
           !under.Get<TransitionRadius>();
}

// How far above a solid's lowest point a part of it may start and still stand on the ground.
constexpr float kStandsOn = 0.3f;  // units

// How far what is drawn of a solid may reach past its collider: a crown over its core, the top of a mannequin over
// its footing.
constexpr float kOverhang = 1.5f;  // units

// How far along the ray it enters the box, if it does.
std::optional<float> Enters(const engine::Ray& ray, const engine::Bounds& box) {
    float near = 0;
    float far = ObjectSelector::RAY_LENGTH;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = ray.origin[axis];
        const float along = ray.direction[axis];
        if (std::abs(along) < 1e-6f) {
            if (from < box.min[axis] || from > box.max[axis]) return std::nullopt;
            continue;
        }
        float t0 = (box.min[axis] - from) / along;
        float t1 = (box.max[axis] - from) / along;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

// How far along the ray it first meets a triangle of what the parts draw, if it does.
std::optional<float> Meets(const engine::Ray& ray, const std::vector<Ref<engine::MeshRenderer>>& drawn) {
    std::optional<float> nearest;
    for (const Ref<engine::MeshRenderer>& part : drawn) {
        const engine::Mesh* mesh = part->mesh.get();
        if (!mesh || !Enters(ray, part->WorldBounds())) continue;
        // In the mesh's own space the ray's parameter is still the distance along it in the world.
        const engine::Mat4 to_mesh = glm::inverse(part->object().WorldMatrix());
        const Vec3 origin(to_mesh * engine::Vec4(ray.origin, 1));
        const Vec3 direction(to_mesh * engine::Vec4(ray.direction, 0));
        for (const std::vector<std::uint32_t>& triangles : mesh->sub_meshes) {
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const std::optional<float> along =
                    engine::MeetsTriangle(origin, direction, mesh->positions[triangles[i]],
                                          mesh->positions[triangles[i + 1]], mesh->positions[triangles[i + 2]]);
                if (along && (!nearest || *along < *nearest)) nearest = along;
            }
        }
    }
    return nearest;
}

// The ground at the foot of a drawn box on the side the player comes from, `step` out from its footprint; none for a
// player already under it.
std::optional<Vec3> FootTowards(const engine::Bounds& box, Vec3 player, float step) {
    const Vec2 from{player.x, player.z};
    const Vec2 edge = glm::clamp(from, Vec2{box.min.x, box.min.z}, Vec2{box.max.x, box.max.z});
    const Vec2 out = from - edge;
    if (engine::Length(out) < 1e-3f) return std::nullopt;
    const Vec2 foot = edge + engine::Normalized(out) * step;
    return Vec3{foot.x, 0, foot.y};
}

// The ground `step` out from the box's footprint below where the ray enters it, on the side the ray comes from: the
// foot of the wall the finger is on. None for a ray that misses the box or looks straight down.
std::optional<Vec3> FootBelow(const engine::Ray& ray, const engine::Bounds& box, float step) {
    const std::optional<float> enters = Enters(ray, box);
    const Vec2 back{-ray.direction.x, -ray.direction.z};
    if (!enters || engine::Length(back) < 1e-3f) return std::nullopt;
    const Vec3 at = ray.PointAt(*enters);
    const Vec2 out = engine::Normalized(back);
    // How far along `out` the footprint ends.
    float leaves = ObjectSelector::RAY_LENGTH;
    for (const int axis : {0, 2}) {
        const float along = out[axis / 2];
        if (std::abs(along) < 1e-6f) continue;
        leaves = std::min(leaves, ((along > 0 ? box.max[axis] : box.min[axis]) - at[axis]) / along);
    }
    const Vec2 foot = Vec2{at.x, at.z} + out * (std::max(leaves, 0.f) + step);
    return Vec3{foot.x, 0, foot.y};
}

// The box of a solid on the blocking layer that stands over the point, if one does.
std::optional<engine::Bounds> SolidOver(Vec3 point) {
    static const engine::Layer kSolids("Buildings");
    for (const Ref<engine::BoxCollider>& box : engine::Scenes::FindAll<engine::BoxCollider>()) {
        if (box->object().layer != kSolids || box->is_trigger || !box->object().IsActive()) continue;
        const engine::Bounds bounds = box->WorldBounds();
        if (point.x > bounds.min.x && point.x < bounds.max.x && point.z > bounds.min.z && point.z < bounds.max.z)
            return bounds;
    }
    return std::nullopt;
}

}  // namespace

void ObjectSelector::OnStart() {
    itself = this;
    if (PlayerCameraController::itself) m_camera = PlayerCameraController::itself->m_camera;
    interactableMask = engine::Layer("Interactable").Index();
    interactableNonColidableMask = engine::Layer("InteractableNonColidable").Index();
    walkableMask = engine::Layer("Walkable").Index();
    interactableTopLayerMask = engine::Layer("InteractableTopLayer");
    combinedLayerMask = engine::LayerMask{engine::Layer("Walkable"), engine::Layer("Interactable"),
                                          engine::Layer("InteractableNonColidable"), engine::Layer("FishingWater")} |
                        interactableTopLayerMask;
    m_player = GameManager::ReturnPlayerRefrence();
}

std::optional<engine::Bounds> ObjectSelector::SolidSeenBefore(const engine::Ray& ray, float ground_distance) {
    const Vec3 ground = ray.PointAt(ground_distance);
    static const engine::Layer kSolids("Buildings");
    static const engine::Layer kSeeThrough("TransparentFX");
    std::optional<engine::Bounds> nearest;
    float nearest_distance = ground_distance;
    std::vector<const Object*> tried;
    for (const Ref<engine::BoxCollider>& box : engine::Scenes::FindAll<engine::BoxCollider>()) {
        Ref<Object> owner = &box->object();
        if (owner->layer != kSolids || !owner->IsActive()) continue;
        // What is drawn of a solid reaches only so far past it, so a ray that passes well clear of it meets none.
        engine::Bounds reach = box->WorldBounds();
        reach.min -= Vec3(kOverhang);
        reach.max += Vec3(kOverhang);
        if (const std::optional<float> near = Enters(ray, reach); !near || *near > ground_distance) continue;
        std::vector<Ref<engine::MeshRenderer>> drawn = owner->GetAllInChildren<engine::MeshRenderer>();
        if (drawn.empty() && owner->Parent()) {
            owner = owner->Parent();
            drawn = owner->GetAllInChildren<engine::MeshRenderer>();
        }
        if (drawn.empty() || std::find(tried.begin(), tried.end(), owner.get()) != tried.end()) continue;
        tried.push_back(owner.get());
        std::optional<engine::Bounds> bounds;
        bool see_through = false;
        for (const Ref<engine::MeshRenderer>& part : drawn) {
            see_through |= part->object().layer == kSeeThrough;
            const engine::Bounds part_bounds = part->WorldBounds();
            if (bounds) {
                bounds->Include(part_bounds);
            } else {
                bounds = part_bounds;
            }
        }
        // Ground within its footprint is at its foot, which a walk reaches as it is.
        const bool at_foot = ground.x >= bounds->min.x && ground.x <= bounds->max.x && ground.z >= bounds->min.z &&
                             ground.z <= bounds->max.z;
        if (see_through || at_foot) continue;
        // What stands on the ground counts by its box, what stands over it by what is drawn: a crown's box reaches well
        // past the round of its leaves, over the deck of the bridge beside the big tree.
        std::optional<engine::Bounds> footing;
        std::vector<Ref<engine::MeshRenderer>> over;
        for (const Ref<engine::MeshRenderer>& part : drawn) {
            const engine::Bounds part_bounds = part->WorldBounds();
            if (part_bounds.min.y > bounds->min.y + kStandsOn) {
                over.push_back(part);
            } else if (footing) {
                footing->Include(part_bounds);
            } else {
                footing = part_bounds;
            }
        }
        std::optional<float> meets = Enters(ray, *footing);
        if (const std::optional<float> above = Meets(ray, over); above && (!meets || *above < *meets)) meets = above;
        if (meets && *meets < nearest_distance) {
            nearest_distance = *meets;
            // A crown reaches far past the trunk it stands on, as far as the bridge's rail beside the big tree: the
            // walk up to it ends by the trunk.
            nearest = footing;
        }
    }
    return nearest;
}

engine::Ray ObjectSelector::ScreenToWorld(Vec2 screenPoint) const {
    return m_camera ? m_camera->ScreenPointToRay(screenPoint) : engine::Ray{};
}

engine::RaycastHit ObjectSelector::ReturnCurrentRaycast() {
    return itself ? ReturnRaycastInLayer(itself->combinedLayerMask) : engine::RaycastHit{};
}

engine::RaycastHit ObjectSelector::ReturnRaycastInLayer(engine::LayerMask mask) {
    if (!itself || !itself->m_camera) return {};
    return engine::Physics::Raycast(itself->ScreenToWorld(engine::Input::PointerPosition()), RAY_LENGTH,
                                    {.mask = mask});
}

bool ObjectSelector::CanWalk() const {
    if (MenuOpen() || !m_player) return false;
    const State state = m_player->playerState;
    return state != State::CANT_WALK && state != State::THROWING;
}

void ObjectSelector::OnUpdate() {
    if (!m_player || !m_player->object().IsActive()) return;
    // A rider's finger steers the mount, which reads it itself: taken for a walk, it would stand the rider up.
    if (m_player->playerState == State::CANT_WALK || m_player->playerState == State::DRIVING || MenuOpen()) {
        clickState = CLICK_STATE::IDLE;
        magnitude = 0;
        return;
    }
    const Vec2 pointer = engine::Input::PointerPosition();
    if (engine::Input::PointerDown()) {
        clickState = CLICK_STATE::CLICK;
        clickMousePos = pointer;
    }
    if (!engine::Input::PointerUp()) {
        if (clickState == CLICK_STATE::CLICK) {
            magnitude = engine::Distance(clickMousePos, pointer);
            if (magnitude >= kDragPixels) clickState = CLICK_STATE::DRAG;
        }
        return;
    }
    OnRelease();
    clickState = CLICK_STATE::IDLE;
    magnitude = 0;
}

void ObjectSelector::OnRelease() {
    if (clickState == CLICK_STATE::DRAG) {
        if (m_player->playerState != State::IDLE && m_player->playerMovementIsEnabled())
            m_player->ChangeState(State::IDLE, false);
        // The thumb stick, which a drag on the left half works too, may have stopped the player first.
        ShowCursor(false, nullptr, false);
        return;
    }
    clickState = CLICK_STATE::IDLE;
    if (m_currentInteractable && m_currentInteractable != m_player->m_currentInteractableObject) {
        m_currentInteractable->HighlightObject(false);
        m_currentInteractable = {};
    }
    const engine::RaycastHit top = ReturnRaycastInLayer(interactableTopLayerMask);
    // A press released over the HUD belongs to the HUD, as one where the talk bubble's buttons just were does.
    const bool over_hud = (UISystem::itself && UISystem::itself->IsOverUI()) ||
                          (DialogUI::itself && DialogUI::itself->ClaimsTapAt(engine::Input::PointerPosition()));
    if (over_hud || !GameManager::CheckIfClickIsValid() || !m_player->playerMovementIsEnabled()) {
        ShowCursor(false, nullptr, false);
        return;
    }
    // The arrow is drawn over everything and stands for what the mission asks for: standing over it, a tap on the
    // arrow is a tap on that, not on what lies behind. Lying flat it points the way, and a tap on it goes that way
    // rather than in at a door it lies across; what the child can act on under it keeps its tap.
    const Ref<Object> marked = MarkedAt(ScreenToWorld(engine::Input::PointerPosition()));
    if (marked && (QuestArrow::itself->ReturnArrowState() == QuestArrow::ARROW_STATE::VERTICAL ||
                   !ActsOn(top ? top : ReturnCurrentRaycast()))) {
        const engine::RaycastHit at{.point = marked->Position()};
        if (marked->Get<InteractableObject>() || marked->GetInChildren<InteractableObject>()) {
            CheckForInteraction(at, marked);
        } else {
            CheckForPathFinding(at);
        }
        return;
    }
    if (top) {
        CheckForInteraction(top);
        return;
    }
    currentHit = ReturnCurrentRaycast();
    if (!currentHit || !CheckIfClickIsInZone(currentHit.point)) return;
    const int layer = currentHit.collider->object().layer.Index();
    if (layer == walkableMask) {
        WalkToWhatIsSeen(currentHit);
    } else if (layer == interactableMask || layer == interactableNonColidableMask) {
        CheckForInteraction(currentHit);
    }
}

void ObjectSelector::CheckForInteraction(const engine::RaycastHit& hit, Ref<Object> object) {
    last_hit_point = hit.point;
    if (!object && hit.collider) object = &hit.collider->object();
    Ref<InteractableObject> tapped = object ? object->Get<InteractableObject>() : Ref<InteractableObject>();
    if (!tapped && object) tapped = object->GetInChildren<InteractableObject>();
    if (!tapped || tapped == m_currentInteractable) return;
    m_currentInteractable = tapped;
    if (tapped->interact_on_click) {
        tapped->Action.Invoke();
        return;
    }
    Object& target = tapped->object();
    if (!tapped->ReturnPickableItem()) {
        PlayerToolManager* tools = PlayerToolManager::itself ? PlayerToolManager::itself.get() : nullptr;
        const auto needs = [&](Tool tool) {
            if (!tools || !tools->PlayerHasRightTool(tool)) return false;
            tools->SelectTool(tool);
            return true;
        };
        if (target.Get<Tree>() && !needs(Tool::AXE)) return;
        if (target.Get<Rock>() && !needs(Tool::PICKAXE)) return;
        if (target.Get<Butterfly>() && tools) tools->SelectTool(Tool::NET);
        if (m_player &&
            engine::Distance(target.Position(), m_player->object().Position()) < tapped->interactionRadius) {
            m_player->m_currentInteractableObject = tapped;
            m_player->runningTarget.clear();
            tapped->HighlightObject(true);
            const Ref<Object> acted = &target;
            tapped->Action.Invoke();
            // The tap counts as it does on arrival, also when the action ended the selection (a talk that puts down
            // what the hand held does); only an object the action destroyed raises nothing.
            if (acted) EventTracker::CallEvent({EventTracker::EVENT_TYPE::INTERACT, acted});
            return;
        }
    }
    DrawPathToInteractable();
}

Ref<Object> ObjectSelector::MarkedAt(const engine::Ray& ray) {
    const QuestArrow* arrow = QuestArrow::itself.get();
    if (!arrow || !arrow->IsShown() || !arrow->m_arrowAnimator) return {};
    // Met on what is drawn of it: a box round it, even in its own frame, takes the grass beside its shaft and head.
    if (!Meets(ray, arrow->m_arrowAnimator->object().GetAllInChildren<engine::MeshRenderer>())) return {};
    return arrow->ReturnCurrentTarget();
}

std::optional<std::vector<Vec3>> ObjectSelector::PathTo(Vec3 goal) const {
    if (!WorldGrid::itself || !Pathfinder::itself || !m_player) return std::nullopt;
    const Vec3 player = m_player->object().Position();
    const Ref<WorldGrid::Node> start = WorldGrid::itself->ReturnNodeAtWorldPosition(player);
    const Ref<WorldGrid::Node> end = WorldGrid::itself->ReturnNodeAtWorldPosition(goal);
    if (!start || !end) return std::nullopt;
    // A walk past a doorway would take the child in, as one past the garden hut's does on the way to the pet shop's
    // door: it keeps clear of every doorway but one it goes to or starts in, and only where there is no way round
    // goes past.
    Pathfinder::KeptClear kept;
    for (const Ref<TransitionRadius>& door : TransitionRadius::All()) {
        if (!door->object().IsActive()) continue;
        const Vec3 at = door->object().Position();
        const float reach = door->Reach();
        if (!door->isResponsive || reach <= 0 || GroundDistance(goal, at) < reach || GroundDistance(player, at) < reach)
            continue;
        if (kept.empty()) kept.assign(WorldGrid::GRID_SIZE_X * WorldGrid::GRID_SIZE_Z, 0);
        const int from_x = static_cast<int>(std::floor(at.x - reach - kPastReach));
        const int from_z = static_cast<int>(std::floor(at.z - reach - kPastReach));
        for (int x = from_x; x <= static_cast<int>(std::ceil(at.x + reach + kPastReach)); ++x) {
            for (int z = from_z; z <= static_cast<int>(std::ceil(at.z + reach + kPastReach)); ++z) {
                const Ref<WorldGrid::Node> cell = WorldGrid::itself->ReturnAtPosition({x, z});
                // The grass just past the reach, where the finger was, stays open to walk to.
                if (!cell || cell == end || GroundDistance(Vec3(x, 0, z), at) >= reach + kPastReach) continue;
                const Vec2Int index = cell->ReturnNodeIndex();
                kept[static_cast<std::size_t>(index.x * WorldGrid::GRID_SIZE_Z + index.y)] = 1;
            }
        }
    }
    if (!kept.empty()) {
        if (std::optional<std::vector<Vec3>> round = Pathfinder::itself->CalculatePath(start, end, true, &kept))
            return round;
    }
    return Pathfinder::itself->CalculatePath(start, end, true);
}

void ObjectSelector::DrawPathToInteractable() {
    if (!m_currentInteractable || !m_player) return;
    const Ref<InteractableObject> target = m_currentInteractable;
    target->HighlightObject(true);
    const Vec3 goal = target->object().Position();
    std::optional<std::vector<Vec3>> path = PathTo(goal);
    // Something that fills the cells round it, such as the gift box, is walked up to from the player's side, to
    // within its reach.
    const Vec3 away = OnGround(m_player->object().Position()) - OnGround(goal);
    if (!path && engine::Length(away) > target->interactionRadius) {
        path = PathTo(OnGround(goal) + engine::Normalized(away) * (target->interactionRadius * kApproachShare));
    }
    if (!path) return;
    path->push_back(OnGround(goal));
    // Too short a walk to be worth a line.
    if (path->size() >= 3) ShowCursor(true, &*path, true);
    m_player->runningTarget = std::move(*path);
    m_player->m_currentInteractableObject = target;
    m_player->playerState = State::RUNNING_TO_TARGET;
    m_player->Interrupt();
}

void ObjectSelector::WalkToWhatIsSeen(const engine::RaycastHit& ground) {
    const engine::Ray ray = ScreenToWorld(engine::Input::PointerPosition());
    // Up to the first foot of it that can be walked to, as to something that answers taps; the cells right by it
    // may be its own.
    const auto walk_up = [&](const auto& foot_at) {
        for (const float step : {0.4f, 0.9f, 1.4f}) {
            const std::optional<Vec3> foot = foot_at(step);
            if (!foot) return false;
            if (PathTo(*foot)) {
                engine::RaycastHit at_foot = ground;
                at_foot.point = *foot;
                CheckForPathFinding(at_foot);
                return true;
            }
        }
        return false;
    };
    if (const std::optional<engine::Bounds> seen = SolidSeenBefore(ray, ground.distance)) {
        if (walk_up([&](float step) { return FootTowards(*seen, m_player->object().Position(), step); })) return;
    } else if (!PathTo(ground.point)) {
        // Ground deep under a solid, as behind a house's wall high up, cannot be walked to: the walk goes to the foot
        // of the wall the finger is on, as it does from lower on the wall, where the ground lies by its edge.
        if (const std::optional<engine::Bounds> over = SolidOver(ground.point)) {
            if (walk_up([&](float step) { return FootBelow(ray, *over, step); })) return;
        }
    }
    CheckForPathFinding(ground);
}

void ObjectSelector::CheckForPathFinding(const engine::RaycastHit& hit) {
    last_hit_point = hit.point;
    std::optional<std::vector<Vec3>> path = PathTo(hit.point);
    if (!path) return;
    if (path->empty()) path->push_back(m_player->object().Position());
    // Ground under a solid, seen through a building that does not answer taps itself or in the corner of a round
    // basin's box, cannot be stood on: the walk ends at the nearest clear spot on the way there, instead of pressing
    // the player into it for good or stopping where the path's cells end, a cell short.
    path->push_back(ClearOfSolids(path->back(), hit.point, m_player->walkingLayerMask));
    const State state = m_player->playerState;
    if (state != State::RUNNING && state != State::RUNNING_TO_TARGET && state != State::IDLE) m_player->Interrupt();
    m_player->ChangeState(State::RUNNING_TO_TARGET, true);
    // Only now: the change drops the walk to what the player last acted on, which a tap on something at hand, such
    // as the spot by the big tree, leaves current.
    m_player->runningTarget = *path;
    ShowCursor(true, &*path, true);
    if (m_currentInteractable) m_currentInteractable->HighlightObject(false);
}

void ObjectSelector::OnStep() {
    if (!CanWalk() || clickState != CLICK_STATE::DRAG) return;
    Drag();
}

void ObjectSelector::Drag() {
    if (m_player->playerState != State::RUNNING) m_player->ChangeState(State::RUNNING, true);
    currentHit = ReturnRaycastInLayer(engine::Layer("Walkable"));
    const Vec3 player = m_player->object().Position();
    if (currentHit) {
        const Vec3 point = OnGround(currentHit.point);
        const float dx = point.x - player.x;
        const float dz = point.z - player.z;
        if (dx * dx + dz * dz > kDragRestSquared) {
            m_player->movementDirection = point;
            const std::vector<Vec3> line{player, point};
            ShowCursor(true, &line, false);
            return;
        }
        if (m_player->playerState != State::IDLE) m_player->ChangeState(State::IDLE, true);
    }
    ShowCursor(false, nullptr, false);
}

bool ObjectSelector::CheckIfClickIsInZone(Vec3 point) const {
    if (!m_walkableClickZone) return true;
    const engine::Bounds bounds = m_walkableClickZone->WorldBounds();
    return point.x >= bounds.min.x && point.x <= bounds.max.x && point.z >= bounds.min.z && point.z <= bounds.max.z;
}

Vec3 ObjectSelector::GetLastHitPoint() const { return last_hit_point; }

void ObjectSelector::RefreshInteractableObject() { m_currentInteractable = {}; }

}  // namespace game
