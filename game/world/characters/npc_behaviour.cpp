/*
 * Moves a casual inhabitant between idling, walking to a randomly picked building, waving and
 * talking. OnUpdate makes the decisions, looking for someone to wave at and planning a walk once
 * the idle wait is over, while OnStep carries out the current state on the body. The two share
 * state, walk_path, path_index and the timers. Transitions go through ChangeState, which also
 * switches the body's kinematic flag and ignores inhabitants that are not CASUAL. A walk ends in a
 * wave when its path is used up, and in idling when the path is too short or progress stops.
 */
#include "game/world/characters/npc_behaviour.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/grid/pathfinder.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/characters/character.h"
#include "game/world/characters/npc_manager.h"

namespace game {

namespace {

using State = NPCBehaviour::NPC_STATE;

// The buildings standing on the map, placeholders for where inhabitants like to go.
// The buildings put down on the map; one still being placed is not among them.
std::vector<Ref<Building>> BuildingsOnMap() {
    std::vector<Ref<Building>> found;
    if (!BuildingData::itself) return found;
    for (const Ref<Building>& building : BuildingData::itself->m_allBuildingsOnMap()) {
        if (building && building->object().IsLive()) found.push_back(building);
    }
    return found;
}

// Drops the height, so headings and waypoint distances are judged on the ground plane and a
// waypoint above or below the body can still be reached.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void NPCBehaviour::OnCreate() {
    this_transform = &object();
    if (!character) character = object().Get<Character>();
    animator = character && character->m_animator ? character->m_animator : object().GetInChildren<engine::Animator>();
    rigidbody = object().Get<engine::Rigidbody>();
    if (!rigidbody) {
        rigidbody = &object().Add<engine::Rigidbody>();
        rigidbody->is_kinematic = true;
        rigidbody->constraints = engine::Freeze::RotationX | engine::Freeze::RotationZ;
    }
    // Obstacle rays start only 0.1 above the body's position, so walkable ground in this mask
    // could be taken for an obstacle on a slope. Water has its own mask because it is probed from
    // a lower point.
    raycast_layers = engine::LayerMask::All().Without(
        {engine::Layer("Walkable"), engine::Layer::IgnoreRaycast(), engine::Layer("InteractableNonColidable")});
    water_raycast_layers = engine::Layer("FishingWater");
    refresh_obstacle_frame_counter = engine::Random().Int(0, 3);
    // Starting from the real position keeps the first progress sample from measuring the distance
    // to the world's origin.
    last_position = BodyPosition();
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
        main_character_rigidbody = player->m_rigidbody;
}

Vec3 NPCBehaviour::BodyPosition() const { return rigidbody ? rigidbody->Position() : object().Position(); }

void NPCBehaviour::SetSpeed(float speed) {
    if (animator) animator->SetFloat("Speed", speed);
}

// Leaving IDLE makes the body kinematic, so that Walk can drive it with MovePosition, and zeroes
// walk_refresh_timer, which WAVE then uses for its own length. Leaving WAVE does not zero it: a
// wave that ran to 1.5 leaves only 0.5 of the 2 in WAIT_TIME to count before the next walk.
void NPCBehaviour::ChangeState(NPC_STATE next) {
    if (!character || character->npcType != Character::NPC_TYPE::CASUAL) return;
    if (state == State::WALKING && next != State::WALKING && rigidbody) rigidbody->is_kinematic = false;
    if (state == State::IDLE && next != State::IDLE) {
        if (rigidbody) rigidbody->is_kinematic = true;
        walk_refresh_timer = 0;
    }
    state = next;
}

// The speed is zeroed before the state changes, so the walk animation stops even for an inhabitant
// whose state ChangeState leaves alone. While talking, the body follows the character's TalkYaw;
// look_transform is what a later wave turns to.
void NPCBehaviour::StartTalkTo(Ref<Object> target) {
    SetSpeed(0);
    look_transform = target;
    ChangeState(State::DIALOGUE);
}

void NPCBehaviour::OnUpdate() {
    if (state == State::WALKING) {
        SearchForClosestCharacter();
    } else if (state == State::IDLE) {
        SearchForClosestCharacter();
        // The search may have just started a wave and zeroed the timer; going on would count idle
        // time into the wave's length.
        if (state != State::IDLE) return;
        if (walk_refresh_timer >= WAIT_TIME) {
            PlanWalk();
        } else {
            SetSpeed(0);
            walk_refresh_timer += engine::Time::Step();
        }
    }
}

// Needs both the grid and the pathfinder; without them there is no path and the idle wait starts
// over. A path of one point or none is still accepted here, and Walk sends it back to IDLE on its
// first step.
void NPCBehaviour::PlanWalk() {
    const WorldGrid* grid = WorldGrid::itself ? WorldGrid::itself.get() : nullptr;
    std::optional<std::vector<Vec3>> path;
    if (grid && Pathfinder::itself) {
        const Ref<WorldGrid::Node> start = grid->ReturnNodeAtWorldPosition(BodyPosition());
        const Ref<WorldGrid::Node> end = grid->ReturnNodeAtWorldPosition(GetDestinationPoint());
        path = Pathfinder::itself->CalculatePath(start, end, true);
    }
    path_index = 0;
    if (path) {
        walk_path = std::move(*path);
        ChangeState(State::WALKING);
    } else {
        // Nowhere to go from here: wait out the idle time again before picking another goal, not on every frame.
        walk_refresh_timer = 0;
    }
}

void NPCBehaviour::OnStep() {
    const float step = engine::Time::Step();
    UpdateLastPosition();
    // Counts in every state, but WAVE sets it back to zero on each step, so the cooldown of 6
    // seconds runs from the end of a wave and not from its start.
    wave_refresh_timer += step;
    switch (state) {
        case State::WAVE:
            wave_refresh_timer = 0;
            LookToObject(look_transform);
            SetSpeed(0);
            if (animator) animator->SetBool("Waving", true);
            if (walk_refresh_timer < WAVE_TIME) {
                walk_refresh_timer += step;
            } else {
                if (animator) animator->SetBool("Waving", false);
                ChangeState(State::IDLE);
            }
            break;
        case State::DIALOGUE: {
            if (character) TurnTowardsYaw(character->TalkYaw(), step);
            // The talk lasts while the player's current interactable is this inhabitant's or a
            // dialog bubble is open. Both must be over before idling resumes, so a bubble that
            // outlives the interaction still holds the inhabitant in place.
            const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
            const bool stillTalking = player && character && player->m_currentInteractableObject &&
                                      player->m_currentInteractableObject == character->ReturnInteractable();
            const bool bubbleOpen = DialogUI::itself && DialogUI::itself->state != DialogUI::DIALOG_STATE::DISABLED;
            if (!stillTalking && !bubbleOpen) ChangeState(State::IDLE);
            break;
        }
        case State::WALKING: Walk(step); break;
        default: break;
    }
}

void NPCBehaviour::Walk(float step) {
    if (walk_path.size() <= 1) {
        ChangeState(State::IDLE);
        return;
    }
    // The whole path is walked: finish with a wave. No new target is set here, so the wave turns
    // to whatever look_transform last held, or keeps its heading if that is null.
    if (path_index >= static_cast<int>(walk_path.size())) {
        ChangeState(State::WAVE);
        return;
    }
    SetSpeed(1);
    const Vec3 position = BodyPosition();
    const Vec3 waypoint = walk_path[path_index];
    const Vec3 dir = engine::Normalized(Flat(waypoint - position));
    TurnTowardsYaw(engine::Yaw(dir), step);
    if (rigidbody) {
        rigidbody->MovePosition(position + dir * moving_speed * step);
    } else {
        object().SetPosition(position + dir * moving_speed * step);
    }
    // The distance is taken from before this step's move, so a waypoint counts as reached when one
    // step would cover it. At 1.8 units a second and a step of 0.02 seconds that is within 0.036
    // units.
    if (engine::Length(Flat(waypoint - position)) < moving_speed * step) ++path_index;
    CheckForObstacles(dir);
    // last_position_offset spans three steps: an unhindered walk with steps of 0.02 seconds covers
    // about 0.108 units, well above the 0.01 limit. One sample with progress clears the count, so
    // only an unbroken second without it ends the walk.
    if (last_position_offset < STUCK_DISTANCE) {
        stuck_timer += step;
        if (stuck_timer > STUCK_TIME) ChangeState(State::IDLE);
    } else {
        stuck_timer = 0;
    }
}

void NPCBehaviour::TurnTowardsYaw(float yaw, float step) {
    const Quat current = rigidbody ? rigidbody->Rotation() : object().Rotation();
    const Quat turned = engine::RotateTowards(current, engine::Euler(0, yaw, 0), rotate_speed * step);
    if (rigidbody) {
        rigidbody->MoveRotation(turned);
    } else {
        object().SetRotation(turned);
    }
}

// Looks at the player first, then takes the first inhabitant in list order within 3 units, which
// need not be the nearest. After a wave to the player, is_waving_to_player holds back another
// until some inhabitant has been waved at. last_char_interacted likewise bars the same inhabitant
// twice running, so with only A and B nearby the waves alternate between them.
void NPCBehaviour::SearchForClosestCharacter() {
    if (!NPCManager::itself) return;
    const Vec3 own = object().Position();
    const bool waveDue = wave_refresh_timer > WAVE_COOLDOWN_TIME;
    if (!is_waving_to_player && main_character_rigidbody && waveDue &&
        engine::Distance(main_character_rigidbody->Position(), own) < WAVE_DISTANCE) {
        look_transform = &main_character_rigidbody->object();
        ChangeState(State::WAVE);
        is_waving_to_player = true;
        return;
    }
    if (!waveDue) return;
    for (const Ref<Character>& other : NPCManager::ReturnAllCharacters()) {
        if (!other || other == character || other == last_char_interacted) continue;
        if (engine::Distance(other->object().Position(), own) >= WAVE_DISTANCE) continue;
        last_char_interacted = other;
        look_transform = &other->object();
        ChangeState(State::WAVE);
        is_waving_to_player = false;
        return;
    }
}

// Falls back to the inhabitant's own position when fewer than two buildings stand on the map or
// the chosen one has no placeholder. Start and goal are then the same place.
Vec3 NPCBehaviour::GetDestinationPoint() {
    const std::vector<Ref<Building>> buildings = BuildingsOnMap();
    if (buildings.size() >= 2) {
        const Ref<Building>& chosen = buildings[engine::Random().Int(0, static_cast<int>(buildings.size()))];
        if (chosen && chosen->m_characterPlaceholder) return chosen->m_characterPlaceholder->Position();
    }
    return object().Position();
}

void NPCBehaviour::LookToObject(Ref<Object> target) {
    if (!target) return;
    const Vec3 towards = Flat(target->Position() - BodyPosition());
    // With the target straight above, below or at the body there is no heading to compute, so the
    // present one is kept.
    if (engine::Length(towards) < 1e-5f) return;
    TurnTowardsYaw(engine::Yaw(towards), engine::Time::Step());
}

bool NPCBehaviour::CheckForObstacles(Vec3 direction) {
    // Every third call, the inhabitants staggered by the counter's random start.
    if (++refresh_obstacle_frame_counter < 3 || path_index >= static_cast<int>(walk_path.size())) return false;
    refresh_obstacle_frame_counter = 0;
    const Vec3 body = BodyPosition();
    bool blocked = static_cast<bool>(
        engine::Physics::Raycast({body + engine::kUp * 0.1f, direction}, ray_distance, {.mask = raycast_layers}));
    if (!blocked) {
        blocked = static_cast<bool>(engine::Physics::Raycast({body - engine::kUp * 0.1f, direction}, ray_distance,
                                                             {.mask = water_raycast_layers}));
    }
    if (blocked) ChangePathPoint(direction);
    return blocked;
}

// Replaces the current waypoint with a point one unit to the side, left before right. The old
// waypoint is gone, and the walk goes on from the sidestep to the next one. If both sides are
// blocked the waypoint stays, and the stuck timer in Walk is what ends the attempt.
void NPCBehaviour::ChangePathPoint(Vec3 direction) {
    if (path_index >= static_cast<int>(walk_path.size())) return;
    const Vec3 body = BodyPosition();
    const Vec3 origin = body + engine::kUp * 0.1f;
    // A quarter turn on the ground plane: heading (0, 0, 1) gives left (-1, 0, 0) and right (1, 0,
    // 0).
    const Vec3 left{-direction.z, 0, direction.x};
    const Vec3 right{direction.z, 0, -direction.x};
    for (const Vec3& side : {left, right}) {
        if (!engine::Physics::Raycast({origin, side}, ray_distance, {.mask = raycast_layers})) {
            walk_path[path_index] = body + side * path_offset;
            return;
        }
    }
}

// Samples every third step and keeps the result in between, so Walk compares the same offset for
// three steps. It runs in all states, not only while walking.
void NPCBehaviour::UpdateLastPosition() {
    if (++last_position_refresh_timer < 3) return;
    last_position_refresh_timer = 0;
    const Vec3 now = BodyPosition();
    last_position_offset = engine::Distance(now, last_position);
    last_position = now;
}

}  // namespace game
