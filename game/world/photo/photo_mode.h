#pragma once

// Photo mode: a first-person or front camera on the player, zoom, shutter and the album of nine photos kept as
// JPEG files. One per scene.

#include "game/core/engine_names.h"

namespace engine {
class RenderTexture;
}

namespace game {

class SoundEffects;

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

    // Turns the camera between the first-person view and the view of the character.
    void SwitchCamera();
    // Takes a photo into the first free slot of the album; nothing when it is full.
    void Capture();

    static constexpr float PHOTO_SCALE = 0.7f;      // of the screen's width and height
    static constexpr float ZOOM_SOUND_HOLD = 0.1f;  // seconds after the last slider change
    static constexpr int JPEG_QUALITY = 75;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;
    engine::Routine TakePhoto(int slot);
    void StopZoomSound();

    float zoomTarget = MAX_ZOOM;
    float deltaTimeZoom = 0;
    float deltaZoom = MAX_ZOOM;
    Vec2 currentEulerXY;
    Vec2 startPosDeltaMousePos;
    Vec2 inputDelta;
    Ref<engine::Camera> m_camera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    float currentXAngle = 0;
    int photoResX = 0, photoResY = 0;
    CLICK_STATE clickState = CLICK_STATE::IDLE;
    Vec3 backCameraLocalPos{0, 1, 0};
    Vec3 frontCameraLocalPos{0, 0.8f, 2};
    Ref<SoundEffects> sound_effects;
    bool pauseHidden = false;
    bool zoom_sound_playing = false;
    float zoom_sound_time = 0;
};

}  // namespace game
