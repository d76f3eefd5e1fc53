/*
 * Carries the player on a pony or jet ski through three states: idle, driven and jumping off.
 * MountUp seats the rider and hands control to the mount; OnUpdate then reads the finger into a
 * wanted heading and a throttle from 0 to 1, which OnStep turns into motion, lean and camera.
 * JumpOffMount starts a half-second leap, and StepJumpingOff gives control back to the player when
 * it ends. The pony also stores where it was left and is restored there.
 */
#include "game/minigames/mounts/mount.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/json_record.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/grid/world_grid.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/walk_cursor.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using engine::Time;
using State = PlayerController::PLAYER_STATE;

// Mounts add themselves in OnCreate and nothing here takes one out, so the list is emptied as a
// whole.
const engine::StaticReset kReset{[] { Mount::m_allMounts.clear(); }};

const engine::Layer& Walkable() {
    static const engine::Layer layer{"Walkable"};
    return layer;
}

bool MenuOpen() { return UISystem::currentMenuState != UISystem::MENU_STATE::NONE; }

// An empty list hides the cursor, which is then handed a null path.
void ShowWalkCursor(const std::vector<Vec3>& points) {
    if (!WalkCursor::itself) return;
    WalkCursor::itself->SetWalkingCursorActive(!points.empty(), points.empty() ? nullptr : &points, false);
}

void ShowSideButtons(bool show) {
    if (UISystem::itself) UISystem::itself->SetLeftSideGroupButtonsActive(show);
}

// A seated rider is kinematic and has no collider, so physics neither moves it off the seat nor
// lets it bump the mount. StepJumpingOff switches both back at the landing.
void RiderPhysics(PlayerController& rider, bool on) {
    if (rider.m_rigidbody) rider.m_rigidbody->is_kinematic = !on;
    if (const auto collider = rider.object().Get<engine::Collider>()) collider->SetEnabled(on);
}

}  // namespace

void Mount::OnCreate() { m_allMounts.push_back(this); }

void Mount::OnStart() {
    m_player = GameManager::ReturnPlayerRefrence();
    if (m_player) m_animatorPlayer = m_player->m_animator;
    m_rigidbody = object().Get<engine::Rigidbody>();
    if (m_rigidbody) m_rigidbody->is_kinematic = true;
    if (mountType != MOUNT_TYPE::PONY) return;
    const std::string stored = Kestrune::SavedData::GetJSON(SAVE_KEY);
    // A missing or unreadable record becomes zeros, which the next check takes as no saved
    // position, leaving the pony where the scene put it.
    m_MountData = stored.empty() ? MountData{} : engine::FromJsonText<MountData>(stored).value_or(MountData{});
    if (m_MountData.xPos != 0 && m_MountData.zPos != 0) object().SetPosition({m_MountData.xPos, 0, m_MountData.zPos});
    // The restored spot may hold something by now.
    ChangePositionIfOnOcuppied();
}

void Mount::ChangePositionIfOnOcuppied() {
    if (mountType != MOUNT_TYPE::PONY || !WorldGrid::itself) return;
    const Ref<WorldGrid::Node> node = WorldGrid::itself->ReturnNodeAtWorldPosition(object().Position());
    if (!node || !node->IsOccupied()) return;
    engine::RandomStream& random = engine::Random();
    // The z part is never above 0, so the push goes sideways or toward -z. A direction of (0.6, 0,
    // -0.8) shifts the pony by 1.8 and -2.4 units.
    const Vec3 away = engine::Normalized(Vec3{random.Float(-1, 1), 0, random.Float(-1, 0)});
    object().SetPosition(object().Position() + away * 3.f);
}

void Mount::RefreshAllMountsPosition() {
    for (const Ref<Mount>& mount : m_allMounts) {
        if (mount) mount->ChangePositionIfOnOcuppied();
    }
}

void Mount::MountUp() {
    // The player may not have been there yet when OnStart looked, so the lookup is repeated.
    if (!m_player) {
        m_player = GameManager::ReturnPlayerRefrence();
        if (m_player) m_animatorPlayer = m_player->m_animator;
    }
    if (state != STATE::IDLE || !m_player) return;
    state = STATE::DRIVEN;
    // Until a finger points somewhere, the way to go is the way it stands: getting off leaves no heading behind.
    const Vec3 facing = object().Forward();
    // With atan2(x, z), 0 faces +z and a facing of (1, 0, 0) gives about 1.57 radians. Equal
    // angles also mean there is no turn to lean into at first.
    yAngleRotation = currentAngleY = std::atan2(facing.x, facing.z);
    if (m_rippleFX) m_rippleFX->Play();
    m_player->ChangeState(State::DRIVING, true);
    if (const Ref<PlayerPet> pet = PetManager::m_currentPetSelected) {
        if (IsJetSki()) {
            // The jet ski has a seat for the pet; a pony's rider leaves it hidden until
            // JumpOffMount shows it again.
            pet->JumpInCar(m_passengerSeatCont);
        } else {
            pet->object().SetActive(false);
        }
    }
    if (!IsJetSki() && exit_button) {
        if (m_exitButtonImageComponent && m_exitButtonSprite)
            m_exitButtonImageComponent->SetSprite(*m_exitButtonSprite);
        exit_button->object().SetActive(true);
        // Clearing first leaves this mount's handler as the only one, so one touch makes one call.
        exit_button->OnTouchDown.RemoveAll();
        exit_button->OnTouchDown.Add(*this, &Mount::JumpOffMount);
    }
    if (m_rigidbody) m_rigidbody->is_kinematic = false;
    Object& rider = m_player->object();
    m_player->isMounted = true;
    m_player->SetEnabled(false);
    // The parent comes first, so that the zeros below mean the seat itself.
    rider.SetParent(m_seatCont);
    rider.SetLocalPosition({});
    rider.SetLocalRotation({});
    RiderPhysics(*m_player, false);
    if (m_animatorPlayer) {
        // The change of state above interrupts a rider who stood still, which would stand it up on the saddle.
        m_animatorPlayer->ResetTrigger("Interrupt");
        m_animatorPlayer->SetTrigger("SitOnBike");
    }
    ShowSideButtons(false);
}

void Mount::OnUpdate() {
    if (state != STATE::DRIVEN) return;
    // Done before the menu check, so the rider stays on the seat while a menu is open.
    if (m_player && m_seatCont) m_player->object().SetLocalPosition({});
    if (MenuOpen()) return;
    const float frame = Time::Delta();
    engine::RaycastHit hit;
    // The hit stays empty without a finger, so letting go and pointing off walkable ground end the
    // same way.
    if (engine::Input::PointerHeld()) hit = ObjectSelector::ReturnRaycastInLayer(Walkable());
    if (!hit) {
        // SlowDown takes off the same amount again, so full throttle fades in a quarter of a
        // second here, against half a second on arrival.
        accelerationDelta = engine::Clamp01(accelerationDelta - 2 * frame);
        ShowWalkCursor({});
        SlowDown();
        return;
    }
    const Vec3 at = object().Position();
    yAngleRotation = std::atan2(hit.point.x - at.x, hit.point.z - at.z);
    const Vec2 apart{hit.point.x - at.x, hit.point.z - at.z};
    // Compared squared, so the limit is about 0.84 units. Offsets of 0.6 and 0.6 give 0.72 and
    // speed up; 0.5 and 0.6 give 0.61 and slow down.
    if (glm::dot(apart, apart) > ARRIVED_DISTANCE) {
        accelerationDelta = engine::Clamp01(accelerationDelta + 2 * frame);
        if (m_mountAnimator) m_mountAnimator->SetFloat("Speed", accelerationDelta);
        ShowWalkCursor({at, Vec3(hit.point.x, 0, hit.point.z)});
    } else {
        SlowDown();
    }
}

void Mount::SlowDown() {
    accelerationDelta = engine::Clamp01(accelerationDelta - 2 * Time::Delta());
    if (m_mountAnimator) m_mountAnimator->SetFloat("Speed", accelerationDelta);
}

void Mount::OnStep() {
    const float step = Time::Delta();
    if (IsJetSki()) {
        const Vec3 at = object().Position();
        // Applied in every state, and to both body and object so that the two agree.
        const Vec3 kept{engine::Clamp(at.x, -29.7f, 29.2f), at.y, engine::Clamp(at.z, 0, 45)};
        if (kept != at) {
            if (m_rigidbody) m_rigidbody->SetPosition(kept);
            object().SetPosition(kept);
        }
        // The waves run at waveSpeed at rest and at twice that at full throttle.
        m_waveDeltaTime += step * waveSpeed * (accelerationDelta + 1);
        waveRotationEuler = {std::sin(m_waveDeltaTime), 0, std::cos(m_waveDeltaTime)};
        if (m_mainMeshCont) {
            m_mainMeshCont->SetLocalEuler(multiplierRot * waveRotationEuler);
            m_mainMeshCont->SetLocalPosition({0, std::sin(m_waveDeltaTime) * multiplierPos + yLocalPosOffset, 0});
        }
        // The state changes at once, so the leap's first step runs just below and StepDriven is
        // skipped. The leap settles the jet ski at 32.6, back above this limit, so the next ride
        // does not end as it starts.
        if (state == STATE::DRIVEN && kept.z < JETSKI_MIN_Z) JumpOffMount();
    }
    if (state == STATE::JUMPING_OFF) StepJumpingOff(step);
    if (state == STATE::DRIVEN && !MenuOpen()) StepDriven(step);
}

void Mount::StepJumpingOff(float step) {
    m_jumpOffDeltaTime = engine::Clamp01(m_jumpOffDeltaTime + 2 * step);
    const float t = m_jumpOffDeltaTime;
    if (m_player) {
        // The rider lands 2 units toward -z. With the default curve, a start at (0, 0, 10) puts
        // the rider at (0, 1, 9) halfway.
        const Vec3 landing = engine::Lerp(jumpOffStartingPos, jumpOffStartingPos - Vec3{0, 0, 2}, t);
        m_player->object().SetPosition(landing + Vec3{0, m_jumpOffCurve.Evaluate(t), 0});
    }
    if (IsJetSki()) {
        const Vec3 at = object().Position();
        object().SetPosition({at.x, at.y, engine::Lerp(jumpOffStartZ, JETSKI_SETTLE_Z, t)});
        object().SetRotation(engine::Slerp(object().Rotation(), engine::Quat{}, 3 * step));
    }
    // What follows runs once, as the leap ends; the idle state at the end allows MountUp again.
    if (t < 1) return;
    if (m_player) {
        m_player->ChangeState(State::IDLE, true);
        m_player->SetEnabled(true);
        RiderPhysics(*m_player, true);
    }
    if (PlayerCameraController::itself)
        PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::IDLE);
    state = STATE::IDLE;
}

void Mount::StepDriven(float step) {
    if (m_rigidbody) {
        const Vec3 v = m_rigidbody->Velocity();
        // Sideways drift decays by the step's fraction, so 5 units a second become 4.9 after 0.02
        // s. The vertical speed is kept, leaving falls alone.
        const Vec3 flat = engine::Lerp(Vec3{v.x, 0, v.z}, Vec3{}, engine::Clamp01(step));
        m_rigidbody->SetVelocity({flat.x, v.y, flat.z});
    }
    // Round the short way, as the body turns: across the half turn behind, the plain difference is a full turn off.
    const auto behind = [this] {
        // From 170 to -170 degrees this gives 20, not -340.
        return glm::radians(engine::DeltaAngle(glm::degrees(currentAngleY), glm::degrees(yAngleRotation)));
    };
    // This trailing angle only feeds the lean; the body turns by its own slerp below. The later
    // call to behind() sees the value updated here.
    currentAngleY += behind() * engine::Clamp01(3 * step);
    const engine::Quat heading = engine::Euler(0, glm::degrees(yAngleRotation), 0);
    const engine::Quat turned = engine::Slerp(object().Rotation(), heading, 4 * step);
    // Moves along the body's present facing, not the wanted heading, so turns are curved. Half
    // throttle over 0.02 s covers 0.05 units.
    const Vec3 moved = object().Position() + (turned * engine::kForward) * (accelerationDelta * step * TOP_SPEED);
    if (m_rigidbody) {
        m_rigidbody->MoveRotation(turned);
        m_rigidbody->MovePosition(moved);
    } else {
        object().SetRotation(turned);
        object().SetPosition(moved);
    }
    angleDifference = engine::Lerp(angleDifference, engine::Clamp(behind(), -1, 1), engine::Clamp01(5 * step));
    // The rider's graph takes a turn to the left as above 0; the difference is above 0 to the right.
    if (m_animatorPlayer) m_animatorPlayer->SetFloat("Angle", -angleDifference);
    if (!PlayerCameraController::itself) return;
    if (!IsJetSki()) {
        PlayerCameraController::itself->Follow(moved);
        return;
    }
    if (m_mainMeshCont) {
        const float t = accelerationDelta;
        // Uses the wave OnStep worked out earlier in this step and replaces the tilt set there, so
        // it must run after it. Full throttle doubles the wave.
        const Vec3 wave = waveRotationEuler * multiplierRot * (t + 1);
        // Banks into the turn, as the rider leans: a roll above 0 tips it to the left.
        m_mainMeshCont->SetLocalEuler({wave.x - 10 * t, wave.y, wave.z - 15 * angleDifference});
    }
    // The camera's limits are tighter than the jet ski's: at z 45 it is still sent to 36.5.
    PlayerCameraController::itself->Follow(
        {engine::Clamp(moved.x, -25, 25), moved.y, engine::Clamp(moved.z, 0, 36.5f)});
}

void Mount::JumpOffMount() {
    // The exit button and the shallow-water check can both call this; only the first call in a
    // ride acts.
    if (state != STATE::DRIVEN) return;
    if (m_rigidbody) m_rigidbody->is_kinematic = true;
    if (const Ref<PlayerPet> pet = PetManager::m_currentPetSelected; pet && IsJetSki()) {
        pet->object().SetParent({});
        pet->JumpOffTheCar();
    }
    ShowWalkCursor({});
    m_jumpOffDeltaTime = 0;
    currentAngleY = 0;
    yAngleRotation = 0;
    accelerationDelta = 0;
    if (m_player) m_player->isMounted = false;
    state = STATE::JUMPING_OFF;
    // Taken once, since StepJumpingOff blends from a fixed start while the jet ski itself is
    // moving.
    jumpOffStartingPos = object().Position();
    jumpOffStartZ = jumpOffStartingPos.z;
    ShowSideButtons(true);
    if (exit_button) {
        exit_button->OnTouchDown.RemoveAll();
        exit_button->object().SetActive(false);
    }
    if (m_player) {
        Object& rider = m_player->object();
        rider.SetParent({});
        // Turned to face -z, the way the leap goes.
        rider.SetWorldEuler({0, 180, 0});
        if (m_animatorPlayer) m_animatorPlayer->SetTrigger("QuickJump");
    }
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(true);
    // Only the pony goes on to bring back the hidden pet and save its place. Height is not stored;
    // OnStart restores it as 0.
    if (IsJetSki()) return;
    if (m_mountAnimator) m_mountAnimator->SetFloat("Speed", 0);
    if (const Ref<PlayerPet> pet = PetManager::m_currentPetSelected) pet->object().SetActive(true);
    const Vec3 at = object().Position();
    m_MountData = {.xPos = at.x, .zPos = at.z};
    Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(m_MountData));
    Kestrune::SavedData::Save();
}

}  // namespace game
