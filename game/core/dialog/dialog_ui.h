#pragma once

// The dialog bubble: types its lines letter by letter, offers Accept and Decline for a choice, and hands the player
// back when the last line is dismissed. One per scene, reached through DialogUI::itself.

#include <optional>

#include "game/core/engine_names.h"
#include "game/core/player/player_controller.h"

namespace game {

class Character;

class DialogUI : public Component {
public:
    enum class DIALOG_STATE { DISABLED = 0, ACTIVE = 1, ANIM_OUT = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(DIALOG_STATE, DISABLED, ACTIVE, ANIM_OUT)

    // The caller makes these; the bubble only keeps and runs them.
    using OnDialogFinished = Callback<>;
    using DialogAccept = Callback<>;
    using DialogDecline = Callback<>;

    static constexpr float TEXT_FILL_SPEED = 0.07f;  // seconds a letter

    static inline Ref<DialogUI> itself;

    DIALOG_STATE state = DIALOG_STATE::DISABLED;
    // Bool "EnableUI"; layer-0 states "Disabled" and "Idle" mean closed.
    Ref<engine::Animator> m_animator;
    Ref<Object> m_dialogBubble;
    Ref<engine::Button> m_continueButton;
    Ref<engine::Button> m_acceptButton;
    Ref<engine::Button> m_declineButton;
    Ref<Object> m_acceptDeclineCont;
    Ref<engine::Image> m_namePlaceholderImage;
    Ref<engine::Text> m_dialogText;
    Ref<engine::Text> m_characterNameText;
    Ref<Object> m_adAcceptIcon;
    // Set by its layout: the share of the screen's height, from the bottom, that the bubble covers, which a talk's
    // close-up keeps the faces above.
    float bubbleTopShare = 0;

    // Loads a dialog; an empty name hides the name plate.
    void SetDialogTexts(std::string _characterName, std::vector<std::string> _lines);
    // Opens (true) or closes the bubble; opening stops the player and sets the menu state DIALOG.
    void SetDialogUIActive(bool _state, Ref<Character> _character, OnDialogFinished _callback,
                           DialogAccept _dialogAccept, DialogDecline _dialogDecline, bool _cameraReturnToIdle);
    // The ad icon on Accept, for an ad offer.
    void SetAsAdOffer(bool _state);
    // Whether a tap at the pixel was meant for the bubble's buttons: a child taps on through the last line, so taps
    // where they stood go on counting for them while the bubble closes and as long as more follow in quick succession.
    bool ClaimsTapAt(Vec2 pixel);
    Ref<engine::Button> ReturnContinueBtn() const;
    Ref<engine::Button> ReturnAcceptBtn() const;
    Ref<engine::Button> ReturnDeclineBtn() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    // The continue button.
    void NextLine();
    void FinishDialogUI();
    void WireChoice(DialogAccept _dialogAccept, DialogDecline _dialogDecline);
    void ShowChoice(bool _choice);
    void StartTyping();

    Ref<Character> m_characterSpeakingWith;
    PlayerController::PLAYER_STATE initialPlayerState = PlayerController::PLAYER_STATE::IDLE;
    std::vector<std::string> dialogLines;
    std::string characterName;
    std::string currentDialogText;
    int currentDialogLineIndex = 0;
    float currentTextFillTime = 0;
    int letterIndex = 0;
    // Code points, so that a letter is never cut in half; none once the line is typed.
    std::optional<std::u32string> currentDialogLineLetters;
    OnDialogFinished dialog_finished_callback;
    DialogAccept dialogAccept;
    DialogDecline dialogDecline;
    // Where the buttons stood as the bubble began to close, and the unscaled seconds since it closed or was last
    // tapped there.
    std::vector<engine::Rect> closed_buttons;
    float since_closed = 0;
};

// Fixed lines the game speaks.
struct DialogTexts {
    static constexpr const char* COOKING_NEEDS_FOOD_ITEM = "Hmm... Maybe I can cook something here?";
};

}  // namespace game
