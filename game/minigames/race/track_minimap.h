#pragma once

// The race's minimap: a top-down camera drawn into a small picture on the screen.

#include <memory>

#include "game/core/engine_names.h"

namespace engine {
class RenderTexture;
}

namespace game {

class TrackMinimap : public Component {
public:
    Ref<engine::Camera> top_down_camera;
    Ref<engine::RawImage> image_canvas;
    std::shared_ptr<engine::RenderTexture> render_texture;

private:
    void OnStart() override;
};

}  // namespace game
