// The podium's camera keeps the player's figure, the whole ladder and the cup in sight: as the podium opens and once
// the climb is over, with the offer or the final card up, from every step of the ladder, with a pet or with the new
// player's own figure, on every screen shape.

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::PodiumScene;
using Kestrune::SavedData;

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1024, 768}, {1280, 720}, {1680, 720}};

class PodiumCameraTest : public EngineTest {
protected:
    ~PodiumCameraTest() override { Screen::Resize(1280, 720); }

    // A fresh start on the race podium at this shape, the player's figure on `step`.
    void OpenPodium(const Shape& shape, int step, bool won, const std::string& pet_data = "") {
        Relaunch(-1);
        Screen::Resize(shape.width, shape.height);
        SavedData::Init();
        SavedData::SetInt(PodiumScene::RACE_KEY, step);
        SavedData::SetJSON("PetData", pet_data);
        PodiumScene::wonMatch = won;
        PodiumScene::podiumType = PodiumScene::PODIUM_TYPE::RACE;
        Scenes::Load(Scenes::IndexOf("Podium"));
    }

    // Empty when the figure's middle is drawn well inside the picture and no card covers it (the offer's dimmed
    // backdrop lets it show through); else what is wrong.
    static std::string WhyUnseen() {
        const PodiumScene* podium = PodiumScene::itself.get();
        const Ref<Camera> camera = Camera::Main();
        if (!podium || !podium->m_player || !podium->m_player->IsActive()) return "no figure";
        if (!camera) return "no camera";
        const Vec3 at = camera->WorldToScreenPoint(podium->m_player->Position() + Vec3{0, 0.3f, 0});
        const Vec2 pixel{at.x, at.y};
        const Vec2 view = pixel / Screen::Size();
        if (at.z <= 0 || view.x < 0.08f || view.x > 0.92f || view.y < 0.08f || view.y > 0.92f)
            return "out of view at " + std::to_string(view.x) + ", " + std::to_string(view.y);
        const Ref<Object> cover = UiEvents::HitTest(pixel);
        if (cover && !cover->Get<game::LivesPopUp>()) return "behind " + cover->Path();
        return "";
    }
};

TEST_F(PodiumCameraTest, TheFigureIsInSightFromEveryStep) {
    for (const Shape& shape : kShapes) {
        for (const bool pet : {false, true}) {
            for (int step = 0; step < PodiumScene::TOTAL_RACE_LEVELS; ++step) {
                for (const bool won : {true, false}) {
                    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                 (pet ? ", a pet" : ", no pet") + ", step " + std::to_string(step) +
                                 (won ? ", won" : ", lost"));
                    OpenPodium(shape, step, won, pet ? R"({"currentPetTypeSelected":4,"petsUnlocked":[0,4]})" : "");
                    RunFrames(2);
                    EXPECT_EQ(WhyUnseen(), "") << "as the podium opens";
                    RunSeconds(2.5);  // the climb is over and the offer or the final card is up
                    EXPECT_EQ(WhyUnseen(), "") << "after the climb";
                }
            }
        }
    }
}

// Every step of the ladder is in the picture with the friend or figure on it, the final card keeps clear of them all,
// and the offer to play on after a win that leaves steps to climb keeps clear of the player's step and every one above,
// at every screen shape. The offer dims the whole picture behind it; only its card may not cover a step.
TEST_F(PodiumCameraTest, TheFinalCardAndTheOfferLeaveTheStepsInSight) {
    constexpr int kLast = PodiumScene::TOTAL_RACE_LEVELS;
    const struct {
        int step;
        bool won;
        bool offer;
    } cases[] = {
        {0, false, false},        {2, false, false}, {kLast - 1, false, false},
        {kLast - 2, true, false},  // the last climb ends on the final card too
        {0, true, true},          {2, true, true},   {kLast - 3, true, true},
    };
    for (const Shape& shape : kShapes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + ", step " +
                         std::to_string(c.step) + (c.won ? ", won" : ", lost"));
            OpenPodium(shape, c.step, c.won);
            RunSeconds(2.5);
            const PodiumScene* podium = PodiumScene::itself.get();
            ASSERT_TRUE(podium && podium->m_finishCanvas);
            const Ref<game::LivesPopUp> offer = Scenes::Find<game::LivesPopUp>(Search::IncludeInactive);
            ASSERT_TRUE(offer);
            ASSERT_EQ(offer->object().IsActive(), c.offer);
            ASSERT_EQ(podium->m_finishCanvas->IsActive(), !c.offer);
            const Ref<Camera> camera = Camera::Main();
            ASSERT_TRUE(camera);
            for (std::size_t i = 0; i < podium->podiumPositions.size(); ++i) {
                const Ref<Object>& top = podium->podiumPositions[i];
                for (const float up : {0.05f, 0.5f}) {  // the step's top and the figure on it
                    const Vec3 at = camera->WorldToScreenPoint(top->Position() + Vec3{0, up, 0});
                    const Vec2 pixel{at.x, at.y};
                    const Vec2 view = pixel / Screen::Size();
                    EXPECT_TRUE(at.z > 0 && view.x >= 0.02f && view.x <= 0.98f && view.y >= 0.02f && view.y <= 0.98f)
                        << top->name << " is out of the picture at " << view.x << ", " << view.y;
                    if (c.offer && static_cast<int>(i) <= c.step) continue;  // the steps already climbed
                    if (c.offer) {
                        const Rect card = offer->object().Child(0).Get<RectTransform>()->ScreenRect();
                        EXPECT_FALSE(card.Contains(pixel)) << top->name << " is behind the offer's card";
                    } else {
                        const Ref<Object> cover = UiEvents::HitTest(pixel);
                        EXPECT_FALSE(cover) << top->name << " is behind " << cover->Path();
                    }
                }
            }
        }
    }
}

// The gold cup over the top step is in the picture whole: as the podium opens on a loss at the foot of the ladder, and
// after a climb.
TEST_F(PodiumCameraTest, TheCupIsInThePictureWhole) {
    const struct {
        int step;
        bool won;
    } cases[] = {{0, false}, {2, false}, {0, true}, {3, true}};
    for (const Shape& shape : kShapes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + ", step " +
                         std::to_string(c.step) + (c.won ? ", won" : ", lost"));
            OpenPodium(shape, c.step, c.won);
            RunSeconds(2.5);
            const Ref<Object> cup = Scenes::FindByName("Cup");
            ASSERT_TRUE(cup);
            const Ref<MeshRenderer> drawn = cup->Get<MeshRenderer>();
            ASSERT_TRUE(drawn);
            const Ref<Camera> camera = Camera::Main();
            ASSERT_TRUE(camera);
            const Bounds bounds = drawn->WorldBounds();
            const Vec3 middle = bounds.Center();
            const float across = camera->WorldToScreenPoint(middle).x / static_cast<float>(Screen::Width());
            EXPECT_TRUE(across > 0 && across < 1) << "the cup is out of the picture at " << across;
            for (const float y : {bounds.min.y, bounds.max.y}) {
                const Vec3 at = camera->WorldToScreenPoint({middle.x, y, middle.z});
                const float up = at.y / static_cast<float>(Screen::Height());
                EXPECT_TRUE(at.z > 0 && up >= 0 && up <= 1) << "the cup's edge at " << y << " is drawn at " << up;
            }
        }
    }
}

// The party's balloons show whole from every screen shape, none over a figure; and the ladder's width does not make a
// narrow screen's figures much smaller than a wide one's, as the lens widens only as far as the ladder needs.
TEST_F(PodiumCameraTest, TheBalloonsAndTheFiguresShowAsWellOnANarrowScreen) {
    std::vector<float> heights;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        OpenPodium(shape, 0, false);
        RunSeconds(2.5);
        const Ref<Camera> camera = Camera::Main();
        const PodiumScene* podium = PodiumScene::itself.get();
        ASSERT_TRUE(camera && podium && podium->m_player);
        const auto pixel = [&](Vec3 at) {
            const Vec3 seen = camera->WorldToScreenPoint(at);
            return Vec2{seen.x, seen.y};
        };
        std::vector<Vec2> figures{pixel(podium->m_player->Position() + Vec3{0, 0.3f, 0})};
        for (const Ref<Object>& other : podium->m_opponentsRace)
            figures.push_back(pixel(other->Position() + Vec3{0, 0.3f, 0}));
        int balloons = 0;
        for (const Ref<Object>& root : Scenes::Roots()) {
            if (!root || root->name != "Balloon") continue;
            ++balloons;
            const Ref<MeshRenderer> drawn = root->GetInChildren<MeshRenderer>();
            ASSERT_TRUE(drawn);
            // The balloon itself: the top of its model, above the string.
            const Bounds bounds = drawn->WorldBounds();
            const Vec3 middle{bounds.Center().x, bounds.max.y - 0.5f, bounds.Center().z};
            const Rect seen =
                Rect::FromCorners(pixel(middle + Vec3{0.4f, 0.5f, 0}), pixel(middle - Vec3{0.4f, 0.5f, 0}));
            EXPECT_TRUE(seen.x >= 0 && seen.Max().x <= shape.width && seen.y >= 0 && seen.Max().y <= shape.height)
                << root->Path() << " is drawn at " << seen.x << ", " << seen.y << " to " << seen.Max().x << ", "
                << seen.Max().y;
            for (const Vec2& figure : figures)
                EXPECT_FALSE(seen.Contains(figure)) << root->Path() << " is over a figure";
        }
        EXPECT_GE(balloons, 4);
        heights.push_back(
            Length(pixel(podium->m_player->Position() + Vec3{0, 0.5f, 0}) - pixel(podium->m_player->Position())));
    }
    for (const float height : heights) EXPECT_GT(height, 0.9f * heights[1]) << "the figure is drawn " << height;
}

}  // namespace
}  // namespace tests
