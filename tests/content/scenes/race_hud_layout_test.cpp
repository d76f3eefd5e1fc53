// The races' steering hint and pickup button share the bottom of the screen: on every screen shape each stays clear
// of the other and on the screen.

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/race/new_race_manager.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1024, 768}, {1280, 720}, {1680, 720}};

class RaceHudLayoutTest : public EngineTest {
protected:
    ~RaceHudLayoutTest() override { Screen::Resize(1280, 720); }

    // The hint's parts and the button, as they stand once both are up.
    static void ExpectApart(Object& hint, game::BoostBtn& boost) {
        hint.SetActive(true);
        boost.Init(game::BoostBtn::BOOST_TYPE::SPEED);
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        const Rect button = boost.object().Get<RectTransform>()->ScreenRect();
        EXPECT_EQ(screen.Intersection(button), button) << "the pickup button runs off the screen";
        for (int i = 0; i < hint.ChildCount(); ++i) {
            Object& part = hint.Child(i);
            const Ref<RectTransform> rect = part.Get<RectTransform>();
            if (!rect || !part.IsActive()) continue;
            const Rect drawn = rect->ScreenRect();
            EXPECT_FALSE(drawn.Overlaps(button)) << part.name << " lies over the pickup button";
            EXPECT_EQ(screen.Intersection(drawn), drawn) << part.name << " runs off the screen";
        }
    }
};

TEST_F(RaceHudLayoutTest, TheHintAndThePickupButtonStayApartInBothRaces) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // The relaunch puts the screen back to 16:9, so each race is resized once it is up.
        Relaunch(Scenes::IndexOf("RaceMinigame"));
        Screen::Resize(shape.width, shape.height);
        RunFrames(3);
        game::NewRaceManager* path_race = game::NewRaceManager::itself.get();
        ASSERT_TRUE(path_race && path_race->race_tutorial && path_race->boost_btn);
        ExpectApart(*path_race->race_tutorial, *path_race->boost_btn);
        RunFrames();

        Relaunch(Scenes::IndexOf("CheckpointRace"));
        Screen::Resize(shape.width, shape.height);
        RunFrames(3);
        game::RaceManager* checkpoint_race = game::RaceManager::itself.get();
        ASSERT_TRUE(checkpoint_race && checkpoint_race->tutorial && checkpoint_race->boost_btn);
        ExpectApart(*checkpoint_race->tutorial, *checkpoint_race->boost_btn);
        RunFrames();
    }
}

}  // namespace
}  // namespace tests
