#pragma once

// The gift-box game: town characters hide one by one in random boxes, then the game asks for each in turn and the
// player taps boxes to find it; the right box pays coins, fewer after each wrong tap. One per scene.

#include <optional>

#include "game/core/engine_names.h"

namespace game {

class Character;
class ZumGiftBox;

class ZumZum : public Component {
public:
    enum class GAME_STATE {
        INTRO = 0,
        SELECT_CHAR = 1,
        SELECT_BOX = 2,
        HIDE_CHAR = 3,
        JUMP_IN = 4,
        MIXUP = 5,
        READY = 6,
        START = 7,
        PLAY = 8,
        FOUND = 9,
        FALSE = 10,
        COMPLETE = 11,
        FADE_OUT = 12,
    };
    BOOST_DESCRIBE_NESTED_ENUM(GAME_STATE, INTRO, SELECT_CHAR, SELECT_BOX, HIDE_CHAR, JUMP_IN, MIXUP, READY, START,
                               PLAY, FOUND, FALSE, COMPLETE, FADE_OUT)

    static constexpr Vec3 PLAYER_POSITION{0.3f, 0, -1.1f};
    static constexpr int COINS_PER_STEP = 10;
    static constexpr int START_SEEK_COUNT = 3;

    GAME_STATE state = GAME_STATE::INTRO;
    std::vector<Ref<ZumGiftBox>> gift_boxes;
    std::vector<Ref<Character>> characters;
    std::vector<SpriteRef> char_icons;
    // Triggers "hide", "in", "out", "minus".
    Ref<engine::Animator> ui_animator;
    // Trigger "start".
    Ref<engine::Animator> ui_counter_animator;
    Ref<engine::Image> ui_icon;
    Ref<engine::Text> ui_name;
    Ref<engine::Text> ui_coin_count;
    Ref<engine::Text> ui_message;
    Curve jump_curve = Curve::Smooth({{0, 0}, {0.5f, 1.2f}, {1, 0}});
    float moving_speed = 2;    // units a second
    float rotate_speed = 300;  // degrees a second

    // Wired to the end of the intro.
    void StartGame();
    bool CheckCharacter(Ref<Character> character);
    void SetNewTarget();
    void DropCoin();
    void CloseAllBoxes();
    void SetBoxesInteractable(bool val);
    void PickCharsForGame();
    void InitBoxes();
    void PlayCharactersAnimation(const std::string& trigger);
    void ExitScene(bool won);

    Ref<Character> ReturnTargetCharacter() const { return target_character; }
    int ReturnSeekCount() const { return seek_count; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void SelectCharacter();
    void WalkToBox(float delta);
    void JumpIn(float delta);
    void ShowCoinCount();

    std::vector<Ref<Character>> characters_to_hide;
    std::vector<Ref<ZumGiftBox>> boxes_to_hide;
    int hidden_char_count = 0;
    Ref<Character> current_char;
    Ref<ZumGiftBox> current_box;
    std::vector<Vec3> walk_path;
    int path_index = 0;
    float jump_timer = 0;
    Vec3 start_position, end_position;
    Ref<Character> target_character;
    int game_step = 0;
    float game_start_timer = 0;
    engine::Layer box_layer;
    int seek_count = START_SEEK_COUNT;
    int current_level = 0;
};

}  // namespace game
