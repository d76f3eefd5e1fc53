/*
 * Samples the frame time on every update, draws it as a scrolling bar graph and prints the
 * averaged frame rate. OnStart moves the monitor to its own canvas, and the update methods do
 * nothing until that copy is marked as created. The graph uses two textures side by side:
 * LogUpdate writes one column a frame into the current one, then MoveImages shifts both images
 * left by one unit. Keep that order and pace, since they hold the newest bar at the strip's right
 * edge.
 */
#include "sdk/devtools/frame_time_monitor/performance_monitor.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/utils/time_utils.h"

namespace {
constexpr int kSortOrder = 2000;   // over everything, the console included
constexpr float kImageSpan = 300;  // canvas units between the two halves
}  // namespace

void PerformanceMonitor::OnStart() {
    if (created) return;
    // The search also finds this component, so a count of two means that another monitor already
    // exists.
    if (engine::Scenes::FindAll<PerformanceMonitor>(engine::Search::IncludeInactive).size() >= 2) {
        engine::Destroy(engine::Ref<engine::Component>(*this));
        return;
    }
    engine::Object& canvas_object = CreateCanvas();
    object().SetParent({});
    engine::Scenes::KeepAcrossLoads(canvas_object);
    PerformanceMonitor& moved = canvas_object.Add<PerformanceMonitor>();
    moved.maxDeltaTime = maxDeltaTime;
    moved.fpsUpdateRate = fpsUpdateRate;
    moved.maxMsCount = maxMsCount;
    // The settings must be copied before this call, because it sizes the textures from maxMsCount.
    // It also sets created, which makes the new component's own OnStart return at once instead of
    // repeating the move.
    moved.AddComponents(canvas_object);
    engine::Destroy(engine::Ref<engine::Component>(*this));
}

engine::Object& PerformanceMonitor::CreateCanvas() {
    engine::Object& canvas_object = engine::NewObject("PerformanceMonitorCanvas");
    canvas_object.Add<engine::Canvas>().SetScreen(
        {.reference_size = engine::Screen::Size(), .match = 0, .sort_order = kSortOrder});
    engine::RectOf(canvas_object);
    return canvas_object;
}

void PerformanceMonitor::AddComponents(engine::Object& _canvas) {
    canvas = _canvas;
    created = true;
    CreateImages();
}

void PerformanceMonitor::CreateImages() {
    const engine::Vec2 screen = engine::Screen::Size();
    // With the default 300 the mask is 300 by 600, and the 0.15 scale leaves it 90 high. On a 1000
    // by 2000 screen its centre lies at x = 25 + 150 = 175 and y = 50 + 75 = 125.
    engine::Object& mask = canvas->AddChild("Mask");
    // Centred there, and squashed to a low strip.
    engine::RectOf(mask)
        .SetAnchors({0, 0}, {0, 0})
        .SetSizeDelta({static_cast<float>(maxMsCount), 2.f * static_cast<float>(maxMsCount)})
        .SetAnchoredPosition({0.025f * screen.x + static_cast<float>(maxMsCount) / 2,
                              0.025f * screen.y + static_cast<float>(maxMsCount / 4)})
        .SetLocalScale({1, 0.15f, 1});
    mask.Add<engine::Image>().SetColor({1, 1, 1, 1});
    mask.Add<engine::Mask>().show_graphic = false;
    rectMask2D = mask;
    backgroundColor = {0, 0, 0, 0.2f};
    rawImage1 = CreateImageAndTexture(texture1);
    rawImage2 = CreateImageAndTexture(texture2);
    engine::RectTransform& second = engine::RectOf(rawImage2->object());
    second.SetAnchoredPosition(second.AnchoredPosition() + engine::Vec2{kImageSpan, 0});
    // Writing starts in the second texture, whose image waits just right of the mask. In the first
    // frame column 0 is written and the image moves from 300 to 299, so that column shows at the
    // right edge. This lines up while maxMsCount equals kImageSpan.
    currentTexture = texture2;
}

engine::Ref<engine::RawImage> PerformanceMonitor::CreateImageAndTexture(std::shared_ptr<engine::Texture>& _texture) {
    engine::Object& object = rectMask2D->AddChild("RawImage");
    engine::RawImage& image = object.Add<engine::RawImage>();
    image.SetRaycastTarget(false);
    _texture = std::make_shared<engine::Texture>(maxMsCount, 2 * maxMsCount, engine::TextureFormat::Rgba8,
                                                 engine::TextureFilter::Point);
    image.SetTexture(_texture);
    engine::RectOf(object).SetSizeDelta(
        {static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())});
    // Columns that have not been written yet show as plain background.
    for (int y = 0; y < _texture->Height(); ++y) {
        for (int x = 0; x < _texture->Width(); ++x) _texture->SetPixel(x, y, backgroundColor);
    }
    _texture->MarkChanged();
    return image;
}

void PerformanceMonitor::OnUpdate() {
    if (!created) return;
    CalculateFps();
    LogUpdate();
    CheckToTurnOffOnGraph();
    if (rawImage1) MoveImages(*rawImage1);
    if (rawImage2) MoveImages(*rawImage2);
}

void PerformanceMonitor::CalculateFps() {
    ++frameCount;
    deltaTime += Kestrune::Utils::TimeUtils::capped_unscaled_delta_time();
    // With a rate of 1, 60 frames that add up to 1.02 s give 58.8 fps, and the 0.02 s left over
    // counts towards the next window. fpsUpdateRate must not be zero.
    if (deltaTime > 1 / fpsUpdateRate) {
        fps = static_cast<float>(frameCount) / deltaTime;
        frameCount = 0;
        deltaTime -= 1 / fpsUpdateRate;
    }
}

void PerformanceMonitor::LogUpdate() {
    if (!currentTexture) return;
    const int height = currentTexture->Height();
    // A frame of 0.0167 s with height 600 and maxDeltaTime 0.1 gives bar 100, so rows 0 to 100
    // turn green. The rows above are reset to background, which wipes the bar from the previous
    // pass. A frame longer than maxDeltaTime just fills the column, as the loop stops at the
    // height.
    const int bar = static_cast<int>(engine::Time::UnscaledDelta() * static_cast<float>(height) / maxDeltaTime);
    for (int y = 0; y < height; ++y)
        currentTexture->SetPixel(msCount, y, y <= bar ? engine::Color{0, 1, 0, 1} : backgroundColor);
    ++msCount;
    currentTexture->MarkChanged();
    // The texture is full, so writing goes on in the other one, whose image has just wrapped round
    // to the right.
    if (msCount >= maxMsCount) {
        msCount = 0;
        currentTexture = currentTexture == texture1 ? texture2 : texture1;
    }
}

void PerformanceMonitor::CheckToTurnOffOnGraph() {
    const std::span<const engine::Touch> touches = engine::Input::Touches();
    if (touches.empty() || touches[0].phase != engine::TouchPhase::Began || !rectMask2D) return;
    const engine::Vec2 at = touches[0].position;
    const engine::Vec2 screen = engine::Screen::Size();
    // On a 1000 by 2000 screen the corner is x up to 120 and y from 1870. Only the mask is
    // toggled, so sampling goes on while the strip is hidden and the label stays.
    if (at.x <= 0.12f * screen.x && at.y >= 0.935f * screen.y) rectMask2D->SetActive(!rectMask2D->IsActiveSelf());
}

void PerformanceMonitor::MoveImages(engine::RawImage& _image) {
    engine::RectTransform& rect = engine::RectOf(_image.object());
    engine::Vec2 position = rect.AnchoredPosition() - engine::Vec2{1, 0};
    // An image that has moved a full span to the left is out of the mask and jumps to the right of
    // the other one.
    if (position.x <= -kImageSpan) position = {kImageSpan, 0};
    rect.SetAnchoredPosition(position);
}

void PerformanceMonitor::OnLateUpdate() {
    if (!created) return;
    const int height = engine::Screen::Height();
    // The text is larger than its box: a height of 2000 gives a box of 40 and a size of 133. The
    // vertical overflow setting lets it run past the box.
    const float box = static_cast<float>(height / 50);
    const engine::TextStyle style{.size = static_cast<float>(height / 15),
                                  .alignment = engine::Alignment::UpperLeft,
                                  .vertical = engine::VerticalOverflow::Overflow};
    engine::Overlay::Label({0, static_cast<float>(height) - box, static_cast<float>(engine::Screen::Width()), box},
                           fmt::format("{:.1f} fps", fps), {0, 0, 0.5f, 1}, style);
}
