// The gift box at the edge of the woods, from a real launch: tapped, it offers its present for an ad. Skipping the ad
// break keeps it shut; watching it opens the box for good, and the box serves food that the player picks up and eats.

#include <string>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/player/player_controller.h"
#include "game/world/objects/pickable_item.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;
using Kestrune::SavedData;

constexpr Vec3 kBoxAt{-18, 0, 13};
constexpr const char* kGiftName = "GiftBoxWoodsEdge";

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class MapGiftBoxJourney : public TownJourney {
protected:
    // An installed game whose player was last where `position` says, launched as a player launches it, so that the
    // ads come up.
    void StartInTownAt(const char* position) {
        FreshInstallToTown();
        if (HasFatalFailure()) return;
        Quit();
        Launch();
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
        SavedData::SetJSON("PlayerPosition", position);
        RelaunchToTown();
    }

    // Started a few steps from the box; then a walk until the box is in clear view (from where the save leaves the
    // player it is behind the mission card).
    void StartBesideTheBox() {
        StartInTownAt(R"({"xPos":-15.5,"yPos":0,"zPos":10.5})");
        if (HasFatalFailure()) return;
        ASSERT_LT(GroundDistance(Player()->Position(), kBoxAt), 4.f) << "the town did not start where it was left";
        ASSERT_TRUE(WalkTowards(kBoxAt, 2.2f)) << "could not walk up to the box";
        Wait(1);  // the camera catches up
        ASSERT_TRUE(WaitForThreads([] { return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS); }, 20))
            << "no ad to show for the gift box";
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Ref<game::PlayerController> Controller() { return Player()->Get<game::PlayerController>(); }
    static Ref<Object> TheBox() {
        for (const Ref<Object>& root : Scenes::Roots()) {
            if (root->name == "GiftBox" && GroundDistance(root->Position(), kBoxAt) < 0.5f) return root;
        }
        return {};
    }
    static bool Offering() {
        const auto& dialog = game::DialogUI::itself;
        return dialog && dialog->state == game::DialogUI::DIALOG_STATE::ACTIVE && dialog->m_acceptButton &&
               dialog->m_acceptButton->object().IsActive();
    }
    // A finger on a place in the world, which must be in view and clear of the HUD.
    void TapWorld(Vec3 at) {
        const Vec2 pixel = ScreenOf(at);
        const Vec2 corner = ScreenCenter() * 2.f;
        ASSERT_TRUE(Camera::Main()->WorldToScreenPoint(at).z > 0 && pixel.x > 0 && pixel.y > 0 && pixel.x < corner.x &&
                    pixel.y < corner.y)
            << "not in view: " << at.x << ", " << at.z;
        const Ref<Object> cover = UiEvents::HitTest(pixel);
        ASSERT_FALSE(cover) << at.x << ", " << at.z << " is behind " << cover->Path();
        TapAt(pixel);
    }
    // Taps the box and the offer's thumbs up, which starts the ad break.
    void AskForThePresent() {
        TapWorld(TheBox()->Position() + Vec3{0, 0.5f, 0});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitUntil(Offering, 5)) << "the box offered nothing";
        EXPECT_EQ(Controller()->playerState, game::PlayerController::PLAYER_STATE::CANT_WALK);
        Wait(0.5);  // the bubble pops in
        TapAt(game::DialogUI::itself->m_acceptButton->object().Get<RectTransform>()->ScreenRect().Center());
        WaitFrames(2);
        ASSERT_TRUE(IsOnScreen("AdBreak")) << "no ad break";
    }
    // Food on the ground by the box (it pops out and lands a few steps away); the town's own is farther.
    static Ref<Object> ServedFood() {
        for (const Ref<game::PickableItem>& item : Scenes::FindAll<game::PickableItem>()) {
            const Ref<Object> food = item->object();
            if (!food->Parent() && GroundDistance(food->Position(), kBoxAt) < 4.f) return food;
        }
        return {};
    }
};

// A child taps the box where they see it, a few steps off: the player walks up to it and it offers its present.
TEST_F(MapGiftBoxJourney, ATapFromAFewStepsOffWalksUpToTheBoxAndItOffers) {
    StartInTownAt(R"({"xPos":-14.8,"yPos":0,"zPos":12.5})");
    if (HasFatalFailure()) return;
    Wait(1);  // the camera catches up
    ASSERT_TRUE(WaitForThreads([] { return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS); }, 20));
    ASSERT_GT(GroundDistance(Player()->Position(), kBoxAt), 3.f);
    TapWorld(TheBox()->Position() + Vec3{0, 0.5f, 0});
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WaitUntil(Offering, 10)) << "the box, tapped from a few steps off, offered nothing; the player is "
                                         << GroundDistance(Player()->Position(), kBoxAt) << " from it";
}

TEST_F(MapGiftBoxJourney, ASkippedAdKeepsTheBoxShutAndAWatchedOneOpensItForFood) {
    StartBesideTheBox();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TheBox());
    EXPECT_FALSE(ServedFood()) << "a shut box serves nothing";

    AskForThePresent();
    if (HasFatalFailure()) return;
    Wait(1);
    ASSERT_TRUE(Tap("Skip")) << "the ad break lost its Skip button";
    Wait(0.5);
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    EXPECT_NE(SavedData::GetInt(kGiftName, 0), 1) << "a skipped ad opened the box";
    Wait(2);
    EXPECT_FALSE(ServedFood()) << "a skipped ad served food";
    EXPECT_FALSE(Offering()) << "the offer stayed open after the skip";
    EXPECT_EQ(Controller()->playerState, game::PlayerController::PLAYER_STATE::IDLE) << "the player stayed frozen";

    // Once more, watched to its end.
    ASSERT_TRUE(WaitForThreads([] { return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS); }, 5));
    AskForThePresent();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil([&] { return !IsOnScreen("AdBreak"); }, 5)) << "the ad break never ended";
    // The plugin's word that it was watched comes from its own thread.
    ASSERT_TRUE(WaitForThreads([] { return SavedData::GetInt(kGiftName, 0) == 1; }, 3))
        << "the watched ad did not open the box";
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(ServedFood()); }, 8)) << "the open box served no food";
    Wait(2.5);  // the camera comes back to the player
    EXPECT_FALSE(Offering());
    const Ref<Object> food = ServedFood();
    const std::string kind = food->name;
    EXPECT_TRUE(kind == "Burger" || kind == "Hotdog" || kind == "Pizza" || kind == "Chips") << kind;

    // What it serves can be eaten.
    TapWorld(food->Position() + Vec3{0, 0.12f, 0});
    if (HasFatalFailure()) return;
    const auto holding = [] { return static_cast<bool>(Controller()->ReturnIfItemIsPicked()); };
    ASSERT_TRUE(WaitUntil(holding, 15)) << "did not pick up the " << kind;
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("EatButton"); }, 2)) << "nothing to eat it with";
    ASSERT_TRUE(Tap("EatButton"));
    ASSERT_TRUE(WaitUntil([&] { return !food; }, 5)) << "the " << kind << " was not eaten";
    EXPECT_FALSE(holding());

    // It stays open after a relaunch.
    RelaunchToTown();
    EXPECT_EQ(SavedData::GetInt(kGiftName, 0), 1);
}

}  // namespace
}  // namespace tests
