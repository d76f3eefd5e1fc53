#pragma once

// The race's minimap: top-down cameras drawn into small pictures on the screen. The track's scenery holds still, so
// its camera draws it once; what moves is drawn into a clear picture laid over it, thirty times a second.

#include <memory>

#include "game/core/engine_names.h"

namespace engine {
class RenderTexture;
}

namespace game {

class TrackMinimap : public Component {
public:
    Ref<engine::Camera> top_down_camera;  // what moves
    Ref<engine::RawImage> image_canvas;
    Ref<engine::Camera> scenery_camera;  // what stands, under it
    Ref<engine::RawImage> scenery_canvas;
    std::shared_ptr<engine::RenderTexture> render_texture;
    std::shared_ptr<engine::RenderTexture> scenery_texture;

    // Seconds between two pictures of what moves: a car crosses one of the picture's texels in a few frames, so a
    // picture one frame older shows nothing different, and at sixty frames a second the minimap costs half.
    static constexpr float kMovingInterval = 1.f / 30;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    engine::Routine DrawSceneryOnce();

    float since_moving_drawn_ = kMovingInterval;
};

}  // namespace game
