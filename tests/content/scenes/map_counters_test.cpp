// The map's resource counters, with their "+" offers up, from 4:3 to 21:9: on the screen, off the HUD's buttons and
// off each other, outlines and all, each "+" a child's target and off its own count, and at 4:3 clear of the big
// tree's crown that the first mission walks to.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/world/resources/resource_ui.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{960, 720}, {1024, 768}, {1280, 720}, {1680, 720}};

class MapCountersTest : public Journey {};

// Points over the upper part of the tree's box, where the crown is, that lie on the screen.
std::vector<Vec2> CrownPoints(const Object& tree) {
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer>& renderer : tree.GetAllInChildren<MeshRenderer>()) {
        bounds ? bounds->Include(renderer->WorldBounds()) : void(bounds = renderer->WorldBounds());
    }
    std::vector<Vec2> points;
    if (!bounds) return points;
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const Vec3 at{glm::mix(bounds->min.x, bounds->max.x, 0.15f + 0.7f * i / 4),
                          glm::mix(bounds->min.y, bounds->max.y, 0.45f + 0.5f * j / 4), bounds->Center().z};
            const Vec2 pixel(Camera::Main()->WorldToScreenPoint(at));
            if (screen.Contains(pixel)) points.push_back(pixel);
        }
    }
    return points;
}

TEST_F(MapCountersTest, TheCountersStayOnScreenApartFromTheButtonsAndOffTheBigTreeAt4x3) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        Quit();
        ASSERT_TRUE(LaunchReturning({}));
        Screen::Resize(shape.width, shape.height);
        Wait(2);  // as the gallery's picture shows it
        std::vector<std::pair<std::string, Rect>> drawn;
        // As far as it is drawn: its outline stands out round its face.
        const auto outline = [](const Object& panel) {
            return panel.Find("Outline")->Get<RectTransform>()->ScreenRect();
        };
        for (const Ref<game::ResourceUI>& offer : Scenes::FindAll<game::ResourceUI>()) {
            offer->SetButtonState(true);
            const Object& plus = *offer->add_button;
            drawn.emplace_back(offer->object().name, outline(offer->object()));
            drawn.emplace_back(plus.name, outline(plus));
            const Rect target = plus.Get<RectTransform>()->ScreenRect();
            EXPECT_GE(std::round(std::min(target.width, target.height)), 72) << plus.name << " is too small a target";
            EXPECT_FALSE(target.Overlaps(offer->object().Find("Label")->Get<RectTransform>()->ScreenRect()))
                << plus.name << " lies over its count";
        }
        ASSERT_EQ(drawn.size(), 6u);

        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const auto& [name, rect] = drawn[i];
            EXPECT_EQ(screen.Intersection(rect), rect) << name << " runs off the screen";
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                // Each "+" is drawn beside or on the corner of its own counter, named before it.
                if (j == i + 1 && i % 2 == 0) continue;
                EXPECT_FALSE(rect.Overlaps(drawn[j].second)) << name << " lies over " << drawn[j].first;
            }
            for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
                if (!button->object().IsActive() || button->object().name.starts_with("GetMore")) continue;
                const Ref<RectTransform> place = button->object().Get<RectTransform>();
                if (place && place->GetCanvas() && place->GetCanvas()->object().name == "HUD") {
                    EXPECT_FALSE(rect.Overlaps(place->ScreenRect()))
                        << name << " lies over " << button->object().Path();
                }
            }
        }
        if (shape.width * 3 == shape.height * 4) {
            const Ref<Object> tree = Scenes::FindByName("BigTree");
            ASSERT_TRUE(tree);
            const std::vector<Vec2> crown = CrownPoints(*tree);
            EXPECT_GT(crown.size(), 10u) << "the big tree is not in view";
            for (const Vec2& point : crown) {
                for (const auto& [name, rect] : drawn) {
                    EXPECT_FALSE(rect.Contains(point))
                        << name << " hides the big tree at " << point.x << ", " << point.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tests
