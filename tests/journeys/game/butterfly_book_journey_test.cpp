// Pip's flower earns the butterfly net; the next mission sends the player after a butterfly. Caught, it says "Nice!",
// goes into the book, which opens on its page, and the book's own button shows it in its cell again, after a relaunch
// too.

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/world/collection/butterfly.h"
#include "game/world/collection/collection_manager.h"
#include "game/world/objects/pickable_item.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using game::CollectionUI;
using Kestrune::SavedData;
using Tool = game::PlayerToolManager::PLAYER_TOOLS;

// "A Flower for Pip", the mission that hands out the net.
constexpr ReturningSave::Mission kAtPip{6, 0};

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class ButterflyBookJourney : public Journey {
protected:
    void StartBesidePip() {
        ASSERT_TRUE(LaunchReturning({.position = Vec3{-3, 0, 10},
                                     .zoom = 3,
                                     .mission = kAtPip,
                                     .json = {{"Inventory", R"({"playerResources":[],"playerTools":[1,2]})"}}}));
        Wait(2);  // the camera glides over to the player
    }
    void WaitForTheMap() {
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }));
        Wait(2);  // the camera glides over to the player
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Vec2 ScreenOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }
    void TapWorld(const Object& thing, float height) { TapAt(ScreenOf(thing.Position() + Vec3{0, height, 0})); }
    static bool CameraFollows() {
        using State = game::PlayerCameraController::CAMERA_STATE;
        return game::PlayerCameraController::itself->cameraState == State::IDLE;
    }
    static bool Talking() { return game::DialogUI::itself->state == game::DialogUI::DIALOG_STATE::ACTIVE; }
    static std::string Objective() {
        const Ref<Object> text = Scenes::FindByName("MissionObjective");
        return text ? text->Get<engine::Text>()->GetText() : std::string();
    }
    void TalkToTheEnd() {
        for (int i = 0; i < 8 && Talking(); ++i) {
            Wait(1.5);  // the line types itself out
            ASSERT_TRUE(Tap("DialogNext"));
            Wait(0.3);
        }
        ASSERT_FALSE(Talking()) << "the talk did not end";
    }
    void TalkTo(const Object& who) {
        TapWorld(who, 0.6f);
        ASSERT_TRUE(WaitUntil([] { return Talking(); }, 15)) << "never got to " << who.name;
        TalkToTheEnd();
    }
    static bool BookOpen() {
        return CollectionUI::itself &&
               CollectionUI::itself->collectionBookState == CollectionUI::COLLECTION_BOOK_STATE::ENABLED;
    }
    void CloseBook() {
        const Vec2 close = CollectionUI::itself->m_closeButton->object().Get<RectTransform>()->ScreenRect().Center();
        ASSERT_FALSE(engine::UiEvents::HitTest(close) == nullptr) << "no close button";
        TapAt(close);
        ASSERT_TRUE(WaitUntil([] { return !BookOpen(); }, 3)) << "the book did not close";
    }
    // A butterfly's cell shows its own picture once it is in the book, the question mark before.
    static bool CellShowsButterfly(int index) {
        const Ref<Object> cell = CollectionUI::itself->m_butterflyGrid->Find("Cell" + std::to_string(index));
        const Ref<engine::Image> icon = cell ? cell->Find("Icon")->Get<engine::Image>() : nullptr;
        const game::SpriteRef& own = CollectionUI::itself->m_butterflyIcons.at(index);
        return icon && own && icon->GetSprite().texture == own->texture && icon->GetSprite().region == own->region;
    }
    // On the shown page, inside its scrolled window, and not under anything outside the page.
    static bool CellInClearView(int index) {
        const Ref<Object> cell = CollectionUI::itself->m_butterflyGrid->Find("Cell" + std::to_string(index));
        if (!cell || !cell->IsActive()) return false;
        const Object& page = CollectionUI::itself->m_butterflyRect->object();
        const Vec2 centre = cell->Get<RectTransform>()->ScreenRect().Center();
        const Ref<Object> hit = engine::UiEvents::HitTest(centre);
        return page.Get<RectTransform>()->ScreenRect().Contains(centre) && hit && hit->IsWithin(page);
    }
    // The nearest butterfly that flies in view, clear of the widgets.
    Ref<game::Butterfly> NearestButterfly() const {
        Ref<game::Butterfly> best;
        for (const Ref<game::Butterfly>& butterfly : Scenes::FindAll<game::Butterfly>()) {
            const Vec2 pixel = ScreenOf(butterfly->object().Position());
            if (pixel.x < 80 || pixel.y < 80 || pixel.x > 1200 || pixel.y > 640) continue;
            if (engine::UiEvents::HitTest(pixel)) continue;
            if (!best || GroundDistance(butterfly->object().Position(), Player()->Position()) <
                             GroundDistance(best->object().Position(), Player()->Position()))
                best = butterfly;
        }
        return best;
    }
};

TEST_F(ButterflyBookJourney, ACaughtButterflyGoesIntoTheBookAndStaysThere) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    StartBesidePip();
    const Ref<Object> pip = Scenes::FindByName("Pip");
    ASSERT_TRUE(pip);
    ASSERT_EQ(Objective(), "Say hello to Pip");
    EXPECT_FALSE(game::PlayerToolManager::itself->PlayerHasRightTool(Tool::NET));

    // Pip asks for a flower from her bed and gives her net for it.
    TalkTo(*pip);
    ASSERT_EQ(Objective(), "Pick a flower");
    Wait(1.5);
    Ref<Object> flower;
    for (const Ref<game::PickableItem>& item : Scenes::FindAll<game::PickableItem>()) {
        if (item->itemType == game::PickableItem::ITEM_TYPE::FLOWER && !item->object().Parent() &&
            (!flower || GroundDistance(item->object().Position(), Player()->Position()) <
                            GroundDistance(flower->Position(), Player()->Position())))
            flower = &item->object();
    }
    ASSERT_TRUE(flower) << "no flower in the bed";
    TapWorld(*flower, 0.12f);
    ASSERT_TRUE(WaitUntil([] { return Objective() == "Bring it to Pip"; }, 15)) << "did not pick the flower";
    Wait(1);
    // One tap with the flower: Pip takes it and gives her net.
    TalkTo(*pip);
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("MissionContinue"); }, 5)) << "no mission-complete card";
    ASSERT_TRUE(Tap("MissionContinue"));
    ASSERT_TRUE(WaitUntil([] { return Objective() == "Catch a butterfly"; }, 5));
    ASSERT_TRUE(WaitUntil([&] { return !Scenes::FindByName("MissionContinue"); }, 5)) << "the card stayed";
    // The player shows off the new net in a close-up; then the camera glides back.
    ASSERT_TRUE(WaitUntil([] { return CameraFollows(); }, 8)) << "the camera stayed on the close-up";
    Wait(1);
    EXPECT_TRUE(game::PlayerToolManager::itself->PlayerHasRightTool(Tool::NET)) << "Pip's net was not given";
    EXPECT_TRUE(game::CollectionManager::itself->m_collectionObjects.empty());

    // A tap on a butterfly runs after it with the net; it may flutter off, so the player taps again.
    const auto in_book = [] { return game::CollectionManager::itself->m_collectionObjects.size(); };
    Ref<game::Butterfly> caught;
    std::optional<game::CollectionManager::CollectionObject> chased;
    for (int attempt = 0; attempt < 8 && in_book() == 0; ++attempt) {
        const Ref<game::Butterfly> target = NearestButterfly();
        ASSERT_TRUE(target) << "no butterfly in view";
        chased = target->m_collectiveObject();
        caught = target;
        TapAt(ScreenOf(target->object().Position()));
        (void)WaitUntil([&] { return in_book() > 0; }, 6);
    }
    ASSERT_EQ(in_book(), 1u) << "never caught a butterfly";
    const game::CollectionManager::CollectionObject entry = game::CollectionManager::itself->m_collectionObjects[0];
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.index, chased->index) << "another butterfly went into the book";
    EXPECT_EQ(game::PlayerToolManager::itself->ReturnCurrentTool(), Tool::NET) << "caught without the net";

    // The catch completes the mission's objective, which ends it at once: the butterfly is gone and the book opens
    // on its page.
    ASSERT_TRUE(WaitUntil([] { return BookOpen(); }, 10)) << "the book did not open";
    EXPECT_FALSE(caught) << "the butterfly is still there";
    Wait(1);
    EXPECT_TRUE(CellShowsButterfly(entry.index)) << "its cell shows no butterfly";
    EXPECT_NE(SavedData::GetJSON("Collection").find(entry.name), std::string::npos) << "not saved at once";
    CloseBook();
    EXPECT_EQ(Objective(), "Tell Pip");

    // The book's own button on the HUD opens it again on the same cell.
    Wait(1);
    ASSERT_TRUE(Tap("CollectionButton"));
    ASSERT_TRUE(WaitUntil([] { return BookOpen(); }, 3));
    Wait(1);
    EXPECT_TRUE(CellShowsButterfly(entry.index));
    EXPECT_TRUE(CellInClearView(entry.index)) << "its cell is hidden";
    for (int other = 0; other < 14; ++other) {
        if (other == entry.index) continue;
        EXPECT_FALSE(CellShowsButterfly(other)) << "cell " << other << " is filled too";
    }
    CloseBook();

    Relaunch();
    WaitForTheMap();
    ASSERT_TRUE(Tap("CollectionButton"));
    ASSERT_TRUE(WaitUntil([] { return BookOpen(); }, 3));
    Wait(1);
    EXPECT_TRUE(CellShowsButterfly(entry.index)) << "the butterfly left the book after a relaunch";
    EXPECT_TRUE(CellInClearView(entry.index));
}

}  // namespace
}  // namespace tests
