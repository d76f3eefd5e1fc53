#pragma once

// Turns a building see-through while it stands between the camera and a character. On the player and on
// inhabitants.

#include "game/core/engine_names.h"

namespace game {

class Building;
class Character;

class CharacterMask : public Component {
public:
    enum class MASK_STATE { DISABLED = 0, ENABLED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(MASK_STATE, DISABLED, ENABLED)

    static constexpr float MASK_UPDATE_TIMER = 0.2f;  // seconds between tests

    MASK_STATE maskState = MASK_STATE::DISABLED;
    // The inhabitant this mask belongs to; none on the player.
    Ref<Character> m_characterBinded;
    // Layers that block the view.
    engine::LayerMask m_layerMask;

    // DISABLED also turns the current see-through object back.
    void SetMaskState(MASK_STATE state);

private:
    void OnStart() override;
    void OnUpdate() override;
    void TestPlayerView();
    void TestInhabitantView();
    void SetMaskOff();
    void TurnBuildingBack(const Ref<Building>& building);
    // Another mask may still hold what this one turns back: it draws it see-through again.
    void ReassertOthers(const Object& building) const;
    bool Holds(const Object& building) const;
    void ShowThrough() const;

    Ref<Object> m_camera;
    float maskUpdateDeltaTimer = 0;
    bool maskEnabled = false;
    Ref<Object> m_ObjectToMask;
    Ref<Object> m_player;
    std::vector<Ref<Building>> m_buildingsMaskedByCharacter;
};

}  // namespace game
