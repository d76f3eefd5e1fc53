// Fishing on the river's lower reach: no cast without the rod; with it a fish bites, a tap pulls it out, its name is
// said and it goes into the book; pulling in too early leaves the player free to walk. Then the caught fish is
// carried to the grill, cooked and eaten.

#include "engine/core/scenes.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/cooking/cooking_activity.h"
#include "game/minigames/fishing/fishing_activity.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/collection/collection_manager.h"
#include "game/world/objects/pickable_item.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using Fishing = game::FishingActivity::FISHING_STATE;
using Cooking = game::CookingActivity::COOKING_STATE;
using Kind = game::CollectionManager::COLLECTION_OBJECT_TYPE;
constexpr Vec3 kWater{0, 0.07f, -27};
// The chain's eleventh mission, the fish dinner, from its first objective.
constexpr ReturningSave::Mission kAtDinner{10, 0};

class FishingJourney : public Journey {
protected:
    void StartOnTheBank(const char* tools, std::optional<ReturningSave::Mission> mission = {}) {
        ASSERT_TRUE(LaunchReturning(
            {.position = Vec3{-2.6f, 0, -28},
             .mission = mission,
             .json = {{"Inventory", std::string(R"({"playerResources":[],"playerTools":)") + tools + "}"}}}));
        WaitFrames(2);
    }
    static Ref<game::FishingActivity> Activity() { return Scenes::FindAll<game::FishingActivity>().front(); }
    static Ref<game::PlayerController> Player() {
        const Ref<Object> player = Scenes::FindByName("Player");
        return player ? player->GetInChildren<game::PlayerController>() : nullptr;
    }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    void TapWater(Vec3 at) { TapAt(ScreenOf(at)); }
    static Vec2 CentreOf(const Object& widget) { return widget.Get<RectTransform>()->ScreenRect().Center(); }
    void CloseDialog() {
        ASSERT_TRUE(WaitUntil([] { return game::DialogUI::itself->state == game::DialogUI::DIALOG_STATE::ACTIVE; }));
        for (int i = 0; i < 8 && game::DialogUI::itself->state == game::DialogUI::DIALOG_STATE::ACTIVE; ++i) {
            Wait(1.5);  // the line types itself out
            TapAt(CentreOf(game::DialogUI::itself->m_continueButton->object()));
        }
        ASSERT_TRUE(WaitUntil([] { return game::DialogUI::itself->state != game::DialogUI::DIALOG_STATE::ACTIVE; }));
    }
    // How bright the fishing button's face shows in its middle, as its picture tinted by its colour.
    static float ButtonFaceBrightness() {
        const Ref<Object> face = game::UISystem::itself->m_fishing_button->object().Find("Face");
        const Ref<Image> image = face ? face->Get<Image>() : Ref<Image>();
        if (!image || !image->GetSprite().texture) return 0;
        const Texture& picture = *image->GetSprite().texture;
        const Color shown = picture.GetPixel(picture.Width() / 2, picture.Height() / 2) * image->GetColor();
        return shown.r + shown.g + shown.b;
    }
    static int FishInBook() {
        int fish = 0;
        for (const auto& entry : game::CollectionManager::itself->m_collectionObjects)
            fish += entry.objectType == Kind::Fish;
        return fish;
    }
};

TEST_F(FishingJourney, NoCastWithoutTheRod) {
    StartOnTheBank("[1,2]");
    TapWater(kWater);
    Wait(1);
    EXPECT_EQ(Activity()->state, Fishing::DISABLED);
    EXPECT_FALSE(Activity()->ReturnFloater());
    EXPECT_EQ(game::UISystem::currentMenuState, game::UISystem::MENU_STATE::NONE);
}

TEST_F(FishingJourney, ACatchGoesIntoTheBookAnEarlyPullFreesThePlayerAndTheFishIsGrilledAndEaten) {
    StartOnTheBank("[1,2,3]", kAtDinner);
    ASSERT_EQ(FishInBook(), 0);

    TapWater(kWater);
    ASSERT_TRUE(WaitUntil([&] { return Activity()->state == Fishing::IDLE_FISHING; }, 3)) << "the float never landed";
    EXPECT_GT(FacingTowards(Player()->object(), kWater), 0.9f) << "the child fishes with its back to the water";
    const float waiting = ButtonFaceBrightness();
    ASSERT_TRUE(WaitUntil([&] { return Activity()->state == Fishing::TRY_TO_CATH; }, 15)) << "no fish was hooked";
    EXPECT_EQ(Activity()->ReturnBiteCount(), 3);
    // The button lights up the moment a fish is on: that is when to pull.
    EXPECT_GT(ButtonFaceBrightness(), waiting * 1.4f);
    TapWater(kWater);
    ASSERT_EQ(Activity()->state, Fishing::END_FISHING);
    // The catch is shown to the camera that comes round to the child's front.
    Wait(1);
    EXPECT_GT(FacingTheCamera(Player()->object()), 0.9f) << "the child shows the catch with its back";
    CloseDialog();
    EXPECT_EQ(FishInBook(), 1);
    // A new kind opens the book on its fishes; closing it hands the fish over.
    ASSERT_TRUE(
        WaitUntil([] { return game::UISystem::currentMenuState == game::UISystem::MENU_STATE::COLLECTION_BOOK; }, 3));
    Wait(0.5);
    TapAt(CentreOf(game::CollectionUI::itself->m_closeButton->object()));
    ASSERT_TRUE(WaitUntil([] { return game::UISystem::currentMenuState == game::UISystem::MENU_STATE::NONE; }, 3));
    // Closing the book puts what the hand holds down beside the player.
    const Ref<Object> fish = Activity()->ReturnCatchedFish();
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->Get<game::PickableItem>()->itemType, game::PickableItem::ITEM_TYPE::FISH);

    // Cast again and pull in before any fish bites.
    Wait(0.5);  // a HUD press is remembered for a moment
    TapWater(kWater + Vec3(0.6f, 0, 1));
    ASSERT_TRUE(WaitUntil([&] { return Activity()->state == Fishing::IDLE_FISHING; }, 3));
    Hold(CentreOf(game::UISystem::itself->m_fishing_button->object()), 0.2);
    ASSERT_TRUE(WaitUntil([&] { return Activity()->state == Fishing::DISABLED; }, 3));
    EXPECT_EQ(game::UISystem::currentMenuState, game::UISystem::MENU_STATE::NONE);
    EXPECT_NE(Player()->playerState, game::PlayerController::PLAYER_STATE::CANT_WALK);
    const Vec3 before = Player()->object().Position();
    TapAt(ScreenOf({-3.5f, 0, -25}));
    ASSERT_TRUE(WaitUntil([&] { return Distance(Player()->object().Position(), before) > 1; }, 5))
        << "the player cannot walk after pulling in early";

    // Carry the fish to the grill, cook it and eat it.
    ASSERT_TRUE(fish);
    // Where it is seen: a put-down fish may roll, so its origin need not lie on its body.
    TapSeen(*fish);
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(Player()->m_item); }, 8))
        << "the fish was not picked up again";
    const Ref<game::CookingActivity> grill = Scenes::FindAll<game::CookingActivity>().front();
    const Vec3 grill_at = grill->object().Position();
    // Close enough that the grill shows below the mission card at the top of the screen.
    for (int leg = 0; leg < 40 && Distance(Player()->object().Position(), grill_at) > 2.5f; ++leg) {
        const Vec3 from = Player()->object().Position();
        const Vec3 to = from + Normalized(Vec3(grill_at.x - from.x, 0, grill_at.z - from.z)) * 1.5f;
        TapAt(ScreenOf(to));
        (void)WaitUntil([&] { return Distance(Player()->object().Position(), to) < 0.9f; }, 3);
    }
    ASSERT_LE(Distance(Player()->object().Position(), grill_at), 2.5f) << "the walk to the grill got stuck";
    Wait(1);  // the view catches up with the walk
    TapSeen(grill->object());
    ASSERT_TRUE(WaitUntil([&] { return grill->state == Cooking::COOKING; }, 8)) << "the fish never went on the grill";
    EXPECT_FALSE(fish && fish->Parent() == Player()->m_pickupPlaceholder);
    CloseDialog();
    const Ref<Object> dinner = grill->ReturnCookedItem();
    ASSERT_TRUE(dinner) << "nothing was cooked";
    EXPECT_FALSE(fish) << "the raw fish is still there";
    Wait(0.5);  // a HUD press is remembered for a moment
    TapAt(ScreenOf(dinner->Position() + Vec3(0, 0.1f, 0)));
    ASSERT_TRUE(WaitUntil([&] { return Player()->m_item && &Player()->m_item->object() == dinner.get(); }, 5));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("EatButton"); }, 2));
    ASSERT_TRUE(Tap("EatButton"));
    Wait(0.3);
    EXPECT_GT(FacingTheCamera(Player()->object()), 0.8f) << "the child eats its dinner facing away";
    ASSERT_TRUE(WaitUntil([&] { return !dinner; }, 5)) << "the dinner was not eaten";
    // The dinner was the mission's: picked up, taken to the grill, cooked and eaten, it is done.
    EXPECT_TRUE(WaitUntil([&] { return IsOnScreen("MissionCompleteCard"); }, 6))
        << "the dinner mission did not end: " << SavedData::GetJSON("CurrentMission");
}

// The line from the rod to the float stays in sight while the float bobs, not only while it is up.
TEST_F(FishingJourney, TheLineToTheFloatIsSeenInEveryFrame) {
    DrawFrames();
    StartOnTheBank("[1,2,3]");
    TapWater(kWater);
    ASSERT_TRUE(WaitUntil([&] { return Activity()->state == Fishing::IDLE_FISHING; }, 3)) << "the float never landed";
    const Ref<Object> floater = Activity()->ReturnFloater();
    ASSERT_TRUE(floater);
    for (int frame = 0; frame < 20; ++frame) {
        WaitFrames(1);
        const std::vector<Vec3> points = floater->Get<LineRenderer>()->points;
        ASSERT_GE(points.size(), 2u);
        const engine::FrameImage image = engine::Window::ReadFrame();
        ASSERT_GT(image.width, 0);
        // Pale pixels close to points along the line, away from the rod and the float.
        int seen = 0;
        constexpr int kSamples = 6;
        for (int i = 1; i <= kSamples; ++i) {
            const float t = 0.15f + 0.6f * static_cast<float>(i) / kSamples;
            const std::size_t at = static_cast<std::size_t>(t * static_cast<float>(points.size() - 1));
            const float within = t * static_cast<float>(points.size() - 1) - static_cast<float>(at);
            const Vec2 pixel = ScreenOf(Lerp(points[at], points[std::min(at + 1, points.size() - 1)], within));
            bool pale = false;
            for (int dy = -2; dy <= 2 && !pale; ++dy) {
                for (int dx = -2; dx <= 2 && !pale; ++dx) {
                    const int x = static_cast<int>(pixel.x) + dx, y = static_cast<int>(pixel.y) + dy;
                    if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                    const std::uint8_t* rgba = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                    pale = rgba[0] > 215 && rgba[1] > 210 && rgba[2] > 195;
                }
            }
            seen += pale;
        }
        if (frame == 10) SavePicture("fishing-line");
        EXPECT_GE(seen, kSamples - 1) << "frame " << frame << ": the line shows at " << seen << " of " << kSamples;
    }
}

}  // namespace
}  // namespace tests
