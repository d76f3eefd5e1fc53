#pragma once

// One gift box of the gift-box game: a character may hide in it; tapped while closed, it opens on the right
// character, the wrong one or nothing.

#include "game/core/engine_names.h"

namespace game {

class Character;
class ZumZum;

class ZumGiftBox : public Component {
public:
    enum class BOX_STATE { WAITING = 0, CLOSED = 1, OPEN_TRUE = 2, FLY_UP = 3, FLY_TO = 4, FLY_DOWN = 5 };
    BOOST_DESCRIBE_NESTED_ENUM(BOX_STATE, WAITING, CLOSED, OPEN_TRUE, FLY_UP, FLY_TO, FLY_DOWN)

    static constexpr const char* CLOSED_STATE = "box_closed";

    BOX_STATE state = BOX_STATE::WAITING;
    // State "box_closed"; triggers "close", "true", "false", "empty".
    Ref<engine::Animator> animator;
    Ref<Object> char_pos_transform;
    std::vector<SharedMaterial> materials;
    std::vector<Ref<engine::MeshRenderer>> mesh_renderers;
    Ref<Character> character;
    Ref<ZumZum> zum_manager;
    Vec3 target_position;

    void Init(Ref<ZumZum> manager, int colour);
    void SetMaterial(int colour);
    void SetCharacter(Ref<Character> hidden);
    void SetClosed();
    void FlyTo(Vec3 point);
    // Wired to a tap on the box.
    void Click();
    bool ShowsClosed() const;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
