/*
 * Takes a player from launch to the town and from there into and out of mini-games, by taps on
 * what the screen shows. The launch helpers share ChooseThePresent and end with a wait for the
 * scene they lead to, so a caller can tap straight away. Walking and pop-up answers report failure
 * by their return value, while the scene changes use fatal assertions, which a caller has to check
 * for before going on.
 */
#include "tests/journeys/support/town_start.h"

#include <utility>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource.h"

namespace tests {

int TownJourney::ActiveScene() { return Scenes::ActiveIndex(); }

void TownJourney::ChooseThePresent() {
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCharacterSelection && Scenes::FindByName("Gift_DARK"); }, 10));
    Wait(1);
    // The fourth tap opens the present, the fifth chooses what is inside.
    for (int tap = 0; tap < 5 && ActiveScene() == kCharacterSelection; ++tap) {
        const Ref<Object> present = Scenes::FindByName("Gift_DARK");
        ASSERT_TRUE(present);
        // Aims 0.6 above the present's position, at its body and not at the point it stands on.
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(present->Position() + Vec3{0, 0.6f, 0});
        TapAt({pixel.x, pixel.y});
        Wait(tap == 3 ? 1.5 : 0.1);
    }
}

void TownJourney::FreshInstallToCarPicker(app::Options options) {
    Launch(std::move(options));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
    WaitFrames(5);
    ASSERT_TRUE(Tap("StartButton"));
    ChooseThePresent();
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCarSelection; }, 8));
    Wait(1);
}

void TownJourney::FreshInstallToTown(app::Options options) {
    FreshInstallToCarPicker(std::move(options));
    // A fatal assertion returns from the function it is in and no further, so without this check
    // the taps would go on in the wrong scene.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10));
    Wait(1);
}

void TownJourney::RelaunchToTown() {
    Quit();
    Launch();
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
    WaitFrames(5);
    ASSERT_TRUE(Tap("StartButton"));
    // With the save of the earlier run in place, the choice leads straight to the town, without
    // the car picker of a fresh install.
    ChooseThePresent();
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10));
    Wait(1);
}

bool TownJourney::ChooseFromTown(std::string_view button) {
    if (ActiveScene() != kMainMap) return false;
    if (!Tap("minigamesUIToggle")) return false;
    // The chooser needs time to open before its buttons can be tapped.
    Wait(0.6);
    return Tap(button);
}

namespace {

// Where a finger on that point meets the ground first, not someone or something standing there.
bool GroundSeenAt(Vec3 point) {
    static const engine::Layer walkable{"Walkable"};
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
    // The ray runs from the camera through the point's pixel, so a thing nearer the camera blocks
    // the point even when it does not stand on it. Layers outside the mask are passed through.
    const engine::RaycastHit hit = engine::Physics::Raycast(
        Camera::Main()->ScreenPointToRay({pixel.x, pixel.y}), engine::Physics::kFarthest,
        {.mask = {walkable, engine::Layer("Interactable"), engine::Layer("InteractableNonColidable"),
                  engine::Layer("InteractableTopLayer")}});
    return hit && hit.collider->object().layer == walkable;
}

}  // namespace

bool TownJourney::WalkTowards(Vec3 to, float within) {
    const auto distance = [&] {
        const Ref<Object> player = Scenes::FindByName("Player");
        // A missing player counts as very far away, so the final check gives false.
        return player ? Length(Vec2(player->Position().x - to.x, player->Position().z - to.z)) : 1e9f;
    };
    // Sixteen steps of at most 2.5 units cover about 40 units, so a longer way has to be split by
    // the caller.
    for (int step = 0; step < 16 && distance() > within; ++step) {
        const Ref<Object> player = Scenes::FindByName("Player");
        if (!player || ActiveScene() != kMainMap) return false;  // a doorway took the player elsewhere
        const Vec3 from = player->Position();
        // The height is left out, so slopes do not shorten the step. The last one is cut to what
        // remains: from 4 units away the steps are 2.5 and then 1.5.
        const Vec3 way = Normalized(Vec3{to.x - from.x, 0, to.z - from.z}) * std::min(2.5f, distance());
        // Turned aside from anyone standing on the way, whom a tap on them would talk to.
        Vec3 ahead = from + way;
        // Straight on is tried first, then the smaller turns to both sides. If none of the five
        // shows clear ground, the straight point is tapped all the same.
        for (const float turn : {0.f, 30.f, -30.f, 60.f, -60.f}) {
            if (GroundSeenAt(from + engine::AngleAxis(turn, engine::kUp) * way)) {
                ahead = from + engine::AngleAxis(turn, engine::kUp) * way;
                break;
            }
        }
        TapAt(ScreenOf(ahead));
        Wait(1.5);
    }
    return distance() <= within;
}

bool TownJourney::PopUpOpen() { return static_cast<bool>(Scenes::FindByName("LivesPopUp")); }

bool TownJourney::AnswerPopUp(bool accept) {
    if (!PopUpOpen()) return false;
    Wait(0.5);  // it pops in first
    // Looked up again because the pop-up may have closed during the wait.
    const Ref<Object> popup = Scenes::FindByName("LivesPopUp");
    if (!popup) return false;
    // Thumbs down on the left, thumbs up on the right.
    std::optional<Vec2> chosen;
    for (const Ref<Button>& button : popup->GetAllInChildren<Button>()) {
        const Vec2 center = button->object().Get<RectTransform>()->ScreenRect().Center();
        // Picks by place on the screen, not by name: with centers at x 200 and 500, accepting
        // takes 500 and declining 200. A lone button is taken for both answers.
        if (!chosen || (accept ? center.x > chosen->x : center.x < chosen->x)) chosen = center;
    }
    if (!chosen) return false;
    TapAt(*chosen);
    return true;
}

void TownJourney::GoOnFromThePodium() {
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 10)) << "no podium";
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scenes::FindByName("ContinueButton")); }, 10))
        << "the podium's closing screen never came";
    Wait(0.5);
    ASSERT_TRUE(Tap("ContinueButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10))
        << "\"Go on\" did not lead to the town";
    Wait(1);
}

void TownJourney::LeaveThroughThePausePanel() {
    // Remembered so that the check below works from whichever mini-game is running.
    const int game = ActiveScene();
    ASSERT_TRUE(Tap("PauseButton"));
    Wait(0.5);
    EXPECT_EQ(ActiveScene(), game) << "the corner button left the game instead of pausing it";
    ASSERT_TRUE(IsOnScreen("PauseBody")) << "no pause panel";
    EXPECT_EQ(engine::Time::Scale(), 0.f) << "the game runs on under the pause panel";
    ASSERT_TRUE(Tap("HomeButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10))
        << "home did not lead to the town";
    // Leaving must undo the pause, or the town would stand still with the scale at 0.
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    Wait(1);
}

}  // namespace tests
