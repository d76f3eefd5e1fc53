/*
 * Drives in-game ad units, their click handlers and the start panel controller against a scheduler
 * that talks to a fake ad service. A test first fixes the configuration and the service's answers,
 * then creates engine objects and moves time on by running frames. The fake records each show and
 * panel hide, so the checks read its counters beside the component states. Clicks are tested
 * twice, once by calling the handler directly and once through touch input and colliders.
 */
#include "sdk/ads/in_game/in_game_ad_unit.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "sdk/ads/in_game/panel_ad_controller.h"
#include "tests/sdk/ads/support/ads_fixture.h"

namespace tests {
namespace {

using Kestrune::InGameAdUnit;
using Kestrune::InGameAdUnitClickHandler;

class InGameAdsTest : public AdsTest {
protected:
    // The location is added before Configure, and the service is registered before Start so that
    // the scheduler finds it when it binds networks. The fake is returned so a test can change its
    // answers before the first frame runs.
    std::shared_ptr<FakeAdService> StartWith(const std::string& keyword, const std::string& type) {
        auto configuration = RewardedConfig();
        configuration->ads->push_back({.keyword = keyword, .location_id = 2, .ad = {ConfiguredAd(17, "k", type)}});
        Configure(configuration);
        auto service = Register();
        Start();
        return service;
    }
};

TEST_F(InGameAdsTest, TheStartPanelIsAskedForOnTheFirstFrameItIsReady) {
    auto service = StartWith("start_panel", "panel");
    // Set before any frame has run, so the panel's load stays unanswered and the controller has
    // nothing to show for the whole three seconds.
    service->answer = FakeAdService::Answer::None;
    auto& controller = engine::NewObject("Panel").Add<PanelAdController>();
    RunSeconds(3);
    EXPECT_EQ(controller.state, PanelAdController::STATE_WAITING);
    EXPECT_TRUE(service->shows.empty());
    // Fills the slot by hand. The controller notices on its own next frame, which shows that it
    // keeps checking while it waits.
    service->SetAdLoaded(std::nullopt, "panel");
    RunFrames(1);
    EXPECT_EQ(controller.state, PanelAdController::STATE_SHOWING);
    ASSERT_EQ(service->shows.size(), 1u);
    // Three more frames with the panel up must not ask again: one controller makes one show.
    RunFrames(3);
    EXPECT_EQ(service->shows.size(), 1u);
}

TEST_F(InGameAdsTest, DestroyingThePanelControllerHidesThePanelOnlyWithAutoClose) {
    auto service = StartWith("start_panel", "panel");
    for (const bool auto_close : {false, true}) {
        auto& controller = engine::NewObject("Panel").Add<PanelAdController>();
        controller.autoClose = auto_close;
        RunFrames(2);
        // Both passes share one service, so the hide counter carries over and only the difference
        // tells what this pass did.
        const int before = service->panel_hides;
        // Destroys at once rather than at the end of a frame, so the count can be read on the next
        // line.
        engine::DestroyNow(engine::Ref<engine::Object>(&controller.object()));
        EXPECT_EQ(service->panel_hides - before, auto_close ? 1 : 0) << auto_close;
    }
}

TEST_F(InGameAdsTest, AUnitJoinsTheRegistryWhileEnabledAndAsksOnEachEnable) {
    auto service = StartWith("in_game", "in_game");
    RunFrames(1);
    int added = 0, removed = 0;
    // Taken off at the end: the shutdown after the test disables the unit again, when these counters are gone.
    const engine::ListenerId on_add =
        AdServices::OnAddInGameAdUnit.Add({engine::kNoOwner, [&](engine::Ref<InGameAdUnit>) { ++added; }});
    const engine::ListenerId on_remove =
        AdServices::OnRemoveInGameAdUnit.Add({engine::kNoOwner, [&](engine::Ref<InGameAdUnit>) { ++removed; }});
    auto& unit = engine::NewObject("Billboard").Add<InGameAdUnit>();
    RunFrames(1);
    unit.SetEnabled(false);
    RunFrames(1);  // the shown slot loads again
    // No frame runs between this enable and the checks, so the second add and the second show have
    // to come from the enable itself.
    unit.SetEnabled(true);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 1);
    // Two adds and one remove leave a single entry; enabling again must not list the unit twice.
    EXPECT_EQ(AdServices::GetInGameAdUnits().size(), 1u);
    // Each enable asked; an in-game show never takes the scheduler into its showing state.
    EXPECT_EQ(service->shows.size(), 2u);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    EXPECT_FALSE(AdServices::onAdFinishedCallback);
    AdServices::OnAddInGameAdUnit.Remove(on_add);
    AdServices::OnRemoveInGameAdUnit.Remove(on_remove);
}

TEST_F(InGameAdsTest, AUnitEnabledBeforeTheSchedulerAsksOnceAndNotAgain) {
    // Holds the configuration back, so the unit is enabled while the scheduler cannot show
    // anything yet. That one request is lost: a full second after ApplyConfig there is still no
    // show, because the unit asks on enable and does not poll as the panel controller does.
    hold_config = true;
    auto service = StartWith("in_game", "in_game");
    engine::NewObject("Billboard").Add<InGameAdUnit>();
    RunFrames(1);
    ApplyConfig();
    RunSeconds(1);
    EXPECT_TRUE(service->shows.empty());
}

TEST_F(InGameAdsTest, ClicksReachTheUnitOnlyWhileBothSidesAllowThem) {
    auto& unit_object = engine::NewObject("Billboard");
    auto& unit = unit_object.Add<InGameAdUnit>();
    // The handler sits on a child of the unit's object and still reaches the unit. The stray one
    // has no unit to report to and is disabled after its first frame.
    auto& handler = unit_object.AddChild("Surface").Add<InGameAdUnitClickHandler>();
    auto& orphan = engine::NewObject("Stray").Add<InGameAdUnitClickHandler>();
    RunFrames(1);
    EXPECT_FALSE(orphan.IsEnabled());

    int interactions = 0, changes = 0;
    unit.InteractEvent.Add({engine::kNoOwner, [&](engine::Ref<InGameAdUnit>) { ++interactions; }});
    unit.HandleClickStateChangedEvent.Add({engine::kNoOwner, [&](engine::Ref<InGameAdUnit>, bool) { ++changes; }});
    handler.OnClick();
    EXPECT_EQ(interactions, 1);
    // This switch blocks the click at the unit and, unlike SetHandleClick, raises no change event:
    // the count is still 0 further down.
    unit.SetInteractableUnit(false);
    handler.OnClick();
    EXPECT_EQ(interactions, 1);
    unit.SetInteractableUnit(true);
    unit.SetHandleClick(true);  // unchanged: nothing raised
    EXPECT_EQ(changes, 0);
    unit.SetHandleClick(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(handler.IsEnabled());
    // The handler is already disabled here, but a direct call gets past the engine's own check, so
    // the click has to be refused in code as well.
    handler.OnClick();
    EXPECT_EQ(interactions, 1);
}

TEST_F(InGameAdsTest, APressAndAReleaseOverTheSurfaceInTheWorldIsAClick) {
    Object& eye = engine::NewObject("Camera");
    eye.tag = "MainCamera";
    const Camera& camera = eye.Add<Camera>();
    auto& unit_object = engine::NewObject("Billboard", {0, 0, 10});
    auto& unit = unit_object.Add<InGameAdUnit>();
    Object& surface = unit_object.AddChild("Surface");
    surface.Add<BoxCollider>().size = {2, 2, 0.1f};
    surface.Add<InGameAdUnitClickHandler>();
    // A solid round it, nearer the eye, does not hide it.
    engine::NewObject("Blocker", {0, 0, 9.5f}).Add<BoxCollider>().size = {3, 3, 2};
    int interactions = 0;
    unit.InteractEvent.Add({engine::kNoOwner, [&](engine::Ref<InGameAdUnit>) { ++interactions; }});
    RunFrames(1);

    const Vec2 on(camera.WorldToScreenPoint({0, 0, 10}));
    // The surface and the blocker are both centred on x = 0 and are 2 and 3 wide, so a point at x
    // = 4 misses both.
    const Vec2 off(camera.WorldToScreenPoint({4, 0, 10}));
    // Each touch step gets a frame of its own, so the input code sees the press, the move and the
    // release as separate events.
    const auto press = [&](Vec2 down, Vec2 up) {
        InputFeed::TouchDown(0, down);
        RunFrames(1);
        InputFeed::TouchMove(0, up);
        RunFrames(1);
        InputFeed::TouchUp(0, up);
        RunFrames(1);
    };
    press(on, on);
    EXPECT_EQ(interactions, 1);
    press(on, off);
    press(off, on);
    EXPECT_EQ(interactions, 1) << "a press or a release away from the surface made a click";
    unit.SetHandleClick(false);
    press(on, on);
    EXPECT_EQ(interactions, 1);
}

TEST(InGameAdUnitConfig, AspectRatioIsWidthOverHeight) {
    const Kestrune::InGameAds::InGameAdUnitConfig config{.aspectRatio = {16, 9}};
    // 16 over 9 is about 1.78; dividing the other way round would give 0.5625.
    EXPECT_FLOAT_EQ(config.AspectRatio(), 16.f / 9.f);
}

}  // namespace
}  // namespace tests
