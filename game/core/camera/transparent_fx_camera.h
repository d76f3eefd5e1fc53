#pragma once

// The overlay camera that draws masked buildings see-through over the world. One per scene.

#include "game/core/engine_names.h"

namespace game {

class TransparentFXCamera : public Component {
public:
    static constexpr float TARGET_TRANSPARENCY = 0.425f;
    static constexpr float MULTIPLY_TRANSITION = 2.0f;

    static inline Ref<TransparentFXCamera> itself;

    Ref<engine::RawImage> m_RawImageInCanvas;
    Ref<engine::RawImage> m_maskedBuildingsImage;
    Ref<Object> m_transparentObjectCanvas;

    static bool buildingMode();
    static void AddMaskedBuildings(Ref<Object> building);
    static void RemoveMaskedBuilding(Ref<Object> building);
    static void SetBuildingMode(bool state);
    // Hidden by photo mode.
    static Ref<Object> ReturnTransparentFXCanvas();
    static void SetMaskedImageActive(bool state);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MakeTexture();
    void DropTexture();
    void TurnOn();  // with a picture to draw into
    void FadeOut();
    static TransparentFXCamera* Find();

    static inline bool buildingMode_ = false;
    std::vector<Ref<Object>> m_transparentObjects;
    float transparencyDeltaTime = 0;
    bool transparencyEnabled = false;
    Vec2 m_lastScreenSize;
    bool maskEnabled = false;
    Ref<engine::Camera> m_camera;
};

}  // namespace game
