/*
 * Flies a butterfly in straight legs between randomly picked points and, once SetAsCatched runs,
 * takes it through net, hand and dialog to its removal. OnUpdate runs one step a frame for the
 * current state: Fly until the catch, FollowNet for about a quarter of a second, then FollowHand
 * until the dialog's callback runs EndInteraction. The kind is picked in OnStart; the catch hands
 * it to CollectionManager, whose answer in unlocked later decides whether the collection book
 * opens. The net and hand phases share moveToHandDeltaTime, so each must start it from zero.
 */
#include "game/world/collection/butterfly.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/objects/interactable_object.h"

namespace game {

using State = PlayerController::PLAYER_STATE;

const CollectionManager::CollectionObject& Butterfly::m_collectiveObject() const { return m_entry; }

void Butterfly::OnStart() {
    // Without a parent the butterfly stands for the whole set-up itself, and EndInteraction then
    // destroys just this object.
    m_parent = object().Parent() ? object().Parent() : Ref<Object>(&object());
    m_renderer = object().GetInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive);
    m_interactable = object().Get<InteractableObject>();
    m_player = GameManager::ReturnPlayerRefrence();
    // Only entries that have a material can be chosen.
    const int choices = static_cast<int>(std::min(m_materials.size(), m_collectionObject.size()));
    // The upper bound is exclusive: 5 materials and 3 entries give choices = 3 and a draw of 0, 1
    // or 2. With no choices m_entry keeps its default values.
    if (choices > 0) m_entry = m_collectionObject[engine::Random().Int(0, choices)];
    // The material follows the entry's own index, not its place in the list, so it needs a range
    // check of its own.
    if (m_renderer && m_entry.index >= 0 && m_entry.index < static_cast<int>(m_materials.size())) {
        m_renderer->materials.assign(m_renderer->materials.empty() ? 1 : m_renderer->materials.size(),
                                     m_materials[m_entry.index]);
    }
    m_materials.clear();
    SetNewTarget();
    state = BUTTERFLY_STATE::FLYING;
    normalSpeed = 1;
    object().SetLocalScale(object().LocalScale() * engine::Random().Float(0.6f, 1));
}

// Starts a leg. The present position and rotation become the start values that Fly and UpdateAngle
// interpolate from, so both progress counters have to return to zero here or the butterfly would
// jump.
void Butterfly::SetNewTarget() {
    startPosition = object().Position();
    std::vector<Ref<Object>> points;
    for (const Ref<Object>& target : m_targets) {
        if (target) points.push_back(target);
    }
    // With no live target the leg has zero length; Fly then finds it finished and calls this again
    // in the next frame.
    targetPosition =
        points.empty() ? startPosition : points[engine::Random().Int(0, static_cast<int>(points.size()))]->Position();
    startAngle = object().Rotation();
    const Vec3 euler = object().WorldEuler();
    const Vec3 away = startPosition - targetPosition;
    // Only the yaw changes; pitch and roll are carried over. The yaw is that of the vector from
    // the target back to the start.
    targetAngle = engine::Euler(euler.x, engine::Yaw(away), euler.z);
    deltaSpeedTimer = 0;
    movementDeltaSpeed = 0;
    // The share of a leg flown in a second at full speed, whatever its length: 0.25 takes 4
    // seconds, 1 takes one.
    speedRandomizer = engine::Random().Float(0.25f, 1);
    // One leg in four begins with a pause.
    if (engine::Random().Int(0, 4) == 3) StartPause(engine::Random().Float(0.5f, 1.5f));
}

// The wait is measured against a counter that grows by BRAKE_RATE a second, not in real seconds: a
// value of 1.4 is over after about 0.2 seconds.
void Butterfly::StartPause(float seconds) {
    inPlace = true;
    waitDelta = 0;
    waitTime = seconds;
}

void Butterfly::OnUpdate() {
    const float dt = engine::Time::Delta();
    switch (state) {
        case BUTTERFLY_STATE::FLYING: Fly(dt); break;
        case BUTTERFLY_STATE::CATCHED_IN_NET: FollowNet(dt); break;
        case BUTTERFLY_STATE::IN_HAND: FollowHand(dt); break;
    }
}

void Butterfly::Fly(float dt) {
    const float counter = waitDelta + dt * BRAKE_RATE;
    if (inPlace) {
        // waitDelta counts up while normalSpeed falls from 1 to 0, and stays at 0 if waitTime is
        // above 1.
        normalSpeed = 1 - engine::Clamp01(counter);
        waitDelta = counter;
        if (counter > waitTime) {
            inPlace = false;
            normalSpeed = 1;
            waitDelta = 0;
        }
    } else {
        // Outside a pause the same counter is the speed itself: from 0 it reaches 1 in a seventh
        // of a second and is held there.
        normalSpeed = waitDelta = engine::Clamp01(counter);
    }
    UpdateAngle();
    movementDeltaSpeed = engine::Clamp01(movementDeltaSpeed + dt * speedRandomizer * normalSpeed);
    object().SetPosition(startPosition + movementDeltaSpeed * (targetPosition - startPosition));
    if (m_shadow) {
        const Vec3 at = object().Position();
        // The shadow follows in x and z only and keeps its own height.
        m_shadow->SetPosition({at.x, m_shadow->Position().y, at.z});
    }
    const Vec3 left = targetPosition - object().Position();
    // Compared squared to spare the root: the leg ends within about 0.32 units of the target.
    if (engine::Dot(left, left) < ARRIVED_SQUARED) SetNewTarget();
}

void Butterfly::UpdateAngle() {
    deltaSpeedTimer += engine::Time::Delta() * normalSpeed;
    if (deltaSpeedTimer >= 1) deltaSpeedTimer = 1;
    // Near the end of the turn the heading is left as it is.
    if (deltaSpeedTimer < 0.95f) {
        // At speedRandomizer 0.25 the turn is complete when the timer reaches 0.5, at 1 when it
        // reaches 0.125, both well before the 0.95 limit above.
        const float turned = std::min(deltaSpeedTimer * TURN_RATE * speedRandomizer, 1.f);
        object().SetRotation(engine::Slerp(startAngle, targetAngle, turned));
    }
}

void Butterfly::SetAsCatched() {
    state = BUTTERFLY_STATE::CATCHED_IN_NET;
    moveToHandDeltaTime = 0;
    if (m_renderer && m_highQualityMesh) m_renderer->mesh = m_highQualityMesh;
    if (m_player) m_player->CatchButterfly(true);
    // Fills unlocked with whether this kind was already in the collection; EndInteraction reads it
    // after the dialog.
    CollectionManager::AddCollectionObject(m_entry, unlocked);
    m_catchedButterfly = this;
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::CATCH_BUTTERFLY, Ref<Object>(&object())});
}

void Butterfly::FollowNet(float dt) {
    moveToHandDeltaTime = std::min(moveToHandDeltaTime + dt * 4, 1.f);
    if (PlayerToolManager::itself) {
        if (const Ref<Object> net = PlayerToolManager::itself->ReturnButterflyNet())
            object().SetPosition(net->Position());
    }
    if (moveToHandDeltaTime >= 1) SetInHand();
}

// Records where the net left the butterfly as the start of the half-second move to the palm, and
// restarts the shared timer for it.
void Butterfly::SetInHand() {
    moveToHandDeltaTime = 0;
    startDeltaPos = object().Position();
    targetDelta = PlayerToolManager::itself ? PlayerToolManager::itself->m_rightPalm : nullptr;
    if (m_player) object().SetUp(m_player->object().Forward());
    state = BUTTERFLY_STATE::IN_HAND;
    ShowDialog();
}

void Butterfly::ShowDialog() {
    if (!DialogUI::itself) return;
    DialogUI::itself->SetDialogTexts(m_entry.name, {CATCH_LINE});
    DialogUI::itself->SetDialogUIActive(true, nullptr, {*this, [this] { EndInteraction(); }}, {}, {}, true);
}

void Butterfly::ChangeToStatic() {
    // Set before the player check so that FollowHand comes here only once.
    isStaticMaterial = true;
    if (!m_player) return;
    Object& body = m_player->object();
    body.SetRotation(engine::Euler(0, 180, 0));
    // Scaled by 5 below, this puts the camera 5 units in front of the player and 1.5 up, looking
    // back along the same line.
    const Vec3 d = body.Forward() + engine::kUp * 0.3f;
    if (PlayerCameraController::itself) {
        PlayerCameraController::itself->SetToCinematicCamera(body.Position() + d * 5.f,
                                                             engine::LookRotation(-d, engine::kUp), nullptr, false, 1);
    }
    object().SetRotation(engine::LookRotation(engine::kUp, body.Forward()));
    if (m_renderer) {
        // Its own copy: the other butterflies keep beating their wings.
        engine::Material& wings = m_renderer->InstanceMaterial();
        wings.SetFloat("_WingSpeed", 0);
        wings.SetFloat("_Amplitude", 0.1f);
    }
}

void Butterfly::FollowHand(float dt) {
    if (!isStaticMaterial) {
        ChangeToStatic();
        return;
    }
    moveToHandDeltaTime = std::min(moveToHandDeltaTime + dt * 2, 1.f);
    if (!targetDelta || !m_player) return;
    const Object& body = m_player->object();
    // Recomputed each frame, so the butterfly keeps to the palm as the hand moves, also after the
    // timer has reached 1.
    const Vec3 hand = targetDelta->Position() + body.Forward() * 0.15f + engine::kUp * 0.05f;
    object().SetPosition(startDeltaPos + moveToHandDeltaTime * (hand - startDeltaPos));
}

void Butterfly::EndInteraction() {
    engine::Destroy(m_parent ? m_parent : Ref<Object>(&object()));
    if (m_catchedButterfly.get() == this) m_catchedButterfly = nullptr;
    const Ref<PlayerController> player = m_player ? m_player : GameManager::ReturnPlayerRefrence();
    // A known kind returns the player to idle; a new one opens the book on the butterflies
    // instead.
    if (unlocked) {
        if (player) player->ChangeState(State::IDLE, true);
    } else if (CollectionUI::itself) {
        CollectionUI::itself->ToggleCollectionUI(true);
        CollectionUI::itself->ChangeSelection(CollectionUI::SELECTED_FIELD::BUTTERFLIES);
    }
    if (player) player->Interrupt();
}

}  // namespace game
