// Taps go to what the finger is on: the arrow over someone to talk to, the air just over a head and what they hold
// out are that person, a thing beside a door is that thing and not the way in, a house's wall leads up to the house,
// and the tap after one on something at hand walks as any other does.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/manager/transition_radius.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

// The fuel station and the bath house where the play-through puts them up, across the river.
constexpr std::string_view kBuildings = R"({"m_allBuildings":[)"
                                        R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"FuelStation",)"
                                        R"("buildingPosition":{"x":22,"y":0,"z":-8},"buildingId":2,"timeLeft":0},)"
                                        R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"BathHouse",)"
                                        R"("buildingPosition":{"x":8,"y":0,"z":6},"buildingId":4,"timeLeft":0}],)"
                                        R"("unlockedBuildings":[]})";

class TapTargetsJourney : public MissionJourney {
protected:
    static std::string Speaker() { return game::DialogUI::itself->m_characterNameText->GetText(); }
    static bool ArrowStandsOver(const Object& thing) {
        const game::QuestArrow& arrow = *game::QuestArrow::itself;
        return ArrowShown() && arrow.ReturnArrowState() == game::QuestArrow::ARROW_STATE::VERTICAL &&
               GroundDistance(arrow.m_arrowAnimator->object().Position(), thing.Position()) < 0.1f;
    }
    // The top of what is drawn of someone.
    static float HeadTop(const Object& who) {
        float top = who.Position().y;
        for (const Ref<engine::MeshRenderer>& part : who.GetAllInChildren<engine::MeshRenderer>())
            top = std::max(top, part->WorldBounds().max.y);
        return top;
    }
};

// Before, both taps passed over the person to the grass behind, and the child walked past them.
TEST_F(TapTargetsJourney, ATapOnTheArrowOverSomeoneToTalkToOrJustOverTheirHeadStartsTheTalk) {
    const struct {
        std::string_view who, name;
        ReturningSave::Mission mission;
        // Out of a talk's reach, where the arrow stands over them.
        Vec3 from;
    } marked[] = {{"Mayor", "Mayor Bloom", {0, 1}, {-9.3f, 0, -0.4f}}, {"Bram", "Bram", {1, 0}, {-14.2f, 0, -5.5f}}};
    for (const auto& person : marked) {
        SCOPED_TRACE(std::string(person.who));
        ASSERT_TRUE(LaunchReturning({.position = person.from, .mission = person.mission}));
        Wait(2);
        const Ref<Object> who = Scenes::FindByName(person.who);
        ASSERT_TRUE(who);
        ASSERT_GT(GroundDistance(Player()->Position(), who->Position()), 1.6f);
        ASSERT_TRUE(WaitUntil([&] { return ArrowStandsOver(*who); }, 3)) << "no arrow over them";
        Wait(0.5);  // it pops in
        TapSeen(game::QuestArrow::itself->m_arrowAnimator->object());
        ASSERT_TRUE(WaitUntil([] { return Talking(); }, 8)) << "the tap on the arrow started no talk";
        EXPECT_EQ(Speaker(), person.name);
        TalkToTheEnd();
        Wait(1.5);

        // Walked off a little, and then a finger just over the head, where no arrow stands now.
        TapAt(ScreenOf(person.from));
        WaitOutTheStep();
        ASSERT_FALSE(ArrowStandsOver(*who));
        TapAt(ScreenOf({who->Position().x, HeadTop(*who) + 0.12f, who->Position().z}));
        ASSERT_TRUE(WaitUntil([] { return Talking(); }, 8)) << "the tap just over the head started no talk";
        EXPECT_EQ(Speaker(), person.name);
        DismissWhatPopsUp();
        Quit();
    }
}

// Flo, by her fuel station, holds a can out to her side, which a child on that side taps: it is her too. Before, the
// finger passed beside her narrow body to the grass behind, and the child walked there.
TEST_F(TapTargetsJourney, ATapOnWhatFloHoldsOutStartsHerTalk) {
    ASSERT_TRUE(LaunchReturning({.position = Vec3{18.5f, 0, -13}, .json = {{"Buildings", std::string(kBuildings)}}}));
    Wait(1.5);
    const Ref<Object> flo = Scenes::FindByName("Flo");
    ASSERT_TRUE(flo);
    ASSERT_GT(GroundDistance(Player()->Position(), flo->Position()), 1.6f);
    // The part of her drawn furthest out from her middle: her arm with the can, wider than her body's capsule.
    Vec3 held = flo->Position();
    for (const Ref<engine::MeshRenderer>& part : flo->GetAllInChildren<engine::MeshRenderer>()) {
        const Vec3 at = part->WorldBounds().Center();
        if (GroundDistance(at, flo->Position()) > GroundDistance(held, flo->Position())) held = at;
    }
    ASSERT_GT(GroundDistance(held, flo->Position()), 0.26f) << "she holds nothing out";
    TapAt(ScreenOf(held));
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 8)) << "the tap on her can started no talk";
    EXPECT_EQ(Speaker(), "Flo");
    DismissWhatPopsUp();
}

// The grass right beside someone's feet, on either side, is grass: the child walks there and no talk starts. Before,
// the tap box round all that is drawn of them, as wide as the hat's brim from the knees up, took the finger.
TEST_F(TapTargetsJourney, ATapOnTheGrassBesideSomeonesFeetWalksThere) {
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side < 0 ? "on their left" : "on their right");
        ASSERT_TRUE(LaunchReturning({.position = Vec3{-10, 0, -1.4f}, .mission = ReturningSave::Mission{1, 0}}));
        Wait(1.5);
        const Ref<Object> mayor = Scenes::FindByName("Mayor");
        ASSERT_TRUE(mayor);
        // Just past his legs and the body's capsule.
        const Vec3 beside = mayor->Position() + mayor->Right() * (0.3f * side);
        const float from = GroundDistance(Player()->Position(), beside);
        TapAt(ScreenOf(beside));
        EXPECT_FALSE(WaitUntil([] { return Talking(); }, 2)) << "the tap on the grass started a talk";
        EXPECT_LT(GroundDistance(Player()->Position(), beside), from - 1) << "the child did not walk there";
        DismissWhatPopsUp();
        Quit();
    }
}

// The fuel station's pumps and the bath house's duck stand within the door's reach. A tap on one walks there and
// stays out on the map, as one on the grass would; before, the walk ended in the door's reach and went in. From
// there a tap on the mat still leads in.
TEST_F(TapTargetsJourney, ATapOnAThingByADoorWalksToItWithoutGoingIn) {
    const struct {
        std::string_view thing;
        int room;
        // Where the finger is on it, and where the child stands, out of the door's reach.
        Vec3 seen;
        Vec3 from;
    } things[] = {{"left pump", kFuelStation, {21.2f, 0.8f, -9.2f}, {21, 0, -14}},
                  {"right pump", kFuelStation, {22.8f, 0.8f, -9.2f}, {23.5f, 0, -14}},
                  {"duck", kBathHouse, {8.9f, 0.3f, 4.25f}, {9.5f, 0, 1.2f}}};
    for (const auto& thing : things) {
        SCOPED_TRACE(std::string(thing.thing));
        ASSERT_TRUE(LaunchReturning({.position = thing.from, .json = {{"Buildings", std::string(kBuildings)}}}));
        Wait(1);
        TapAt(ScreenOf(thing.seen));
        Wait(4);
        if (ActiveScene() != kMainMap) {
            ADD_FAILURE() << "the tap went in";
            Quit();
            continue;
        }
        EXPECT_LT(GroundDistance(Player()->Position(), thing.seen), 1.3f) << "did not walk up to it";

        const Ref<game::TransitionRadius> door = [&] {
            Ref<game::TransitionRadius> nearest;
            for (const Ref<game::TransitionRadius>& each : Scenes::FindAll<game::TransitionRadius>()) {
                if (!nearest || GroundDistance(each->object().Position(), thing.seen) <
                                    GroundDistance(nearest->object().Position(), thing.seen))
                    nearest = each;
            }
            return nearest;
        }();
        ASSERT_TRUE(door && door->to_scene == static_cast<game::SceneList::SCENE_INDEX>(thing.room));
        TapAt(ScreenOf(door->object().Position()));
        EXPECT_TRUE(WaitUntil([&] { return ActiveScene() == thing.room; }, 6)) << "the mat did not lead in";
        Quit();
    }
}

// At the big tree, once it has counted, a tap on the spot before it, where the child stands, acts there at once; the
// tap after it on the grass walks as every tap does. Before, the walk that tap set off on was dropped with the spot.
TEST_F(TapTargetsJourney, ATapOnTheGrassAfterOneOnTheBigTreeWhereTheChildStandsWalks) {
    ASSERT_TRUE(LaunchReturning({.zoom = 3}));
    Wait(2);
    const Ref<Object> spot = Scenes::FindByName("BigTreeSpot");
    ASSERT_TRUE(spot);
    TapAt(ScreenOf(spot->Position()));
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Say hello to the Mayor"; }, 15)) << "never got to the tree";
    WaitOutTheStep();
    ASSERT_LT(GroundDistance(Player()->Position(), spot->Position()), 1.2f);
    TapAt(ScreenOf(spot->Position()));
    WaitOutTheStep();
    const Vec3 from = Player()->Position();
    TapAt(ScreenOf(from + Vec3{1.5f, 0, -2.5f}));
    WaitOutTheStep();
    EXPECT_GT(GroundDistance(Player()->Position(), from), 1.5f) << "the tap on the grass did not walk";
}

// High on the bakery's front wall, over its door, the ground behind the finger lies deep inside the house, where no
// walk reaches. Such a tap did nothing; now, as one lower on the wall does, it walks to the wall's foot, and there
// the door takes the child in. From either side of the door.
TEST_F(TapTargetsJourney, ATapHighOnTheBakerysWallOverItsDoorLeadsIn) {
    for (const Vec3& from : {Vec3{-8.5f, 0, 7.5f}, Vec3{-12, 0, 7.5f}}) {
        for (const Vec3& wall : {Vec3{-10.3f, 1.8f, 10.35f}, Vec3{-9.7f, 2, 10.35f}}) {
            SCOPED_TRACE("from x " + std::to_string(from.x) + ", the wall at x " + std::to_string(wall.x));
            ASSERT_TRUE(LaunchReturning({.position = from}));
            Wait(1.5);
            TapAt(ScreenOf(wall));
            EXPECT_TRUE(WaitUntil([] { return ActiveScene() == kBakery; }, 6)) << "the tap on the wall did nothing";
            Quit();
        }
    }
}

// Lying flat, the arrow takes a tap on what is drawn of it only: the grass just beside its shaft is grass, and the
// child walks there; a tap on the shaft itself still goes where it points. Before, the box round the arrow, as wide
// as its head all along, took the finger beside the shaft, and the child walked off to the big tree.
TEST_F(TapTargetsJourney, ATapOnTheGrassBesideTheArrowLyingFlatWalksThere) {
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-10, 0, -1.4f}, .mission = ReturningSave::Mission{0, 0}}));
    Wait(2);
    const Ref<Object> tree = Scenes::FindByName("BigTreeSpot");
    ASSERT_TRUE(tree);
    const game::QuestArrow& arrow = *game::QuestArrow::itself;
    ASSERT_TRUE(WaitUntil(
        [&] { return ArrowShown() && arrow.ReturnArrowState() == game::QuestArrow::ARROW_STATE::HORIZONTAL; }, 3))
        << "no arrow lying flat";
    ASSERT_GT(GroundDistance(Player()->Position(), tree->Position()), 5);
    // In the frame it lies in, pointing along +z from its middle; its shaft, behind the middle, is a third as wide
    // as its head.
    const auto on_the_arrow = [&](float across) {
        const float middle = arrow.m_arrowAnimator->object().LocalPosition().z;
        return Vec3(arrow.object().WorldMatrix() * engine::Vec4(across, 0, middle - 0.3f, 1));
    };
    // Where the finger's line of sight meets the ground.
    const auto ground_under = [](Vec3 seen) {
        const Vec3 eye = Camera::Main()->object().Position();
        return eye + (seen - eye) * (eye.y / (eye.y - seen.y));
    };

    const Vec3 beside = on_the_arrow(0.3f);
    const Vec3 grass = ground_under(beside);
    const float to_tree = GroundDistance(Player()->Position(), tree->Position());
    TapAt(ScreenOf(beside));
    WaitOutTheStep();
    Wait(1);
    EXPECT_LT(GroundDistance(Player()->Position(), grass), 0.8f) << "the child did not walk to the grass tapped";
    EXPECT_GT(GroundDistance(Player()->Position(), tree->Position()), to_tree - 3) << "walked off to the tree";
    EXPECT_EQ(Objective(), "Walk to the big tree");

    const float before = GroundDistance(Player()->Position(), tree->Position());
    TapAt(ScreenOf(on_the_arrow(0)));
    Wait(1.5);
    EXPECT_LT(GroundDistance(Player()->Position(), tree->Position()), before - 1.5f)
        << "the tap on the arrow did not go where it points";
}

}  // namespace
}  // namespace tests
