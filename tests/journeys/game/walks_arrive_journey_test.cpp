// Walks by a tap end where the finger was: on the garden hut's door, seen from behind the hut, the walk goes round to
// the door and in, not to the hut's back wall; on the big tree's crown, seen from the bridge beside it, the walk goes
// up to the trunk, not to the bridge's rail below the crown's rim; past the square's lamps and benches, the walk goes
// round them; on the bridge's deck beside the crown, the walk goes onto the bridge; on a flower, it picks it up; past
// someone standing in the way, it goes round them; on the speakers' switch, Flo and the pet shop's door, it reaches
// them.

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/player/player_controller.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/props/speakers.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

std::string Where(Vec3 at) { return "(" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")"; }

class WalksArriveJourney : public MissionJourney {
protected:
    // The loose thing of that name lying nearest the point.
    static Ref<Object> LooseNear(std::string_view name, Vec3 near) {
        Ref<Object> found;
        for (const Ref<game::InteractableObject>& thing : Scenes::FindAll<game::InteractableObject>()) {
            const Ref<Object> at = &thing->object();
            if (at->name == name &&
                (!found || GroundDistance(at->Position(), near) < GroundDistance(found->Position(), near)))
                found = at;
        }
        return found;
    }
    static bool Holding() { return Player()->Get<game::PlayerController>()->ReturnIfItemIsPicked(); }
};

// Before, the door answered no tap: the ground the finger met behind it lay under the hut, and the walk went to the
// cell beside it that the search met first, the one behind the hut or round its side.
TEST_F(WalksArriveJourney, ATapOnTheHutsDoorFromBehindTheHutWalksRoundToItAndIn) {
    // From straight behind, and from behind either side; on the door and on its top.
    const struct {
        Vec3 from;
        float height;
    } taps[] = {{{-8, 0, -7}, 0.8f}, {{-6, 0, -7}, 1.0f}, {{-10, 0, -7.5f}, 0.8f}, {{-8, 0, -7.5f}, 0.4f}};
    for (const auto& tap : taps) {
        SCOPED_TRACE("from " + Where(tap.from));
        ASSERT_TRUE(LaunchReturning({.position = tap.from, .mission = ReturningSave::Mission{0, 2}}));
        Wait(2);
        ASSERT_EQ(Objective(), "Go in the little hut");
        const Ref<Object> hut = Scenes::FindByName("GardenHut");
        ASSERT_TRUE(hut);
        ASSERT_GT(Player()->Position().z, hut->Position().z + 1) << "not behind the hut";
        TapAt(ScreenOf(hut->Position() + Vec3{0, tap.height, -0.6f}));
        EXPECT_TRUE(WaitUntil([] { return ActiveScene() == kTutorial; }, 6))
            << "the walk ended at " << Where(Player()->Position()) << ", not in the hut";
        Quit();
    }
}

// Before, the walk went to the corner of the box round all that is drawn of the tree, whose crown reaches over the
// bridge: the player stopped at the bridge's rail.
TEST_F(WalksArriveJourney, ATapOnTheBigTreesCrownFromTheBridgeWalksUpToTheTree) {
    for (const Vec3& from : {Vec3{0.5f, 0, 0}, Vec3{0, 0, 0.8f}, Vec3{1.2f, 0, -0.6f}}) {
        SCOPED_TRACE("from " + Where(from));
        ASSERT_TRUE(LaunchReturning({.position = from, .mission = ReturningSave::Mission{0, 0}}));
        Wait(2);
        const Ref<Object> tree = Scenes::FindByName("BigTree");
        ASSERT_TRUE(tree);
        TapAt(ScreenOf(tree->Position() + Vec3{0, 3.5f, 0}));
        WaitOutTheStep();
        Wait(2);
        const Vec3 at = Player()->Position();
        EXPECT_LT(GroundDistance(at, tree->Position()), 2) << "stopped at " << Where(at) << ", short of the tree";
        EXPECT_LT(at.x, -1.5f) << "still on the bridge";
        Quit();
    }
}

// Before, the benches and lamps marked no cells, and the walk from beside the bench ran into the lamp's post for good.
TEST_F(WalksArriveJourney, ATapOnTheAppleBeyondTheSquaresLampWalksRoundTheLampAndPicksItUp) {
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-8, 0, 2}, .mission = ReturningSave::Mission{0, 0}}));
    Wait(2);
    const Ref<Object> apple = LooseNear("Apple", {-3.5f, 0, 0});
    ASSERT_TRUE(apple);
    TapWorld(*apple, 0.12f);
    EXPECT_TRUE(WaitUntil(Holding, 6)) << "the walk ended at " << Where(Player()->Position());
}

// Before, the box round all that is drawn of the big tree reached over the deck there, and the walk went to the tree.
TEST_F(WalksArriveJourney, ATapOnTheMiddleBridgesWestEndWalksOntoTheBridge) {
    for (const Vec3& from : {Vec3{2.5f, 0, 0}, Vec3{0, 0, 2.5f}}) {
        SCOPED_TRACE("from " + Where(from));
        ASSERT_TRUE(LaunchReturning({.position = from, .mission = ReturningSave::Mission{0, 0}}));
        Wait(2);
        for (const Vec3& deck : {Vec3{-1.2f, 0, 0}, Vec3{-1.2f, 0, -0.6f}}) {
            TapAt(ScreenOf(deck));
            WaitOutTheStep();
            const Vec3 at = Player()->Position();
            EXPECT_LT(GroundDistance(at, deck), 0.5f) << "tapped " << Where(deck) << ", stopped at " << Where(at);
        }
        Quit();
    }
}

// Before, the flower by the north-east bench was dropped into the bench's end and flung off it: it lay tumbled away
// from where it was set down, its tap sphere off to one side of what is drawn of it.
TEST_F(WalksArriveJourney, ATapOnEachLooseFlowerInTheSquarePicksItUp) {
    for (const Vec3& flower_at : {Vec3{-6.2f, 0, 5.8f}, Vec3{-4.4f, 0, 6.6f}, Vec3{-5.2f, 0, 9}}) {
        for (const Vec3& away : {Vec3{0, 0, -2.5f}, Vec3{2.5f, 0, 0}}) {
            SCOPED_TRACE("the flower by " + Where(flower_at) + " from " + Where(flower_at + away));
            ASSERT_TRUE(LaunchReturning({.position = flower_at + away, .mission = ReturningSave::Mission{0, 0}}));
            Wait(2);
            const Ref<Object> flower = LooseNear("Flower", flower_at);
            ASSERT_TRUE(flower);
            EXPECT_LT(GroundDistance(flower->Position(), flower_at), 0.3f)
                << "it lies at " << Where(flower->Position());
            TapSeen(*flower);
            EXPECT_TRUE(WaitUntil(Holding, 5)) << "the walk ended at " << Where(Player()->Position());
            Quit();
        }
    }
}

// Someone standing right in the way of a walk straight past them: the child goes round them and arrives, and no talk
// starts. The play-through's child stepping out of the garage and stopping there was not stopped by the neighbour at
// its door but taken back in by the door.
TEST_F(WalksArriveJourney, ATapWalkPastSomeoneStandingInTheWayGoesRoundThemAndArrives) {
    const struct {
        std::string_view who;
        Vec3 at, from, to;
    } walks[] = {{"Zoom", {-4.5f, 0, 2}, {-2.5f, 0, 2}, {-6.2f, 0, 2}},
                 {"Mayor", {-10, 0, 1.6f}, {-13, 0, 1.6f}, {-7.5f, 0, 1.6f}}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(std::string(walk.who) + " from " + Where(walk.from));
        ASSERT_TRUE(LaunchReturning({.position = walk.from, .mission = ReturningSave::Mission{1, 0}}));
        Wait(2);
        const Ref<Object> who = Scenes::FindByName(walk.who);
        ASSERT_TRUE(who);
        ASSERT_LT(GroundDistance(who->Position(), walk.at), 0.1f) << "they stand elsewhere";
        TapAt(ScreenOf(walk.to));
        Wait(4);
        EXPECT_FALSE(Talking()) << "the tap started a talk";
        EXPECT_LT(GroundDistance(Player()->Position(), walk.to), 0.5f)
            << "the walk ended at " << Where(Player()->Position());
        Quit();
    }
}

// The paving in the corners of the fountain's square footing lies outside its round basin, where a child sees ground:
// a walk there ends at the footing's edge, by the spot tapped. Before, it ended where the path's cells ended, a cell
// short, as walks on by Nana Plum's bench to the fountain did.
TEST_F(WalksArriveJourney, ATapOnThePavingInTheFountainsCornerWalksUpToIt) {
    const Vec3 fountain{-10, 0, 4};
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec3 paving = fountain + Vec3{corner.x, 0, corner.y} * 1.14f;
        // From the south, between the benches and the lamps round the fountain.
        const Vec3 from = paving + Vec3{0, 0, -3.2f};
        SCOPED_TRACE("to " + Where(paving) + " from " + Where(from));
        ASSERT_TRUE(LaunchReturning({.position = from, .mission = ReturningSave::Mission{1, 0}}));
        Wait(2);
        TapAt(ScreenOf(paving));
        Wait(3);
        EXPECT_LT(GroundDistance(Player()->Position(), paving), 0.6f) << "stopped at " << Where(Player()->Position());
        Quit();
    }
}

// Before, the walk up to the switch stopped two units off, and the switch went on and off at every step after, the
// child running on the spot: nothing changed the walk once it had arrived.
TEST_F(WalksArriveJourney, ATapOnTheSpeakersSwitchWalksUpToItAndSwitchesThemOnOnce) {
    for (const Vec3& from : {Vec3{-8, 0, 19}, Vec3{-12, 0, 21}, Vec3{-5, 0, 23.3f}}) {
        SCOPED_TRACE("from " + Where(from));
        ASSERT_TRUE(LaunchReturning({.position = from, .mission = ReturningSave::Mission{1, 0}}));
        Wait(1.5);
        const Ref<Object> button = Scenes::FindByName("SpeakersSwitch");
        const Ref<game::Speakers> speakers = Scenes::Find<game::Speakers>();
        ASSERT_TRUE(button && speakers);
        ASSERT_FALSE(speakers->playState);
        TapAt(ScreenOf(button->Position()));
        Wait(4);
        const Vec3 at = Player()->Position();
        EXPECT_LT(GroundDistance(at, button->Position()), 1.3f) << "stopped at " << Where(at);
        EXPECT_TRUE(speakers->playState) << "they do not play";
        Wait(0.5);
        EXPECT_TRUE(speakers->playState) << "they went off again";
        EXPECT_LT(GroundDistance(Player()->Position(), at), 0.01f) << "the child still runs";
        Quit();
    }
}

// Before, the walk from the north-east went past the garden hut's doorway, across the way to the pet shop, and took
// the child into the garden; now walks keep clear of doorways they do not go to.
TEST_F(WalksArriveJourney, ATapOnThePetShopsDoorFromTheNorthEastLeadsIntoThePetShop) {
    for (const Vec3& from : {Vec3{-7, 0, -10}, Vec3{-9, 0, -10}}) {
        SCOPED_TRACE("from " + Where(from));
        ASSERT_TRUE(LaunchReturning({.position = from, .mission = ReturningSave::Mission{1, 0}}));
        Wait(1.5);
        const Ref<Object> door = Scenes::FindByName("PetShopDoor");
        ASSERT_TRUE(door);
        TapAt(ScreenOf(door->Position() + Vec3{0, 1, 0}));
        EXPECT_TRUE(WaitUntil([] { return ActiveScene() == kPetSelection; }, 6)) << "went to scene " << ActiveScene();
        Quit();
    }
}

// A tap on the grass beside the pet shop's door walks there past its mat, not in through the door, and round the shop
// rather than through its walls, which have no solid: they stand 2.7 wide and 0.95 deep behind the door.
TEST_F(WalksArriveJourney, ATapOnTheGrassBesideThePetShopsDoorWalksThereAndStaysOut) {
    constexpr float kBody = 0.2f;
    const auto in_the_walls = [&](Vec3 at) {
        return std::abs(at.x + 9) < 1.35f + kBody && at.z > -14 - kBody && at.z < -13.05f + kBody;
    };
    const struct {
        Vec3 from, to;
    } walks[] = {{{-12, 0, -15}, {-6, 0, -15}}, {{-6, 0, -14.8f}, {-12, 0, -14.8f}}, {{-9, 0, -17}, {-9, 0, -12}},
                 {{-9, 0, -12}, {-9, 0, -17}},  {{-11, 0, -16.5f}, {-7, 0, -13}},    {{-7, 0, -16.5f}, {-11, 0, -12}}};
    for (const auto& walk : walks) {
        SCOPED_TRACE("from " + Where(walk.from) + " to " + Where(walk.to));
        ASSERT_TRUE(LaunchReturning({.position = walk.from, .mission = ReturningSave::Mission{1, 0}}));
        Wait(1.5);
        std::optional<Vec3> through;
        after_frame = [&] {
            const Ref<Object> player = Player();
            if (player && ActiveScene() == kMainMap && in_the_walls(player->Position()) && !through)
                through = player->Position();
        };
        TapAt(ScreenOf(walk.to));
        Wait(5);
        after_frame = {};
        EXPECT_FALSE(through) << "walked through the shop's walls at " << Where(*through);
        EXPECT_EQ(ActiveScene(), kMainMap) << "the walk went into the pet shop";
        if (ActiveScene() == kMainMap) {
            EXPECT_LT(GroundDistance(Player()->Position(), walk.to), 0.6f)
                << "ended at " << Where(Player()->Position());
        }
        Quit();
    }
}

// Before, Flo stood inside the big tree's trunk, and a tap on her was one on the tree: the walk went to the tree's
// spot and no talk started.
TEST_F(WalksArriveJourney, ATapOnFloWalksUpToHerAndTalks) {
    for (const Vec3& from : {Vec3{-2, 0, -5.8f}, Vec3{-6, 0, -2}}) {
        SCOPED_TRACE("from " + Where(from));
        ASSERT_TRUE(LaunchReturning({.position = from, .mission = ReturningSave::Mission{1, 0}}));
        Wait(1.5);
        const Ref<Object> flo = Scenes::FindByName("Flo");
        ASSERT_TRUE(flo);
        TapWorld(*flo, 0.6f);
        ASSERT_TRUE(WaitUntil([] { return Talking(); }, 6)) << "the walk ended at " << Where(Player()->Position());
        EXPECT_EQ(game::DialogUI::itself->m_characterNameText->GetText(), "Flo");
        DismissWhatPopsUp();
        Quit();
    }
}

}  // namespace
}  // namespace tests
