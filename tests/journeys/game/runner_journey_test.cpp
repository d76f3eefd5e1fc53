// The runner, played by swipes, which hands show at the start: change lanes, jump, pick up coins, bump into a hay bale
// and run on, then meet the robot, step into its laser, run on, catch its rockets until it falls, and head for the
// podium. Started from the town's chooser after a real launch.

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/town_start.h"
#include "tests/support/drawn_on_screen.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

class RunnerJourney : public TownJourney {
protected:
    // From the town's mini-game chooser, as a player on the map starts it; the runner is never locked.
    void Start() {
        FreshInstallToTown();
        FromTheChooser();
    }
    void FromTheChooser() {
        ASSERT_TRUE(ChooseFromTown("RunnerGame"));
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kRunner && Scenes::FindByName("Player"); }, 10));
        Wait(0.6);  // the fade-in
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    void Swipe(Vec2 by) { Drag(ScreenCenter() - by * 0.5f, ScreenCenter() + by * 0.5f, 0.1); }
    // Swipes sideways towards a point of the track as the player sees it.
    void SwipeTowards(Vec3 world) {
        const float dx = ScreenOf(world).x - ScreenOf(Player()->Position()).x;
        if (std::abs(dx) > 20) Swipe({dx > 0 ? 300.f : -300.f, 0});
    }
    bool TapPopUp(bool accept) { return AnswerPopUp(accept); }
    static int RunCoins() {
        const Ref<Object> count = Scenes::FindByName("CoinCount");
        const Ref<Text> text = count ? count->GetInChildren<Text>() : nullptr;
        return text ? std::stoi(text->GetText()) : 0;
    }
    static bool Shown(const char* name) {
        const Ref<Object> object = Scenes::FindByName(name);
        return object && object->IsActive();
    }
    static Ref<Object> ActiveDangerLine() { return Scenes::FindByName("DangerLine"); }
};

TEST_F(RunnerJourney, SwipesJumpsCollectsCrashesAndBeatsTheRobot) {
    Start();
    EXPECT_TRUE(IsOnScreen("Player"));
    EXPECT_TRUE(Shown("SwipeHint")) << "nothing shows how to run";
    {
        const auto rect = [](const char* name) { return Scenes::FindByName(name)->Get<RectTransform>()->ScreenRect(); };
        const Rect card = rect("CoinCounter"), count = rect("CoinCount");
        EXPECT_EQ(card.Intersection(count), count) << "the coin count runs over the edge of its card";
    }

    Swipe({300, 0});
    Wait(0.4);
    EXPECT_FALSE(Shown("SwipeHint")) << "the hint stays after the first swipe";
    EXPECT_NEAR(Player()->Position().x, 1.25f, 0.05f) << "a swipe to the right did not change lane";
    Swipe({-300, 0});
    Wait(0.4);
    EXPECT_NEAR(Player()->Position().x, 0, 0.05f);

    // It runs away from the camera, showing its back, and jumps facing ahead.
    EXPECT_LT(FacingTheCamera(*Player()), -0.9f) << "it runs backwards";
    Swipe({0, 250});
    float highest = 0, least_ahead = 1;
    for (int i = 0; i < 40; ++i) {
        WaitFrames();
        highest = std::max(highest, Player()->Position().y);
        least_ahead = std::min(least_ahead, FaceDirection(*Player()).z);
    }
    EXPECT_GT(highest, 0.6f) << "the jump does not clear a hay bale";
    EXPECT_GT(least_ahead, 0.9f) << "it jumps facing backwards";

    // Running on in one lane meets coins and, sooner or later, something to bump into.
    const int coins_before = RunCoins();
    ASSERT_TRUE(WaitUntil([&] { return RunCoins() > coins_before || PopUpOpen(); }, 40));
    ASSERT_TRUE(WaitUntil([&] { return PopUpOpen(); }, 60)) << "never bumped into anything";
    EXPECT_TRUE(IsOnScreen("LivesPopUp"));
    // The "Oh no!" card, once popped in, leaves how far the child ran and the coins in sight, on every screen shape.
    Wait(1);
    for (const Vec2& shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        WaitFrames(2);
        const Rect card = RectOf(game::LivesPopUp::m_currentPopUp->object().Child(0)).ScreenRect();
        EXPECT_TRUE(Rect(0, 0, shape.x, shape.y).Contains(card.Min()) &&
                    Rect(0, 0, shape.x, shape.y).Contains(card.Max()));
        for (const char* counter : {"Distance", "CoinCounter"}) {
            EXPECT_FALSE(card.Overlaps(RectOf(*Scenes::FindByName(counter)).ScreenRect()))
                << "the card covers " << counter;
        }
    }
    Screen::Resize(1280, 720);
    ASSERT_TRUE(TapPopUp(true));
    ASSERT_TRUE(WaitUntil([&] { return !PopUpOpen(); }, 2));

    // Until the robot comes, run on after every bump.
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (PopUpOpen()) (void)TapPopUp(true);
            return Shown("Boss");
        },
        120))
        << "the robot never came";
    EXPECT_TRUE(WaitUntil([&] { return IsOnScreen("Boss"); }, 4));

    // Step into the marked lane and wait for the sweep.
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(ActiveDangerLine()); }, 10));
    SwipeTowards(ActiveDangerLine()->Position());
    ASSERT_TRUE(WaitUntil([&] { return PopUpOpen(); }, 5)) << "the laser missed the runner";
    ASSERT_TRUE(TapPopUp(true));
    // The robot fights on: it marks a lane again.
    ASSERT_TRUE(WaitUntil([&] { return !ActiveDangerLine(); }, 3));
    EXPECT_TRUE(WaitUntil([&] { return static_cast<bool>(ActiveDangerLine()); }, 8)) << "the robot stayed idle";

    // Catch rockets and keep out of the laser until the robot falls.
    const bool won = WaitUntil(
        [&] {
            if (PopUpOpen()) (void)TapPopUp(true);
            const Vec3 runner = Player()->Position();
            if (const Ref<Object> line = ActiveDangerLine(); line && std::abs(line->Position().x - runner.x) < 0.3f) {
                SwipeTowards({runner.x > 0.5f ? 0.f : -1.25f, 0, runner.z});
                return false;
            }
            for (const char* name : {"Rocket0", "Rocket1", "Rocket2", "Rocket3"}) {
                const Ref<Object> rocket = Scenes::FindByName(name);
                if (rocket && rocket->IsActive() && rocket->Position().z > runner.z + 2 &&
                    std::abs(rocket->Position().x - runner.x) > 0.5f) {
                    SwipeTowards(rocket->Position());
                    break;
                }
            }
            return Shown("WinConfetti");
        },
        120);
    ASSERT_TRUE(won) << "the robot never fell";
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kPodium; }, 10)) << "the win did not lead to the podium";
}

TEST_F(RunnerJourney, DecliningTheContinueEndsTheRunAndASecondRunIsLeftThroughThePausePanel) {
    Start();
    ASSERT_TRUE(WaitUntil([&] { return PopUpOpen(); }, 80));
    ASSERT_TRUE(TapPopUp(false));
    GoOnFromThePodium();

    // A second run in a row, from the chooser again, left through the pause panel.
    FromTheChooser();
    Wait(2);
    LeaveThroughThePausePanel();
}

// The crash shows the offer alone, with the fallen runner in view: no pause panel can open over it, and the camera
// does not stop inside what the runner bumped into.
TEST_F(RunnerJourney, ACrashOffersToRunOnWithThePauseAwayAndTheRunnerInView) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    Start();
    ASSERT_TRUE(IsOnScreen("PauseButton"));
    ASSERT_TRUE(WaitUntil([&] { return PopUpOpen(); }, 80));
    Wait(2);  // the camera's move and the pop-in
    SavePicture("runner-crash");
    EXPECT_FALSE(IsOnScreen("PauseButton")) << "the pause panel could open over the offer";
    EXPECT_TRUE(IsOnScreen("Player")) << "the crash view misses the runner";
    // The runner's head and shoulders stay in sight beside or below the card; the card's height keeps to the
    // screen's, so this holds at every width.
    const Ref<game::LivesPopUp> offer = game::LivesPopUp::m_currentPopUp;
    ASSERT_TRUE(offer && offer->object().ChildCount() > 0);
    const Rect card = RectOf(offer->object().Child(0)).ScreenRect();
    const Rect head = TightlyDrawnOnScreen(*Player()->Find("Body/Head"));
    EXPECT_FALSE(card.Overlaps(head)) << "the offer covers the runner's head: card " << card.y << ".." << card.Max().y
                                      << ", head " << head.y << ".." << head.Max().y;
    const Vec3 eye = Camera::Main()->object().Position();
    for (const Ref<MeshRenderer>& piece : Scenes::FindByName("Obstacles")->GetAllInChildren<MeshRenderer>()) {
        EXPECT_FALSE(piece->WorldBounds().Contains(eye)) << "the camera stands inside " << piece->object().Path();
    }
    ASSERT_TRUE(TapPopUp(true));
    ASSERT_TRUE(WaitUntil([&] { return !PopUpOpen(); }, 2));
    EXPECT_TRUE(WaitUntil([&] { return IsOnScreen("PauseButton"); }, 2)) << "the pause button did not come back";
}

}  // namespace
}  // namespace tests
