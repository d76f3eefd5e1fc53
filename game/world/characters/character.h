#pragma once

// A town inhabitant: greets, talks, waves, sits or walks, asks for items and moves into buildings. On every
// inhabitant; Character::m_allKittens lists those of the scene.

#include <optional>

#include "engine/animation/animator_graph.h"
#include "game/core/engine_names.h"

namespace game {

class CharacterMask;
class InteractableObject;
class NPCBehaviour;
class NPCMiniInteraction;

class Character : public Component {
public:
    enum class NPC_TYPE {
        CASUAL = 0,
        FISHERMAN = 1,
        BAKER = 2,
        MECHANIC = 3,
        REFUELLER = 4,
        WATERKEEPER = 5,
        SPORTSMAN = 6,
        BATHMAN = 7,
        MALL_GIRL = 8,
        HIDE_N_SEEKER = 9,
    };
    BOOST_DESCRIBE_NESTED_ENUM(NPC_TYPE, CASUAL, FISHERMAN, BAKER, MECHANIC, REFUELLER, WATERKEEPER, SPORTSMAN, BATHMAN,
                               MALL_GIRL, HIDE_N_SEEKER)

    // Every inhabitant created since the list was last cleared.
    static inline std::vector<Ref<Character>> m_allKittens;
    // The casual templates under "Characters/", filled on first use.
    static inline std::vector<Prefab> m_casualKittens;
    static constexpr float HEAD_TURN_DISTANCE = 6;  // units
    static constexpr float HEAD_TURN_LIMIT = 50;    // degrees either side

    NPC_TYPE npcType = NPC_TYPE::CASUAL;
    std::string characterName;
    // Its first child is the camera pose for talks.
    Prefab m_characterInteractionCameraPoint;
    Ref<Object> m_questMark;
    Ref<Object> m_head;
    bool isSitting = false;
    bool isWithNPCBehaviour = true;
    std::vector<std::string> customDialogLines;
    Ref<NPCMiniInteraction> m_miniInteraction;
    Ref<CharacterMask> m_mask;
    Ref<InteractableObject> m_interactable;
    // Triggers "Sit", "Dance", "JumpStart", "JumpLand", "WaveOnce"; bool "Waving"; float "Speed".
    Ref<engine::Animator> m_animator;
    Ref<NPCBehaviour> npc_behaviour;
    Callback<> m_dialogAccept, m_dialogDecline;
    Ref<Object> this_transform;

    bool characterHasHouse() const;
    // Bound to its interactable's action.
    void Interact();
    void BasicInteraction();
    void BasicInteractionOver();
    void Wave(bool isWaving);
    // An inhabitant of that kind for a new house, or none.
    static Ref<Object> AssignCharacterToHouse(NPC_TYPE type);
    void LookAtPlayer();
    void ReturnHeadRotationToZero();
    // The way the body turns in a talk: to the player, but never so far that its face is turned from the camera.
    float TalkYaw() const { return talkYaw_; }
    void SetDialogActions();
    void SetName(std::string name);
    static const std::vector<Ref<Character>>& ReturnAllKittens();
    static void ClearKittens();
    Ref<Object> ReturnTransform();
    const std::string& ReturnCharacterName() const;
    Ref<NPCMiniInteraction> ReturnMiniInteraction() const;
    Ref<InteractableObject> ReturnInteractableObject() const;
    Ref<InteractableObject> ReturnInteractable() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    // The rig for talks, from the editor or else the resource.
    Prefab InteractionCameraPoint();

    bool characterHasHouse_ = false;
    // A talk of this inhabitant's is on screen: the animator's "Talking" follows it, where its graph has one, which is
    // looked up once a graph.
    bool talking_ = false;
    std::shared_ptr<const engine::AnimatorGraph> talkGraph_;
    bool graphTalks_ = false;
    // The head's turn towards the player, laid over the animated pose.
    float headYaw_ = 0;
    // The body's turn for a talk and the way it stood before, which it turns back to after.
    float talkYaw_ = 0;
    std::optional<Quat> beforeTalk_;
    bool headPosed_ = false;
    Quat headBase_, headPose_;
    // The head's turn and the yaw it was made for: most stand far from the player with their heads still.
    std::optional<float> turnYaw_;
    Quat headTurn_;
};

}  // namespace game
