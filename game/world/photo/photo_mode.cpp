/*
 * Runs the photo camera: entering and leaving the mode, looking around, zooming and saving a shot.
 * SetPhotoModeActive trades the normal camera and HUD for the photo ones and back, and the state
 * it sets gates the zoom and the dragging. A press is recorded in OnUpdate and turned into
 * rotation in OnStep. Capture takes a slot from Album, then the TakePhoto routine renders the view
 * to a texture, writes the JPEG and has Album load it. The camera itself is made in OnStart, so
 * the steps that use it check for it first.
 */
#include "game/world/photo/photo_mode.h"

#include <algorithm>
#include <cstring>

#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/photo/album.h"
#include "game/world/resources/resource_system.h"

namespace game {

namespace {

using Menu = UISystem::MENU_STATE;
using State = PlayerController::PLAYER_STATE;

const engine::Layer kPlayerLayer{"Player"};

void Show(const Ref<engine::Button>& button, bool shown) {
    if (button) button->object().SetActive(shown);
}

void Click(const Ref<engine::Button>& button) {
    if (button) EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, Ref<Object>(&button->object())});
}

}  // namespace

void PhotoMode::OnCreate() {
    itself = this;
    state = PHOTO_MODE_STATE::DISABLED;
    backCameraLocalPos = {0, 1, 0};
    frontCameraLocalPos = {0, 0.8f, 2};
    if (m_fpvCamera) m_fpvCamera->SetLocalPosition(backCameraLocalPos);

    if (m_toggleButton) {
        m_toggleButton->on_click.Add(*this, [this] {
            SetPhotoModeActive(true);
            Click(m_toggleButton);
        });
    }
    if (m_captureButton) {
        m_captureButton->on_click.Add(*this, [this] {
            Capture();
            Click(m_captureButton);
        });
    }
    if (m_closeButton) m_closeButton->on_click.Add(*this, [this] { SetPhotoModeActive(false); });
    if (m_switchCamera) m_switchCamera->on_click.Add(*this, [this] { SwitchCamera(); });

    if (m_zoomSlider) {
        // Only the ends: the way it runs is the screen's.
        engine::SliderRange range = m_zoomSlider->Range();
        range.min = MIN_ZOOM;
        range.max = MAX_ZOOM;
        m_zoomSlider->SetRange(range);
        m_zoomSlider->on_value_changed.Add(*this, [this](float) { ChangeZoomTarget(); });
    }
    zoomTarget = deltaZoom = MAX_ZOOM;
    // The first opening zooms from the slider's far end to its start.
    if (m_zoomSlider) m_zoomSlider->SetValue(MIN_ZOOM, false);
    // Moves zoomTarget from 60 to 15 and leaves deltaZoom at 60, so the first opening widens the
    // view from 15 to 60 degrees. No sound starts, as sound_effects is not set until OnStart.
    ChangeZoomTarget();

    // A 1920 by 1080 screen gives photos of 1344 by 756. The size is fixed here and does not
    // follow a later resize; the floor of 1 keeps the texture from having an empty side.
    photoResX = static_cast<int>(PHOTO_SCALE * static_cast<float>(engine::Screen::Width()));
    photoResY = static_cast<int>(PHOTO_SCALE * static_cast<float>(engine::Screen::Height()));
    m_renderTexture = std::make_shared<engine::RenderTexture>(std::max(photoResX, 1), std::max(photoResY, 1));
}

void PhotoMode::OnStart() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (m_fpvCamera && player) {
        // The copy hangs below the player, so OnStep can turn the view sideways by turning the
        // player and only has to tilt the camera itself.
        Object& copy = engine::Instantiate(m_fpvCamera, &player->object());
        copy.SetLocalPosition(backCameraLocalPos);
        copy.SetLocalRotation(Quat(1, 0, 0, 0));
        m_camera = copy.GetInChildren<engine::Camera>(engine::Search::IncludeInactive);
    }
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
    // Comes after the camera has been found, so that it is switched off with the rest of the photo
    // view.
    SetPhotoModeActive(false);
}

// Also called with true while the mode is already open, on the way back from the album, so its
// steps must bear being repeated.
void PhotoMode::SetPhotoModeActive(bool on) {
    if (m_camera) m_camera->SetEnabled(on);
    if (PlayerCameraController::itself && PlayerCameraController::itself->m_camera)
        PlayerCameraController::itself->m_camera->SetEnabled(!on);
    if (const Ref<Object> canvas = TransparentFXCamera::ReturnTransparentFXCanvas()) canvas->SetActive(!on);

    if (UISystem::itself) {
        UISystem::itself->SetZoomPlaceholderActive(!on);
        UISystem::itself->SetLeftSideGroupButtonsActive(!on);
    }
    if (BuildingUI::itself) BuildingUI::itself->SetBuildingToggleActive(!on);
    // The pause button goes as well, rather than show from under the viewfinder's corner, and comes back after if it
    // showed. Back from the album photo mode is open still, and it is away already.
    const Ref<engine::Button> pause = PauseScreen::itself ? PauseScreen::itself->ReturnToggle() : nullptr;
    if (on && state == PHOTO_MODE_STATE::DISABLED) {
        pauseHidden = pause && pause->object().IsActiveSelf();
        if (pauseHidden) pause->object().SetActive(false);
    } else if (!on) {
        if (pause && pauseHidden) pause->object().SetActive(true);
        pauseHidden = false;
    }
    if (MissionManager::itself) MissionManager::itself->SetMissionUIActive(!on);
    if (ResourceSystem::itself) ResourceSystem::itself->SetResourceUIActive(!on);

    Show(m_closeButton, on);
    if (Album::itself) Show(Album::itself->m_albumToggleButton, on);
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (player && player->ReturnIfItemIsPicked() && UISystem::itself) UISystem::itself->EnableThrowItemButton(!on);

    if (on) {
        InteractableObject::SetInteractionButtonVisible(InteractableObject::INTERACTION_POPUP_VISIBILITY::HIDDEN);
        AnalyticsWrapper::TrackPhotoModeOn();
        if (Album::itself) Album::itself->SetAlbumActive(false);
        if (m_panel) m_panel->SetActive(true);
        state = PHOTO_MODE_STATE::ENABLED;
        UISystem::currentMenuState = Menu::PHOTO_MODE;
        if (player) player->ChangeState(State::CANT_WALK, true);
    } else {
        InteractableObject::SetInteractionButtonVisible(InteractableObject::INTERACTION_POPUP_VISIBILITY::VISIBLE);
        if (m_panel) m_panel->SetActive(false);
        state = PHOTO_MODE_STATE::DISABLED;
        if (UISystem::currentMenuState == Menu::PHOTO_MODE) UISystem::currentMenuState = Menu::NONE;
        if (player) player->ChangeState(State::IDLE, true);
    }
}

void PhotoMode::SetToggleState(bool shown) {
    // OnCreate may not have run on an inactive object, so the instance is looked up, inactive ones
    // included.
    if (!itself) itself = engine::Scenes::Find<PhotoMode>(engine::Search::IncludeInactive);
    if (itself) Show(itself->m_toggleButton, shown);
    if (UISystem::itself) UISystem::itself->RefreshMiniPanel();
}

// Leaves the state alone; Album uses it to clear the viewfinder away when it opens.
void PhotoMode::SetPanelState(bool shown) {
    if (!itself) return;
    if (itself->m_panel) itself->m_panel->SetActive(shown);
    Show(itself->m_closeButton, shown);
}

PhotoMode::PHOTO_MODE_STATE PhotoMode::ReturnState() { return itself ? itself->state : PHOTO_MODE_STATE::DISABLED; }

// Starts a new glide. Moving the slider from 15 to 40 sets deltaZoom to 15 and zoomTarget to 40,
// and OnUpdate then takes the field of view from 60 to 35 degrees.
void PhotoMode::ChangeZoomTarget() {
    // From the last target, not from the zoom reached so far.
    deltaZoom = zoomTarget;
    zoomTarget = m_zoomSlider ? m_zoomSlider->Value() : MIN_ZOOM;
    deltaTimeZoom = 0;
    zoom_sound_time = 0;
    // The flag keeps a drag, which calls this many times, from restarting the loop, while the
    // timer reset above holds the sound until the slider rests.
    if (!zoom_sound_playing && sound_effects) {
        sound_effects->StartActivityLoop(sound_effects->photo_zoom);
        zoom_sound_playing = true;
    }
}

void PhotoMode::StopZoomSound() {
    if (sound_effects) sound_effects->StoptActivityLoop();
    zoom_sound_playing = false;
}

// Capture hides the shutter button and TakePhoto does not show it again; this does.
void PhotoMode::TurnCaptureBackOn() { Show(m_captureButton, true); }

void PhotoMode::SwingSound() {
    if (sound_effects) sound_effects->PlayOneShot(sound_effects->photo_made);
}

void PhotoMode::OnUpdate() {
    const float dt = engine::Time::Delta();
    // Comes before the state check, so that the loop also ends when the mode is closed during a
    // zoom.
    if (zoom_sound_playing) {
        zoom_sound_time += dt;
        if (zoom_sound_time > ZOOM_SOUND_HOLD) StopZoomSound();
    }
    if (state != PHOTO_MODE_STATE::ENABLED) return;
    if (deltaTimeZoom < 1) {
        // The glide takes a third of a second whatever the distance. Halfway from 15 to 45 the
        // zoom is 30 and the field of view 45 degrees; a larger zoom means a narrower view.
        deltaTimeZoom = engine::Clamp01(deltaTimeZoom + 3 * dt);
        const float zoom = deltaZoom + (zoomTarget - deltaZoom) * deltaTimeZoom;
        if (m_camera) m_camera->field_of_view = 75 - zoom;
    }
    const Vec2 screen = engine::Screen::Size();
    if (engine::Input::PointerDown()) {
        const Vec2 pointer = engine::Input::PointerPosition();
        // The axes are swapped to match Euler angles: x holds the vertical fraction, for pitch,
        // and y the horizontal one, for yaw.
        startPosDeltaMousePos = {pointer.y / screen.y, pointer.x / screen.x};
        const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
        currentEulerXY = {currentXAngle, player ? player->object().WorldEuler().y : 0};
        clickState = CLICK_STATE::CLICKED;
    }
    if (engine::Input::PointerUp()) clickState = CLICK_STATE::IDLE;
}

// Angles are worked out from where the press began, not added up step by step, so they do not
// depend on the step rate. Dragging right by a quarter of the screen gives inputDelta.y = -0.25 ×
// 300 = -75, which turns the player by +75 degrees.
void PhotoMode::OnStep() {
    if (state != PHOTO_MODE_STATE::ENABLED || clickState != CLICK_STATE::CLICKED) return;
    if (!GameManager::CheckIfClickIsValid()) return;
    const Vec2 screen = engine::Screen::Size();
    const Vec2 pointer = engine::Input::PointerPosition();
    inputDelta = {(startPosDeltaMousePos.x - pointer.y / screen.y) * SENSITIVITY_Y,
                  (startPosDeltaMousePos.y - pointer.x / screen.x) * SENSITIVITY_X};
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
        player->object().SetRotation(engine::Euler(0, currentEulerXY.y - inputDelta.y, 0));
    currentXAngle = engine::Clamp(currentEulerXY.x + inputDelta.x, MIN_Y_ANGLE, MAX_Y_ANGLE);
    if (m_camera) {
        Object& camera = m_camera->object();
        // The local y is kept because it tells the two views apart: 180 in front of the player, 0
        // in first person.
        camera.SetLocalEuler({currentXAngle, camera.LocalEuler().y, 0});
    }
}

void PhotoMode::SwitchCamera() {
    if (!m_camera) return;
    Object& camera = m_camera->object();
    // The view in use is told by the camera's own yaw; the tolerance allows for rounding when
    // Euler angles are read back.
    if (std::abs(camera.LocalEuler().y - 180) > 0.01f) {
        camera.SetLocalEuler({currentXAngle, 180, 0});
        m_camera->culling_mask = m_camera->culling_mask | engine::LayerMask(kPlayerLayer);
        camera.SetLocalPosition(frontCameraLocalPos);
    } else {
        camera.SetLocalPosition(backCameraLocalPos);
        camera.SetLocalEuler({currentXAngle, 0, 0});
        m_camera->culling_mask = m_camera->culling_mask.Without(kPlayerLayer);
    }
}

// The slot is not reserved: it stays free until TakePhoto has written the file and SetPhotos has
// loaded it. While the shutter button is hidden, a second press cannot pick the same slot.
void PhotoMode::Capture() {
    const int slot = Album::itself ? Album::itself->FindFreeSlot() : -1;
    if (slot < 0) return;
    if (sound_effects) sound_effects->PlayOneShot(sound_effects->photo_button);
    AnalyticsWrapper::TrackPhotoTaken();
    Show(m_captureButton, false);
    if (m_blitzAnimator) m_blitzAnimator->SetTrigger("Snap");
    StartRoutine(TakePhoto(slot));
}

engine::Routine PhotoMode::TakePhoto(int slot) {
    if (m_camera) {
        m_camera->target = m_renderTexture;
        m_renderTexture->RequestReadBack();
        if (m_photoTakenImage) m_photoTakenImage->SetTexture(m_renderTexture);
        // The picture is read at the end of the next drawn frame; without drawing there is none to wait for.
        const int before = m_renderTexture->ReadBackCount();
        if (engine::Window::IsOpen()) {
            // Waits four frames at most, so a read-back that does not come cannot hold the
            // routine; it then goes on with the pixels the texture has.
            for (int frames = 0; frames < 4 && m_renderTexture->ReadBackCount() == before; ++frames)
                co_await engine::EndOfFrame();
        }
        m_camera->target = nullptr;
    }
    engine::Bitmap picture{.width = m_renderTexture->Width(), .height = m_renderTexture->Height()};
    const auto pixels = m_renderTexture->Pixels();
    picture.rgba.assign(pixels.begin(), pixels.end());
    // The photo has no see-through parts.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    // Texture rows run bottom up and the file's top down; Album turns them over again on loading.
    picture.FlipRows();
    const auto jpeg = engine::EncodeJpeg(picture, JPEG_QUALITY);
    // Has to match Album::PhotoPath, or the album would not find the file.
    const std::string path = Album::PHOTOS_PATH() + "Photo-" + std::to_string(slot) + ".jpg";
    std::string error;
    if (!jpeg || !engine::Files::WriteBytes(path, *jpeg, &error)) {
        engine::Log::Warning("The photo could not be written to {}: {}", path, error);
    }
    if (Album::itself) Album::itself->SetPhotos();
}

}  // namespace game
