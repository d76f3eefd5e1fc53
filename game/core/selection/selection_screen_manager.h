#pragma once

// A list screen (characters, cars or pets): shows the selected cell's model and makes it the player's choice, or
// asks for an ad first. One per list scene: character list, car picker or pet picker.

#include "game/core/engine_names.h"

namespace game {

class CharCell;
class CharModel;
class PlayerPet;
class SelectionAdLock;
class SoundEffects;

class SelectionScreenManager : public Component {
public:
    Ref<Object> char_models_cont;
    Ref<Object> cells_cont;
    Ref<SelectionAdLock> ad_lock;
    Ref<engine::Button> play_btn;
    // The selected cell, or none.
    Ref<CharCell> current_selected;

    void InitCells();
    void HideAllChars();
    void SelectCurrentChar();
    // Shows a cell's model; chooses it, or asks for an ad.
    void SelectChar(Ref<CharCell> _char_cell);
    // Makes the shown entry the player's choice and saves it.
    void ChooseChar();
    // Leaves the screen: back or play.
    void CloseScene(bool go_back);

private:
    void OnStart() override;
    void OnUpdate() override;
    // Seats the spawned pet in the shown car.
    void PlayerInCar(Ref<Object> seat);

    std::vector<Ref<CharModel>> char_models;
    std::vector<Ref<CharCell>> char_cells;
    Quat default_rotation;
    Ref<Object> player;
    Ref<PlayerPet> pomble_pet;
    Ref<SoundEffects> sound_effects;
    Ref<engine::Animator> m_CurrentCharAnimator;
};

}  // namespace game
