/*
 * Shows the photos kept on disk in slot buttons and lets the player enlarge or delete them. The
 * slot number ties everything together: it picks the button, the loaded texture, the delete button
 * and the file name. PhotoMode asks here for a free slot, writes the file itself and then calls
 * SetPhotos, which loads new files and redraws the slots. A loaded texture is what marks a slot as
 * full. Opening and closing the album also moves PhotoMode between its states, so the two call
 * each other.
 */
#include "game/world/photo/album.h"

#include <cstring>

#include "engine/animation/animator.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/photo/photo_mode.h"

namespace game {

namespace {

void Show(const Ref<engine::Button>& button, bool shown) {
    if (button) button->object().SetActive(shown);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::shared_ptr<engine::Texture> TextureOf(const engine::Bitmap& picture) {
    auto texture = std::make_shared<engine::Texture>(picture.width, picture.height);
    // Files run top down, textures bottom up.
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    auto pixels = texture->Pixels();
    for (int y = 0; y < picture.height; ++y) {
        // With 3 rows, file row 0 goes to texture row 2 and file row 2 to texture row 0. The copy
        // counts on four bytes a pixel on both sides.
        std::memcpy(pixels.data() + row * (picture.height - 1 - y), picture.rgba.data() + row * y, row);
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace

// Read each time: a relaunch may point the data folder elsewhere.
std::string Album::PHOTOS_PATH() { return engine::Files::DataFolder().string() + "/"; }

std::string Album::PhotoPath(int slot) { return PHOTOS_PATH() + "Photo-" + std::to_string(slot) + ".jpg"; }

void Album::OnCreate() { itself = this; }

void Album::OnStart() {
    if (m_album) m_animator = m_album->Get<engine::Animator>();
    if (!m_animator) m_animator = object().Get<engine::Animator>();
    // The number of slots follows the buttons set in the scene, and the three lists must keep the
    // same length since one index serves them all.
    m_photos.assign(m_photosButtons.size(), {});
    m_photosButtonsClear.assign(m_photosButtons.size(), nullptr);
    LoadPhotos();

    const auto sound = [](Clip SoundEffects::*clip) { SoundEffects::PlayInScene(clip); };
    if (m_backToPhotoModeButton) {
        m_backToPhotoModeButton->on_click.Add(*this, [this, sound] {
            sound(&SoundEffects::popup_out);
            // The state is still ALBUM here, so photo mode leaves its record of the hidden pause
            // button untouched.
            if (PhotoMode::itself) PhotoMode::itself->SetPhotoModeActive(true);
            SetAlbumActive(false);
        });
    }
    if (m_albumToggleButton) {
        m_albumToggleButton->on_click.Add(*this, [this, sound] {
            sound(&SoundEffects::popup_in);
            SetAlbumActive(true);
        });
    }
    if (m_turnOffEnlargement) m_turnOffEnlargement->on_click.Add(*this, [this] { SetEnlargementState(false); });
    if (m_closeButton) {
        m_closeButton->on_click.Add(*this, [this, sound] {
            sound(&SoundEffects::popup_out);
            SetAlbumActive(false);
            // Has to follow SetAlbumActive(false), which shows this button.
            Show(m_albumToggleButton, false);
            // Closing the album leaves photo mode as well, or the player would stand frozen with no button to go on.
            if (PhotoMode::itself) PhotoMode::itself->SetPhotoModeActive(false);
        });
    }
    if (m_albumIsFullAccept) {
        m_albumIsFullAccept->on_click.Add(*this, [this] {
            SetAlbumActive(true);
            Show(m_albumIsFull, false);
        });
    }
    if (m_albumIsFullDecline) m_albumIsFullDecline->on_click.Add(*this, [this] { Show(m_albumIsFull, false); });
    for (int slot = 0; slot < static_cast<int>(m_photosButtons.size()); ++slot) {
        if (m_photosButtons[slot]) {
            m_photosButtons[slot]->on_click.Add(*this, [this, slot] {
                SetEnlargementIndex(slot);
                SetEnlargementState(true);
            });
        }
    }

    Show(m_enlargement, false);
    Show(m_turnOffEnlargement, false);
    // Finds the delete buttons, so it must run before the loop below hooks up their clicks.
    SetPhotos();
    for (int slot = 0; slot < static_cast<int>(m_photosButtonsClear.size()); ++slot) {
        if (m_photosButtonsClear[slot])
            m_photosButtonsClear[slot]->on_click.Add(*this, [this, slot] { ClearPhoto(slot); });
    }
    DisableItself();
}

void Album::LoadPhotos() {
    for (int slot = 0; slot < static_cast<int>(m_photos.size()); ++slot) {
        // Loaded slots are skipped, so after a capture only the new file is read. A slot's texture
        // must be dropped before its file can be read anew.
        if (m_photos[slot].m_texture) continue;
        const std::string path = PhotoPath(slot);
        if (!engine::Files::IsFile(path)) continue;
        if (const auto picture = engine::LoadImageFile(path)) m_photos[slot].m_texture = TextureOf(*picture);
    }
}

bool Album::IsSlotFull(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_photos.size()) && m_photos[slot].m_texture;
}

void Album::SetPhotos() {
    LoadPhotos();
    for (int slot = 0; slot < static_cast<int>(m_photosButtons.size()); ++slot) {
        const Ref<engine::Button>& button = m_photosButtons[slot];
        if (!button) continue;
        Object& root = button->object();
        if (!m_photosButtonsClear[slot]) {
            // The first button below the slot's own is its delete button.
            const auto buttons = root.GetAllInChildren<engine::Button>(engine::Search::IncludeInactive);
            if (buttons.size() > 1) m_photosButtonsClear[slot] = buttons[1];
            Show(m_photosButtonsClear[slot], false);
        }
        const bool full = IsSlotFull(slot);
        Show(root.Find("photoEmpty"), !full);
        Show(m_photosButtonsClear[slot], full);
        button->SetInteractable(full);
        if (const Ref<engine::RawImage> image = root.Get<engine::RawImage>()) {
            image->SetTexture(full ? m_photos[slot].m_texture : nullptr);
            image->SetColor(full ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
        }
    }
}

// Closing only lowers the animator's flag and swaps the buttons: m_album stays active, and the
// caller decides PhotoMode's next state. While that state is ALBUM, PhotoMode ignores zoom and
// dragging.
void Album::SetAlbumActive(bool on) {
    if (on) {
        if (PhotoMode::itself) PhotoMode::itself->state = PhotoMode::PHOTO_MODE_STATE::ALBUM;
        Show(m_album, true);
        PhotoMode::SetPanelState(false);
    }
    if (m_animator) m_animator->SetBool("Enabled", on);
    Show(m_albumToggleButton, !on);
    Show(m_backToPhotoModeButton, on);
}

// With slots 0, 1 and 3 full this gives 2, so the place of a deleted photo is filled first.
// Nothing is reserved: the slot counts as free until its texture is loaded.
int Album::FindFreeSlot() {
    for (int slot = 0; slot < static_cast<int>(m_photos.size()); ++slot) {
        if (!m_photos[slot].m_texture) return slot;
    }
    Show(m_albumIsFull, true);
    return -1;
}

void Album::ClearPhoto(int slot) {
    if (!IsSlotFull(slot)) return;
    const std::string path = PhotoPath(slot);
    if (!engine::Files::IsFile(path)) return;
    m_photos[slot].m_texture = nullptr;
    // The file must be gone before SetPhotos runs, whose LoadPhotos would otherwise read the photo
    // back into the emptied slot.
    engine::Files::Delete(path);
    SetPhotos();
}

// An empty or out-of-range slot leaves the previous picture in place.
void Album::SetEnlargementIndex(int slot) {
    if (m_enlargementImage && IsSlotFull(slot)) m_enlargementImage->SetTexture(m_photos[slot].m_texture);
}

void Album::SetEnlargementState(bool on) {
    Show(m_enlargement, on);
    Show(m_turnOffEnlargement, on);
    Show(m_closeButton, !on);
}

void Album::DisableItself() { Show(m_album, false); }

// Works on the files alone, so it needs no album in the scene; textures an album has already
// loaded stay.
void Album::ClearAllPhotos() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const std::string path = PhotoPath(slot);
        if (engine::Files::Exists(path)) engine::Files::Delete(path);
    }
}

}  // namespace game
