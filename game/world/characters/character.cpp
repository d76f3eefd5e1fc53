/*
 * Drives an inhabitant of the world: its head follows a nearby player, it turns to face a
 * conversation, and it hands out mission, request or small-talk dialogs. Interact settles what
 * happens to the item in the player's hands, sets up the camera and both facings, then opens
 * either the mission's dialog or BasicInteraction, whose end arrives in BasicInteractionOver.
 * OnUpdate computes the head angle and body turn, and OnLateUpdate applies the head angle on top
 * of the animation. Whether npc_behaviour exists decides who turns the body. The static lists of
 * kittens and casual templates are shared by all characters.
 */
#include "game/world/characters/character.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/core/camera/character_mask.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/scene_list.h"
#include "game/core/player/player_controller.h"
#include "game/world/characters/npc_behaviour.h"
#include "game/world/characters/npc_manager.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

using Scene = SceneList::SCENE_INDEX;
using Kind = EventTracker::EVENT_TYPE;
using State = NPCBehaviour::NPC_STATE;

const engine::StaticReset kResetKittens(Character::m_allKittens);
const engine::StaticReset kResetCasuals(Character::m_casualKittens);

constexpr const char* kTemplatesFolder = "Characters/";
constexpr const char* kCameraPointPath = "CharacterInteractionCameraPoint";
constexpr const char* kHeartsPath = "HeartsParticle";
constexpr float kHeartsLife = 3;  // seconds
constexpr std::array<const char*, 4> kGreetings = {"Hey!", "How's it going?", "What's up?", "How's your day?"};

// False while there is no game manager, so scene-dependent features stay off.
bool OnScene(Scene scene) { return GameManager::itself && GameManager::itself->scene_type == scene; }

// The dialog closes with the camera back at idle.
constexpr bool kCameraBack = true;

// How far from the camera a speaker may turn to face the player, so that the child still sees its face; and how fast
// the body turns.
constexpr float kMostTurnedFromCamera = 55;  // degrees
constexpr float kTalkTurnSpeed = 540;        // degrees a second

// Drops the height, so that only the heading between two points counts and a slope tilts no one.
Vec3 FlatTowards(Vec3 from, Vec3 to) { return {to.x - from.x, 0, to.z - from.z}; }

// The character of a template, read from its dormant prototype.
Ref<Character> TemplateCharacter(const Prefab& prefab) { return prefab ? prefab->Get<Character>() : nullptr; }

}  // namespace

void Character::OnCreate() {
    this_transform = &object();
    m_interactable = object().GetInChildren<InteractableObject>(engine::Search::IncludeInactive);
    // An animator or mask that is already assigned is kept; the search only fills a gap.
    if (!m_animator) m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (!m_mask) m_mask = object().Get<CharacterMask>();
    if (m_mask) m_mask->m_characterBinded = this;
    if (m_questMark) m_questMark->SetActive(false);
    // The list is static and can outlive the characters in it, so dead entries are removed before
    // this one is added.
    std::erase_if(m_allKittens, [](const Ref<Character>& kitten) { return !kitten; });
    m_allKittens.emplace_back(this);
    NPCManager::AddCharacter(this);
}

void Character::OnStart() {
    const bool onMap = OnScene(Scene::MAIN_MAP);
    // Only casual characters on the main map that neither sit nor have the behaviour already get
    // it added here. The others stand still, and OnUpdate turns their bodies during a talk.
    if (npcType == NPC_TYPE::CASUAL && onMap && !isSitting && isWithNPCBehaviour && !npc_behaviour) {
        npc_behaviour = &object().Add<NPCBehaviour>();
        npc_behaviour->character = this;
    }
    if (isSitting && m_animator) m_animator->SetTrigger("Sit");
    SetDialogActions();
    if (!m_miniInteraction) m_miniInteraction = object().Get<NPCMiniInteraction>();
    if (m_miniInteraction) m_miniInteraction->m_character = this;
    if (WorldGrid::itself) {
        // Claims the ground the character stands on. A position with no node is skipped.
        if (const Ref<WorldGrid::Node> node = WorldGrid::itself->ReturnNodeAtWorldPosition(object().Position()))
            node->SetOccupied(&object(), true, true, true);
    }
}

void Character::OnUpdate() {
    LookAtPlayer();
    // The end of a talk is read from the dialog's state instead of a callback, so it is noticed
    // however the dialog was closed.
    if (talking_ && (!DialogUI::itself || DialogUI::itself->state == DialogUI::DIALOG_STATE::DISABLED))
        talking_ = false;
    // One who walks about turns itself (NPCBehaviour); one who stands turns here, and back once the talk is over.
    if (beforeTalk_ && !npc_behaviour) {
        // Turns towards the heading Interact worked out, and after the talk towards the rotation
        // saved there. At 540 degrees a second, a half turn takes a third of a second.
        const Quat goal = talking_ ? engine::Euler(0, talkYaw_, 0) : *beforeTalk_;
        const Quat turned = engine::RotateTowards(object().Rotation(), goal, kTalkTurnSpeed * engine::Time::Delta());
        object().SetRotation(turned);
        // Kept until the body is fully back. A talk that starts halfway through the return then
        // still finds the true resting rotation and does not save a half-turned one.
        if (!talking_ && turned == goal) beforeTalk_.reset();
    }
    if (!m_animator) return;
    // The graph is asked for the parameter only when it changes, which spares a lookup each frame.
    // Graphs without "Talking" are never sent it.
    if (talkGraph_ != m_animator->graph) {
        talkGraph_ = m_animator->graph;
        graphTalks_ = m_animator->HasParameter("Talking");
    }
    if (graphTalks_) m_animator->SetBool("Talking", talking_);
}

void Character::OnLateUpdate() {
    // The head is posed over the animation, so that clips which key it keep their motion; where nothing animated
    // it since the last frame, the turn goes over the pose it had before it was turned.
    if (!m_head) return;
    Quat base = m_head->LocalRotation();
    // If the head still has exactly the rotation written last frame, no clip has moved it, so the
    // pose from before the turn is used. Otherwise the turn would add to itself: 20 degrees, then
    // 40, then 60.
    if (headPosed_ && base == headPose_) base = headBase_;
    headBase_ = base;
    // The rotation is rebuilt only when the angle changes at all. Comparing bits makes this an
    // exact test, even for values that do not equal themselves.
    if (!turnYaw_ || std::bit_cast<std::uint32_t>(*turnYaw_) != std::bit_cast<std::uint32_t>(headYaw_)) {
        headTurn_ = engine::Euler(0, headYaw_, 0);
        turnYaw_ = headYaw_;
    }
    headPose_ = base * headTurn_;
    headPosed_ = true;
    m_head->SetLocalRotation(headPose_);
}

bool Character::characterHasHouse() const { return characterHasHouse_; }

// Sets what accepting and declining do for this type of character. Three types lead to another
// scene; for the rest both actions are emptied.
void Character::SetDialogActions() {
    const auto activity = [this](Scene scene) {
        // The inner function takes the scene by value, because it runs long after this call has
        // returned.
        m_dialogAccept = {*this, [this, scene] {
                              EventTracker::CallEvent({Kind::ACCEPT_ACTIVITY, &object()});
                              // Recorded first, as a doorway does: the car picker redirects to the resume scene
                              // and would otherwise send the player straight back.
                              SceneList::SetSceneData({.isSet = true, .lastSceneIndex = scene});
                              if (GameManager::itself)
                                  GameManager::itself->TransitionToNextScene(static_cast<int>(scene));
                          }};
        m_dialogDecline = {*this, &Character::BasicInteractionOver};
    };
    switch (npcType) {
        case NPC_TYPE::MECHANIC: activity(Scene::CAR_SELECTION); break;
        case NPC_TYPE::SPORTSMAN: activity(Scene::TENNIS_MINIGAME); break;
        case NPC_TYPE::HIDE_N_SEEKER: activity(Scene::ZUM_ZUM_MINIGAME); break;
        default:
            m_dialogAccept = {};
            m_dialogDecline = {};
            break;
    }
}

// Loaded on first use and kept. After a failed load the reference is still empty, so the next talk
// tries again.
Prefab Character::InteractionCameraPoint() {
    if (!m_characterInteractionCameraPoint) {
        m_characterInteractionCameraPoint = engine::Templates::Load(kCameraPointPath);
        engine::Log::Info("ADD POINT TO GAME{}",
                          m_characterInteractionCameraPoint ? m_characterInteractionCameraPoint->Path() : "");
    }
    return m_characterInteractionCameraPoint;
}

// Starts a conversation. The held item is settled first, since handing it over decides which lines
// are spoken. Then come the camera and the facings, and the dialog opens last. Without a player
// nothing happens.
void Character::Interact() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    if (m_interactable) m_interactable->HighlightObject(false);
    // The build-menu toggle hides here once the building panel is on the map.

    Ref<Object> rig;
    if (const Prefab point = InteractionCameraPoint()) rig = &engine::Instantiate(point);
    if (ResourceSystem::itself) ResourceSystem::itself->SetResourceUIActive(false);

    Mission* mission = MissionManager::itself ? MissionManager::itself->m_currentMission.m_mission : nullptr;
    // An objective counts only once its mission has started, and it is this character's only if
    // its completion event names this object.
    const Objective* objective = mission && mission->missionStarted ? mission->ReturnCurrentObjective() : nullptr;
    const bool mine = objective && objective->m_objectiveCompletionEvent.eventObject == &object();
    if (const Ref<PickableItem> held = player->m_item) {
        // What the mission had the child pick up is the mission's: its own inhabitant takes it, not thrown at its
        // feet, and no one else's request takes it away, which would leave the mission with nothing to bring. Before
        // anyone else it is thrown down, as anything not asked for, and the mission asks for it to be picked up again.
        const bool missions = held->MissionStillNeedsIt();
        const bool asked = !missions && m_miniInteraction &&
                           m_miniInteraction->npcQuestState == NPCMiniInteraction::NPC_QUEST_STATE::ENABLED &&
                           m_miniInteraction->itemType == held->ReturnItemType();
        // Set before the dialog is chosen: BasicInteraction picks the completion lines by this
        // flag, and BasicInteractionOver then completes the request.
        if (asked) m_miniInteraction->isInteractionCompleted = true;
        // The item is used up if this character asked for it or if the mission wants it brought
        // here. In all other cases the player throws it.
        if (asked || (missions && mine)) {
            held->RemoveItem();
        } else {
            player->Throw();
        }
    }

    const Vec3 own = object().Position();
    const Vec3 from = player->object().Position();
    const Ref<PlayerCameraController> camera = PlayerCameraController::itself;
    // The way back towards the camera: an interior keeps the camera's heading for a close-up, the town takes the rig's.
    Vec3 back = camera ? -camera->object().Forward() : -engine::kForward;
    if (rig) {
        // Placed midway between the two speakers, so the camera pose in its first child frames
        // both. The rig serves only to read that pose and is destroyed right after.
        rig->SetPosition((own + from) * 0.5f);
        if (rig->ChildCount() > 0 && camera) {
            const Object& pose = rig->Child(0);
            camera->SetToCinematicCamera(pose.Position(), pose.Rotation(), &object(), false, 1);
            // In the town the camera is heading for the rig's pose, so its present heading would
            // give the wrong direction to face.
            if (!camera->interior_mode) back = -pose.Forward();
        }
        engine::DestroyNow(rig);
    }
    const float to_camera = engine::Yaw(FlatTowards({}, back));
    const float to_player = engine::Yaw(FlatTowards(own, from));
    // The signed angle from the camera's direction to the player's, held within 55 degrees. With
    // the camera at 0 and the player at 90, the character turns to 55; with the player at 30, it
    // turns fully to 30.
    const float off =
        engine::Clamp(engine::DeltaAngle(to_camera, to_player), -kMostTurnedFromCamera, kMostTurnedFromCamera);
    talkYaw_ = to_camera + off;
    // Saved only if no earlier rotation is waiting to be restored. Characters with npc_behaviour
    // are left out, since OnUpdate does not turn them.
    if (!beforeTalk_ && !npc_behaviour) beforeTalk_ = object().Rotation();
    const Vec3 towards = own - from;
    // Turns the player to face the character: one standing straight along x gives atan2(1, 0),
    // which is 90 degrees.
    const Quat facing = engine::Euler(0, std::atan2(towards.x, towards.z) * engine::kRadToDeg, 0);
    player->object().SetRotation(facing);
    // The body in the physics world gets the same rotation, so the two do not disagree.
    if (player->m_rigidbody) player->m_rigidbody->SetRotation(facing);

    Wave(false);
    if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(false);
    // Without a DialogUI the next OnUpdate clears this again.
    talking_ = true;

    // A mission's lines go before requests and small talk. Only an objective with a choice gets
    // the accept and decline actions, and an objective without lines falls through to
    // BasicInteraction.
    if (mine && !objective->objectiveDialogs.empty() && DialogUI::itself) {
        DialogUI& dialog = *DialogUI::itself;
        dialog.SetDialogTexts(characterName, objective->objectiveDialogs);
        if (objective->choiceDialog) {
            dialog.SetDialogUIActive(true, this, {*this, &Character::BasicInteractionOver}, m_dialogAccept,
                                     m_dialogDecline, kCameraBack);
        } else {
            dialog.SetDialogUIActive(true, this, {}, {}, {}, kCameraBack);
        }
        return;
    }
    BasicInteraction();
}

// Picks the lines by the state of the request. With none active it uses the character's own lines,
// or one of the greetings at random; otherwise the request supplies its completion lines or its
// asking lines.
void Character::BasicInteraction() {
    std::vector<std::string> lines;
    const NPCMiniInteraction* request = m_miniInteraction ? m_miniInteraction.get() : nullptr;
    if (!request || request->npcQuestState == NPCMiniInteraction::NPC_QUEST_STATE::DISABLED) {
        if (!customDialogLines.empty()) {
            lines = customDialogLines;
        } else {
            lines = {kGreetings[engine::Random().Int(0, static_cast<int>(kGreetings.size()))]};
        }
    } else if (request->isInteractionCompleted) {
        lines = request->ReturnCompletionLines();
    } else {
        lines = request->ReturnMiniInteractionLines();
    }
    if (DialogUI::itself) {
        DialogUI::itself->SetDialogTexts(characterName, std::move(lines));
        DialogUI::itself->SetDialogUIActive(true, nullptr, {*this, &Character::BasicInteractionOver}, m_dialogAccept,
                                            m_dialogDecline, kCameraBack);
    }
    // Characters that walk about are told whom they are talking to, because their behaviour does
    // the turning.
    if (npc_behaviour) {
        if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
            npc_behaviour->StartTalkTo(&player->object());
    }
}

void Character::BasicInteractionOver() {
    // Comes first, so that Wave below can replace IDLE with WAVE for a request that is still open.
    if (npc_behaviour) npc_behaviour->state = State::IDLE;
    if (!m_miniInteraction || m_miniInteraction->npcQuestState != NPCMiniInteraction::NPC_QUEST_STATE::ENABLED) return;
    if (!m_miniInteraction->isInteractionCompleted) {
        // Interact stopped the waving, so a character whose request is still unmet takes it up
        // again.
        Wave(true);
        return;
    }
    if (const Ref<Object> hearts = engine::Templates::Load(kHeartsPath))
        engine::Destroy(&engine::Instantiate(hearts, object().Position(), Quat{}), kHeartsLife);
    m_miniInteraction->CompleteInteraction();
    if (m_animator) m_animator->SetTrigger("Dance");
}

// Keeps the mask, the behaviour and the animation in step. Stopping does not change the
// behaviour's state; that is left to the caller.
void Character::Wave(bool isWaving) {
    if (m_mask) {
        m_mask->SetMaskState(isWaving ? CharacterMask::MASK_STATE::ENABLED : CharacterMask::MASK_STATE::DISABLED);
    }
    if (isWaving && npc_behaviour) npc_behaviour->state = State::WAVE;
    if (m_animator) m_animator->SetBool("Waving", isWaving);
}

// Finds an inhabitant for a house. Casual ones are new copies of a random template. For other
// types a character already in the scene is preferred, and a template is used only if the scene
// has none of that type. The result can be empty.
Ref<Object> Character::AssignCharacterToHouse(NPC_TYPE type) {
    if (type == NPC_TYPE::CASUAL) {
        // The templates are searched once and the list is shared. If nothing was found it stays
        // empty, and the next call searches again.
        if (m_casualKittens.empty()) {
            for (const Ref<Object>& prefab : engine::Templates::LoadAll(kTemplatesFolder)) {
                const Ref<Character> character = TemplateCharacter(prefab);
                if (character && character->npcType == NPC_TYPE::CASUAL) m_casualKittens.push_back(prefab);
            }
        }
        if (m_casualKittens.empty()) return {};
        // Relies on the upper bound being left out: with 3 templates the index runs from 0 to 2.
        const Prefab chosen = m_casualKittens[engine::Random().Int(0, static_cast<int>(m_casualKittens.size()))];
        return &engine::Instantiate(chosen);
    }
    bool typeInScene = false;
    for (const Ref<Character>& character : engine::Scenes::FindAll<Character>()) {
        if (character->npcType != type) continue;
        typeInScene = true;
        if (character->characterHasHouse_) continue;
        // Marked at once, so that the next house asking for this type does not get the same
        // character.
        character->characterHasHouse_ = true;
        return &character->object();
    }
    // The type is present but all of its characters have houses. Returning nothing avoids a second
    // copy of a character already in the scene.
    if (typeInScene) return {};
    for (const Ref<Object>& prefab : engine::Templates::LoadAll(kTemplatesFolder)) {
        const Ref<Character> character = TemplateCharacter(prefab);
        if (character && character->npcType == type) return &engine::Instantiate(prefab);
    }
    return {};
}

void Character::LookAtPlayer() {
    // The share of the remaining angle covered in this frame: at 60 frames a second about 0.17, so
    // the head moves quickly at first and then settles.
    const float fraction = engine::Time::Delta() * 10;
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) {
        const Vec3 own = object().Position();
        const Vec3 target = player->object().Position();
        if (engine::Distance(own, target) < HEAD_TURN_DISTANCE) {
            // The angle is measured from the body's heading, the short way round. As the body
            // turns towards the player, the head therefore straightens by itself.
            const float angle = engine::DeltaAngle(object().WorldEuler().y,
                                                   std::atan2(target.x - own.x, target.z - own.z) * engine::kRadToDeg);
            // A player too far to the side or behind is not followed. The head then returns to the
            // middle, as it does when the player is out of range.
            if (std::abs(angle) <= HEAD_TURN_LIMIT) {
                headYaw_ = engine::Lerp(headYaw_, angle, fraction);
                return;
            }
        }
    }
    ReturnHeadRotationToZero();
}

void Character::ReturnHeadRotationToZero() {
    // Stops within a degree of the middle, so a small remainder is left and headYaw_ stops
    // changing.
    if (std::abs(headYaw_) > 1) headYaw_ = engine::Lerp(headYaw_, 0.0f, engine::Time::Delta() * 10);
}

void Character::SetName(std::string name) { characterName = std::move(name); }

// This is the live static list: creating another character changes it, so it must not be walked
// through while characters are being created.
const std::vector<Ref<Character>>& Character::ReturnAllKittens() { return m_allKittens; }

void Character::ClearKittens() { m_allKittens.clear(); }

// Falls back to the character's own object for callers that ask before OnCreate has run.
Ref<Object> Character::ReturnTransform() { return this_transform ? this_transform : Ref<Object>(&object()); }

const std::string& Character::ReturnCharacterName() const { return characterName; }

Ref<NPCMiniInteraction> Character::ReturnMiniInteraction() const { return m_miniInteraction; }

Ref<InteractableObject> Character::ReturnInteractableObject() const { return m_interactable; }

Ref<InteractableObject> Character::ReturnInteractable() const { return m_interactable; }

}  // namespace game
