// The town's inhabitants, played: a neighbour asks for something to eat with a bubble over its head, the player
// fetches it and hands it over, and the neighbour thanks them with hearts and a present; another just says hello.
// Then a mission followed by its arrow: talk to Bram, fetch him a pinecone, quit halfway and come back to the last
// checkpoint, finish it and take the reward.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/templates/food_items.h"
#include "content/templates/townsfolk_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/dialog/tutorial_ui.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/world/building/building.h"
#include "game/world/characters/character.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "game/world/nature/tree.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/mission_play.h"
#include "tests/support/drawn_on_screen.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

using game::PickableItem;
using Kestrune::SavedData;

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class TownsfolkJourney : public MissionJourney {
protected:
    // The choice screens before the map are not built yet: a save leaves the player on the square, far zoomed out.
    void StartOnTheSquare(ReturningSave::Mission mission) {
        StartOnTheMap({.position = Vec3{-10, 0, -0.5f}, .zoom = 3, .mission = mission});
    }
    void StartOnTheMap(const ReturningSave& save) {
        ASSERT_TRUE(LaunchReturning(save));
        Wait(2);  // the camera glides over to the player
    }
    void WaitForTheMap() {
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == kMainMap && Player(); }));
        // The camera glides over to the player first.
        Wait(2);
    }
    static Ref<game::PlayerController> Controller() { return Player()->Get<game::PlayerController>(); }

    void TapInhabitant(const Object& who) { TapWorld(who, 0.6f); }
    void TapItem(const Object& item) { TapWorld(item, 0.12f); }

    static const game::DialogUI& Dialog() { return *game::DialogUI::itself; }
    std::string Speaker() const { return Dialog().m_characterNameText->GetText(); }
    // The heading the quest arrow points along, and the one from the player to a thing.
    static float ArrowHeading() { return game::QuestArrow::itself->object().WorldEuler().y; }
    float HeadingTo(const Object& thing) const {
        const Vec3 d = thing.Position() - Player()->Position();
        float heading = std::atan2(d.x, d.z) * engine::kRadToDeg;
        return heading < 0 ? heading + 360 : heading;
    }
    static float AngleBetween(float a, float b) { return std::abs(engine::DeltaAngle(a, b)); }
    // Far off, the arrow at the feet points towards the thing; near it, the arrow hovers over it.
    bool ArrowPointsAt(const Object& thing, float degrees = 5) const {
        const game::QuestArrow& arrow = *game::QuestArrow::itself;
        if (arrow.ReturnArrowState() == game::QuestArrow::ARROW_STATE::VERTICAL)
            return GroundDistance(arrow.m_arrowAnimator->object().Position(), thing.Position()) < 0.1f;
        return AngleBetween(ArrowHeading(), HeadingTo(thing)) < degrees;
    }

    // Taps the lawn a few steps ahead along the arrow until the thing it points at is in reach of a finger, or gone
    // with the scene a tap on the way left.
    void FollowTheArrowTo(const Ref<Object>& thing) {
        for (int i = 0; i < 10 && thing && !InClearView(*thing); ++i) {
            const float heading = ArrowHeading() * engine::kDegToRad;
            const Vec3 ahead = Player()->Position() + Vec3{std::sin(heading), 0, std::cos(heading)} * 3.5f;
            const Vec3 pixel = Camera::Main()->WorldToScreenPoint(ahead);
            TapAt({pixel.x, pixel.y});
            Wait(1.5);
        }
        Wait(0.5);
    }

    // The nearest loose item of a kind that lies in view.
    Ref<Object> NearestInView(PickableItem::ITEM_TYPE type) {
        Ref<Object> best;
        float nearest = 1e9f;
        for (const Ref<PickableItem>& item : Scenes::FindAll<PickableItem>()) {
            if (item->itemType != type || item->object().Parent()) continue;
            const Vec3 pixel = Camera::Main()->WorldToScreenPoint(item->object().Position());
            const bool on_screen = pixel.x > 40 && pixel.y > 40 && pixel.x < 1240 && pixel.y < 680;
            if (!on_screen || engine::UiEvents::HitTest({pixel.x, pixel.y})) continue;
            const float d = GroundDistance(item->object().Position(), Player()->Position());
            if (d < nearest) {
                nearest = d;
                best = &item->object();
            }
        }
        return best;
    }
};

TEST_F(TownsfolkJourney, ANeighbourAsksForFoodGetsItAndSaysThanksAndAnotherSaysHello) {
    // Bram has a mission to give, so he asks for nothing himself.
    StartOnTheSquare({1, 0});

    // Someone waves with a bubble over their head: the food in it is what they would like.
    Ref<Object> bubble;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const Ref<engine::Image>& image : Scenes::FindAll<engine::Image>()) {
                const Ref<Object> parent = image->object().Parent();
                if (image->object().name == "Icon" && parent && parent->name == "NPCRequestBubble" &&
                    parent->IsActive()) {
                    bubble = parent;
                    return true;
                }
            }
            return false;
        },
        40))
        << "nobody asked for anything";
    const Ref<engine::Image> icon = bubble->Find("Icon")->Get<engine::Image>();
    Ref<game::Character> asker;
    for (const Ref<game::Character>& who : Scenes::FindAll<game::Character>()) {
        if (!asker || GroundDistance(who->object().Position(), bubble->Position()) <
                          GroundDistance(asker->object().Position(), bubble->Position()))
            asker = who;
    }
    ASSERT_TRUE(asker);
    EXPECT_TRUE(asker->m_animator->GetBool("Waving")) << "asks without waving";
    const content::FoodItem* wanted = nullptr;
    for (const content::FoodItem& food : content::FoodItems()) {
        const auto sprite = content::EmojiSprite(food.icon);
        if (sprite && icon->GetSprite().texture == sprite->texture && icon->GetSprite().region.x == sprite->region.x &&
            icon->GetSprite().region.y == sprite->region.y)
            wanted = &food;
    }
    ASSERT_TRUE(wanted) << "the bubble shows no food";
    SCOPED_TRACE(std::string(asker->characterName) + " wants " + std::string(wanted->id));

    // Fetch it: a tap on the food walks there and picks it up.
    const Ref<Object> food = NearestInView(wanted->type);
    ASSERT_TRUE(food) << "no " << wanted->id << " in view";
    TapItem(*food);
    ASSERT_TRUE(WaitUntil([&] { return Controller()->ReturnIfItemIsPicked(); }, 15)) << "did not pick it up";

    // Hand it over: a tap on the neighbour walks there, and the food goes from the hand.
    TapInhabitant(asker->object());
    ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15)) << "never got to talk";
    EXPECT_FALSE(food) << "the food was not handed over";
    EXPECT_EQ(Speaker(), asker->characterName);
    EXPECT_EQ(Line(), "Thanks! Here, I got something for you too");
    // Hidden ones too: the close-up hides the trees and houses in front of the camera until the talk ends.
    const auto things = [] {
        return static_cast<int>(Scenes::FindAll<game::InteractableObject>(engine::Search::IncludeInactive).size());
    };
    const int things_before = things();
    TalkToTheEnd();
    WaitFrames(2);
    EXPECT_FALSE(bubble->IsActive()) << "still asking after the thanks";
    EXPECT_TRUE(Scenes::FindByName("HeartsParticle")) << "no hearts";
    EXPECT_EQ(things(), things_before + 1) << "no present";
    EXPECT_FALSE(asker->m_animator->GetBool("Waving")) << "still waving after the thanks";
    Wait(1.5);

    // Another neighbour, asked nothing, just says hello.
    Ref<game::Character> other;
    for (const Ref<game::Character>& who : Scenes::FindAll<game::Character>()) {
        const auto request = who->ReturnMiniInteraction();
        const bool asking = request && request->ReturnIfInteractionIsActive();
        if (who != asker && !asking && who->object().name == "NanaPlum") other = who;
    }
    ASSERT_TRUE(other);
    // The tray under the photo button and the book shows with them, and goes with them while the talk lasts.
    const Ref<engine::Image> tray = Scenes::FindByName("MiniPanel")->Find("Outline")->Get<engine::Image>();
    const auto tray_shown = [&] { return tray->IsEnabled() && tray->object().IsActive(); };
    EXPECT_TRUE(tray_shown()) << "no tray under the photo button and the book";
    for (const char* button : {"PhotoModeButton", "CollectionButton"}) {
        const engine::Rect under = tray->object().Get<RectTransform>()->ScreenRect();
        const engine::Rect over = Scenes::FindByName(button)->Get<RectTransform>()->ScreenRect();
        EXPECT_TRUE(under.Contains(over.Min()) && under.Contains(over.Max())) << button << " is off the tray";
    }
    TapInhabitant(other->object());
    ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15));
    EXPECT_FALSE(tray_shown()) << "an empty tray in the talk";
    EXPECT_EQ(Speaker(), "Nana Plum");
    EXPECT_EQ(Line(), "My, how you have grown!");
    EXPECT_TRUE(other->m_animator->GetBool("Talking")) << "talks without moving";
    TalkToTheEnd();
    EXPECT_TRUE(WaitUntil(tray_shown, 2)) << "the tray did not come back with the buttons";
}

TEST_F(TownsfolkJourney, TheArrowLeadsThroughBramsMissionWhichResumesAtItsCheckpointAndEndsInItsReward) {
    StartOnTheSquare({1, 0});
    const Ref<Object> bram = Scenes::FindByName("Bram");
    ASSERT_TRUE(bram);
    EXPECT_EQ(Objective(), "Say hello to Bram");
    ASSERT_TRUE(WaitUntil([] { return ArrowShown(); }, 2)) << "no arrow";
    EXPECT_TRUE(ArrowPointsAt(*bram)) << "the arrow does not point at Bram";

    const auto hello = [&] {
        TapInhabitant(*bram);
        ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15)) << "never got to Bram";
        EXPECT_EQ(Speaker(), "Bram");
        EXPECT_EQ(Line(), "Hi! I am Bram.");
        TalkToTheEnd();
        EXPECT_EQ(Objective(), "Pick up a pinecone");
    };
    hello();

    // The arrow swings to the nearest pinecone; a tap there picks it up, once the camera is back from the close-up.
    ASSERT_TRUE(WaitUntil([] { return ArrowShown(); }, 2));
    Wait(1.5);
    Ref<Object> pinecone = NearestInView(PickableItem::ITEM_TYPE::PINECONE);
    ASSERT_TRUE(pinecone);
    ASSERT_TRUE(WaitUntil([&] { return ArrowPointsAt(*pinecone); }, 2)) << "the arrow does not point at the pinecone";
    TapItem(*pinecone);
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Bring it to Bram"; }, 15));
    ASSERT_TRUE(WaitUntil([] { return ArrowShown(); }, 2));
    EXPECT_TRUE(WaitUntil([&] { return ArrowPointsAt(*bram, 8); }, 2)) << "the arrow does not lead back to Bram";

    // Thrown down on the way, it has to be picked up again.
    const std::optional<Vec2> throw_button = ScreenPositionOf("ThrowButton");
    ASSERT_TRUE(throw_button) << "no throw button while holding the pinecone";
    Drag(*throw_button, *throw_button + Vec2(-40, -160), 0.5);
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Pick up a pinecone"; }, 3)) << "the drop did not count";

    // Halfway, the app is closed: it opens at the mission's last checkpoint, the hello.
    Relaunch();
    WaitForTheMap();
    EXPECT_EQ(Objective(), "Say hello to Bram");
    EXPECT_EQ(SavedData::GetJSON("CurrentMission"), R"({"currentMissionIndex":1,"currentObjective":0})");
    const Ref<Object> bram_again = Scenes::FindByName("Bram");
    ASSERT_TRUE(bram_again);
    const Object& bram_now = *bram_again;
    TapInhabitant(bram_now);
    ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15));
    TalkToTheEnd();
    ASSERT_EQ(Objective(), "Pick up a pinecone");
    Wait(1.5);
    pinecone = NearestInView(PickableItem::ITEM_TYPE::PINECONE);
    ASSERT_TRUE(pinecone);
    TapItem(*pinecone);
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Bring it to Bram"; }, 15));

    // One tap with the pinecone in hand: Bram takes it, nothing lands at his feet, and he says thanks at once.
    const auto Pinecones = [] {
        return std::ranges::count_if(Scenes::FindAll<PickableItem>(), [](const Ref<PickableItem>& item) {
            return item->ReturnItemType() == PickableItem::ITEM_TYPE::PINECONE;
        });
    };
    const auto pinecones = Pinecones();
    Wait(1);
    TapInhabitant(bram_now);
    ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15)) << "never got to Bram";
    EXPECT_FALSE(Controller()->ReturnIfItemIsPicked()) << "still holding the pinecone";
    EXPECT_EQ(Line(), "A pinecone! Thank you!");
    EXPECT_EQ(Pinecones(), pinecones - 1) << "the pinecone was thrown down, not taken";
    TalkToTheEnd();

    // The reward: the mission-complete card with Bram's axe; its button carries on with the next mission.
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("MissionContinue"); }, 5)) << "no mission-complete card";
    EXPECT_TRUE(Scenes::FindByName("RewardFrame")) << "no reward shown";
    ASSERT_TRUE(Tap("MissionContinue"));
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Talk to Bram"; }, 5));
    EXPECT_EQ(Scenes::FindByName("MissionName")->Get<engine::Text>()->GetText(), "Chop Chop!");
    EXPECT_EQ(SavedData::GetJSON("CurrentMission"), R"({"currentMissionIndex":2,"currentObjective":0})");
    EXPECT_TRUE(game::PlayerToolManager::itself->PlayerHasRightTool(game::PlayerToolManager::PLAYER_TOOLS::AXE))
        << "no axe for the player";
}

// Bram's talk says to tap a tree: the first tap on one, on its leaves too, sets the player chopping.
// A neighbour waves to ask for something behind a garage just in front of them: the garage is drawn see-through so
// that they show. The player stands aside, where no garage comes between them and the camera.
TEST_F(TownsfolkJourney, AWavingNeighbourShowsThroughTheBuildingInFrontOfThem) {
    DrawFrames();
    // In front of the Mayor and of Nana Plum, whichever asks first.
    constexpr std::string_view kGarages =
        R"({"m_allBuildings":[{"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"Garage",)"
        R"("buildingPosition":{"x":-12,"y":0,"z":-3.5},"buildingId":1,"timeLeft":0},)"
        R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"Garage",)"
        R"("buildingPosition":{"x":-13,"y":0,"z":3.5},"buildingId":2,"timeLeft":0}],"unlockedBuildings":[]})";
    StartOnTheMap({.position = Vec3{-7, 0, 1},
                   .zoom = 3,
                   .mission = ReturningSave::Mission{1, 0},
                   .json = {{"Buildings", std::string(kGarages)}}});
    const auto garages = Scenes::FindAll<game::Building>();
    ASSERT_EQ(garages.size(), 2u);
    const auto see_through = [](const game::Building& garage) {
        for (const Ref<engine::MeshRenderer>& part :
             garage.m_buildingPlaceholder->GetAllInChildren<engine::MeshRenderer>())
            if (part->object().layer != engine::Layer("TransparentFX")) return false;
        return true;
    };
    for (const Ref<game::Building>& garage : garages) EXPECT_FALSE(see_through(*garage)) << "before anyone waves";
    // Someone asking, and a garage in front of them within reach.
    const auto asker_and_garage = [&]() -> std::pair<Ref<game::Character>, Ref<game::Building>> {
        for (const Ref<game::Character>& who : Scenes::FindAll<game::Character>()) {
            const auto request = who->ReturnMiniInteraction();
            if (!request || !request->ReturnIfInteractionIsActive()) continue;
            for (const Ref<game::Building>& garage : garages) {
                const Vec3 at = garage->object().Position();
                if (at.z < who->object().Position().z && GroundDistance(at, who->object().Position()) < 8)
                    return {who, garage};
            }
        }
        return {};
    };
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(asker_and_garage().second); }, 40))
        << "nobody asked for anything in front of a garage";
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto [who, garage] = asker_and_garage();
            return garage && see_through(*garage);
        },
        1))
        << "the garage hides the neighbour who waves";
    Wait(1);  // the overlay fades in
    SavePicture("waving-neighbour-behind-a-garage");
}

TEST_F(TownsfolkJourney, TheFirstTapOnATreeAfterBramsTalkChopsIt) {
    StartOnTheMap({.position = Vec3{-13, 0, -1.5f},
                   .zoom = 3,
                   .mission = ReturningSave::Mission{2, 0},
                   .json = {{"Inventory", R"({"playerResources":[],"playerTools":[1]})"}}});
    const Ref<Object> bram = Scenes::FindByName("Bram");
    ASSERT_TRUE(bram);
    TapInhabitant(*bram);
    ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15)) << "never got to Bram";
    TalkToTheEnd();
    ASSERT_EQ(Objective().substr(0, 8), "Get wood");
    Wait(1.5);  // the camera comes back from the close-up
    Ref<Object> tree;
    float nearest = 1e9f;
    for (const Ref<game::Tree>& each : Scenes::FindAll<game::Tree>()) {
        const float d = GroundDistance(each->object().Position(), Player()->Position());
        if (d < nearest && InClearView(each->object(), 2)) {
            nearest = d;
            tree = &each->object();
        }
    }
    ASSERT_TRUE(tree) << "no tree in view";
    TapWorld(*tree, 2);  // over the trunk, among the leaves
    ASSERT_TRUE(WaitUntil([&] { return !tree; }, 40)) << "one tap on the tree did not fell it";
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

// A new player's first mission: the arrow leads to the big tree and to the Mayor, then through the garden hut's
// gate into the tutorial garden, where they pick up an apple and eat it, and back out to the town for the reward.
class FirstMissionJourney : public TownsfolkJourney {};

TEST_F(FirstMissionJourney, TheFirstMissionLeadsIntoTheGardenAndBackToItsReward) {
    StartOnTheMap({.zoom = 3});
    EXPECT_EQ(Objective(), "Walk to the big tree");
    const Ref<Object> tree = Scenes::FindByName("BigTreeSpot");
    ASSERT_TRUE(tree);
    ASSERT_TRUE(WaitUntil([&] { return ArrowShown() && ArrowPointsAt(*tree); }, 2)) << "no arrow to the tree";
    TapWorld(*tree, 0);
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Say hello to the Mayor"; }, 15)) << "never got to the tree";

    const Ref<Object> mayor = Scenes::FindByName("Mayor");
    ASSERT_TRUE(WaitUntil([&] { return ArrowShown() && ArrowPointsAt(*mayor); }, 2)) << "no arrow to the Mayor";
    FollowTheArrowTo(mayor);
    TapInhabitant(*mayor);
    ASSERT_TRUE(WaitUntil([&] { return Talking(); }, 15)) << "never got to the Mayor";
    EXPECT_EQ(Line(), "Hello, little friend!");
    // The talk panel has the lower screen to itself: the zoom buttons would peek out beside it.
    EXPECT_FALSE(IsOnScreen("ZoomIn")) << "the zoom buttons stay during a talk";
    TalkToTheEnd();
    ASSERT_EQ(Objective(), "Go in the little hut");
    Wait(1.5);
    EXPECT_TRUE(IsOnScreen("ZoomIn")) << "the zoom buttons did not come back after the talk";

    const Ref<Object> gate = Scenes::FindByName("GardenGate");
    ASSERT_TRUE(WaitUntil([&] { return ArrowShown() && ArrowPointsAt(*gate); }, 2)) << "no arrow to the hut";
    FollowTheArrowTo(gate);
    TapWorld(*gate, 0);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == 21 && Player(); }, 20)) << "not in the garden";
    Wait(2);
    EXPECT_GT(FacingTheCamera(*Player()), 0.8f) << "the child stands in the garden with its back to the camera";
    EXPECT_EQ(Objective(), "Pick up the apple");
    EXPECT_EQ(SavedData::GetJSON("CurrentMission"), R"({"currentMissionIndex":0,"currentObjective":3})");

    // The gate behind the player stays shut until the mission asks to go back out.
    const Ref<Object> apple = Scenes::FindByName("Apple");
    ASSERT_TRUE(apple);
    ASSERT_TRUE(WaitUntil([&] { return ArrowShown() && ArrowPointsAt(*apple); }, 2)) << "no arrow to the apple";
    FollowTheArrowTo(apple);
    TapItem(*apple);
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Munch the apple"; }, 15)) << "did not pick up the apple";
    EXPECT_EQ(Scenes::ActiveIndex(), 21);
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("EatButton"); }, 2)) << "nothing to eat it with";
    // The apple is in the hand: a spotlight, not the arrow, shows which button eats it.
    const auto spotlit = [] {
        return game::TutorialUI::itself && game::TutorialUI::itself->m_fill &&
               game::TutorialUI::itself->m_fill->IsActiveSelf();
    };
    EXPECT_TRUE(spotlit()) << "nothing shows which button eats the apple";
    Wait(0.5);  // the spotlight's hole glides over to it
    // The hole is as wide as the button, which popped in under it: all of the button shows lit, not only its middle.
    const Ref<Object> eat = Scenes::FindByName("EatButton");
    ASSERT_TRUE(eat);
    const Rect button = eat->Get<RectTransform>()->ScreenRect();
    const Ref<Object> near_edge = engine::UiEvents::HitTest(button.Center() + button.Size() * 0.3f);
    EXPECT_TRUE(near_edge && near_edge->IsWithin(*eat))
        << "the spotlight shades the button's edge: " << (near_edge ? near_edge->Path() : "nothing");
    EXPECT_FALSE(ArrowShown()) << "the arrow hovers over the apple in the player's hand";
    ASSERT_TRUE(Tap("EatButton"));
    Wait(0.3);
    EXPECT_GT(FacingTheCamera(*Player()), 0.8f) << "the apple is eaten facing away";
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Go back outside"; }, 10)) << "the apple was not eaten";
    EXPECT_FALSE(spotlit()) << "the spotlight stays after the apple is eaten";
    EXPECT_FALSE(apple) << "the apple is still there";
    Wait(1);

    const Ref<Object> exit = Scenes::FindByName("GardenExit");
    ASSERT_TRUE(WaitUntil([&] { return ArrowShown() && ArrowPointsAt(*exit); }, 2)) << "no arrow to the way out";
    FollowTheArrowTo(exit);
    // The lawn drawn under the arch is the way out now, so a tap on the way there may already have led out.
    if (exit) TapWorld(*exit, 0);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }, 20)) << "still in the garden";
    // Back at the hut that the garden is behind, not where the garden's own ground would put the player on the map.
    Wait(0.5);
    const Ref<Object> hut_gate = Scenes::FindByName("GardenGate");
    ASSERT_TRUE(hut_gate);
    EXPECT_LT(GroundDistance(Player()->Position(), hut_gate->Position()), 3) << "not out by the garden hut";
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("MissionContinue"); }, 5)) << "no reward for the first mission";
    ASSERT_TRUE(Tap("MissionContinue"));

    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Say hello to Bram"; }, 5));
    EXPECT_EQ(SavedData::GetJSON("CurrentMission"), R"({"currentMissionIndex":1,"currentObjective":0})");

    // The arrow leads on to Bram, away from the hut: a tap on it walks that way, not back in through the door.
    const Ref<Object> bram = Scenes::FindByName("Bram");
    ASSERT_TRUE(bram);
    ASSERT_TRUE(WaitUntil([&] { return ArrowShown() && ArrowPointsAt(*bram); }, 3)) << "no arrow to Bram";
    Wait(1);
    const Vec3 drawn = game::QuestArrow::itself->m_arrowAnimator->object().Position();
    const float before = GroundDistance(Player()->Position(), bram->Position());
    TapAt(ScreenOf(drawn));
    Wait(3);
    ASSERT_EQ(Scenes::ActiveIndex(), kMainMap) << "the tap on the arrow led back into the garden";
    EXPECT_LT(GroundDistance(Player()->Position(), bram->Position()), before - 1)
        << "the tap did not lead towards Bram";
}

// Run there by a finger held ahead of the player, the first step counts on walking in; the ring round the tree rests
// while the player stands in it and wakes once they have walked off.
TEST_F(FirstMissionJourney, RunningIntoTheBigTreeCountsAndItsRingWakesOnceThePlayerLeaves) {
    StartOnTheMap({.zoom = 3});
    const Ref<Object> tree = Scenes::FindByName("BigTreeSpot");
    ASSERT_TRUE(tree);
    const Ref<Object> zone = tree->FindDescendant("BigTreeZone");
    ASSERT_TRUE(zone);
    const Ref<engine::Collider> ring = zone->Get<engine::Collider>();
    ASSERT_TRUE(ring && ring->IsEnabled());
    const auto screen = [](Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return Vec2{pixel.x, pixel.y};
    };
    const Vec2 from = screen(Player()->Position());
    const Vec2 to = screen(tree->Position());
    InputFeed::TouchDown(0, from);
    WaitFrames();
    for (int i = 1; i <= 10; ++i) {
        InputFeed::TouchMove(0, Lerp(from, to, i / 10.f));
        WaitFrames();
    }
    bool resting = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            resting = !ring->IsEnabled();
            return Objective() == "Say hello to the Mayor";
        },
        8))
        << "running into the tree did not count";
    InputFeed::TouchUp(0, to);
    WaitFrames();
    EXPECT_TRUE(resting) << "the ring stayed awake with the player in it";

    const Vec3 there = Player()->Position();
    Drag(screen(there), screen(there) - Vec2(0, 200), 1.5);
    Wait(0.5);
    EXPECT_GT(GroundDistance(Player()->Position(), zone->Position()), 2);
    EXPECT_TRUE(ring->IsEnabled()) << "the ring did not wake after the player left";
}

// The big tree answers a tap on what is drawn of it: a tap on the grass beside its trunk walks the player there and no
// further, one on its trunk takes them to the tree.
TEST_F(FirstMissionJourney, ATapBesideTheBigTreeWalksThereAndOneOnItsTrunkReachesIt) {
    StartOnTheMap({.position = Vec3{-5, 0, -7}, .zoom = 3});
    const Ref<Object> tree = Scenes::FindByName("BigTree");
    ASSERT_TRUE(tree);
    const Vec3 beside = tree->Position() + Vec3{-1.45f, 0, 0};
    TapAt(ScreenOf(beside));
    WaitOutTheStep();
    EXPECT_LT(GroundDistance(Player()->Position(), beside), 0.5f) << "the tap on the grass went to the tree";
    EXPECT_EQ(Objective(), "Walk to the big tree");
    TapAt(ScreenOf(tree->Position() + Vec3{0, 1.2f, 0}));
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Say hello to the Mayor"; }, 15)) << "the trunk led nowhere";
}

// The big tree's crown hides the grass behind it: a tap on it walks the player up to the tree on this side, where
// the finger is, not round behind it.
TEST_F(FirstMissionJourney, ATapOnTheBigTreesCrownWalksUpToItOnThisSide) {
    StartOnTheMap({.position = Vec3{-3, 0, -9}, .zoom = 3});
    const Ref<Object> tree = Scenes::FindByName("BigTree");
    ASSERT_TRUE(tree);
    for (const float height : {3.f, 3.5f, 4.f}) {
        SCOPED_TRACE("crown at " + std::to_string(height));
        TapAt(ScreenOf(tree->Position() + Vec3{0, height, 0}));
        WaitOutTheStep();
        Wait(2);
        const Vec3 at = Player()->Position();
        EXPECT_LT(at.z, tree->Position().z - 1) << "walked behind the tree";
        EXPECT_LT(GroundDistance(at, tree->Position()), 3.5f) << "did not walk up to the tree";
        TapAt(ScreenOf({-3, 0, -9}));
        WaitOutTheStep();
        Wait(1);
    }
}

// A child taps on through the talk: the tap on the arrow that closes it, and the next ones where the arrow was while
// they keep coming, are the bubble's, and the player stays where they listened. After a pause the spot is ground.
TEST_F(FirstMissionJourney, TapsOnTheArrowAsTheTalkClosesDoNotWalkThePlayerAway) {
    StartOnTheMap({.position = Vec3{-10, 0, 0.6f}, .mission = ReturningSave::Mission{0, 1}});
    const Ref<Object> mayor = Scenes::FindByName("Mayor");
    ASSERT_TRUE(mayor);
    ASSERT_TRUE(Approach(mayor, 0.6f));
    TapWorld(*mayor, 0.6f);
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 20)) << "no talk";
    Wait(1);  // the bubble pops in
    const std::optional<Vec2> arrow = ScreenPositionOf("DialogNext");
    ASSERT_TRUE(arrow);
    const Vec2 spot = *arrow;
    for (int line = 0; line < 8 && Talking(); ++line) {
        Wait(2);  // the line types out
        TapAt(spot);
    }
    ASSERT_FALSE(Talking());
    const Vec3 listened = Player()->Position();
    for (int tap = 0; tap < 6; ++tap) {
        Wait(0.35);
        TapAt(spot);
    }
    Wait(2);
    ASSERT_FALSE(UiEvents::HitTest(spot)) << "the spot is no ground once the talk is over";
    EXPECT_LT(GroundDistance(Player()->Position(), listened), 0.1f) << "the taps on the arrow walked the player";
    TapAt(spot);
    Wait(2);
    EXPECT_GT(GroundDistance(Player()->Position(), listened), 0.5f) << "the spot never walked again";
}

// At the big tree the arrow to the Mayor lies under the tree's crown, which must not hide it.
TEST_F(FirstMissionJourney, TheArrowShowsThroughTheTreeItLiesUnder) {
    DrawFrames();
    StartOnTheMap({.zoom = 3});
    const Ref<Object> tree = Scenes::FindByName("BigTreeSpot");
    ASSERT_TRUE(tree);
    TapWorld(*tree, 0);
    ASSERT_TRUE(WaitUntil([&] { return Objective() == "Say hello to the Mayor"; }, 15)) << "never got to the tree";
    Wait(1);
    ASSERT_TRUE(ArrowShown());
    const Ref<Object> arrow = Scenes::FindByName("QuestArrow");
    ASSERT_TRUE(arrow);
    const Ref<engine::MeshRenderer> mesh = arrow->GetInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(mesh);
    // What is drawn of it: its gold over the rectangle it covers on screen, not the crown's green.
    const engine::Bounds bounds = mesh->WorldBounds();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                      corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(at);
        lo = glm::min(lo, Vec2(pixel.x, pixel.y));
        hi = glm::max(hi, Vec2(pixel.x, pixel.y));
    }
    const Rect covered = Rect::FromCorners(lo, hi);
    const engine::FrameImage frame = engine::Window::ReadFrame();
    ASSERT_GT(frame.width, 0);
    int gold = 0, all = 0;
    for (int y = std::max(0, int(covered.y)); y < std::min(frame.height, int(covered.y + covered.height)); ++y) {
        for (int x = std::max(0, int(covered.x)); x < std::min(frame.width, int(covered.x + covered.width)); ++x) {
            const std::uint8_t* rgba = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            gold += rgba[0] > 200 && rgba[1] > 150 && rgba[2] < 120;
            ++all;
        }
    }
    ASSERT_GT(all, 100) << "the arrow covers almost nothing on screen";
    SavePicture("arrow-under-the-tree");
    // Drawn whole it fills about a fifth of that rectangle; under the crown, what peeks through is under a tenth.
    EXPECT_GT(gold, all / 10) << "the crown hides the arrow: " << gold << " of " << all << " pixels are its gold";
}

// Beside the Mayor and below him on screen, as a player walking up from the big tree stands, an arrow over his head
// would lie under the mission card in the top left corner: it keeps pointing from the player instead.
TEST_F(FirstMissionJourney, TheArrowToTheMayorStaysClearOfTheMissionCard) {
    StartOnTheMap({.position = Vec3{-8.4f, 0, 0.4f}, .mission = ReturningSave::Mission{0, 1}});
    const Ref<Object> mayor = Scenes::FindByName("Mayor");
    ASSERT_TRUE(mayor);
    ASSERT_LT(GroundDistance(Player()->Position(), mayor->Position()), game::QuestArrow::MARKER_DISTANCE);
    ASSERT_TRUE(WaitUntil([&] { return ArrowShown() && ArrowPointsAt(*mayor); }, 2)) << "no arrow to the Mayor";
    Wait(0.5);
    const Ref<engine::MeshRenderer> mesh =
        game::QuestArrow::itself->m_arrowAnimator->object().GetInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(mesh);
    const Vec2 shown = ScreenOf(mesh->WorldBounds().Center());
    const Ref<Object> cover = engine::UiEvents::HitTest(shown);
    EXPECT_FALSE(cover) << "the arrow is under " << cover->Path();
    EXPECT_TRUE(ArrowPointsAt(*mayor)) << "the arrow lost the Mayor";

    // Right by him, with his head clear of the card, it stands over him.
    TapAt(ScreenOf(mayor->Position() + Vec3{0.4f, 0, -0.9f}));
    WaitOutTheStep();
    ASSERT_TRUE(WaitUntil(
        [] { return game::QuestArrow::itself->ReturnArrowState() == game::QuestArrow::ARROW_STATE::VERTICAL; }, 2))
        << "no arrow over the Mayor's head beside him";
    EXPECT_TRUE(ArrowPointsAt(*mayor));
}

// Walking round the Mayor, near and a little farther, at every zoom and screen shape: standing over him the arrow
// stays clear above his face, and lying flat at its full length it never lies across it. (Close by, where one over
// him would be under the HUD, it lies shorter and its tip may reach his head's box.) Before, standing its tip dipped
// into his hat and face, and lying flat from a child a few steps off it lay across him.
TEST_F(FirstMissionJourney, TheArrowToTheMayorNeverCoversHisFace) {
    const Vec3 mayor_at{-10, 0, 1.6f};
    for (const Vec2& shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        StartOnTheMap({.position = mayor_at + Vec3{0, 0, -3.5f}, .zoom = 0, .mission = ReturningSave::Mission{0, 1}});
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        const Ref<Object> mayor = Scenes::FindByName("Mayor");
        ASSERT_TRUE(mayor && mayor->FindDescendant("Head"));
        int standing = 0, lying = 0, covered = 0;
        after_frame = [&] {
            if (!ArrowShown() || Talking()) return;
            const bool stands = game::QuestArrow::itself->ReturnArrowState() == game::QuestArrow::ARROW_STATE::VERTICAL;
            ++(stands ? standing : lying);
            const Rect arrow = DrawnOnScreen(game::QuestArrow::itself->m_arrowAnimator->object());
            const Rect face = DrawnOnScreen(*mayor->FindDescendant("Head"));
            const float across = std::max(0.f, std::min(arrow.Max().x, face.Max().x) - std::max(arrow.x, face.x));
            const float up = std::max(0.f, std::min(arrow.Max().y, face.Max().y) - std::max(arrow.y, face.y));
            const float share = across * up / (face.width * face.height);
            const bool shortened = !stands && game::QuestArrow::itself->m_arrowAnimator->object().LocalPosition().z <
                                                  game::QuestArrow::ARROW_OFFSET_FORWARD;
            if (share == 0 || shortened || covered++ > 0) return;
            ADD_FAILURE() << "the arrow, " << (stands ? "standing" : "lying") << ", covers " << share
                          << " of his face at zoom " << game::PlayerCameraController::itself->currentZoomIndex
                          << ", the child " << GroundDistance(Player()->Position(), mayor->Position()) << " from him";
        };
        for (int zoom = 0; zoom < 4; ++zoom) {
            if (zoom > 0) {
                ASSERT_TRUE(Tap("ZoomOut"));
            }
            for (const float away : {2.2f, 3.4f}) {
                for (int step = 0; step < 8; ++step) {
                    const float turn = step * engine::kPi / 4;
                    const Vec2 at = ScreenOf(mayor_at + Vec3{std::sin(turn), 0, -std::cos(turn)} * away);
                    // The ground under the HUD's corners and off the screen is not for tapping.
                    const Vec2 middle = ScreenCenter();
                    if (std::abs(at.x - middle.x) > middle.x * 0.7f || std::abs(at.y - middle.y) > middle.y * 0.6f)
                        continue;
                    TapAt(at);
                    WaitOutTheStep();
                    DismissWhatPopsUp();
                }
            }
        }
        after_frame = {};
        EXPECT_GT(standing, 100) << "the arrow hardly stood over him";
        EXPECT_GT(lying, 100) << "the arrow hardly pointed at him";
        EXPECT_EQ(covered, 0) << "frames with his face covered, of " << standing + lying;
        Quit();
    }
}

// Walking on from the Mayor to the garden hut, a tap on its wall beside the door, where the hut itself does not
// answer, finds the ground behind the wall, under the hut. The walk ends at the hut instead of pressing the player
// into its back, where the cast to the camera started inside the hut and left it solid over them: at no step is the
// player hidden by a hut that is not see-through.
TEST_F(FirstMissionJourney, ATapOnTheHutsWallNeverLeavesThePlayerHiddenInItsBack) {
    StartOnTheMap({.position = Vec3{-10, 0, 0.6f}, .mission = ReturningSave::Mission{0, 1}});
    const Ref<Object> mayor = Scenes::FindByName("Mayor");
    const Ref<Object> hut = Scenes::FindByName("GardenHut");
    const Ref<Object> solid = Scenes::FindByName("GardenHutZone");
    ASSERT_TRUE(mayor && hut && solid);
    TalkTo(mayor, "Hello, little friend!");
    ASSERT_EQ(Objective(), "Go in the little hut");

    const Ref<engine::Collider> walls = solid->Get<engine::Collider>();
    const Ref<engine::MeshRenderer> drawn = hut->GetInChildren<engine::MeshRenderer>();
    int hidden_solid = 0;
    after_frame = [&] {
        if (Scenes::ActiveIndex() != kMainMap || !Player()) return;
        // Hidden when the hut's solid stands between the camera and the player's legs, body and head.
        const Vec3 ahead = Camera::Main()->object().Forward();
        bool hidden = true;
        for (const float height : {0.35f, 0.6f, 0.85f}) {
            const Vec3 point = Player()->Position() + Vec3{0, height, 0};
            bool covered = false;
            for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
                     {point - ahead * 20.f, ahead}, 20, {.mask = engine::Layer("Buildings"), .hit_triggers = false}))
                covered |= hit.collider == walls;
            hidden &= covered;
        }
        hidden_solid += hidden && drawn->object().layer.Name() != "TransparentFX";
    };
    TapAt(ScreenOf(hut->Position() + Vec3{-0.6f, 1.4f, -0.6f}));
    Wait(6);
    after_frame = {};
    EXPECT_EQ(hidden_solid, 0) << "frames with the player hidden behind the solid hut";
    EXPECT_EQ(Scenes::ActiveIndex(), kMainMap);
}

}  // namespace
}  // namespace tests
