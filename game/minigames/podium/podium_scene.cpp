/*
 * Shows the climb up a ladder of steps between matches. Init reads podiumType, wonMatch and the
 * saved step, so these must be set first; it places the figures and either ends the run in
 * FinishScreen or queues jumps that OnUpdate plays. The callback of the player's jump leads to
 * FinishScreen after the last climb, and otherwise to the reward pop-up. From there CreateKonfeti
 * goes on to the next match, while FinishScreen pays the coins and sets the saved step back to 0.
 */
#include "game/minigames/podium/podium_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/scene_list.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/resources/resource_system.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Scene = SceneList::SCENE_INDEX;
using Kestrune::SavedData;

void Play(Clip SoundEffects::*clip) { SoundEffects::PlayInScene(clip); }

// A missing anchor counts as the origin, so jumps and the camera still get a position.
Vec3 PositionOf(const Ref<Object>& anchor) { return anchor ? anchor->Position() : Vec3{}; }

EventTracker::EVENT_TYPE FinishEvent(PodiumScene::PODIUM_TYPE type) {
    using Type = PodiumScene::PODIUM_TYPE;
    using Event = EventTracker::EVENT_TYPE;
    switch (type) {
        case Type::TENNIS: return Event::FINISH_TENNIS_ACITVITY;
        case Type::RACE: return Event::RACE_FINISHED;
        case Type::ZUMZUM: return Event::FINISH_ZUMZUM;
        case Type::RUNNER: return Event::FINISH_RUNNER;
    }
    return Event::RACE_FINISHED;
}

// A copy that is a picture only: nothing of it walks, collides or falls.
Object& PortraitCopy(const Ref<Object>& figure, const Ref<Object>& side) {
    Object& copy = engine::Instantiate(figure, side);
    if (const auto pet = copy.Get<PlayerPet>()) engine::DestroyNow(Ref<Component>(pet.get()));
    if (const auto collider = copy.Get<engine::CapsuleCollider>()) engine::DestroyNow(Ref<Component>(collider.get()));
    if (const auto body = copy.Get<engine::Rigidbody>()) engine::DestroyNow(Ref<Component>(body.get()));
    return copy;
}

void PlacePortrait(Object& copy, Vec3 euler, Vec3 position) {
    copy.SetLocalEuler(euler);
    copy.SetLocalScale(Vec3(300));
    copy.SetLocalPosition(position);
}

}  // namespace

const char* PodiumScene::LadderKey(PODIUM_TYPE type) {
    switch (type) {
        case PODIUM_TYPE::TENNIS: return TENNIS_KEY;
        case PODIUM_TYPE::RACE: return RACE_KEY;
        case PODIUM_TYPE::ZUMZUM: return ZUMZUM_KEY;
        case PODIUM_TYPE::RUNNER: return RUNNER_KEY;
    }
    return RACE_KEY;
}

// The reward grows faster than the step. With 5 levels, step 0 gives 5 coins, step 2 gives 1.4 *
// 10 + 5 = 19 and step 4 gives 1.8 * 20 + 5 = 41.
int PodiumScene::StepReward(int step, int levels) {
    const int product = step * levels;
    const float coins = (static_cast<float>(step) * 0.2f + 1.0f) * static_cast<float>(product) + 5.0f;
    return engine::RoundToInt(coins);
}

void PodiumScene::Init() {
    // Found even while inactive; without a podium the saved step stays as it is.
    const Ref<PodiumScene> found = engine::Scenes::Find<PodiumScene>(engine::Search::IncludeInactive);
    if (!found) return;
    itself = found;
    PodiumScene& podium = *found;

    // A step written by an older or damaged save is kept to the ladder.
    const int p = std::clamp(Kestrune::SavedData::GetIntOrDefault(LadderKey(podiumType), 0), 0, TOTAL_RACE_LEVELS - 1);
    // This stays the step before the climb, even after the next one is saved below; FinishScreen
    // and WaitForFinishScreen both count from it.
    currentPlace = p;

    // The race line-up is used whatever the podium type.
    podium.m_opponents = podium.m_opponentsRace;
    if (podium.m_opponentsTennisPlaceholder) podium.m_opponentsTennisPlaceholder->SetActive(false);
    podium.ShowPodiums(TOTAL_RACE_LEVELS);
    podium.total_levels = TOTAL_RACE_LEVELS;

    // A new player has no pet yet: the default figure stands in.
    if (const Ref<PlayerPet> pet = PetManager::m_currentPetSelected) {
        podium.m_player = &pet->object();
        if (podium.m_defaultFigure) podium.m_defaultFigure->SetActive(false);
    } else {
        podium.m_player = podium.m_defaultFigure;
        if (podium.m_player) podium.m_player->SetActive(true);
    }
    if (podium.m_player) {
        podium.m_player->SetLocalScale(engine::kOne);
        // Kinematic, so that physics does not pull the figure away from the positions the jumps
        // give it.
        if (const auto body = podium.m_player->Get<engine::Rigidbody>()) body->is_kinematic = true;
        podium.m_player->SetWorldEuler({0, 180, 0});
    }

    // A jump left over from an earlier call would go on moving figures that are being placed anew.
    podium.m_jumpingObjects.clear();
    podium.ReorderKittens();
    podium.cameraWinScreenOffset = {0, -0.35f, -4.5f};
    podium.zoomOutCameraOffset = {0, 0.1f, -1.3f};

    const int anchors = static_cast<int>(podium.podiumPositions.size());
    const Ref<Object> here = p < anchors ? podium.podiumPositions[p] : Ref<Object>();
    // Held to the last anchor, while the current step may have none and then counts as the origin.
    const Ref<Object> next = anchors > 0 ? podium.podiumPositions[std::clamp(p + 1, 0, anchors - 1)] : Ref<Object>();
    const Vec3 a = PositionOf(here);
    if (podium.m_player) podium.m_player->SetPosition(a);
    if (podium.m_cameraTransform) podium.m_cameraTransform->SetPosition({a.x, a.y + CAMERA_OFFSET_Y, CAMERA_Z_POS});

    // Worked out from the step before the climb, so the pop-up names the same sum that
    // FinishScreen would pay.
    podium.reward = StepReward(p, podium.total_levels);
    // A lost match ends the run, and so does standing on the last step, from which there is
    // nothing left to climb.
    if (!wonMatch || p >= podium.total_levels - 1) {
        podium.FinishScreen();
        return;
    }
    podium.BuildVersusPortraits(p);

    // With 5 levels the steps are 0 to 4, so the climb from p = 3 is the last one (3 + 2 == 5) and
    // goes to the final screen; from a lower step the player is offered another match.
    OnAnimationFinish finish = p + 2 == podium.total_levels
                                   ? OnAnimationFinish(podium, &PodiumScene::FinishScreen)
                                   : OnAnimationFinish(podium, &PodiumScene::EnableContinueScreen);
    podium.TransitionToNextStep(podium.m_player, next, JUMP_TYPE::JUMP_UP, 0, std::move(finish), 0.5f);
    // The rival takes the step the player leaves, setting off 0.3 s later. On the next visit
    // ReorderKittens puts it there directly.
    if (p < static_cast<int>(podium.m_opponents.size())) {
        podium.TransitionToNextStep(podium.m_opponents[p], here, JUMP_TYPE::JUMP_DOWN, 0.3f, {}, 0);
    }
    // Stored while the jump is still to be played, so the win counts even if the scene is left
    // early. After the last climb FinishScreen sets it back to 0.
    SavedData::SetInt(LadderKey(podiumType), p + 1);
}

void PodiumScene::ShowPodiums(int count) {
    for (std::size_t i = 0; i < podiumPositions.size(); ++i) {
        if (podiumPositions[i]) podiumPositions[i]->SetActive(static_cast<int>(i) < count);
    }
    for (std::size_t i = 0; i < podiumPlaces.size(); ++i) {
        if (podiumPlaces[i]) podiumPlaces[i]->SetActive(static_cast<int>(i) < count);
    }
}

// Puts the rivals already passed on the steps below the player: at step 2, opponents 0 and 1 go to
// anchors 0 and 1. It relies on currentPlace, which Init therefore sets first.
void PodiumScene::ReorderKittens() {
    const int p = currentPlace;
    if (p <= 0 || p >= static_cast<int>(m_opponents.size())) return;
    for (int i = 0; i < p; ++i) {
        if (m_opponents[i] && i < static_cast<int>(podiumPositions.size()) && podiumPositions[i])
            m_opponents[i]->SetPosition(podiumPositions[i]->Position());
    }
}

void PodiumScene::BuildVersusPortraits(int p) {
    // Opponent p is the one being passed in this climb, so the next rival is p + 1; without one
    // there is no versus picture to build.
    if (p + 1 >= static_cast<int>(m_opponents.size())) return;
    if (m_player && m_leftSide) {
        Object& head = PortraitCopy(m_player, m_leftSide);
        m_playerHead = &head;
        PlacePortrait(head, {-20, 183, -98}, {150, 115, -165});
    }
    if (m_opponents[p + 1] && m_rightSide) {
        Object& head = PortraitCopy(m_opponents[p + 1], m_rightSide);
        m_opponentHead = &head;
        PlacePortrait(head, {19.8f, 177, 260}, {172, -83, -161});
    }
    if (m_opponentName && p < static_cast<int>(opponents_names.size())) m_opponentName->SetText(opponents_names[p]);
}

// Only queues the jump and records where it starts; OnUpdate moves the figure. The jumper's
// position and rotation are taken now, so it should already stand in its place.
void PodiumScene::TransitionToNextStep(Ref<Object> jumper, Ref<Object> target, JUMP_TYPE jumpType, float delay,
                                       OnAnimationFinish finishAnim, float invokeDelay) {
    if (!jumper) return;
    Play(jumpType == JUMP_TYPE::JUMP_UP ? &SoundEffects::podium_jump_up : &SoundEffects::podium_jump_down);
    JumpingObject jump;
    jump.m_jumper = jumper;
    jump.startPosition = jumper->Position();
    jump.targetPosition = PositionOf(target);
    jump.startRotation = jumper->WorldEuler();
    jump.m_targetAnimator = jumper->GetInChildren<engine::Animator>();
    jump.jumpType = jumpType;
    jump.deltaTimePlayerJump = 0;
    // The camera goes along with the player only. Its path is fixed here, but it is not followed
    // until the figure has landed.
    if (jumper == m_player) {
        if (m_cameraTransform) cameraStartPos = m_cameraTransform->Position();
        const Vec3 t = jump.targetPosition;
        // With the offset set in Init the camera ends 1.1 above the target step at z = -17.3,
        // whatever the step's own z.
        cameraTargetPos = {t.x + zoomOutCameraOffset.x, t.y + 1 + zoomOutCameraOffset.y, zoomOutCameraOffset.z - 16};
    }
    jump.currentAnimStep = ANIMATION_STEP_TYPE::DELAY;
    jump.deltaTimeDelay = 0;
    jump.invokeDelay = invokeDelay;
    // Each jump waits at least a little: a delay of 0 becomes 0.3 s, and the rival's 0.3 becomes
    // 0.6 s.
    jump.delayTime = std::abs(delay + 0.3f);
    // Only an upward jump keeps its callback; one passed for a jump down is dropped.
    if (jumpType == JUMP_TYPE::JUMP_UP) {
        jump.targetRotation = {0, 90, 0};
        jump.finishCallback = std::move(finishAnim);
    } else {
        jump.targetRotation = {0, 270, 0};
    }
    m_jumpingObjects.push_back(std::move(jump));
}

// Moves the jump on by one frame and returns false when it is over or its figure is gone, which
// makes OnUpdate remove it and run its callback. The progress t goes from 0 to 1 in half a second
// and is set back at each change of step, so turning, jumping and turning back take about 0.5 s
// each.
bool PodiumScene::JumpingObject::UpdateObject(PodiumScene& podium, float frame) {
    if (!m_jumper) return false;
    float& t = deltaTimePlayerJump;
    t = engine::Clamp01(t + 2 * frame);
    const auto blend = [](Vec3 from, Vec3 to, float factor) {
        return engine::Lerp(engine::Euler(from), engine::Euler(to), factor);
    };
    switch (currentAnimStep) {
        case ANIMATION_STEP_TYPE::DELAY:
            deltaTimeDelay = std::min(deltaTimeDelay + frame, delayTime);
            // The take-off animation starts 0.1 s before the wait ends; for the player's wait of
            // 0.3 s that is from 0.2 s on.
            if (deltaTimeDelay >= delayTime - 0.1f && m_targetAnimator) m_targetAnimator->SetTrigger("JumpStart");
            // An exact comparison works because std::min returns delayTime itself once the sum has
            // passed it.
            if (deltaTimeDelay == delayTime) {
                t = 0;
                currentAnimStep = ANIMATION_STEP_TYPE::TURNING_TO_SIDE;
            }
            break;
        case ANIMATION_STEP_TYPE::TURNING_TO_SIDE:
            // The turn is complete at two thirds of the span, so the figure holds still briefly
            // before it jumps.
            m_jumper->SetRotation(blend(startRotation, targetRotation, std::min(1.f, 1.5f * t)));
            if (t == 1) {
                currentAnimStep = ANIMATION_STEP_TYPE::JUMP;
                t = 0;
            }
            break;
        case ANIMATION_STEP_TYPE::JUMP: {
            // Zero means not chosen yet. Up and down jumps swing to opposite sides, so two figures
            // changing places do not pass through each other.
            if (zDifference == Vec3{}) {
                zDifference = engine::kForward * (jumpType == JUMP_TYPE::JUMP_UP ? 0.5f : -0.5f);
            }
            const float h = podium.m_jumpUpCurve.Evaluate(t);
            const Vec3 arc = targetPosition + zDifference + engine::kUp * h;
            // The height is part of the end point and is scaled by t too: a curve value of 2 at t
            // = 0.5 lifts the figure by 1. The curve has to end at 0, or the figure drops when the
            // next step starts from the point without it.
            m_jumper->SetPosition(startPosition + (arc - startPosition) * t);
            if (t == 1) {
                if (m_targetAnimator) m_targetAnimator->SetTrigger("JumpLand");
                currentAnimStep = ANIMATION_STEP_TYPE::TURNGING_BACK;
                // The landing spot still has the sideways swing in it; the next step slides the
                // figure from there to the target.
                startPosition = targetPosition + zDifference;
                t = 0;
            }
            break;
        }
        case ANIMATION_STEP_TYPE::TURNGING_BACK:
            // The turn is done at t = 0.4 and the slide at t = 0.5, while the camera may use the
            // whole span.
            m_jumper->SetRotation(blend(targetRotation, startRotation, std::min(1.f, 2.5f * t)));
            m_jumper->SetPosition(startPosition + (targetPosition - startPosition) * std::min(1.f, 2 * t));
            if (m_jumper == podium.m_player && podium.m_cameraTransform) {
                const float eased = engine::Clamp01(podium.m_cameraMoveCurve.Evaluate(t));
                podium.m_cameraTransform->SetPosition(podium.cameraStartPos +
                                                      (podium.cameraTargetPos - podium.cameraStartPos) * eased);
            }
            if (t == 1) {
                // With no delay the jump ends here and its callback runs in this same frame; the
                // player's jump rests for 0.5 s first.
                if (invokeDelay == 0) return false;
                currentAnimStep = ANIMATION_STEP_TYPE::INVOKE_DELAY;
                deltaTimeDelay = 0;
            }
            break;
        case ANIMATION_STEP_TYPE::INVOKE_DELAY:
            deltaTimeDelay = std::min(deltaTimeDelay + frame, invokeDelay);
            if (deltaTimeDelay == invokeDelay) return false;
            break;
    }
    return true;
}

void PodiumScene::JumpingObject::ClearObject(std::vector<JumpingObject>& jumps, std::size_t index) {
    // Out of the list first, so that its callback may start jumps of its own.
    const OnAnimationFinish callback = std::move(jumps[index].finishCallback);
    jumps.erase(jumps.begin() + static_cast<std::ptrdiff_t>(index));
    callback();
}

void PodiumScene::JumpingObject::SetDelayed() {
    currentAnimStep = ANIMATION_STEP_TYPE::DELAY;
    deltaTimeDelay = 0;
}

void PodiumScene::OnUpdate() {
    const float frame = engine::Time::Delta();
    // The move started by ZoomOutCamera, which takes one second and then switches itself off.
    if (winCameraOffset && m_cameraTransform) {
        cameraDeltaTime = engine::Clamp01(cameraDeltaTime + frame);
        const float eased = engine::Clamp01(m_cameraMoveCurve.Evaluate(cameraDeltaTime));
        m_cameraTransform->SetPosition(cameraStartPos + (cameraTargetPos - cameraStartPos) * eased);
        if (cameraDeltaTime >= 1) {
            winCameraOffset = false;
            cameraDeltaTime = 0;
        }
    }
    // After a removal the next jump slides into the same index, so i stays put. The size is read
    // on each pass because a callback may add jumps.
    for (std::size_t i = 0; i < m_jumpingObjects.size();) {
        if (m_jumpingObjects[i].UpdateObject(*this, frame)) {
            ++i;
            continue;
        }
        JumpingObject::ClearObject(m_jumpingObjects, i);
    }
}

void PodiumScene::EnableContinueScreen() {
    const Ref<LivesPopUp> popUp = engine::Scenes::Find<LivesPopUp>(engine::Search::IncludeInactive);
    if (popUp) {
        // The pop-up gets both ways on: CreateKonfeti, which leads to the next match, and
        // FinishScreen, which ends the run.
        LivesPopUp::SetPopUpValues({*this, &PodiumScene::CreateKonfeti}, {*this, &PodiumScene::FinishScreen}, reward,
                                   popUp);
    }
    if (m_konfeti && m_player) engine::Instantiate(m_konfeti, m_player->Position(), {});
    Play(&SoundEffects::podium_reward);
}

void PodiumScene::CreateKonfeti() {
    if (m_konfeti && m_player) engine::Instantiate(m_konfeti, m_player->Position(), {});
    StartRoutine(WaitForFinishScreen());
}

engine::Routine PodiumScene::WaitForFinishScreen() {
    co_await engine::Seconds(DELAY_KONFETI);
    // The last step has no match after it.
    if (currentPlace + 1 >= total_levels) co_return;
    const auto show_versus = [this] {
        if (m_canvas) m_canvas->SetActive(true);
        Play(&SoundEffects::tennis_versus);
    };
    switch (podiumType) {
        case PODIUM_TYPE::RUNNER:
        case PODIUM_TYPE::ZUMZUM:
            // These two start the scene change first and show the versus picture a second later;
            // race and tennis show the picture first and change the scene after it.
            if (GameManager::itself) {
                const Scene scene =
                    podiumType == PODIUM_TYPE::RUNNER ? Scene::RUNNER_MINIGAME : Scene::ZUM_ZUM_MINIGAME;
                GameManager::itself->TransitionToNextScene(static_cast<int>(scene), {});
            }
            co_await engine::Seconds(1);
            show_versus();
            co_await engine::Seconds(3);
            break;
        case PODIUM_TYPE::RACE:
        case PODIUM_TYPE::TENNIS: {
            show_versus();
            co_await engine::Seconds(DELAY_VS_SCENE);
            const Scene scene = podiumType == PODIUM_TYPE::RACE ? Scene::RACE_MINIGAME : Scene::TENNIS_MINIGAME;
            if (GameManager::itself) GameManager::itself->TransitionToNextScene(static_cast<int>(scene), {});
            break;
        }
    }
}

void PodiumScene::FinishScreen() {
    // The placing counts back from this step: with 5 levels, step 0 is 4th and step 1 is 3rd.
    const int p = currentPlace;
    // A figure already on the top step, as a run closed during the last climb leaves it, is first, not "0th".
    const int placing = std::max(1, total_levels - 1 - p);
    if (m_finishCanvas) m_finishCanvas->SetActive(true);
    Play(&SoundEffects::podium_reward_finished);
    const int coins = StepReward(p, total_levels);
    if (m_placingText) m_placingText->SetText(std::to_string(placing) + RaceManager::ReturnPlacingSuffix(placing));
    if (m_moneyText) m_moneyText->SetText(std::to_string(coins));
    if (m_ContinueButton) {
        // Copied, because the handlers run later, when podiumType may have changed. The inner one
        // uses nothing but this copy, so it does not depend on the podium still being there.
        const PODIUM_TYPE type = podiumType;
        m_ContinueButton->on_click.Add(*this, [type] {
            if (!GameManager::itself) return;
            GameManager::itself->TransitionToNextScene(
                static_cast<int>(Scene::CAR_SELECTION),
                {engine::kNoOwner,
                 [type] { EventTracker::CallEvent(EventTracker::GameEvent(FinishEvent(type), {})); }});
        });
    }
    // The step is reset and the coins are paid here and not on the button, so neither depends on
    // how the player leaves the screen.
    SavedData::SetInt(LadderKey(podiumType), 0);
    if (ResourceSystem::itself) ResourceSystem::itself->RefreshLoot(ResourceSystem::RESOURCE_TYPE::COIN, coins);
}

// Only sets up the move; OnUpdate carries it out. The start and target are shared with the camera
// path of the player's jump, so a call during that jump would change its path too.
void PodiumScene::ZoomOutCamera() {
    if (!m_cameraTransform) return;
    cameraStartPos = m_cameraTransform->Position();
    cameraTargetPos = cameraStartPos + cameraWinScreenOffset;
    cameraDeltaTime = 0;
    winCameraOffset = true;
}

}  // namespace game
