#pragma once

// Photo mode: a first-person or front camera on the player, zoom, shutter and the album of nine photos kept as
// JPEG files. One per scene.

#include "game/core/engine_names.h"

namespace game {

class PhotoMode : public Component {
public:
    enum class PHOTO_MODE_STATE { DISABLED = 0, ENABLED = 1, ALBUM = 2, ALBUM_CLEAR_MODE = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(PHOTO_MODE_STATE, DISABLED, ENABLED, ALBUM, ALBUM_CLEAR_MODE)
    enum class CLICK_STATE { IDLE = 0, CLICKED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(CLICK_STATE, IDLE, CLICKED)

    static constexpr float MIN_ZOOM = 15.0f;
    static constexpr float MAX_ZOOM = 60.0f;
    static constexpr float SENSITIVITY_X = 300.0f;  // yaw a screen width
    static constexpr float SENSITIVITY_Y = 50.0f;   // pitch a screen height
    static constexpr float MAX_Y_ANGLE = 15.0f;     // degrees
    static constexpr float MIN_Y_ANGLE = -15.0f;

    static inline Ref<PhotoMode> itself;

    Prefab m_fpvCamera;
    Ref<engine::Button> m_captureButton, m_toggleButton, m_closeButton, m_switchCamera;
    Ref<Object> m_panel;
    Ref<Object> m_ImageTakenPlaceholder;
    Ref<engine::RawImage> m_photoTakenImage;
    Ref<engine::Animator> m_blitzAnimator;
    Ref<engine::Slider> m_zoomSlider;
    PHOTO_MODE_STATE state = PHOTO_MODE_STATE::DISABLED;

    void SetPhotoModeActive(bool state);
    // The HUD's photo button, then the HUD's relayout.
    static void SetToggleState(bool state);
    static void SetPanelState(bool state);
    void ChangeZoomTarget();
    void TurnCaptureBackOn();
    void SwingSound();
    static PHOTO_MODE_STATE ReturnState();
};

}  // namespace game
