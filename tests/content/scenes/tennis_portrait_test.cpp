// The heart bars' portraits in tennis show each contestant's whole head: hair, hat and face inside the picture, with
// the face near its middle and turned to the camera, and as large in it whatever the window's height; and the bars
// and the faces they pop up stay on the screen, apart from each other and off its buttons, from 4:3 to 21:9 and in
// windows held upright, and off the far court where the rival plays in every window held level.

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/ui/player_health_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/face_direction.h"
#include "tests/support/screen_sizes.h"

namespace tests {
namespace {

class TennisPortraitTest : public EngineTest, public testing::WithParamInterface<Vec2> {
protected:
    // The bars come up when play starts, after the countdown.
    void StartPlayAtTheWindowSize() {
        Relaunch(Scenes::IndexOf("TennisMinigame"));
        Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        ASSERT_TRUE(RunUntil(
            [] {
                const auto& bars = game::PlayerHealthManager::Bars();
                return bars.size() == 2 && bars[0] && bars[0]->object().IsActive();
            },
            8));
    }
};

TEST_P(TennisPortraitTest, EachPortraitFramesTheWholeHead) {
    ASSERT_NO_FATAL_FAILURE(StartPlayAtTheWindowSize());
    for (const Ref<game::PlayerHealth>& bar : game::PlayerHealthManager::Bars()) {
        ASSERT_TRUE(bar && bar->m_characterRenderer);
        const Camera& camera = *bar->m_characterRenderer;
        SCOPED_TRACE(bar->object().name);
        ASSERT_TRUE(camera.orthographic);
        const float half = camera.orthographic_size;  // the picture is square
        ASSERT_FLOAT_EQ(half, GetParam().y / 2000) << "the bar was filled before the window took its size";
        const Mat4 to_camera = glm::inverse(camera.object().WorldMatrix());
        std::optional<Bounds> head;
        for (const Ref<MeshRenderer>& part : camera.object().GetAllInChildren<MeshRenderer>()) {
            if (part->object().Path().find("/Head") == std::string::npos) continue;
            const Bounds seen = part->WorldBounds().Transformed(to_camera);
            head ? head->Include(seen) : void(head = seen);
        }
        ASSERT_TRUE(head) << "no head under the portrait camera";
        EXPECT_LT(Dot(FaceDirection(camera.object()), camera.object().Forward()), -0.9f)
            << "the portrait shows the back of the head";
        EXPECT_LT(head->max.y, half) << "the top of the head is cut off";
        EXPECT_GT(head->min.y, -half) << "the chin is cut off";
        EXPECT_LT(std::abs(head->Center().y), half * 0.3f) << "the head is not in the middle";
        EXPECT_LT(std::max(std::abs(head->min.x), std::abs(head->max.x)), half) << "the head is cut at a side";
        // The head fills most of the picture's height, as at 720 rows.
        EXPECT_GT(head->max.y - head->min.y, 1.4f * half) << "the head is lost in a picture of the whole body";
    }
}

TEST_P(TennisPortraitTest, TheBarsStayWhollyOnScreenAndApart) {
    ASSERT_NO_FATAL_FAILURE(StartPlayAtTheWindowSize());
    RunFrames(2);
    const Rect screen{-1, -1, GetParam().x + 2, GetParam().y + 2};
    std::vector<Rect> cards;
    for (const Ref<game::PlayerHealth>& bar : game::PlayerHealthManager::Bars()) {
        SCOPED_TRACE(bar->object().name);
        for (const char* part : {"Card", "PortraitFrame", "Hearts"}) {
            const Rect rect = bar->object().Find(part)->Get<RectTransform>()->ScreenRect();
            EXPECT_EQ(rect.Intersection(screen), rect) << part << " leaves the screen at " << rect.x << ", " << rect.y;
        }
        cards.push_back(bar->object().Find("Card")->Get<RectTransform>()->ScreenRect());
    }
    const Rect overlap = cards[0].Intersection(cards[1]);
    EXPECT_FALSE(overlap.width > 1 && overlap.height > 1) << "the bars overlap";
    // The face that pops up when a point is lost keeps to its own bar.
    const auto& bars = game::PlayerHealthManager::Bars();
    for (const Ref<game::PlayerHealth>& bar : bars) bar->CallEmoji();
    RunFrames(1);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Rect face = bars[i]->object().Find("Emote")->Get<RectTransform>()->ScreenRect();
        EXPECT_EQ(face.Intersection(screen), face) << bars[i]->object().name << "'s face leaves the screen";
        const Rect over = face.Intersection(cards[1 - i]);
        EXPECT_FALSE(over.width > 1 && over.height > 1) << bars[i]->object().name << "'s face covers the other bar";
    }
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
        if (!button->object().IsActive()) continue;
        const Rect rect = button->object().Get<RectTransform>()->ScreenRect();
        for (const Rect& card : cards) {
            const Rect covered = card.Intersection(rect);
            EXPECT_FALSE(covered.width > 1 && covered.height > 1) << "a bar covers " << button->object().Path();
        }
    }
}

TEST_P(TennisPortraitTest, NoBarCoversTheRivalsEndOfTheCourt) {
    if (GetParam().x < GetParam().y) GTEST_SKIP() << "an upright window stacks the bars over the court";
    ASSERT_NO_FATAL_FAILURE(StartPlayAtTheWindowSize());
    RunFrames(2);
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    // The box the rival runs in: its figure, as wide as its baseline.
    using game::Tennis;
    ASSERT_TRUE(Tennis::itself && Tennis::itself->ReturnOpponent());
    std::optional<Bounds> figure;
    for (const Ref<MeshRenderer>& part : Tennis::itself->ReturnOpponent()->object().GetAllInChildren<MeshRenderer>()) {
        const Bounds seen = part->WorldBounds();
        figure ? figure->Include(seen) : void(figure = seen);
    }
    ASSERT_TRUE(figure);
    const float reach = Tennis::FIELD_BOUNDS_X + figure->Size().x / 2;
    Vec2 low{1e9f}, high{-1e9f};
    for (const float x : {-reach, reach})
        for (const float y : {figure->min.y, figure->max.y}) {
            const Vec2 seen{camera->WorldToScreenPoint({x, y, figure->Center().z})};
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    const Rect play = Rect::FromCorners(low, high);
    for (const Ref<game::PlayerHealth>& bar : game::PlayerHealthManager::Bars()) {
        const Rect card = bar->object().Find("Card")->Get<RectTransform>()->ScreenRect();
        const Rect covered = card.Intersection(play);
        EXPECT_FALSE(covered.width > 1 && covered.height > 1)
            << bar->object().name << " covers the rival's end from " << covered.x << ", " << covered.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TennisPortraitTest,
                         testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2048, 1536}, Vec2{1680, 720},
                                         Vec2{768, 1024}, Vec2{720, 1280}),
                         SizeName);

}  // namespace
}  // namespace tests
