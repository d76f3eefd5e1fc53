#pragma once

// The album's nine slots, each the file "Photo-" + slot + ".jpg" in the data folder.

#include "game/core/engine_names.h"

namespace engine {
class Texture;
}

namespace game {

class Album : public Component {
public:
    static constexpr int SLOT_COUNT = 9;

    struct PHOTOS {
        std::shared_ptr<engine::Texture> m_texture;
    };

    static inline Ref<Album> itself;

    Ref<engine::Button> m_albumToggleButton;
    std::vector<Ref<engine::Button>> m_photosButtons;
    Ref<engine::Button> m_turnOffEnlargement, m_backToPhotoModeButton;
    Ref<Object> m_album;
    Ref<engine::Button> m_closeButton;
    Ref<Object> m_enlargement;
    Ref<engine::RawImage> m_enlargementImage;
    Ref<Object> m_albumIsFull;
    Ref<engine::Button> m_albumIsFullDecline, m_albumIsFullAccept;

    // The persistent data folder and "/".
    static std::string PHOTOS_PATH();
    void SetAlbumActive(bool state);
    void SetPhotos();
    // The first empty slot, or -1 after showing the album-full prompt.
    int FindFreeSlot();
    void ClearPhoto(int slot);
    void SetEnlargementIndex(int slot);
    void SetEnlargementState(bool state);
    void DisableItself();
    // Deletes the files of every slot (the start screen's reset).
    static void ClearAllPhotos();

    // Whether the slot has a photo.
    bool IsSlotFull(int slot) const;
    static std::string PhotoPath(int slot);

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadPhotos();

    std::vector<Ref<engine::Button>> m_photosButtonsClear;
    Ref<engine::Animator> m_animator;
    std::vector<PHOTOS> m_photos;
};

}  // namespace game
