#include "game/minigames/race/track_minimap.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"

namespace game {

void TrackMinimap::OnStart() {
    // 8-bit colour with alpha; the renderer gives every target its own depth buffer. Point-sampled: the clear
    // texels round what moves hold no colour, which filtering would smear into dark edges over the scenery.
    render_texture = std::make_shared<engine::RenderTexture>(256, 256, engine::TextureFilter::Point);
    if (top_down_camera) top_down_camera->target = render_texture;
    if (image_canvas) image_canvas->SetTexture(render_texture);
    if (!scenery_camera) return;
    scenery_texture = std::make_shared<engine::RenderTexture>(256, 256);
    scenery_camera->target = scenery_texture;
    if (scenery_canvas) scenery_canvas->SetTexture(scenery_texture);
    StartRoutine(DrawSceneryOnce());
}

void TrackMinimap::OnLateUpdate() {
    if (!top_down_camera) return;
    since_moving_drawn_ += engine::Time::UnscaledDelta();
    // A little under the interval, so that frames of a sixtieth of a second draw every other one.
    const bool draw = since_moving_drawn_ >= kMovingInterval * 0.99f;
    top_down_camera->SetEnabled(draw);
    if (draw) since_moving_drawn_ = 0;
}

// A target keeps its picture once drawn, so the scenery's camera draws the scene's first frame alone.
engine::Routine TrackMinimap::DrawSceneryOnce() {
    co_await engine::EndOfFrame();
    if (scenery_camera) scenery_camera->SetEnabled(false);
}

}  // namespace game
