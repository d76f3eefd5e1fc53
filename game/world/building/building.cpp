/*
 * Takes a building from a spot on the grid to a finished, inhabited one. A new building goes
 * through CheckIfAvailable, which collects the footprint nodes, then ConstructAnimation and
 * StartConstructing, which record it and start a timer; the timer calls Build when its count runs
 * out. A saved building enters through LoadFromData, which either joins the same construction path
 * or sets up the finished state directly. m_nodesOccupied ties the steps together:
 * FindPositionForTarget compares against it to move people and items off the site, so it has to be
 * filled first.
 */
#include "game/world/building/building.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_templates_list.h"
#include "game/minigames/mounts/mount.h"
#include "game/world/building/building_data.h"
#include "game/world/building/building_timer.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/path_tiles/path_tile_manager.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

using Node = WorldGrid::Node;
using S = SceneList::SCENE_INDEX;

constexpr float kTimeToClearSite = 0.58f;  // seconds: the site's "Destroy" clip shrinks it away first
constexpr float kTimeToMoveIn = 0.7f;      // seconds after the pop-in before the owner appears
constexpr float kCarClearance = 4.5f;      // units: a map car nearer than this to a building is moved
// Larger than kCarClearance, so a car moved back from a building is out of that building's reach
// afterwards.
constexpr float kCarMoveBack = 5;          // units towards −z
constexpr float kSideObjectDistance = 5;   // units from the building's middle
constexpr float kBurstHeight = 1;
constexpr float kMoveOffReach = 8;  // units: only those this near can stand on the footprint

void SetActive(const Ref<Object>& object, bool state) {
    if (object) object->SetActive(state);
}

Vec3 NodeWorld(const Node& node) { return {float(node.nodePosition.x), 0, float(node.nodePosition.y)}; }

}  // namespace

int Building::buildingId() const { return buildingId_; }
int Building::buildTimeLeft() const { return buildTimeLeft_; }
Building::BUILDING_STATE Building::buildingState() const { return buildingState_; }

void Building::OnStart() {
    // LoadFromData may already have marked the building BUILT and switched on its entrance and
    // m_showWhenBuilt; returning here keeps them on.
    if (buildingState_ == BUILDING_STATE::BUILT) return;
    SetEntranceActive(false);
    SetActive(m_showWhenBuilt, false);
    SetActive(m_colliders, false);
}

// On success the building stands on the node and m_nodesOccupied holds its footprint, ready for
// ConstructAnimation. The building is moved even when the answer is false, so the position alone
// says nothing about whether the spot is free.
bool Building::CheckIfAvailable(Vec3 position) {
    // Rounds up to whole units before the node lookup: (3.2, 0, 6.7) becomes (4, 0, 7).
    const Vec3 p{std::ceil(position.x), 0, std::ceil(position.z)};
    const Ref<WorldGrid> grid = WorldGrid::itself;
    const Ref<Node> node = grid ? grid->ReturnNodeAtWorldPosition(p) : Ref<Node>();
    if (!node) {
        SetPosition(p);
        return false;
    }
    SetPosition(NodeWorld(*node));
    m_nodesOccupied.clear();
    const Vec2Int index = node->ReturnNodeIndex();
    // The footprint runs from minus half to one below plus half around the node. A size of 4 by 6
    // gives x offsets −2 to 1 and z offsets −3 to 2, which is 24 nodes, with z varying fastest in
    // the list.
    const int half_x = buildingSize.x / 2, half_z = buildingSize.y / 2;
    for (int j = -half_x; j < half_x; ++j) {
        for (int k = -half_z; k < half_z; ++k) {
            const Ref<Node> cell = grid->ReturnNodeByIndex(index + Vec2Int(j, k));
            // One cell that is off the grid, belongs to a building or is closed to paths rejects
            // the whole spot. The list is emptied so that no partial footprint is left for later
            // steps to act on.
            if (!cell || cell->ReturnBuilding() || !cell->canBuildPath) {
                m_nodesOccupied.clear();
                return false;
            }
            m_nodesOccupied.push_back(cell);
        }
    }
    return true;
}

// The half-unit shift puts the origin between nodes: node position (4, 0, 7) gives (3.5, 0, 6.5).
// Height is always set to 0.
void Building::SetPosition(Vec3 position) { object().SetPosition({position.x - 0.5f, 0, position.z - 0.5f}); }

// Entry point for a newly placed building; a loaded one does not pass here. The model's renderers
// stay off until BuildTransition turns them on, and the construction site stands in its place
// meanwhile.
void Building::ConstructAnimation() {
    SetRenderersActive(false, false);
    if (m_constructionSite) {
        constructionSite_ = engine::Instantiate(m_constructionSite, &object());
        constructionSite_->SetLocalPosition({});
    }
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) {
        player->object().SetPosition(FindPositionForTarget(&player->object(), false));
    }
    FindPlaceForCharacters();
    MovePickablesOff();
    if (m_ArrowPlaceholder) m_ArrowPlaceholder->SetActive(false);
    // The cost is taken here and not in StartConstructing, because that also runs for saved
    // buildings, which would then be charged again on each load.
    if (ResourceSystem::itself) {
        for (const Resource& cost : m_resourceNeeded) {
            ResourceSystem::itself->RemoveResourceFromUI(cost.resourceType, cost.resourceCount, &object());
        }
    }
    StartConstructing(false);
}

// Shared by new and loaded buildings. A new one also gets its full build time, an id and a saved
// record, and raises the CONSTRUCT event; a loaded one must already have its id and remaining time
// from LoadFromData.
void Building::StartConstructing(bool isLoadFromData) {
    SetActive(m_colliders, true);
    if (isLoadFromData) {
        if (m_ArrowPlaceholder) m_ArrowPlaceholder->SetActive(false);
        if (m_constructionSite && !constructionSite_) {
            constructionSite_ = engine::Instantiate(m_constructionSite, &object());
            constructionSite_->SetLocalPosition({});
        }
    } else {
        // Set before the record is made and before AddTimer, since both read it.
        buildTimeLeft_ = buildTime;
        if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) {
            player->ChangeState(PlayerController::PLAYER_STATE::IDLE, true);
        }
        const Ref<Object> target = m_itselfBuildable ? Ref<Object>(&m_itselfBuildable->object()) : Ref<Object>();
        EventTracker::CallEvent({EventTracker::EVENT_TYPE::CONSTRUCT, target});
        if (PlayerCameraController::itself) {
            PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::ZOOM_IN);
        }
        // Counted as under construction already, or the path to it would wait for the next load.
        buildingState_ = BUILDING_STATE::CONSTRUCTION;
        PathTileManager::RefreshPath();
        buildingId_ = BuildingData::NextBuildingId();
        std::vector<SavedVector2Int> nodes;
        for (const Ref<Node>& node : m_nodesOccupied) {
            if (!node) continue;
            const Vec2Int index = node->ReturnNodeIndex();
            nodes.push_back({index.x, index.y});
        }
        const Vec3 at = object().Position();
        // The template's name is what a later load uses to find the model again. Without a
        // template the name is empty, and BuildingData::ReturnTemplate refuses such a record.
        BuildingData::SingleBuilding record(std::move(nodes), m_itselfBuildable ? m_itselfBuildable->object().name : "",
                                            {at.x, at.y, at.z}, buildTimeLeft_,
                                            GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP);
        record.buildingId = buildingId_;
        BuildingData::AddNewBuilding(std::move(record), this);
        SoundEffects::PlayInScene(&SoundEffects::building_starts);
    }
    // Comes after AddNewBuilding, which on the main map puts this building in the list that
    // FindPlaceForCar walks; earlier, the car would not be tested against the new building.
    FindPlaceForCar();
    buildingState_ = BUILDING_STATE::CONSTRUCTION;
    SetActive(m_buildingShadow, false);
    // State and shadow are set before this call because a timer that starts with no time left can
    // call Build at once. Setting them afterwards would turn a finished building back into one
    // under construction.
    AddTimer();
    for (const Ref<Node>& node : m_nodesOccupied) {
        if (!node) continue;
        const Ref<Object> bound = node->ReturnBindedObject();
        // Whatever else was bound to the node is removed to make room, but the building itself and
        // characters are spared.
        if (bound && bound != Ref<Object>(&object()) && !bound->Get<Character>()) engine::Destroy(bound);
        node->SetOccupied(&object(), true, false, true);
        node->SetBuildingBinded(this);
    }
    if (m_ocuppiedZone) {
        m_ocuppiedZone->object().SetParent(nullptr);
        m_ocuppiedZone->object().SetActive(true);
    }
    Mount::RefreshAllMountsPosition();
}

// Called by the timer at the end of its count. The entrance, side object and m_showWhenBuilt
// appear immediately, while the model and the owner follow in BuildTransition. Buildings loaded as
// finished skip this, so they show no burst and raise no BUILD event.
void Building::Build() {
    SetActive(m_colliders, true);
    if (!object().IsActiveSelf()) object().SetActive(true);
    buildingState_ = BUILDING_STATE::BUILT;
    if (constructionSite_) {
        if (const Ref<engine::Animator> site = constructionSite_->GetInChildren<engine::Animator>()) {
            site->SetTrigger("Destroy");
        }
    }
    if (m_builtParticle) {
        Object& burst =
            engine::Instantiate(m_builtParticle, object().Position() + Vec3(0, kBurstHeight, 0), Quat(1, 0, 0, 0));
        if (const Ref<engine::ParticleSystem> particles = burst.GetInChildren<engine::ParticleSystem>()) {
            particles->Play();
        }
    }
    StartRoutine(BuildTransition());
    SetEntranceActive(true);
    AddSideObject();
    SetActive(m_showWhenBuilt, true);
}

// Runs over about 1.28 seconds in all: the model replaces the site after 0.58, and the occupants
// are assigned 0.7 later.
engine::Routine Building::BuildTransition() {
    co_await engine::Seconds(kTimeToClearSite);
    if (constructionSite_) engine::Destroy(constructionSite_);
    if (m_animator) {
        // A loaded building was hidden by switching off this object, a newly placed one by
        // disabling its renderers. Both are undone in this routine, so either kind becomes
        // visible. The object is active before its trigger is set.
        m_animator->object().SetActive(true);
        m_animator->SetTrigger("PopIn");
    }
    SetActive(m_buildingShadow, true);
    const Ref<Object> target = m_itselfBuildable ? Ref<Object>(&m_itselfBuildable->object()) : Ref<Object>();
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::BUILD, target});
    SetRenderersActive(true, false);
    co_await engine::Seconds(kTimeToMoveIn);
    AssignCharacter();
}

// Expects the object to be at its saved position already, because the side object, timer and car
// check are placed from it. Zero or negative time means the building finished while the player was
// away: 40 seconds left minus 100 away arrives as −60.
void Building::LoadFromData(std::vector<Vec2Int> occupiedNodes, int timeLeft, int id) {
    buildingId_ = id;
    buildTimeLeft_ = timeLeft;
    if (timeLeft <= 0) {
        buildingState_ = BUILDING_STATE::BUILT;
        if (m_ArrowPlaceholder) engine::Destroy(m_ArrowPlaceholder);
        // The model stands as built: no pop-in.
        if (m_animator) engine::Destroy(Ref<Component>(m_animator));
        SetEntranceActive(true);
        AddSideObject();
        AssignCharacter();
        SetActive(m_buildingShadow, true);
        SetActive(m_showWhenBuilt, true);
    } else {
        StartConstructing(true);
        if (m_animator) m_animator->object().SetActive(false);
    }
    // Replaces any list the copy brought from its template with the saved footprint. Indices
    // without a node are left out, so the list can be shorter than the footprint's size.
    m_nodesOccupied.clear();
    if (const Ref<WorldGrid> grid = WorldGrid::itself) {
        for (const Vec2Int& index : occupiedNodes) {
            const Ref<Node> node = grid->ReturnNodeByIndex(index);
            if (!node) continue;
            node->SetOccupied(&object(), true, true, true);
            node->SetBuildingBinded(this);
            m_nodesOccupied.push_back(node);
        }
    }
    if (m_ocuppiedZone) {
        m_ocuppiedZone->object().SetParent(nullptr);
        m_ocuppiedZone->object().SetActive(true);
    }
    // Has to come last: with an empty m_nodesOccupied, FindPositionForTarget would return
    // everyone's position unchanged.
    FindPlaceForCharacters();
}

// The named owner is requested first and stands on the placeholder. A building whose owner is not
// CASUAL also asks for a CASUAL neighbour, placed to the placeholder's right so the two don't
// overlap. If no owner is returned, house_character keeps its earlier value.
void Building::AssignCharacter() {
    const Ref<Object> owner = Character::AssignCharacterToHouse(m_houseOwner);
    if (m_houseOwner != Character::NPC_TYPE::CASUAL && m_characterPlaceholder) {
        if (const Ref<Object> neighbour = Character::AssignCharacterToHouse(Character::NPC_TYPE::CASUAL)) {
            neighbour->SetPosition(m_characterPlaceholder->Position() + m_characterPlaceholder->Right());
            neighbour->SetForward(m_characterPlaceholder->Forward());
        }
    }
    if (owner && m_characterPlaceholder) {
        owner->SetPosition(m_characterPlaceholder->Position());
        owner->SetForward(m_characterPlaceholder->Forward());
    }
    if (owner) house_character = owner;
}

void Building::SetRenderersActive(bool state, bool setAsTransparent) {
    if (!m_buildingPlaceholder) return;
    // The search runs once and includes inactive children, since the model may be hidden at that
    // moment. Parts added under the placeholder later are not picked up.
    if (!renderersFound_) {
        renderersFound_ = true;
        m_renderers = m_buildingPlaceholder->GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive);
        m_particles = m_buildingPlaceholder->GetAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    }
    static const engine::Layer kSeeThrough("TransparentFX");
    for (std::size_t i = 0; i < m_renderers.size(); ++i) {
        const Ref<engine::MeshRenderer>& renderer = m_renderers[i];
        if (!renderer) continue;
        renderer->SetEnabled(state);
        if (i < m_particles.size() && m_particles[i]) m_particles[i]->object().SetActive(state);
        renderer->object().layer = setAsTransparent ? kSeeThrough : engine::Layer();
    }
}

void Building::SetEntranceActive(bool state) {
    if (!entrance_object) return;
    entrance_object->SetActive(state);
    if (!state) return;
    if (const Ref<TransitionRadius> doorway = entrance_object->GetInChildren<TransitionRadius>()) {
        doorway->SetTransitionResponsive(true);
    }
}

// Used both by Build and by LoadFromData for finished buildings, so the side object is created
// again on each load and not saved with the record.
void Building::AddSideObject() {
    Prefab to_add = object_to_add;
    if (!to_add) return;
    if (to_add->GetInChildren<CarController>(engine::Search::IncludeInactive)) {
        // A scene gets at most one car from here: if one exists, even inactive, nothing is added.
        // Otherwise the building's own car list, when it has one, decides which car replaces the
        // template.
        if (engine::Scenes::Find<CarController>(engine::Search::IncludeInactive)) return;
        if (const Ref<CarPrefabsList> cars = object().Get<CarPrefabsList>()) to_add = cars->ReturnCurrentCar();
        if (!to_add) return;
    }
    // A building's door faces −z, against its forward axis: the side object stands on the door's side, beside the
    // way in, kSideObjectDistance from the building's middle.
    const Vec3 beside = object().Rotation() * Vec3(0.6f, 0, -0.8f);
    // The direction has length 1 (0.36 + 0.64), so an unrotated building puts the object at (3, 0,
    // −4) from its middle. The offset turns with the building, but the object itself gets no
    // rotation.
    engine::Instantiate(to_add, object().Position() + beside * kSideObjectDistance, Quat(1, 0, 0, 0));
}

void Building::FindPlaceForCharacters() {
    for (const Ref<Character>& character : engine::Scenes::FindAll<Character>()) {
        if (!character || character->characterHasHouse()) continue;
        // Passing true reserves the chosen node, so the next character's search passes over it.
        // Characters with a house are skipped, as AssignCharacter places them.
        character->object().SetPosition(FindPositionForTarget(&character->object(), true));
    }
}

void Building::MovePickablesOff() {
    for (const Ref<PickableItem>& item : engine::Scenes::FindAll<PickableItem>()) {
        // One in a hand, or fixed to something, goes with what holds it.
        if (!item || item->object().Parent()) continue;
        const Vec3 at = item->object().Position();
        Vec3 to = FindPositionForTarget(&item->object(), false);
        // An unchanged position means the item is off the footprint or no free node was found;
        // either way it is left alone.
        if (to == at) continue;
        to.y = at.y;  // the spot is on the ground: an item keeps its own height above it
        item->SetDown(to);
    }
}

// Returns a spot beside the footprint for a target standing on it, and the target's own position
// in all other cases, which callers can treat as "no move". It only computes the position; the
// caller applies it. A null target gives the origin.
Vec3 Building::FindPositionForTarget(Ref<Object> target, bool makeOccupied) {
    if (!target) return {};
    const Vec3 at = target->Position();
    const Ref<WorldGrid> grid = WorldGrid::itself;
    // The distance test is the cheap one and comes first, sparing the node lookup for targets
    // elsewhere on the map.
    if (engine::Length(at - object().Position()) >= kMoveOffReach || m_nodesOccupied.empty() || !grid) return at;
    const Ref<Node> standing = grid->ReturnNodeAtWorldPosition(at);
    if (!standing || std::find(m_nodesOccupied.begin(), m_nodesOccupied.end(), standing) == m_nodesOccupied.end()) {
        return at;
    }
    const int x = buildingSize.x, y = buildingSize.y;
    for (const int corner : {0, x - 1, x * (y - 1), x * y - 1}) {
        // The list may be shorter than the size suggests, so the index is checked before use.
        if (corner < 0 || corner >= static_cast<int>(m_nodesOccupied.size()) || !m_nodesOccupied[corner]) continue;
        for (const Ref<Node>& neighbour : grid->SelectNeighbors(*m_nodesOccupied[corner], true)) {
            if (!neighbour || neighbour->IsOccupied()) continue;
            if (makeOccupied) neighbour->SetOccupied(target, true, true, true);
            Vec3 step{engine::Random().Float(-1, 1), 0, engine::Random().Float(-1, 1)};
            // Spreads targets around the node by one unit in a random direction. A step of almost
            // no length can't be normalised without dividing by nearly zero, so it becomes no step
            // at all.
            step = engine::Length(step) <= 0.00001f ? Vec3() : engine::Normalized(step);
            return NodeWorld(*neighbour) + step;
        }
    }
    return at;
}

// Tests the car against each building on the map, not just this one. The distance is measured
// afresh each time, so a car pushed back from one building can be moved again by a later one in
// the list.
void Building::FindPlaceForCar() {
    if (!GameManager::itself || !BuildingData::itself) return;
    const Ref<CarController> car = GameManager::itself->m_carController;
    if (!car) return;
    for (const Ref<Building>& building : BuildingData::itself->m_allBuildingsOnMap()) {
        if (!building || engine::Length(building->object().Position() - car->object().Position()) >= kCarClearance)
            continue;
        // With the building at z = 10 and the car at z = 8, the car ends at z = 5. Its x becomes
        // the building's too. The new place is saved straight away.
        car->object().SetPosition(building->object().Position() - Vec3(0, 0, kCarMoveBack));
        car->SavePos();
    }
}

void Building::AddTimer() {
    if (!m_buildingTimer) return;
    Object& copy = engine::Instantiate(m_buildingTimer);
    if (const Ref<BuildingTimer> timer = copy.GetInChildren<BuildingTimer>(engine::Search::IncludeInactive)) {
        // Both times are needed: the full one scales the progress bar, the remaining one is
        // counted down. For a resumed building they differ.
        timer->Init(this, buildTime, buildTimeLeft_);
    }
}

// The offset is added in world axes and does not turn with the building. Null when there is no
// grid.
Ref<WorldGrid::Node> Building::ReturnPathStartNode() const {
    if (!WorldGrid::itself) return {};
    const Vec3 at = object().Position() + Vec3(float(pathConnectionNode.x), 0, float(pathConnectionNode.y));
    return WorldGrid::itself->ReturnNodeAtWorldPosition(at);
}

Ref<Object> Building::ReturnHouseCharacter() const { return house_character; }

Ref<Object> Building::ReturnGroundPath() const { return m_groundPath; }

}  // namespace game
