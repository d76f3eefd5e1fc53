#pragma once

// Which character a model is; on each model under "PlayerSkins/". Also builds the player and friendly inhabitants
// from those models.

#include "engine/animation/clip_event_receiver.h"
#include "game/core/engine_names.h"

namespace game {

class Skin : public Component {
public:
    enum class CHARACTER_SKIN {
        GINGER = 0,
        BLUE = 1,
        DARK = 2,
        CATTICORN = 3,
        BOY = 4,
        WALDO = 5,
        POPPY = 6,
        GIRL = 7,
        ROBOT = 8
    };
    BOOST_DESCRIBE_NESTED_ENUM(CHARACTER_SKIN, GINGER, BLUE, DARK, CATTICORN, BOY, WALDO, POPPY, GIRL, ROBOT)

    CHARACTER_SKIN m_skin = CHARACTER_SKIN::GINGER;

    // A new copy of the model, or none; with load_saved, DARK stands for the saved choice ("CharcaterName").
    static Ref<Object> LoadSkin(CHARACTER_SKIN skin, bool load_saved);
    // A friendly inhabitant built from a player model.
    static Ref<Object> LoadNPCFromPlayerSkins(CHARACTER_SKIN skin);
    CHARACTER_SKIN ReturnSkin() const { return m_skin; }

private:
    void OnStart() override;
};

// Animates the robot's face texture from its clips' events ("SetFaceOffset" with the offset as its number). On the
// animator's object.
class RobotFaceBehaviour : public Component, public engine::ClipEventReceiver {
public:
    SharedMaterial m_faceMaterial;
    Ref<engine::MeshRenderer> m_faceRenderer;
    SharedMaterial m_material;

    void SetFaceOffset(float target);
    bool OnClipEvent(const engine::ClipEvent& event) override;

private:
    void OnStart() override;
};

}  // namespace game
