// Things a child picks up in the town: a pinecone thrown with the throw button, an apple carried through the home's
// door and out again, still the same apple in the hand, and then eaten.

#include <set>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/player/player_controller.h"
#include "game/world/objects/object_map_data.h"
#include "game/world/objects/pickable_item.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

using game::PickableItem;
using Item = PickableItem::ITEM_TYPE;

constexpr int kHome = 7;

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class CarriedItemsJourney : public Journey {
protected:
    void StartBesideTheHome() {
        ASSERT_TRUE(LaunchReturning({.position = Vec3{-13, 0, -3}, .zoom = 3, .mission = {{1, 0}}}));
        Wait(2);  // the camera glides over to the player
    }
    void WaitForScene(int scene) {
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == scene && Player(); }, 20));
        Wait(2);  // the camera glides over to the player
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Ref<game::PlayerController> Controller() { return Player()->Get<game::PlayerController>(); }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    static Ref<PickableItem> LooseItem(Item type, Vec3 near) {
        for (const Ref<PickableItem>& item : Scenes::FindAll<PickableItem>()) {
            if (item->itemType == type && !item->object().Parent() &&
                GroundDistance(item->object().Position(), near) < 1)
                return item;
        }
        return {};
    }
    static Ref<PickableItem> Held() { return Controller()->ReturnPickedItem(); }
    static int IdOf(const PickableItem& item) {
        const Ref<game::ObjectMapData> data = item.object().Get<game::ObjectMapData>();
        return data ? data->ReturnPersistentID() : -1;
    }
    void PickUp(const PickableItem& item) {
        TapAt(ScreenOf(item.object().Position() + Vec3{0, 0.12f, 0}));
        ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Held()); }, 15)) << "did not pick it up";
        Wait(0.5);
    }
    void WalkTo(Vec3 at) {
        TapAt(ScreenOf(at));
        ASSERT_TRUE(WaitUntil([&] { return GroundDistance(Player()->Position(), at) < 1; }, 15))
            << "did not get there but to " << Player()->Position().x << ", " << Player()->Position().z << " in state "
            << engine::EnumName(Controller()->ReturnPlayerState());
    }
    // Every world object of the scene has its own persistent id.
    static void ExpectUniqueIds() {
        std::set<int> seen;
        for (const Ref<game::ObjectMapData>& data : Scenes::FindAll<game::ObjectMapData>()) {
            if (!data->isSet) continue;
            EXPECT_TRUE(seen.insert(data->ReturnPersistentID()).second)
                << "id " << data->ReturnPersistentID() << " is used twice, by " << data->object().Path();
        }
    }
};

TEST_F(CarriedItemsJourney, APineconeIsThrownAndAnAppleCarriedIntoTheHomeAndOutAndEaten) {
    StartBesideTheHome();

    // Throw: the button is held and dragged back to aim, and let go.
    const Ref<PickableItem> pinecone = LooseItem(Item::PINECONE, {-13.2f, 0, -4.3f});
    ASSERT_TRUE(pinecone);
    PickUp(*pinecone);
    ASSERT_EQ(Held(), pinecone);
    const std::optional<Vec2> button = ScreenPositionOf("ThrowButton");
    ASSERT_TRUE(button) << "no throw button while holding the pinecone";
    const Vec3 stood = Player()->Position();
    Drag(*button, *button + Vec2(-40, -160), 0.5);
    ASSERT_TRUE(WaitUntil([] { return !Held(); }, 3)) << "the pinecone is still in the hand";
    Wait(2);
    // A dropped one lands by the hand, a third of a unit before the body.
    EXPECT_GT(GroundDistance(pinecone->object().Position(), stood), 1) << "the pinecone only dropped";

    // Carry: the apple goes into the home in the hand, and out again.
    const Ref<PickableItem> apple = LooseItem(Item::APPLE, {-12, 0, -1.5f});
    ASSERT_TRUE(apple);
    const Vec3 apple_spot = apple->object().Position();
    PickUp(*apple);
    ASSERT_EQ(Held(), apple) << "picked up something else";
    // Towards the door, which lies behind the mission card from here.
    const Ref<Object> door = Scenes::FindByName("HomeDoor");
    ASSERT_TRUE(door);
    const Vec3 way = door->Position() - Player()->Position();
    TapAt(ScreenOf(Player()->Position() + Vec3{way.x, 0, way.z} * 0.6f));
    Wait(3);
    ASSERT_TRUE(Tap("HomeDoor"));
    WaitForScene(kHome);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Held()); }, 2)) << "the apple was left outside";
    EXPECT_EQ(Held(), apple) << "another thing in the hand";
    ExpectUniqueIds();
    // A few steps into the room arm the way out.
    const Vec3 inside = Player()->Position() * 0.5f;
    WalkTo(inside);
    ASSERT_TRUE(Tap("ExitDoor"));
    WaitForScene(kMainMap);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Held()); }, 2)) << "the apple was left in the home";
    EXPECT_EQ(Held(), apple);
    ExpectUniqueIds();
    EXPECT_FALSE(LooseItem(Item::APPLE, apple_spot)) << "the carried apple also lies where it was picked up";

    // Eat it, turned to the camera.
    ASSERT_TRUE(Tap("EatButton"));
    Wait(0.3);
    EXPECT_GT(FacingTheCamera(*Player()), 0.8f) << "the apple is eaten facing away";
    ASSERT_TRUE(WaitUntil([] { return !Held(); }, 5)) << "the apple was not eaten";
    Wait(1);
    EXPECT_FALSE(apple) << "the eaten apple is still about";
    EXPECT_FALSE(LooseItem(Item::APPLE, apple_spot));
}

}  // namespace
}  // namespace tests
