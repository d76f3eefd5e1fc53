/*
 * Builds the pop-up's prototype in code: a header with the expand button above a frame-rate line
 * and a memory line, each with a hidden graph. AddIndicator makes one line and fills in the
 * references its Indicator and Graph work with, and the builder puts both indicators and the
 * button into the PerformancePopUp. The heights set here are the ones that the resizing code later
 * reads back, so sizes and start state must agree with the collapsed state.
 */
#include "sdk/devtools/performance/performance_pop_up_template.h"

#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/performance/graph/background_renderer.h"
#include "sdk/devtools/performance/graph/graph.h"
#include "sdk/devtools/performance/graph/ui_line_renderer.h"
#include "sdk/devtools/performance/indicator.h"
#include "sdk/devtools/performance/performance_pop_up.h"

namespace Kestrune::PerformanceMonitor {

using namespace engine;
namespace Widgets = Utils::Debug::Console::Widgets;

namespace {

constexpr float kWidth = 440;      // canvas units
constexpr float kLineHeight = 30;  // canvas units
constexpr float kBandHeight = 30;  // pixels at the reference size
constexpr Color kGood = Color::Hex(0x3fae5a, 0.55f);
constexpr Color kFair = Color::Hex(0xd9b23a, 0.55f);
constexpr Color kPoor = Color::Hex(0xd9534f, 0.55f);

// Sections are listed from the top band down, with the highest number first. For the frame rate
// high is good, so 60 is green and 15 red; for memory the colours swap, so 100 is red and 50
// green.
std::vector<Graph::GraphVerticalSection> Bands(int low, int middle, int high, bool high_is_good) {
    const Color top = high_is_good ? kGood : kPoor;
    const Color bottom = high_is_good ? kPoor : kGood;
    return {{top, top.WithAlpha(1), static_cast<int>(kBandHeight), high},
            {kFair, kFair.WithAlpha(1), static_cast<int>(kBandHeight), middle},
            {bottom, bottom.WithAlpha(1), static_cast<int>(kBandHeight), low}};
}

Indicator& AddIndicator(Object& pop_up, std::string name, std::vector<Graph::GraphVerticalSection> bands,
                        bool use_max) {
    Object& line = pop_up.AddChild(std::move(name));
    RectOf(line).SetSizeDelta({kWidth, kLineHeight});
    // Indicator::Resize looks for this element and changes its height on expanding, so the lines
    // below move down.
    line.Add<LayoutElement>().SetHeight({.min = kLineHeight, .preferred = kLineHeight});
    Indicator& indicator = line.Add<Indicator>();

    Object& square = line.AddChild("Square");
    // A square of 18 set 6 down is centred in the line of 30. It ends at 26, which leaves a gap of
    // 8 before the text at 34.
    RectOf(square).Place({0, 1}, {8, -6}, {18, 18});
    indicator.image = square.Add<Image>();
    Text& text = Widgets::Label(line, "Text", "", 16);
    // Both anchors are on the top edge, so the text stays in the first 30 units when the line
    // grows to hold its graph.
    Widgets::SetOffsets(RectOf(text.object()), {0, 1}, {1, 1}, {34, -kLineHeight}, {-4, 0});
    indicator.text = text;

    Object& graph_object = line.AddChild("Graph");
    // The graph hangs from the top edge, one line height down, so it begins just under the text.
    RectOf(graph_object).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -kLineHeight});
    // 16 narrower than the line, which with the centred pivot leaves 8 on either side. The height
    // is 120: three bands of 30 and 30 more for the time labels below them.
    RectOf(graph_object).SetSizeDelta({-16, 3 * kBandHeight + 30});
    graph_object.Add<Image>().SetColor(Color::Hex(0x000000, 0.35f));
    Graph::Graph& graph = graph_object.Add<Graph::Graph>();
    // The bands are moved in, so `bands` is not to be used after this.
    graph.sections = std::move(bands);
    graph.useMaxValueForIndicator = use_max;

    Object& background = graph_object.AddChild("Bands");
    RectOf(background).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3 * kBandHeight});
    // Not a raycast target, so the bands do not catch the pointer.
    background.Add<CustomGraphic>().SetRaycastTarget(false);
    Graph::BackgroundRenderer& renderer = background.Add<Graph::BackgroundRenderer>();
    // The four labels belong to the graph's object and not to the bands, whose rect ends above the
    // strip they stand in. The renderer gets them in the order Time0 to Time3.
    for (int i = 0; i < 4; ++i) {
        Text& legend = Widgets::Label(graph_object, "Time" + std::to_string(i), "", 12);
        RectOf(legend.object()).SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetSizeDelta({60, 24});
        renderer.horizontalSection.push_back(legend);
    }
    graph.backgroundRenderer = renderer;

    // A child of the bands stretched over them, so the line is drawn on top of them and within the
    // same rect.
    Object& line_object = background.AddChild("Line");
    RectOf(line_object).Stretch();
    Graph::UILineRenderer& line_renderer = line_object.Add<Graph::UILineRenderer>();
    line_renderer.dataLength = 120;
    line_renderer.color = Color::Hex(0xffffff);
    graph.lineRenderer = line_renderer;
    // Hidden through the group and not by deactivating, to match `expanded` being false at start.
    // Indicator::ShowGraph later finds this same group.
    graph_object.Add<CanvasGroup>().SetState({.alpha = 0, .interactable = false, .blocks_raycasts = false});
    indicator.graph = graph;
    return indicator;
}

// The height adds up to 150, which is also what OrvaDragableUI::Resize works out for the collapsed
// panel, so the first expand and collapse brings it back to the size it started with.
void BuildPerformancePopUp(Object& root) {
    // From the top right corner, so that it stays on screen from 4:3 to 21:9.
    RectOf(root)
        .SetAnchors({1, 1}, {1, 1})
        .SetPivot({1, 1})
        .SetAnchoredPosition({-20, -80})
        .SetSizeDelta({kWidth, 40 + 2 * kLineHeight + 50});
    root.Add<Image>().SetColor(Color::Hex(0x1e2228, 0.9f));
    // Children keep their own heights instead of sharing out the panel's spare height.
    root.Add<LineLayout>(false).SetOptions({.expand_height = false});
    PerformancePopUp& pop_up = root.Add<PerformancePopUp>();

    Object& header = root.AddChild("Header");
    RectOf(header).SetSizeDelta({kWidth, 40});
    header.Add<LayoutElement>().SetHeight({.min = 40, .preferred = 40});
    Text& title = Widgets::Label(header, "Title", "Performance", 16);
    // The right inset of 130 leaves room for the button, which takes 110 and a margin of 6.
    Widgets::SetOffsets(RectOf(title.object()), {0, 0}, {1, 1}, {8, 0}, {-130, 0});
    Widgets::LabelledButton expand = Widgets::Button(header, "ExpandCollapse", "Expand", 110, 32);
    RectOf(expand.button->object()).Place({1, 0.5f}, {-6, 0}, {110, 32});
    pop_up.expandCollapseButton = expand.button;
    pop_up.expandCollapseButtonText = expand.label;

    // The lines are added after the header and in this order, which is the order in which the
    // layout places them.
    pop_up.frameIndicator = AddIndicator(root, "FrameRate", Bands(15, 30, 60, true), false);
    pop_up.memoryIndicator = AddIndicator(root, "Memory", Bands(50, 75, 100, false), true);
}

// Names the prototype and ties it to its builder. PerformancePopUpTemplate is the way to reach it
// from other files, as the object itself has internal linkage.
const Template kPopUp{"Kestrune/Console/Performance PopUp", BuildPerformancePopUp};

}  // namespace

Ref<Object> PerformancePopUpTemplate() { return kPopUp.Prototype(); }

}  // namespace Kestrune::PerformanceMonitor
