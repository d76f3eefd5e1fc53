/*
 * Runs a conversation: types the lines letter by letter, steps through them with the continue
 * button, and offers accept and decline on the last line when both callbacks were given.
 * SetDialogTexts has to come before SetDialogUIActive(true), which looks at the number of lines to
 * decide whether to show the choice at once. Closing passes from ACTIVE through ANIM_OUT to
 * DISABLED, the last step being made by OnUpdate when the animation is over. FinishDialogUI is the
 * full ending, which restores the player, sends the events and runs the finished callback.
 */
#include "game/core/dialog/dialog_ui.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/characters/character.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/photo/photo_mode.h"
#include "game/world/quest_arrow/quest_arrow.h"

namespace game {

namespace {

using Menu = UISystem::MENU_STATE;
using Kind = EventTracker::EVENT_TYPE;
using Popup = InteractableObject::INTERACTION_POPUP_VISIBILITY;

// How long after closing, or after the last claimed tap, taps where the buttons were are still
// claimed.
constexpr float kTapsAfterClosing = 0.6f;  // seconds

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The speaker's babble sounds while a line types.
void Babble(bool on) {
    if (!GameManager::itself || !GameManager::itself->sound_effects) return;
    if (on) {
        GameManager::itself->sound_effects->StartDialog();
    } else {
        GameManager::itself->sound_effects->StopDialog();
    }
}

}  // namespace

void DialogUI::OnStart() {
    state = DIALOG_STATE::DISABLED;
    SetShown(m_dialogBubble, false);
    if (m_continueButton) m_continueButton->on_click.Add(*this, [this] { NextLine(); });
    // Set last, so code that goes through itself finds the bubble hidden and the button wired.
    itself = this;
}

void DialogUI::SetDialogTexts(std::string _characterName, std::vector<std::string> _lines) {
    characterName = std::move(_characterName);
    if (m_namePlaceholderImage) m_namePlaceholderImage->SetEnabled(!characterName.empty());
    dialogLines = std::move(_lines);
    currentDialogLineIndex = 0;
    currentTextFillTime = 0;
    StartTyping();
    if (m_characterNameText) m_characterNameText->SetText(characterName);
}

void DialogUI::StartTyping() {
    letterIndex = 0;
    currentDialogText.clear();
    // Past the last line, or with no lines at all, nothing is left to type and OnUpdate skips its
    // typing part.
    if (currentDialogLineIndex >= static_cast<int>(dialogLines.size())) {
        currentDialogLineLetters.reset();
        return;
    }
    // Decoded into whole characters, so that typing never cuts a multi-byte UTF-8 letter in two.
    currentDialogLineLetters = engine::DecodeUtf8(dialogLines[currentDialogLineIndex]);
    if (!currentDialogLineLetters->empty())
        currentDialogText = engine::EncodeUtf8(currentDialogLineLetters->substr(0, 1));
}

void DialogUI::ShowChoice(bool _choice) {
    SetShown(m_acceptDeclineCont, _choice);
    // Continue and the choice exclude each other; with the choice up, the player cannot tap past
    // it.
    if (m_continueButton) m_continueButton->object().SetActive(!_choice);
}

void DialogUI::SetDialogUIActive(bool _state, Ref<Character> _character, OnDialogFinished _callback,
                                 DialogAccept _dialogAccept, DialogDecline _dialogDecline, bool _cameraReturnToIdle) {
    if (!m_dialogBubble) return;
    // An empty callback leaves the stored one in place. FinishDialogUI depends on this: it closes
    // with an empty one and runs the stored one afterwards.
    if (_callback) dialog_finished_callback = std::move(_callback);
    if (!m_dialogBubble->IsActiveSelf()) m_dialogBubble->SetActive(true);
    // A single line is also the last, so its choice shows right away; longer dialogs get theirs in
    // NextLine. The callbacks are tested here because WireChoice below moves them away.
    ShowChoice(dialogLines.size() == 1 && _dialogAccept && _dialogDecline);
    // Set before WireChoice, which captures the speaker for the accept button.
    m_characterSpeakingWith = _character;
    WireChoice(std::move(_dialogAccept), std::move(_dialogDecline));
    currentDialogLineIndex = 0;
    if (m_animator) m_animator->SetBool("EnableUI", _state);
    if (MissionManager::itself) MissionManager::itself->SetMissionUIActive(!_state);
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (_state) {
        InteractableObject::SetInteractionButtonVisible(Popup::HIDDEN);
        // The player stands still while it listens, or its arrival would start the talk again.
        if (player) {
            // FinishDialogUI puts the player back into this state.
            initialPlayerState = player->ReturnPlayerState();
            player->ChangeState(PlayerController::PLAYER_STATE::CANT_WALK, false);
        }
        state = DIALOG_STATE::ACTIVE;
        UISystem::currentMenuState = Menu::DIALOG;
        Babble(true);
        if (UISystem::itself) UISystem::itself->EnableThrowItemButton(false);
    } else {
        // Closing a dialog that is already fully closed must not pull the camera back.
        if (state != DIALOG_STATE::DISABLED && _cameraReturnToIdle && PlayerCameraController::itself)
            PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
        // Taken only when an active dialog closes, so a second close during the animation keeps
        // the areas recorded by the first.
        if (state == DIALOG_STATE::ACTIVE) {
            closed_buttons.clear();
            for (const Ref<engine::Button>& button : {m_continueButton, m_acceptButton, m_declineButton}) {
                if (!button || !button->object().IsActive()) continue;
                if (const auto rect = button->object().Get<engine::RectTransform>())
                    closed_buttons.push_back(rect->ScreenRect());
            }
        }
        since_closed = 0;
        // Not DISABLED yet: OnUpdate waits for the animator and then frees the menu state too.
        state = DIALOG_STATE::ANIM_OUT;
        InteractableObject::SetInteractionButtonVisible(Popup::VISIBLE);
        // Opening took the throw button away; a player still carrying an item gets it back
        // together with the carrying animation.
        if (player && player->ReturnIfItemIsPicked()) {
            if (UISystem::itself) UISystem::itself->EnableThrowItemButton(true);
            if (player->m_animator) player->m_animator->SetTrigger("Pickup");
        }
    }
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(!_state);
    if (CollectionUI::itself) CollectionUI::itself->SetCollectionToggleState(!_state);
    PhotoMode::SetToggleState(!_state);
}

void DialogUI::WireChoice(DialogAccept _dialogAccept, DialogDecline _dialogDecline) {
    // Emptied first, so callbacks of an earlier dialog cannot outlive it when this one has no
    // choice.
    dialogAccept = {};
    dialogDecline = {};
    // The choice needs both callbacks; if one is missing, the other is dropped as well.
    if (!_dialogAccept || !_dialogDecline) {
        SetShown(m_acceptDeclineCont, false);
        return;
    }
    dialogAccept = std::move(_dialogAccept);
    dialogDecline = std::move(_dialogDecline);
    if (m_acceptButton) {
        // The handlers are added anew for every dialog with a choice. Without the removal they
        // would pile up, and one tap would also report earlier speakers.
        m_acceptButton->on_click.RemoveAll();
        const Ref<Character> speaker = m_characterSpeakingWith;
        // Accepting reports the speaker and runs the callback but does not close the dialog,
        // whereas declining also calls FinishDialogUI.
        m_acceptButton->on_click.Add(*this, [this, speaker] {
            if (speaker) EventTracker::CallEvent({Kind::SPEAK, Ref<Object>(&speaker->object())});
            if (dialogAccept) dialogAccept();
        });
    }
    if (m_declineButton) {
        m_declineButton->on_click.RemoveAll();
        m_declineButton->on_click.Add(*this, [this] {
            if (dialogDecline) dialogDecline();
            FinishDialogUI();
        });
    }
}

void DialogUI::NextLine() {
    ++currentDialogLineIndex;
    const int last = static_cast<int>(dialogLines.size()) - 1;
    if (currentDialogLineIndex > last) {
        FinishDialogUI();
        return;
    }
    if (currentDialogLineIndex == last) ShowChoice(dialogAccept && dialogDecline);
    Babble(true);
    StartTyping();
}

void DialogUI::FinishDialogUI() {
    if (PlayerCameraController::itself)
        PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    // A held fish is put away before the close below, which checks whether the player still
    // carries an item.
    if (player && player->ReturnPickedItem() &&
        player->ReturnPickedItem()->ReturnItemType() == PickableItem::ITEM_TYPE::FISH)
        player->DeselectPickedItem();
    // Must come before SetDialogUIActive, which clears the speaker.
    if (m_characterSpeakingWith)
        EventTracker::CallEvent({Kind::SPEAK, Ref<Object>(&m_characterSpeakingWith->object())});
    if (m_continueButton) EventTracker::CallEvent({Kind::CLICK, Ref<Object>(&m_continueButton->object())});
    if (player) player->ChangeState(initialPlayerState, false);
    SetDialogUIActive(false, nullptr, {}, {}, {}, true);
    if (player) player->SetTarget(nullptr, false);
    if (QuestArrow::itself) {
        QuestArrow::itself->SetQuestArrowEnabled(true);
        QuestArrow::itself->SetQuestArrowVisible(false);
    }
    // The callback may open the next dialog with its own: that one is cleared with this slot.
    if (dialog_finished_callback) {
        // Called through a copy, because a callback that opens another dialog assigns this slot
        // and would replace the function while it runs.
        OnDialogFinished finished = dialog_finished_callback;
        finished();
        dialog_finished_callback = {};
    }
}

bool DialogUI::ClaimsTapAt(Vec2 pixel) {
    // An open dialog has live buttons of its own, so nothing is claimed for it.
    if (state == DIALOG_STATE::ACTIVE || since_closed > kTapsAfterClosing) return false;
    const bool claimed = std::any_of(closed_buttons.begin(), closed_buttons.end(),
                                     [pixel](const engine::Rect& rect) { return rect.Contains(pixel); });
    // Each claimed tap restarts the wait: taps 0.5 and 1.0 seconds after closing are both claimed,
    // since only 0.5 lies between them.
    if (claimed) since_closed = 0;
    return claimed;
}

void DialogUI::OnUpdate() {
    // Counts only once the closing animation is over, and in unscaled time, so slowing or pausing
    // the game does not lengthen the wait.
    if (state == DIALOG_STATE::DISABLED) since_closed += engine::Time::UnscaledDelta();
    if (state == DIALOG_STATE::ANIM_OUT) {
        // Without an animator there is nothing to wait for, and the dialog counts as closed at
        // once.
        const bool closed = !m_animator || m_animator->IsName("Disabled") || m_animator->IsName("Idle");
        if (closed) {
            state = DIALOG_STATE::DISABLED;
            // Left alone if another menu has taken over during the animation.
            if (UISystem::currentMenuState == Menu::DIALOG) UISystem::currentMenuState = Menu::NONE;
        }
    }
    if (!currentDialogLineLetters) return;
    // The size becomes an int before 1 is subtracted, so an empty line gives -1 and ends at once
    // instead of wrapping round. "Hey" ends at index 2.
    if (letterIndex >= static_cast<int>(currentDialogLineLetters->size()) - 1) {
        Babble(false);
        currentDialogLineLetters.reset();
        return;
    }
    currentTextFillTime += engine::Time::Delta();
    if (currentTextFillTime < TEXT_FILL_SPEED) return;
    ++letterIndex;
    // StartTyping already put in the letter at index 0, so "Hey" goes on with "He" and then "Hey".
    currentDialogText += engine::EncodeUtf8(currentDialogLineLetters->substr(letterIndex, 1));
    if (m_dialogText) m_dialogText->SetText(currentDialogText);
}

void DialogUI::SetAsAdOffer(bool _state) {
    SetShown(m_adAcceptIcon, _state);
    // ShowChoice switches the container and the continue button but not this button, so the
    // setting made here outlasts it.
    if (m_declineButton) m_declineButton->object().SetActive(_state);
}

Ref<engine::Button> DialogUI::ReturnContinueBtn() const { return m_continueButton; }
Ref<engine::Button> DialogUI::ReturnAcceptBtn() const { return m_acceptButton; }
Ref<engine::Button> DialogUI::ReturnDeclineBtn() const { return m_declineButton; }

}  // namespace game
