/*
 * Paints stacked colour bands through the CustomGraphic on the same object and places the value
 * and time legends. SetSections stores its own copy of the bands, resizes the object to their
 * total height, asks for a repaint and updates the value legend. Sections are expected from the
 * highest value to the lowest, so the loops walk them backwards to build from the bottom up. Value
 * labels are spawned only once CreateLegend has supplied a template.
 */
#include "sdk/devtools/performance/graph/background_renderer.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Kestrune::PerformanceMonitor::Graph {

void BackgroundRenderer::OnCreate() {
    if (engine::Ref<engine::CustomGraphic> graphic = object().Get<engine::CustomGraphic>()) {
        // The graphic calls this when it needs its geometry, so it reads sections as they are
        // then. It holds a bare this, so it must not be called after this component is gone.
        graphic->fill = [this](engine::UiGeometry& _vh, const engine::Rect& rect) {
            if (!sections.empty()) RenderBackground(_vh, rect);
        };
        graphic->MarkChanged();
    }
}

// From the lowest band up, each as wide as the renderer and its own size high.
void BackgroundRenderer::RenderBackground(engine::UiGeometry& _vh, const engine::Rect& _area) {
    float y = _area.y;
    // With an area starting at 0 and sizes 100 and 50 in list order, the last band fills 0 to 50
    // and the first 50 to 150.
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        const float top = y + static_cast<float>(section->size);
        RenderRect(_vh, {_area.x, y}, {_area.x + _area.width, top}, section->color);
        y = top;
    }
}

void BackgroundRenderer::RenderRect(engine::UiGeometry& _vh, engine::Vec2 _startPos, engine::Vec2 _endPos,
                                    engine::Color _color) {
    _vh.AddQuad(engine::Rect{_startPos.x, _startPos.y, _endPos.x - _startPos.x, _endPos.y - _startPos.y},
                engine::Rect{0, 0, 1, 1}, _color);
}

void BackgroundRenderer::SetSections(const std::vector<GraphVerticalSection>& _sections) {
    sections = _sections;
    UpdateSize();
}

void BackgroundRenderer::SetSecondsToSave(float _secondsToSave) {
    secondsToSave = _secondsToSave;
    UpdateHorizontalLegend();
}

// Keeps the object exactly as high as the bands, since RenderBackground uses their sizes unscaled.
// Needed after any change to a section's size.
void BackgroundRenderer::UpdateSize() {
    int height = 0;
    for (const GraphVerticalSection& section : sections) height += section.size;
    engine::RectOf(object()).SetSize(1, static_cast<float>(height));
    if (engine::Ref<engine::CustomGraphic> graphic = object().Get<engine::CustomGraphic>()) graphic->MarkChanged();
    UpdateVerticalLegend();
}

void BackgroundRenderer::CreateLegend(engine::Ref<engine::Object> _template) {
    if (!_template) return;
    legendTemplate = _template;
    UpdateVerticalLegend();
    UpdateHorizontalLegend();
}

// Needs legendTemplate to be set; the caller also copes with an empty result.
engine::Ref<engine::Text> BackgroundRenderer::SpawnLegendText() {
    return engine::Instantiate(legendTemplate, object()).Get<engine::Text>();
}

void BackgroundRenderer::UpdateVerticalLegend() {
    float running = 0;
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        running += static_cast<float>(section->size);
        // The label is kept in the section, so later updates move it and do not spawn another.
        if (!section->textElement && legendTemplate) section->textElement = SpawnLegendText();
        if (!section->textElement) continue;
        engine::RectTransform& rect = engine::RectOf(section->textElement->object());
        rect.SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0.5f});
        // running is the band's top edge and the pivot is at mid-height, so the label's top meets
        // that edge: a 20-high label under a top at 50 is centred at 40 and covers 30 to 50.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, running - rect.Size().y / 2});
        section->textElement->SetText(std::to_string(section->value));
    }
}

void BackgroundRenderer::UpdateHorizontalLegend() {
    const std::size_t count = horizontalSection.size();
    // Spacing divides by count - 1, so a single label cannot be placed.
    if (count < 2) return;
    const float width = engine::RectOf(object()).Size().x;
    float x = 0;
    float seconds = secondsToSave;
    // For 60 seconds, five labels and a width of 400, the steps are 100 units and 15 seconds: -60s
    // at 0, -45s at 100, and so on to -0s at 400.
    for (const engine::Ref<engine::Text>& text : horizontalSection) {
        if (!text) continue;
        engine::RectTransform& rect = engine::RectOf(text->object());
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        text->SetText(fmt::format("-{}s", static_cast<int>(seconds)));
        x += width / static_cast<float>(count - 1);
        seconds -= secondsToSave / static_cast<float>(count - 1);
    }
}

}  // namespace Kestrune::PerformanceMonitor::Graph
