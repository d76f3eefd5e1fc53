// A player with wood, stone and coins builds on the map: the guest house cannot go on the river, goes down on the
// lawn across it, is paid for and stands finished after its time; a garage on the town's side gets a path to it over
// the bridge; both are there after a relaunch.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"
#include "game/world/building/building.h"
#include "game/world/building/building_timer.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;
constexpr Vec3 kStart{-3.5f, 0, -3};
constexpr Vec3 kOnTheRiver{0, 0, -8};
constexpr Vec3 kAcrossTheRiver{8, 0, -8};
constexpr Vec3 kTownSide{-12, 0, -19};
constexpr float kRiverHalfWidth = 1.5f;

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class BuildingJourney : public Journey {
protected:
    void StartOnTheMapWithSavings() {
        ASSERT_TRUE(LaunchReturning(
            {.position = kStart,
             .zoom = 3,
             .json = {
                 {"Inventory", R"({"playerResources":[{"resourceType":0,"resourceCount":20},)"
                               R"({"resourceType":1,"resourceCount":12},{"resourceType":2,"resourceCount":30}],)"
                               R"("playerTools":[1,2]})"},
                 {"Buildings", R"({"m_allBuildings":[],"unlockedBuildings":["GuestHouseButton","GarageButton"]})"}}}));
        WaitFrames(2);
    }
    void WaitForTheMap() {
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }, 30));
        WaitFrames(2);
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    static std::string CounterText(std::string_view counter) {
        const Ref<Object> found = Scenes::FindByName(counter);
        const Ref<Text> text = found ? found->GetInChildren<Text>() : Ref<Text>();
        return text ? text->GetText() : std::string("none");
    }
    static std::vector<Ref<game::Building>> Buildings() { return Scenes::FindAll<game::Building>(); }
    static Ref<game::Building> Preview() {
        for (const Ref<game::Building>& building : Buildings()) {
            if (building->buildingState() == game::Building::BUILDING_STATE::PLANNING) return building;
        }
        return {};
    }
    // The tint the preview is drawn with: the colour of its first mesh's material.
    static Color PreviewTint() {
        const Ref<game::Building> preview = Preview();
        const Ref<MeshRenderer> mesh =
            preview ? preview->m_buildingPlaceholder->GetInChildren<MeshRenderer>() : Ref<MeshRenderer>();
        return mesh && mesh->MaterialFor(0) ? mesh->MaterialFor(0)->GetColor("color") : Color{};
    }
    static bool ConfirmEnabled() {
        const Ref<Object> confirm = Scenes::FindByName("BuildConfirm");
        return confirm && confirm->Get<Button>()->IsInteractable();
    }
    // Opens the table, picks the card and drags the preview to `to`.
    void StartPlacing(std::string_view card) {
        ASSERT_TRUE(Tap("BuildToggleButton"));
        Wait(0.6);
        SavePicture("building-table");
        // Every cost entry's count shows its number, not the "not enough" mark beside it.
        for (const Ref<Text>& text : Scenes::FindByName(card)->GetAllInChildren<Text>()) {
            if (text->object().name == "Count") {
                EXPECT_NE(text->GetText(), "0") << card << " shows a cost of nothing";
            }
        }
        ASSERT_TRUE(Tap(card));
        ASSERT_TRUE(WaitUntil([] { return bool(Preview()); }, 2)) << "no preview after the card";
        Wait(1);  // the camera draws back
    }
    void DragPreviewTo(Vec3 to) {
        const Ref<game::Building> preview = Preview();
        ASSERT_TRUE(preview);
        Drag(ScreenOf(preview->object().Position()), ScreenOf(to), 1);
        WaitFrames(3);
    }
    // Walks by taps on the lawn, a few units at a time, until the place is near.
    void WalkTowards(Vec3 to, float within) {
        for (int step = 0; step < 12 && GroundDistance(Player()->Position(), to) > within; ++step) {
            const Vec3 from = Player()->Position();
            const Vec3 way = to - from;
            const float length = std::min(5.f, GroundDistance(from, to));
            TapAt(ScreenOf(from + Normalized(Vec3{way.x, 0, way.z}) * length));
            Wait(2.5);
        }
    }
};

TEST_F(BuildingJourney, RefusedOnTheRiverBuiltAcrossItAndAPathJoinsTheTwoOverTheBridge) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    StartOnTheMapWithSavings();
    EXPECT_EQ(CounterText("LogResourcePlaceholder"), "20");

    StartPlacing("GuestHouseButton");
    DragPreviewTo(kOnTheRiver);
    EXPECT_FALSE(ConfirmEnabled()) << "the river took a building";
    const Color refused = PreviewTint();
    EXPECT_GT(refused.r, refused.g) << "the preview over water is not drawn red";
    SavePicture("building-refused");
    ASSERT_TRUE(Tap("BuildConfirm"));
    WaitFrames(2);
    EXPECT_TRUE(Preview()) << "a refused spot was built on";

    DragPreviewTo(kAcrossTheRiver);
    ASSERT_TRUE(ConfirmEnabled()) << "the lawn across the river was refused";
    const Color free = PreviewTint();
    EXPECT_GT(free.g, free.r) << "the preview on free lawn is not drawn green";
    SavePicture("building-free");
    ASSERT_TRUE(Tap("BuildConfirm"));
    ASSERT_TRUE(WaitUntil([] { return !bool(Preview()); }, 2));
    ASSERT_EQ(Buildings().size(), 1u);
    const Ref<game::Building> guest_house = Buildings().front();
    EXPECT_GT(guest_house->object().Position().x, kRiverHalfWidth);
    EXPECT_EQ(guest_house->buildingState(), game::Building::BUILDING_STATE::CONSTRUCTION);
    // The cost flies off the counters: 8 wood and 4 stones.
    EXPECT_TRUE(WaitUntil([] { return CounterText("LogResourcePlaceholder") == "12"; }, 6))
        << CounterText("LogResourcePlaceholder");
    EXPECT_TRUE(WaitUntil([] { return CounterText("StoneResourcePlaceholder") == "8"; }, 6));
    SavePicture("building-site");

    Wait(50);  // longer than the build takes
    EXPECT_EQ(guest_house->buildingState(), game::Building::BUILDING_STATE::BUILT);

    // A garage on the town's side of the river: a path runs to it over a bridge.
    WalkTowards({-4, 0, -6}, 2);
    StartPlacing("GarageButton");
    DragPreviewTo(kTownSide);
    ASSERT_TRUE(ConfirmEnabled()) << "the lawn on the town's side was refused";
    ASSERT_TRUE(Tap("BuildConfirm"));
    ASSERT_TRUE(WaitUntil([] { return !bool(Preview()) && Buildings().size() == 2; }, 2));
    Wait(40);
    SavePicture("building-two");
    const auto on_a_bridge = [] {
        for (const Ref<MeshRenderer>& tile : Scenes::FindAll<MeshRenderer>()) {
            const Object& object = tile->object();
            if (object.name == "Tile" && std::abs(object.Position().x) < kRiverHalfWidth) return true;
        }
        return false;
    };
    EXPECT_TRUE(on_a_bridge()) << "no path over the river";

    Relaunch();
    WaitForTheMap();
    WaitFrames(3);
    const std::vector<Ref<game::Building>> after = Buildings();
    ASSERT_EQ(after.size(), 2u) << "the buildings did not stay";
    for (const Ref<game::Building>& building : after) {
        EXPECT_EQ(building->buildingState(), game::Building::BUILDING_STATE::BUILT);
    }
    EXPECT_TRUE(on_a_bridge()) << "the path over the river did not stay";
}

// A house going up near the screen's edge shows its countdown beside the HUD's buttons, not under them: the card slides
// in towards the middle of the screen, from 4:3 to 21:9.
TEST_F(BuildingJourney, ACountdownByTheScreensEdgeStandsClearOfTheHudsButtons) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    constexpr float kHouseX = 10;
    for (const int width : {960, 1280, 1680}) {
        SCOPED_TRACE(width);
        app::Options options;
        options.width = width;
        // The player stands so that the house, a step nearer, is a column of buttons' width from the right edge.
        const float player_x = kHouseX - (static_cast<float>(width) / 2 - 85) / 71;
        ASSERT_TRUE(LaunchReturning(
            {.position = Vec3{player_x, 0, 0},
             .zoom = 3,
             .json = {{"Buildings", R"({"m_allBuildings":[{"sceneIndex":13,"nodesOccupied":[],)"
                                    R"("buildingPrefabName":"GuestHouse","buildingPosition":{"x":10,"y":0,"z":-1},)"
                                    R"("buildingId":1,"timeLeft":40}],"unlockedBuildings":[]})"}}},
            -1, {}, options));
        Wait(1);
        const Ref<game::BuildingTimer> timer = Scenes::Find<game::BuildingTimer>();
        const Ref<Object> card = Scenes::FindByName("TimerCard");
        ASSERT_TRUE(timer && card);
        std::vector<Rect> buttons;
        for (const Ref<Button>& button : game::UISystem::itself->object().GetAllInChildren<Button>())
            buttons.push_back(button->object().Get<RectTransform>()->ScreenRect());
        // Over its house the card would stand under a button.
        const Vec2 over_house = ScreenOf(timer->object().Position());
        ASSERT_TRUE(std::ranges::any_of(buttons, [&](const Rect& button) { return button.Contains(over_house); }))
            << "the countdown stands clear of the HUD by itself, at " << over_house.x << ", " << over_house.y;
        const Rect seen = card->Get<RectTransform>()->ScreenRect();
        for (const Rect& button : buttons) EXPECT_FALSE(seen.Overlaps(button)) << "the countdown is under a button";
        EXPECT_GE(seen.x, 0) << "the countdown left the screen";
        EXPECT_FALSE(Scenes::FindByName("TowardTheSite")) << "a finger points at a house in view";
        SavePicture("building-countdown-" + std::to_string(width));
        Quit();
    }
}

// Nothing but a hand tells a child who cannot read how a house is placed: a second after the card it drags the house
// along the ground; once the house stands moved on free ground it points down at the tick instead, and on ground that
// is not free the drag shows again.
TEST_F(BuildingJourney, AHandShowsTheDragThenPointsAtTheTick) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    StartOnTheMapWithSavings();
    StartPlacing("GuestHouseButton");
    const auto hand = [](std::string_view hint) -> std::optional<Rect> {
        const Ref<Object> shown = Scenes::FindByName(hint);
        const Ref<Object> drawn = shown ? shown->Find("Hand") : Ref<Object>();
        if (!drawn || !drawn->IsActive()) return std::nullopt;
        return drawn->Get<RectTransform>()->ScreenRect();
    };
    const Rect tick = Scenes::FindByName("BuildConfirm")->Get<RectTransform>()->ScreenRect();
    Wait(0.5);
    SavePicture("building-hint-drag");
    const std::optional<Rect> drag = hand("DragHint");
    ASSERT_TRUE(drag) << "no hand shows the drag";
    EXPECT_FALSE(hand("BuildButtonFinger")) << "the tick is pointed at before the house was moved";
    // From the house: the fingertip, at the top of the hand, starts on it.
    EXPECT_LT(Length(Vec2{drag->Center().x, drag->Max().y} - ScreenOf(Preview()->object().Position())), 60)
        << "the hand does not start on the house";

    DragPreviewTo(kOnTheRiver);
    ASSERT_FALSE(ConfirmEnabled());
    Wait(1.2);
    EXPECT_TRUE(hand("DragHint")) << "no drag shown on ground that is not free";
    EXPECT_FALSE(hand("BuildButtonFinger")) << "the tick is pointed at where it cannot build";

    DragPreviewTo(kAcrossTheRiver);
    ASSERT_TRUE(ConfirmEnabled());
    Wait(1.2);
    SavePicture("building-hint-tick");
    EXPECT_FALSE(hand("DragHint")) << "the drag still shows on free ground";
    const std::optional<Rect> finger = hand("BuildButtonFinger");
    ASSERT_TRUE(finger) << "nothing points at the tick";
    EXPECT_GT(finger->Center().x, tick.x);
    EXPECT_LT(finger->Center().x, tick.Max().x);
    EXPECT_GE(finger->y, tick.Max().y - 4) << "the finger is not over the tick";
}

// A house put up across the river, out of view once the camera is back on the player, keeps its countdown in sight:
// at the screen's edge, clear of the HUD, with a finger pointing the way to the house, from 4:3 to 21:9.
TEST_F(BuildingJourney, AHouseGoingUpOutOfViewKeepsItsCountdownAtTheEdgePointingTheWay) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    for (const int width : {960, 1680}) {
        SCOPED_TRACE(width);
        app::Options options;
        options.width = width;
        ASSERT_TRUE(LaunchReturning(
            {.position = kStart,
             .zoom = 3,
             .json = {{"Inventory", R"({"playerResources":[{"resourceType":0,"resourceCount":20},)"
                                    R"({"resourceType":1,"resourceCount":12}],"playerTools":[]})"},
                      {"Buildings", R"({"m_allBuildings":[],"unlockedBuildings":["GuestHouseButton"]})"}}},
            -1, {}, options));
        WaitFrames(2);
        StartPlacing("GuestHouseButton");
        DragPreviewTo(kAcrossTheRiver);
        ASSERT_TRUE(ConfirmEnabled());
        ASSERT_TRUE(Tap("BuildConfirm"));
        Wait(2);  // the camera goes back to the player
        ASSERT_EQ(Buildings().size(), 1u);
        const Vec2 house = ScreenOf(Buildings().front()->object().Position());
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        ASSERT_FALSE(screen.Contains(house)) << "the house is in view";
        const Ref<Object> card = Scenes::FindByName("TimerCard");
        const Ref<Object> finger = Scenes::FindByName("TowardTheSite");
        ASSERT_TRUE(card);
        ASSERT_TRUE(finger) << "nothing points the way to the house";
        SavePicture("building-away-" + std::to_string(width));
        const Rect seen = card->Get<RectTransform>()->ScreenRect();
        const Rect hand = finger->Get<RectTransform>()->ScreenRect();
        for (const Rect& part : {seen, hand}) {
            EXPECT_EQ(screen.Intersection(part), part) << "the countdown runs off the screen";
            for (const Ref<Button>& button : game::UISystem::itself->object().GetAllInChildren<Button>())
                EXPECT_FALSE(part.Overlaps(button->object().Get<RectTransform>()->ScreenRect()))
                    << "the countdown lies under " << button->object().name;
        }
        const Vec2 pointing = Normalized(hand.Center() - seen.Center());
        EXPECT_GT(glm::dot(pointing, Normalized(house - seen.Center())), 0.8f)
            << "the finger points away from the house";
        Quit();
    }
}

// Coming out of the home the player is first drawn where it stood on the map before it went in, and a frame later at
// the doorway's edge, which the doorway takes for a new entry: the player is sent back into the home within half a
// second. Enabled once the doorway arrival holds still.
// A house dragged most of the way to the screen's side lands on the grass it was taken to: the view pans a little as
// the finger nears the edge, where it ran the house a screen past that grass.
TEST_F(BuildingJourney, AHouseDraggedTowardTheSideLandsWhereItWasTaken) {
    StartOnTheMapWithSavings();
    StartPlacing("GuestHouseButton");
    const Ref<game::Building> preview = Preview();
    ASSERT_TRUE(preview);
    const Vec2 from = ScreenOf(preview->object().Position());
    const Vec2 to{Screen::Size().x * 0.83f, from.y};
    // The grass under that point of the screen as the drag begins.
    const Ray ray = Camera::Main()->ScreenPointToRay(to);
    const Vec3 grass = ray.PointAt(-ray.origin.y / ray.direction.y);
    Drag(from, to, 3);  // slowly, as a child takes a house somewhere
    WaitFrames(3);
    ASSERT_TRUE(preview);
    EXPECT_LT(GroundDistance(preview->object().Position(), grass), 1.5f)
        << "the house ended at x " << preview->object().Position().x << ", taken to " << grass.x;
}

TEST_F(BuildingJourney, AHouseBuiltWhileThePlayerWaitsIndoorsStandsFinishedOnTheWayOut) {
    StartOnTheMapWithSavings();
    StartPlacing("GuestHouseButton");
    DragPreviewTo(kAcrossTheRiver);
    ASSERT_TRUE(ConfirmEnabled());
    ASSERT_TRUE(Tap("BuildConfirm"));
    ASSERT_TRUE(WaitUntil([] { return !bool(Preview()); }, 2));

    // Into the home and a wait there longer than the build takes.
    WalkTowards({-19, 0, 1.5f}, 4);
    ASSERT_TRUE(Tap("HomeDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kHome && Player(); }, 15)) << "not into the home";
    Wait(1.5);
    TapAt(ScreenOf({-1, 0, 0}));  // into the room, away from the door
    Wait(50);
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }, 15))
        << "not out again: in scene " << Scenes::ActiveIndex() << " at " << Player()->Position().x << ", "
        << Player()->Position().z;
    Wait(1);
    ASSERT_EQ(Buildings().size(), 1u) << SavedData::GetJSON("Buildings") << " inactive too: "
                                      << Scenes::FindAll<game::Building>(Search::IncludeInactive).size();
    EXPECT_EQ(Buildings().front()->buildingState(), game::Building::BUILDING_STATE::BUILT)
        << "not finished after the wait indoors";

    Wait(2);
    EXPECT_EQ(Scenes::ActiveIndex(), kMainMap) << "sent back into the home";
}

}  // namespace
}  // namespace tests
