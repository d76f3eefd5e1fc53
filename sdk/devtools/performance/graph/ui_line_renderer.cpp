/*
 * Keeps a fixed row of points, shifts their heights left as time passes and draws them as overlay
 * boxes. Init measures the background and lays out the points; SetSections supplies the bands that
 * turn a raw value into a height and a height into a colour. Points are stored in pixels relative
 * to the lower corner, which is measured again on every draw. The tracked minimum and maximum are
 * heights too, not raw values.
 */
#include "sdk/devtools/performance/graph/ui_line_renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune::PerformanceMonitor::Graph {

float UILineRenderer::CurrentTime() { return engine::Time::UnscaledNow(); }

void UILineRenderer::UpdateCorners() {
    engine::Ref<engine::RectTransform> parent = parentRectTransform;
    // Without a given background the parent object's rect is used; with neither, the old corners
    // stay.
    if (!parent && object().Parent()) parent = object().Parent()->Get<engine::RectTransform>();
    if (!parent) return;
    const engine::Rect screen = parent->ScreenRect();
    minCorner = screen.Min();
    maxCorner = screen.Min() + screen.Size();
}

void UILineRenderer::Init(float _secondsToSave, engine::Ref<engine::RectTransform> _background) {
    data.assign(static_cast<std::size_t>(std::max(dataLength, 0)), engine::Vec2{});
    parentRectTransform = _background;
    // Must come before Height and the spacing, which are both computed from the corners.
    UpdateCorners();
    const float height = Height();
    minValue = height;
    // Points stand at both ends, so 60 of them have 59 gaps: 590 pixels give 10 each. Time is
    // divided by the number of points instead: 60 seconds give 1 second per slot.
    spaceBetweenPoints = dataLength > 1 ? (maxCorner.x - minCorner.x) / static_cast<float>(dataLength - 1) : 0;
    minTimeForElement = dataLength > 0 ? _secondsToSave / static_cast<float>(dataLength) : 1;
    for (int i = 0; i < dataLength; ++i) data[i] = {spaceBetweenPoints * static_cast<float>(i), height * startValue};
}

void UILineRenderer::SetSections(const std::vector<GraphVerticalSection>& _sections) {
    sections = _sections;
    totalSectionsSize = 0;
    // Starts at 1 so that RecalculateValue never divides by zero, even with no sections.
    maxVerticalValue = 1;
    for (const GraphVerticalSection& section : sections) {
        totalSectionsSize += section.size;
        maxVerticalValue = std::max(maxVerticalValue, static_cast<float>(section.value));
    }
}

// Each band maps its own value range linearly onto its share of the height; sections run from the largest value.
float UILineRenderer::RecalculateValue(float _value) const {
    const float height = Height();
    if (_value >= maxVerticalValue) return height;
    if (_value <= 0) return 0;
    // With fewer than two bands, or no total size, the height is simply proportional to the value.
    if (sections.size() < 2 || totalSectionsSize <= 0) return _value / maxVerticalValue * height;
    float below = 0;
    float lower = 0;
    // With values 30 and 60, sizes 50 and 100 and a height of 300, a value of 45 passes the first
    // band, leaving 100 pixels below, then goes halfway into the second's 200: 100 + 100 = 200.
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        const float upper = static_cast<float>(section->value);
        if (_value > upper) {
            below += static_cast<float>(section->size);
            lower = upper;
            continue;
        }
        const float share = static_cast<float>(section->size) / static_cast<float>(totalSectionsSize);
        // The division is sound because the value is above lower and at most upper here, so the
        // two differ.
        return height * below / static_cast<float>(totalSectionsSize) +
               (_value - lower) / (upper - lower) * height * share;
    }
    return height;
}

// Expects a height from RecalculateValue, not a raw sample. With lower and upper sizes 50 and 100,
// a fraction of 0.3 is within the first third and takes the lower band's colour, while 0.5 takes
// the upper's.
engine::Color UILineRenderer::GetColorForGraphValue(float _value) const {
    const float height = Height();
    if (height <= 0 || totalSectionsSize <= 0) return {1, 1, 1, 1};
    const float fraction = _value / height;
    float running = 0;
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        running += static_cast<float>(section->size) / static_cast<float>(totalSectionsSize);
        // The running > 0 test passes over zero-size bands at the bottom, which would otherwise
        // claim a height of 0.
        if (running > 0 && fraction <= running) return section->indicatorColor;
    }
    return {1, 1, 1, 1};
}

// Counts the whole slots elapsed since the last stored sample: 2.5 seconds at 1 second per slot
// gives 2. The cap at dataLength - 1 keeps the shift in AddValue inside the array after a long
// pause.
bool UILineRenderer::TryGetIndex(int& _index) const {
    const float slots = minTimeForElement > 0 ? (CurrentTime() - lastUpdated) / minTimeForElement : 0;
    _index = std::clamp(static_cast<int>(slots), 0, std::max(dataLength - 1, 0));
    return _index > 0;
}

void UILineRenderer::AddValue(float _valueOriginal) {
    if (data.empty()) return;
    const float value = RecalculateValue(_valueOriginal);
    int steps = 0;
    // A sample that comes before a full slot has passed is dropped, so callers may add values as
    // often as they like.
    if (!TryGetIndex(steps)) return;
    const std::size_t count = data.size();
    const std::size_t k = static_cast<std::size_t>(steps);
    // Only y moves; each x belongs to its slot. With 60 points and 2 steps, points 0 to 57 take
    // the heights of 2 to 59, and the new value fills 58 and 59.
    for (std::size_t i = 0; i + k < count; ++i) data[i].y = data[i + k].y;
    for (std::size_t i = count - k; i < count; ++i) data[i].y = value;
    if (value < minValue) {
        minValue = value;
        minValueColor = GetColorForGraphValue(value);
    }
    if (minValue - data[0].y < 0.001f) RecalculateMinValue();
    if (value > maxValue) {
        maxValue = value;
        maxValueColor = GetColorForGraphValue(value);
    }
    if (maxValue - data[0].y < 0.001f) RecalculateMaxValue();
    lastUpdated = CurrentTime();
}

void UILineRenderer::RecalculateMinValue() {
    float lowest = sections.empty() ? Height() : static_cast<float>(sections.front().value);
    for (const engine::Vec2& point : data) lowest = std::min(lowest, point.y);
    minValue = lowest;
    minValueColor = GetColorForGraphValue(lowest);
}

void UILineRenderer::RecalculateMaxValue() {
    float highest = 0;
    for (const engine::Vec2& point : data) highest = std::max(highest, point.y);
    maxValue = highest;
    maxValueColor = GetColorForGraphValue(highest);
}

void UILineRenderer::OnLateUpdate() { RenderGraph(); }

void UILineRenderer::RenderGraph() {
    UpdateCorners();
    // The overlay is drawn outside the canvas, so a hidden group has to be honoured here. Samples
    // are still collected meanwhile.
    if (engine::InheritedGroupState(object()).alpha <= 0) return;
    DrawQuads();
}

// Each segment as a box over its span, which reads as the line at these sizes.
void UILineRenderer::DrawQuads() {
    const float half = lineWidth / 2;
    for (std::size_t i = 1; i < data.size(); ++i) {
        const engine::Vec2 a = minCorner + data[i - 1];
        const engine::Vec2 b = minCorner + data[i];
        const float low = std::min(a.y, b.y) - half;
        const float high = std::max(a.y, b.y) + half;
        // Half the line width is added on every side so neighbouring boxes overlap without gaps:
        // from y 10 to y 30 at width 2, the box covers 9 to 31.
        engine::Overlay::Box({a.x - half, low, b.x - a.x + lineWidth, high - low}, color);
    }
}

}  // namespace Kestrune::PerformanceMonitor::Graph
