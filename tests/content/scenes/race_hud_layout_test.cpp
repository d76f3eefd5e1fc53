// The races' steering hint and pickup button share the bottom of the screen: on every screen shape each stays clear
// of the other, of the player's car over them and on the screen.

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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
constexpr double kStarted = 5;  // seconds: the countdown's Go and the camera's blend to the chase

class RaceHudLayoutTest : public EngineTest {
protected:
    ~RaceHudLayoutTest() override { Screen::Resize(1280, 720); }

    // Where the player's car is drawn: the middle of its box and of each of its faces, the bottom one where the car
    // meets the road.
    static std::vector<Vec2> Drawn(const Object& car) {
        const Ref<Camera> camera = Camera::Main();
        std::optional<Bounds> bounds;
        for (const Ref<MeshRenderer>& part : car.GetAllInChildren<MeshRenderer>())
            bounds ? bounds->Include(part->WorldBounds()) : void(bounds = part->WorldBounds());
        if (!camera || !bounds) return {};
        std::vector<Vec2> points{Vec2{camera->WorldToScreenPoint(bounds->Center())}};
        for (int axis = 0; axis < 3; ++axis) {
            for (const bool high : {false, true}) {
                Vec3 face = bounds->Center();
                face[axis] = high ? bounds->max[axis] : bounds->min[axis];
                points.push_back(Vec2{camera->WorldToScreenPoint(face)});
            }
        }
        return points;
    }

    // The hint's parts and the button, as they stand once both are up.
    static void ExpectApart(Object& hint, game::BoostBtn& boost, const Object& car) {
        hint.SetActive(true);
        boost.Init(game::BoostBtn::BOOST_TYPE::SPEED);
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        const Rect button = boost.object().Get<RectTransform>()->ScreenRect();
        const std::vector<Vec2> car_drawn = Drawn(car);
        ASSERT_FALSE(car_drawn.empty()) << "the player's car is not drawn";
        EXPECT_EQ(screen.Intersection(button), button) << "the pickup button runs off the screen";
        for (int i = 0; i < hint.ChildCount(); ++i) {
            Object& part = hint.Child(i);
            const Ref<RectTransform> rect = part.Get<RectTransform>();
            if (!rect || !part.IsActive()) continue;
            const Rect drawn = rect->ScreenRect();
            EXPECT_FALSE(drawn.Overlaps(button)) << part.name << " lies over the pickup button";
            for (const Vec2& point : car_drawn)
                EXPECT_FALSE(drawn.Contains(point)) << part.name << " lies over the player's car at " << point.y;
            EXPECT_EQ(screen.Intersection(drawn), drawn) << part.name << " runs off the screen";
        }
    }
};

TEST_F(RaceHudLayoutTest, TheHintAndThePickupButtonStayApartInBothRaces) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // The relaunch puts the screen back to 16:9, so each race is resized once it is up. The hint shows as the race
        // starts, when the chase camera takes over from the start grid's.
        Relaunch(Scenes::IndexOf("RaceMinigame"));
        Screen::Resize(shape.width, shape.height);
        RunSeconds(kStarted);
        game::NewRaceManager* path_race = game::NewRaceManager::itself.get();
        ASSERT_TRUE(path_race && path_race->race_tutorial && path_race->boost_btn && path_race->player_car_object);
        ExpectApart(*path_race->race_tutorial, *path_race->boost_btn, *path_race->player_car_object);
        RunFrames();

        Relaunch(Scenes::IndexOf("CheckpointRace"));
        Screen::Resize(shape.width, shape.height);
        RunSeconds(kStarted);
        game::RaceManager* checkpoint_race = game::RaceManager::itself.get();
        ASSERT_TRUE(checkpoint_race && checkpoint_race->tutorial && checkpoint_race->boost_btn &&
                    checkpoint_race->player_car_object);
        ExpectApart(*checkpoint_race->tutorial, *checkpoint_race->boost_btn, *checkpoint_race->player_car_object);
        RunFrames();
    }
}

}  // namespace
}  // namespace tests
