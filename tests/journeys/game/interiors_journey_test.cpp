// Every room behind a door on the map: the player comes in through its one door, steps into the room, can walk
// about, and leaves through the same door to the map. The doors on the map of the rooms that the player builds come
// with those buildings, so the game starts in each room, as the desktop can.

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_events.h"
#include "game/world/objects/interactable_object.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/drawn_on_screen.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

using Kestrune::SavedData;

// The rooms behind a door on the map, the garage aside (it has doors of its own).
constexpr int kRooms[] = {kBakery, kHome, kFuelStation, kGuestHouse, kFishingHut, kBathHouse, kMall};

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class InteriorsJourney : public Journey {
protected:
    // The game started in the room, as where the last run left the player, once the room has its player and door.
    void StartIn(int room, std::string_view door = "ExitDoor") {
        SavedData::SetInt("LastSceneLoaded", room);
        Quit();
        Launch({}, room);
        ASSERT_TRUE(WaitUntil([&] { return Scenes::FindByName("Player") && Scenes::FindByName(door); }));
        ASSERT_EQ(Scenes::ActiveIndex(), room);
    }
};

TEST_F(InteriorsJourney, EachRoomIsEnteredByItsDoorAndLeftByIt) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    for (const int room : kRooms) {
        SCOPED_TRACE("scene " + std::to_string(room));
        StartIn(room);
        const Ref<Object> player = Scenes::FindByName("Player");
        const Ref<Object> door = Scenes::FindByName("ExitDoor");
        Wait(1.5);
        // In through the door and a step and a half into the room, facing it.
        EXPECT_NEAR(GroundDistance(player->Position(), door->Position()), 1.5f, 0.3f);
        EXPECT_GT(Dot(FaceDirection(*player), door->Forward()), 0.7f) << "does not face the room";
        EXPECT_TRUE(IsOnScreen("Player"));

        // A walk to the middle of the room, then back out.
        TapAt(ScreenOf({0, 0, 0}));
        Wait(2.5);
        EXPECT_GT(GroundDistance(player->Position(), door->Position()), 2.f) << "could not walk into the room";
        ASSERT_TRUE(Tap("ExitDoor"));
        EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }, 10))
            << "the door did not lead out";
    }
}

// A seat is sat on facing the room, where the camera looks in from: the child sees the face, and the player sits
// on the seat, not beside it.
TEST_F(InteriorsJourney, ASeatIsSatOnFacingTheRoom) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    const struct {
        int room;
        std::string_view seat, target = "SeatTarget";
    } seats[] = {{kMall, "Bench"},          {kBakery, "CafeStool"},        {kHome, "Armchair"},
                 {kGuestHouse, "Armchair"}, {kFuelStation, "WindowStool"}, {kFishingHut, "Stool"},
                 {kBathHouse, "Bench"},     {kBathHouse, "Toilet"},        {kBathHouse, "Bathtub", "BathTarget"}};
    for (const auto& [room, name, target_name] : seats) {
        SCOPED_TRACE(std::string(name) + " in scene " + std::to_string(room));
        StartIn(room);
        Wait(1.5);
        const Ref<Object> player = Scenes::FindByName("Player");
        const Ref<Object> target = Scenes::FindByName(name)->Find(target_name);
        ASSERT_TRUE(target);
        ASSERT_TRUE(Tap(name));
        // The toilet lets the child off again after a flush: looked at as soon as the hop lands.
        const auto seated = [&] {
            return GroundDistance(player->Position(), target->Position()) < 0.1f &&
                   std::abs(player->Position().y - target->Position().y) < 0.05f;
        };
        ASSERT_TRUE(WaitUntil(seated, 8)) << "did not sit on the seat";
        // Where the eyes are drawn, against the middle of the head.
        const Vec3 head = player->Find("Body/Head")->Get<engine::MeshRenderer>()->WorldBounds().Center();
        const Vec3 eyes = player->Find("Body/Head/Eyes")->Get<engine::MeshRenderer>()->WorldBounds().Center();
        EXPECT_LT(Dot(eyes - head, Camera::Main()->object().Forward()), 0) << "sits with the back to the room";
    }
}

// A child who wants out taps the door they see in the back wall, halfway up it, not the floor before it.
TEST_F(InteriorsJourney, ATapOnTheDoorInTheWallLeadsOut) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    // The garage's street door stands in its side wall, open towards the camera.
    const std::pair<int, std::string_view> rooms[] = {{6, "ExitDoor"},  {7, "ExitDoor"},  {8, "DoorOut"},
                                                      {9, "ExitDoor"},  {10, "ExitDoor"}, {11, "ExitDoor"},
                                                      {14, "ExitDoor"}, {15, "ExitDoor"}};
    for (const auto& [room, name] : rooms) {
        SCOPED_TRACE("scene " + std::to_string(room));
        StartIn(room, name);
        Wait(1.5);
        TapAt(ScreenOf({0, 0, 0}));  // the middle of the floor
        Wait(2.5);
        const Ref<Object> door = Scenes::FindByName(name);
        const Vec3 in_the_wall = door->Position() - door->Forward() * 0.5f + Vec3{0, 1, 0};
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(in_the_wall);
        TapAt({pixel.x, pixel.y});
        EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }, 10))
            << "the door in the wall did not lead out";
    }
}

// Told to go back outside, a child looks for the door: at every screen shape the door in the back wall, and the
// shop's fitting booth beside it, show whole and clear of the mission card and the HUD's buttons.
TEST_F(InteriorsJourney, TheDoorOutShowsClearOfTheHudAtEveryShape) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    for (const int room : kRooms) {
        // The card shows in a room while a mission is played there: the home's last step, or the shop's.
        SavedData::SetJSON("CurrentMission", room == kHome ? R"({"currentMissionIndex":5,"currentObjective":2})"
                                                           : R"({"currentMissionIndex":19,"currentObjective":3})");
        StartIn(room);
        Wait(2);  // the card pops in
        for (const Vec2& shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
            SCOPED_TRACE(fmt::format("scene {} at {}x{}", room, shape.x, shape.y));
            Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
            WaitFrames(2);
            if (room == kHome || room == kMall) {
                EXPECT_TRUE(IsOnScreen("MissionCard")) << "no card to keep clear of";
            }
            std::vector<Ref<Object>> shown{Scenes::FindByName("Room")->Find("Door")};
            if (room == kMall) shown.push_back(Scenes::FindByName("FittingRoomBooth"));
            for (const Ref<Object>& thing : shown) {
                ASSERT_TRUE(thing);
                const Rect drawn = DrawnOnScreen(*thing);
                EXPECT_TRUE(Rect(0, 0, shape.x, shape.y).Contains(drawn.Min()) &&
                            Rect(0, 0, shape.x, shape.y).Contains(drawn.Max()))
                    << thing->name << " leaves the screen";
                int covered = 0;
                for (float x = drawn.x; x <= drawn.x + drawn.width; x += 6) {
                    for (float y = drawn.y; y <= drawn.y + drawn.height; y += 6)
                        covered += bool(UiEvents::HitTest({x, y}));
                }
                EXPECT_EQ(covered, 0) << thing->name << " lies under the HUD";
            }
        }
        Screen::Resize(1280, 720);
    }
}

// A child who walks in and changes their mind: a tap on the door straight away leads out.
TEST_F(InteriorsJourney, ATapOnTheDoorRightAfterComingInLeadsOut) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    const std::pair<int, std::string_view> rooms[] = {{6, "ExitDoor"},  {7, "ExitDoor"},  {8, "DoorOut"},
                                                      {9, "ExitDoor"},  {10, "ExitDoor"}, {11, "ExitDoor"},
                                                      {14, "ExitDoor"}, {15, "ExitDoor"}};
    for (const auto& [room, door] : rooms) {
        SCOPED_TRACE("scene " + std::to_string(room));
        StartIn(room, door);
        Wait(1.5);
        ASSERT_TRUE(Tap(door));
        EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Scenes::FindByName("Player"); }, 10))
            << "the door did not lead out";
    }
}

// A child who has just come in taps a piece that answers taps, one along the back wall past the door too: the walk
// up to it ends at the piece, and does not lead out by the door it passes.
TEST_F(InteriorsJourney, ATapOnAPieceRightAfterComingInStaysInTheRoom) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    int tried = 0;
    for (const int room : kRooms) {
        StartIn(room);
        std::vector<std::string> pieces;
        for (const Ref<game::InteractableObject>& usable : Scenes::FindAll<game::InteractableObject>())
            if (usable->object().Parent()) pieces.push_back(usable->object().Parent()->name);
        for (const std::string& name : pieces) {
            SCOPED_TRACE("scene " + std::to_string(room) + ", " + name);
            StartIn(room);
            Wait(1.5);
            const Ref<Object> piece = Scenes::FindByName(name);
            ASSERT_TRUE(piece);
            const auto usable = piece->GetAllInChildren<game::InteractableObject>();
            ASSERT_FALSE(usable.empty());
            const Ref<engine::Collider> box = usable.front()->object().Get<engine::Collider>();
            const Vec3 pixel = Camera::Main()->WorldToScreenPoint(box ? box->WorldBounds().Center()
                                                                      : usable.front()->object().Position());
            if (UiEvents::HitTest({pixel.x, pixel.y})) continue;
            ++tried;
            const Vec3 from = Scenes::FindByName("Player")->Position();
            TapAt({pixel.x, pixel.y});
            Wait(4);
            ASSERT_EQ(Scenes::ActiveIndex(), room) << "the walk from " << from.x << ", " << from.z << " led out";
        }
    }
    EXPECT_GT(tried, 15) << "too few pieces in sight to tell";
}

// A child taps the top of a mannequin or a cupboard, what the finger is on, and the player walks up to it on this
// side, as to the floor before it, not round to the floor hidden behind it, by the door out.
TEST_F(InteriorsJourney, ATapOnTheTopOfAPieceOfFurnitureWalksUpToItNotBehindIt) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    int tried = 0;
    for (const int room : kRooms) {
        StartIn(room);
        Wait(1.5);
        for (const Ref<engine::BoxCollider>& solid : Scenes::FindAll<engine::BoxCollider>()) {
            if (solid->object().name != "Solid" || !solid->object().Parent()) continue;
            const Object& piece = *solid->object().Parent();
            SCOPED_TRACE("scene " + std::to_string(room) + ", " + piece.name);
            engine::Bounds drawn = solid->WorldBounds();
            for (const Ref<engine::MeshRenderer>& part : piece.GetAllInChildren<engine::MeshRenderer>())
                drawn.Include(part->WorldBounds());
            // Only what stands higher than its footing: over that, the floor behind shows beyond its top.
            if (drawn.max.y < solid->WorldBounds().max.y + 0.2f) continue;
            // From the middle of the room each time, on the floor before the door.
            TapAt(ScreenOf({0, 0, 0}));
            Wait(2);
            const Vec3 top{drawn.Center().x, drawn.max.y - 0.1f, drawn.Center().z};
            const Vec3 pixel = Camera::Main()->WorldToScreenPoint(top);
            const engine::RaycastHit under = engine::Physics::Raycast(
                Camera::Main()->ScreenPointToRay({pixel.x, pixel.y}), 100,
                {.mask = {engine::Layer("Walkable"), engine::Layer("Interactable"),
                          engine::Layer("InteractableNonColidable"), engine::Layer("InteractableTopLayer")}});
            // A top over something that answers taps, or over no floor at all, is not this case.
            if (!under || under.collider->object().layer != engine::Layer("Walkable") ||
                UiEvents::HitTest({pixel.x, pixel.y}))
                continue;
            ++tried;
            TapAt({pixel.x, pixel.y});
            Wait(3);
            ASSERT_EQ(Scenes::ActiveIndex(), room) << "the tap led out of the room";
            const Vec3 at = Scenes::FindByName("Player")->Position();
            // Up to it or beside it, not round to the floor beyond it.
            EXPECT_LT(at.z, drawn.max.z + 0.5f) << "walked round behind it";
            const Vec2 nearest =
                glm::clamp(Vec2{at.x, at.z}, Vec2{drawn.min.x, drawn.min.z}, Vec2{drawn.max.x, drawn.max.z});
            EXPECT_LT(Length(Vec2{at.x, at.z} - nearest), 1.6f) << "did not walk up to it";
        }
    }
    EXPECT_GT(tried, 10) << "too few pieces stood higher than their footing to tell";
}

// Back out on the map a child taps the door they just came out of, and goes in again: they stand a step before it,
// clear of its reach, and the tap walks them to it.
TEST_F(InteriorsJourney, ATapOnTheDoorJustComeOutOfLeadsBackIn) {
    const std::string buildings = R"({"m_allBuildings":[)"
                                  R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"Mall",)"
                                  R"("buildingPosition":{"x":16,"y":0,"z":6},"buildingId":1,"timeLeft":0}],)"
                                  R"("unlockedBuildings":[]})";
    // Where the room's door put the player on the way out: where the walk up to the door had come into its reach.
    ASSERT_TRUE(LaunchReturning({.position = Vec3{16, 0, 2.5f}, .json = {{"Buildings", buildings}}}));
    Wait(2);
    const Ref<Object> door = Scenes::FindByName("Entrance");
    ASSERT_TRUE(door);
    const float out = GroundDistance(Scenes::FindByName("Player")->Position(), door->Position());
    ASSERT_GT(out, 1.6f);
    ASSERT_LT(out, 3.f);
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(door->Position() + Vec3{0, 0.8f, 0.5f});
    TapAt({pixel.x, pixel.y});
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMall; }, 6)) << "the door did not lead back in";
}

}  // namespace
}  // namespace tests
