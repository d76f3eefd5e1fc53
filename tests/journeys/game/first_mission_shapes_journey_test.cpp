// The first mission played by the arrow on the narrowest and the widest screens, from where a new player starts and
// at the zoom they start at: each tap on what the arrow shows gets there and counts, and on the map and in the garden
// the arrow lying by the player stays clear of the HUD.

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_events.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "tests/journeys/game/play_through.h"
#include "tests/support/screen_sizes.h"

namespace tests::play_through {
namespace {

// Under the mission card or the HUD's buttons; not under a talk or a card that takes the whole screen for a while.
bool UnderTheHud(Vec2 pixel) {
    Ref<Object> hit = UiEvents::HitTest(pixel);
    while (hit && hit->Parent()) hit = hit->Parent();
    return hit && (hit->name == "HUD" || hit->name == "MissionHUD");
}

// A scene fades in over half a second as it opens.
constexpr int kFadeFrames = 30;

class FirstMissionShapesJourney : public PlayThroughJourney, public testing::WithParamInterface<Vec2> {};

TEST_P(FirstMissionShapesJourney, TheArrowLeadsThroughTheFirstMission) {
    const Vec2 shape = GetParam();
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    DO(FreshInstallToTown({.width = static_cast<int>(shape.x), .height = static_cast<int>(shape.y)}));
    // Lying flat by the player, on the map and in the garden, no part of the arrow is under the HUD for longer than a
    // frame, as its tip was under the mission card on a 4:3 screen whenever what it pointed at lay up the screen, and
    // in the garden even when lying as short as it did. Not while a scene fades in, over all of it.
    int frames = 0, covered = 0, scene = -1, in_scene = 0;
    bool covered_before = false;
    const auto under_the_hud = [] {
        const Object& drawn = game::QuestArrow::itself->m_arrowAnimator->object();
        for (const Ref<engine::MeshRenderer>& part : drawn.GetAllInChildren<engine::MeshRenderer>()) {
            if (!part->mesh) continue;
            for (const Vec3& local : part->mesh->positions) {
                if (UnderTheHud(ScreenOf(engine::TransformPoint(part->object().WorldMatrix(), local)))) return true;
            }
        }
        return false;
    };
    after_frame = [&] {
        in_scene = ActiveScene() == scene ? in_scene + 1 : 0;
        scene = ActiveScene();
        const bool lying = (scene == kMainMap || scene == kTutorial) && in_scene > kFadeFrames && ArrowShown() &&
                           game::QuestArrow::itself->ReturnArrowState() == game::QuestArrow::ARROW_STATE::HORIZONTAL;
        const bool now = lying && under_the_hud();
        frames += lying;
        covered += now && covered_before;
        covered_before = now;
    };
    DO(HelloPebblebrook());
    after_frame = {};
    EXPECT_GT(frames, 300) << "the arrow hardly showed";
    EXPECT_EQ(covered, 0) << "frames with the arrow under the HUD, of " << frames;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstMissionShapesJourney, testing::Values(Vec2{960, 720}, Vec2{1680, 720}), SizeName);

}  // namespace
}  // namespace tests::play_through
