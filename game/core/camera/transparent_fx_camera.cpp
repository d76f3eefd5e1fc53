/*
 * Draws masked buildings into a screen-sized texture and shows it through one of two images: the
 * masked one, whose alpha fades, or the plain one during building mode. The first building added
 * starts the fade down to TARGET_TRANSPARENCY; removing the last one merely turns the fade round,
 * and OnUpdate shuts the camera off once alpha is back at 1. The static calls act on the scene's
 * single instance, while buildingMode_ is itself static and holds even when no instance exists. As
 * long as that flag is set, adding and removing buildings is ignored.
 */
#include "game/core/camera/transparent_fx_camera.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"

namespace game {

namespace {

// The flag is static and OnCreate leaves it alone, so a new instance would inherit it without this
// reset.
const engine::StaticReset kReset([] { TransparentFXCamera::SetBuildingMode(false); });

void SetShown(const Ref<engine::RawImage>& image, bool shown) {
    if (image) image->SetEnabled(shown);
}

}  // namespace

TransparentFXCamera* TransparentFXCamera::Find() {
    // Inactive objects count too, so the overlay can be found even before its OnCreate has set
    // itself.
    if (!itself) itself = engine::Scenes::Find<TransparentFXCamera>(engine::Search::IncludeInactive);
    return itself ? itself.get() : nullptr;
}

bool TransparentFXCamera::buildingMode() { return buildingMode_; }

void TransparentFXCamera::OnCreate() {
    itself = this;
    m_camera = object().Get<engine::Camera>();
    m_transparentObjects.clear();
}

// The picture is the size of the screen, megabytes: it is made when buildings begin to show through and goes when
// they stop.
void TransparentFXCamera::MakeTexture() {
    // OnUpdate compares against this size and builds a new texture when the two differ.
    m_lastScreenSize = engine::Screen::Size();
    auto texture = std::make_shared<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
    if (m_camera) m_camera->target = texture;
    if (m_RawImageInCanvas) m_RawImageInCanvas->SetTexture(texture);
    if (m_maskedBuildingsImage) m_maskedBuildingsImage->SetTexture(texture);
}

void TransparentFXCamera::DropTexture() {
    // Undoes the three assignments of MakeTexture; a holder left out could keep the picture in
    // memory.
    if (m_camera) m_camera->target = nullptr;
    if (m_RawImageInCanvas) m_RawImageInCanvas->SetTexture(nullptr);
    if (m_maskedBuildingsImage) m_maskedBuildingsImage->SetTexture(nullptr);
}

void TransparentFXCamera::TurnOn() {
    if (!m_camera) return;
    // The target doubles as the sign that a texture exists, so a fade turned round halfway keeps
    // its picture.
    if (!m_camera->target) MakeTexture();
    m_camera->SetEnabled(true);
}

void TransparentFXCamera::AddMaskedBuildings(Ref<Object> building) {
    TransparentFXCamera* overlay = Find();
    if (!overlay || buildingMode_ || !building) return;
    auto& listed = overlay->m_transparentObjects;
    // A building is listed once at most, so one removal is enough however often it was added.
    if (std::find(listed.begin(), listed.end(), building) != listed.end()) return;
    listed.push_back(building);
    // Also while fading out, or the new one would be left on a layer that nothing draws.
    if (!overlay->transparencyEnabled) SetMaskedImageActive(true);
}

void TransparentFXCamera::RemoveMaskedBuilding(Ref<Object> building) {
    TransparentFXCamera* overlay = Find();
    if (!overlay || buildingMode_) return;
    auto& listed = overlay->m_transparentObjects;
    const auto found = std::find(listed.begin(), listed.end(), building);
    if (found == listed.end()) return;
    listed.erase(found);
    if (listed.empty()) SetMaskedImageActive(false);
}

void TransparentFXCamera::SetMaskedImageActive(bool state) {
    TransparentFXCamera* overlay = Find();
    if (!overlay) return;
    if (!state) {
        // Only the direction of the fade changes here; the camera and texture stay until OnUpdate
        // reaches full alpha.
        overlay->transparencyEnabled = false;
        return;
    }
    overlay->maskEnabled = true;
    SetShown(overlay->m_RawImageInCanvas, false);
    SetShown(overlay->m_maskedBuildingsImage, true);
    overlay->TurnOn();
    if (overlay->m_transparentObjectCanvas) overlay->m_transparentObjectCanvas->SetActive(true);
    overlay->transparencyEnabled = true;
}

void TransparentFXCamera::SetBuildingMode(bool state) {
    buildingMode_ = state;
    TransparentFXCamera* overlay = itself ? itself.get() : nullptr;
    if (!overlay || !overlay->m_RawImageInCanvas || !overlay->m_maskedBuildingsImage) return;
    SetShown(overlay->m_RawImageInCanvas, state);
    if (!state) {
        // Left with nothing showing through, the overlay stops: shown without its picture it would whiten the screen.
        if (overlay->m_transparentObjects.empty())
            overlay->FadeOut();
        else
            SetShown(overlay->m_maskedBuildingsImage, true);
        return;
    }
    SetShown(overlay->m_maskedBuildingsImage, false);
    overlay->TurnOn();
    overlay->maskEnabled = false;
    // Cleared so that the next building added after the mode ends goes through the whole setup in
    // SetMaskedImageActive.
    overlay->transparencyEnabled = false;
    if (overlay->m_transparentObjectCanvas) overlay->m_transparentObjectCanvas->SetActive(true);
}

Ref<Object> TransparentFXCamera::ReturnTransparentFXCanvas() {
    TransparentFXCamera* overlay = Find();
    return overlay ? overlay->m_transparentObjectCanvas : Ref<Object>();
}

void TransparentFXCamera::OnUpdate() {
    if (!maskEnabled || buildingMode_) return;
    if (engine::Screen::Size() != m_lastScreenSize) MakeTexture();
    // At 2 per second, the way from 1 down to 0.425 takes 0.575 / 2, about 0.29 seconds.
    const float change = MULTIPLY_TRANSITION * engine::Time::Delta();
    transparencyDeltaTime += transparencyEnabled ? -change : change;
    transparencyDeltaTime = engine::Clamp(transparencyDeltaTime, TARGET_TRANSPARENCY, 1);
    if (m_maskedBuildingsImage) {
        engine::Color color = m_maskedBuildingsImage->GetColor();
        color.a = transparencyDeltaTime;
        m_maskedBuildingsImage->SetColor(color);
    }
    if (!transparencyEnabled && transparencyDeltaTime >= 1) FadeOut();
}

void TransparentFXCamera::FadeOut() {
    if (m_camera) m_camera->SetEnabled(false);
    DropTexture();
    SetShown(m_maskedBuildingsImage, false);
    maskEnabled = false;
    // Buildings can still be listed here when the fade was started by SetMaskedImageActive(false)
    // and not by the last removal.
    for (const Ref<Object>& part : m_transparentObjects) {
        if (part) part->layer = engine::Layer::IgnoreRaycast();
    }
    m_transparentObjects.clear();
}

}  // namespace game
