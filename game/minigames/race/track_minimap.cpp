#include "game/minigames/race/track_minimap.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"

namespace game {

void TrackMinimap::OnStart() {
    // 8-bit colour with alpha; the renderer gives every target its own depth buffer.
    render_texture = std::make_shared<engine::RenderTexture>(256, 256);
    if (top_down_camera) top_down_camera->target = render_texture;
    if (image_canvas) image_canvas->SetTexture(render_texture);
}

}  // namespace game
