#pragma once

// The race's minimap: top-down cameras drawn into small pictures on the screen. The track's scenery holds still, so
// its camera draws it once; what moves is drawn every frame into a clear picture laid over it.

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

private:
    void OnStart() override;
    engine::Routine DrawSceneryOnce();
};

}  // namespace game
