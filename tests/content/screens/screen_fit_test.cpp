// Every screen of the game, and the scenes with a tray of choices, at 4:3, 16:9 and 21:9: whatever a finger can press
// lies wholly on the screen, as do the panels that hold it, and no two things that can be pressed there overlap; nor
// does a button hide much of a room's furniture, nor the build table's counters the mission card, nor the screen's
// sides the pet shop's things, nor does anything of the HUD peek from under its pause panel, its chooser or its book.

#include <algorithm>
#include <map>
#include <utility>

#include "content/kit/showcase.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_events.h"
#include "game/core/hud/ui_system.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/world_triangles.h"

namespace tests {
namespace {

struct Target {
    std::string path;
    Rect rect;
};

// What can be pressed now: shown, answering, and on top where its middle is.
std::vector<Target> PressableTargets() {
    std::vector<Target> targets;
    for (const Ref<Selectable>& selectable : Scenes::FindAll<Selectable>()) {
        if (!selectable->IsInteractable()) continue;
        Rect rect = selectable->object().Get<RectTransform>()->ScreenRect();
        // A list shows only what its masked viewport does.
        for (Ref<Object> up = selectable->object().Parent(); up; up = up->Parent()) {
            if (up->Get<Mask>()) rect = rect.Intersection(up->Get<RectTransform>()->ScreenRect());
        }
        const Ref<Object> hit = UiEvents::HitTest(rect.Center());
        if (!hit || !hit->IsWithin(selectable->object())) continue;
        targets.push_back({selectable->object().Path(), rect});
    }
    return targets;
}

// The panels that hold what can be pressed: its parents, short of those that span the whole screen. What scrolls in a
// masked viewport may run past it; the viewport itself counts.
std::map<std::string, Rect> HoldingPanels(const std::vector<Target>& targets, const Rect& screen) {
    std::map<std::string, Rect> panels;
    for (const Ref<Selectable>& selectable : Scenes::FindAll<Selectable>()) {
        const std::string path = selectable->object().Path();
        if (std::none_of(targets.begin(), targets.end(), [&](const Target& t) { return t.path == path; })) continue;
        std::map<std::string, Rect> held;
        for (Ref<Object> up = selectable->object().Parent(); up; up = up->Parent()) {
            const Ref<RectTransform> rect = up->Get<RectTransform>();
            if (!rect) break;
            if (up->Get<Mask>()) held.clear();
            const Rect bounds = rect->ScreenRect();
            if (bounds.Intersection(screen) == screen) break;
            held[up->Path()] = bounds;
        }
        panels.merge(held);
    }
    return panels;
}

void ExpectFits(Vec2 size) {
    const Rect screen{-1, -1, size.x + 2, size.y + 2};
    const std::vector<Target> targets = PressableTargets();
    for (const auto& [path, rect] : HoldingPanels(targets, Rect{0, 0, size.x, size.y})) {
        EXPECT_EQ(rect.Intersection(screen), rect)
            << path << " holds buttons and leaves the screen at " << rect.x << ", " << rect.y;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].rect.Intersection(screen), targets[i].rect)
            << targets[i].path << " leaves the screen at " << targets[i].rect.x << ", " << targets[i].rect.y;
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            // A badge on its own button (a photo's delete corner) sits on it by design: the badge is drawn and
            // hit first.
            if (targets[j].path.starts_with(targets[i].path + "/") ||
                targets[i].path.starts_with(targets[j].path + "/"))
                continue;
            const Rect overlap = targets[i].rect.Intersection(targets[j].rect);
            EXPECT_FALSE(overlap.width > 1 && overlap.height > 1) << targets[i].path << " overlaps " << targets[j].path;
        }
    }
}

class ScreenFitAtSize : public Journey, public testing::WithParamInterface<Vec2> {
protected:
    // The app at this size, starting on `scene` (-1: none, for a screen to be built on).
    void StartOn(int scene) {
        Quit();
        Launch({}, scene);
        Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    }
};

TEST_P(ScreenFitAtSize, EveryScreenKeepsItsButtonsOnScreenAndApart) {
    for (const kit::ShowcaseScreen* showcase : kit::Showcase::Screens()) {
        // The console is the one dense screen, and once opened it would open over every later start.
        if (showcase->name.starts_with("console")) continue;
        SCOPED_TRACE(showcase->name);
        StartOn(-1);
        showcase->build();
        Wait(1);  // past every pop-in
        ExpectFits(GetParam());
    }
}

TEST_P(ScreenFitAtSize, ThePickersKeepTheirTraysOnScreenAndApart) {
    for (const char* scene : {"PetSelection", "CarSelection", "Garage"}) {
        SCOPED_TRACE(scene);
        StartOn(Scenes::IndexOf(scene));
        Wait(2);
        ExpectFits(GetParam());
    }
}

TEST_P(ScreenFitAtSize, TheTownsHandButtonsStayClearOfItsCornerButtons) {
    // A returning player's town: a new one is sent to the pickers first.
    Quit();
    ASSERT_TRUE(LaunchReturning({}));
    Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    Wait(2);
    // As with food in the hand: the eat and throw buttons beside the zoom buttons and the hammer.
    const Ref<game::UISystem> hud = game::UISystem::itself;
    ASSERT_TRUE(hud && hud->m_eatButton && hud->m_throwButton);
    hud->m_eatButton->object().SetActive(true);
    hud->m_throwButton->object().SetActive(true);
    Wait(0.5);
    ExpectFits(GetParam());
    // Nor over the counters, which are only read: at 4:3 they run along the bottom.
    for (const char* counter : {"LogResourcePlaceholder", "StoneResourcePlaceholder", "CoinResourcePlaceholder"}) {
        const Ref<Object> found = Scenes::FindByName(counter);
        ASSERT_TRUE(found) << counter;
        const Rect drawn = found->Get<RectTransform>()->ScreenRect();
        for (const Object* button : {&hud->m_eatButton->object(), &hud->m_throwButton->object()}) {
            const Rect overlap = drawn.Intersection(button->Get<RectTransform>()->ScreenRect());
            EXPECT_FALSE(overlap.width > 1 && overlap.height > 1) << button->name << " lies over " << counter;
        }
    }
}

TEST_P(ScreenFitAtSize, TheBuildTablesCountersLeaveTheMissionCardClear) {
    Quit();
    ASSERT_TRUE(LaunchReturning({}));
    Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    Wait(2);
    ASSERT_TRUE(IsOnScreen("MissionCard"));
    ASSERT_TRUE(Tap("BuildToggleButton"));
    Wait(1);
    const Ref<Object> card = Scenes::FindByName("MissionCard", Search::IncludeInactive);
    ASSERT_TRUE(card);
    if (card->IsActive()) {
        const Rect shown = card->Get<RectTransform>()->ScreenRect();
        for (const char* counter : {"TableWood", "TableStone", "TableCoins"}) {
            const Ref<Object> found = Scenes::FindByName(counter);
            ASSERT_TRUE(found && found->IsActive()) << counter;
            const Rect overlap = shown.Intersection(found->Get<RectTransform>()->ScreenRect());
            EXPECT_FALSE(overlap.width > 1 && overlap.height > 1) << counter << " lies over the mission card";
        }
    }
    ASSERT_TRUE(Tap("BuildTableClose"));
    Wait(1);
    EXPECT_TRUE(IsOnScreen("MissionCard")) << "the mission card did not come back with the table closed";
}

TEST_P(ScreenFitAtSize, TheBuildTableHoldsItsCardsSnuglyWithItsCloseButtonClearOfThem) {
    Quit();
    ASSERT_TRUE(LaunchReturning({}));
    Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    Wait(2);
    ASSERT_TRUE(Tap("BuildToggleButton"));
    Wait(1);
    const Ref<Object> body = Scenes::FindByName("BuildTableBody");
    const Ref<Object> close = Scenes::FindByName("BuildTableClose");
    ASSERT_TRUE(body && close);
    const Rect table = body->Get<RectTransform>()->ScreenRect();
    const Rect button = close->Get<RectTransform>()->ScreenRect();
    float low = 1e9f, high = -1e9f;
    int cards = 0;
    for (const Ref<Object>& slot : body->Children()) {
        if (!slot->name.ends_with("Slot")) continue;
        ++cards;
        const Rect card = slot->Children().front()->Get<RectTransform>()->ScreenRect();
        low = std::min(low, card.y);
        high = std::max(high, card.y + card.height);
        const Rect near{card.x - 12, card.y - 12, card.width + 24, card.height + 24};
        const Rect overlap = near.Intersection(button);
        EXPECT_FALSE(overlap.width > 0 && overlap.height > 0) << slot->name << " nearly touches the close button";
    }
    ASSERT_EQ(cards, 6);
    const float scale = GetParam().y / 720;
    EXPECT_LT(table.y + table.height - high, 60 * scale) << "empty space over the cards";
    EXPECT_LT(low - table.y, 60 * scale) << "empty space under the cards";
}

// A room's furniture as the camera shows it: the screen box of its drawn bounds.
Rect ScreenBox(const Object& piece) {
    const Ref<Camera> camera = Camera::Main();
    Vec2 low{1e9f}, high{-1e9f};
    for (const Ref<MeshRenderer>& renderer : piece.GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                              i & 4 ? bounds.max.z : bounds.min.z};
            const Vec3 seen = camera->WorldToScreenPoint(corner);
            low = glm::min(low, Vec2{seen.x, seen.y});
            high = glm::max(high, Vec2{seen.x, seen.y});
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_P(ScreenFitAtSize, TheRoomsButtonsLeaveTheirFurnitureInSight) {
    for (const char* scene : {"MainHouse", "Bakery", "FishingHut", "FuelStation", "GuestHouse", "BathHouse", "Mall"}) {
        SCOPED_TRACE(scene);
        Quit();
        ASSERT_TRUE(LaunchReturning({.scene = Scenes::IndexOf(scene)}));
        Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        Wait(2);
        const std::vector<Target> buttons = PressableTargets();
        // Each piece the player walks round stands over a solid of its own.
        std::vector<Ref<Object>> furniture;
        for (const Ref<BoxCollider>& solid : Scenes::FindAll<BoxCollider>())
            if (solid->object().name == "Solid") furniture.push_back(solid->object().Parent());
        ASSERT_GE(furniture.size(), 3u);
        for (const Ref<Object>& furnished : furniture) {
            const Rect piece = ScreenBox(*furnished);
            for (const Target& button : buttons) {
                const Rect hidden = piece.Intersection(button.rect);
                const float share = hidden.width > 0 && hidden.height > 0
                                        ? hidden.width * hidden.height / (piece.width * piece.height)
                                        : 0;
                EXPECT_LT(share, 0.2f) << button.path << " hides " << static_cast<int>(share * 100) << "% of "
                                       << furnished->name;
            }
        }
    }
}

// Each pet on the pet shop's stage stands wholly on the screen, ears and tail too, clear above the tray of cells.
TEST_P(ScreenFitAtSize, ThePetShopShowsEachPetWholeAboveItsTray) {
    StartOn(Scenes::IndexOf("PetSelection"));
    Wait(2);
    const Ref<Object> pets = Scenes::FindByName("PetModels");
    const Ref<Object> cells = Scenes::FindByName("Cells");
    ASSERT_TRUE(pets && cells && cells->Parent());
    const Rect tray = cells->Parent()->Get<RectTransform>()->ScreenRect();
    const std::vector<Ref<Object>> all = pets->Children();
    ASSERT_GT(all.size(), 1u);
    // Shown one at a time, as a tap on its cell shows it.
    for (const Ref<Object>& shown : all) {
        for (const Ref<Object>& pet : all) pet->SetActive(pet == shown);
        const Object& pet = *shown;
        SCOPED_TRACE(pet.name);
        const Rect drawn = ScreenBox(pet);
        EXPECT_GE(drawn.x, 0);
        EXPECT_LE(drawn.x + drawn.width, GetParam().x);
        EXPECT_LE(drawn.y + drawn.height, GetParam().y) << "its top is cut off";
        EXPECT_GE(drawn.y, tray.y + tray.height) << "it stands behind the tray";
        EXPECT_LE(drawn.y, tray.y + tray.height + 110) << "it stands high over a wide floor";
    }
}

TEST_P(ScreenFitAtSize, ThePetShopsCellsAreFilledByTheirPortraits) {
    StartOn(Scenes::IndexOf("PetSelection"));
    Wait(2);
    const Ref<Object> cells = Scenes::FindByName("Cells");
    ASSERT_TRUE(cells);
    ASSERT_GT(cells->Children().size(), 1u);
    for (const Ref<Object>& cell : cells->Children()) {
        SCOPED_TRACE(cell->name);
        const Ref<Object> icon = cell->FindDescendant("Icon");
        ASSERT_TRUE(icon);
        const Rect face = cell->Get<RectTransform>()->ScreenRect();
        const Rect picture = icon->Get<RectTransform>()->ScreenRect();
        EXPECT_GE(picture.width, face.width * 0.85f);
        EXPECT_NEAR(picture.y, face.y, 1.f) << "the portrait stops short of the cell's bottom edge";
    }
}

TEST_P(ScreenFitAtSize, ThePetShopsThingsStayWhollyInSight) {
    StartOn(Scenes::IndexOf("PetSelection"));
    Wait(1);
    const Ref<Object> things = Scenes::FindByName("PetShopThings");
    ASSERT_TRUE(things);
    const Ref<Camera> camera = Camera::Main();
    Vec2 low{1e9f}, high{-1e9f};
    for (const auto& triangle : WorldTriangles(*things)) {
        for (const Vec3& corner : triangle) {
            const Vec3 seen = camera->WorldToScreenPoint(corner);
            low = glm::min(low, Vec2{seen.x, seen.y});
            high = glm::max(high, Vec2{seen.x, seen.y});
        }
    }
    EXPECT_GE(low.x, 0);
    EXPECT_LE(high.x, GetParam().x);
    EXPECT_LE(high.y, GetParam().y);
}

// What is drawn, outside the modal layer that holds `panel`, on the screens under that layer's own: none of it may
// show where the panel lies.
void ExpectNothingPeeksFromUnder(const char* panel_name) {
    const Ref<Object> panel = Scenes::FindByName(panel_name);
    ASSERT_TRUE(panel && panel->IsActive()) << panel_name << " is not shown";
    Ref<Object> layer = panel;
    while (layer->Parent() && !layer->Parent()->Get<Canvas>()) layer = layer->Parent();
    const int under = layer->Parent()->Get<Canvas>()->SortOrder();
    const Rect covered = panel->Get<RectTransform>()->ScreenRect();
    const Vec2 screen = Screen::Size();
    for (const Ref<Graphic>& graphic : Scenes::FindAll<Graphic>()) {
        const Object& drawn = graphic->object();
        if (!graphic->IsRunning() || drawn.IsWithin(*layer)) continue;
        const Ref<Canvas> canvas = graphic->Transform().GetCanvas();
        if (!canvas || canvas->Mode() != CanvasMode::Screen || canvas->SortOrder() > under) continue;
        if (graphic->DrawColor().a * InheritedGroupState(drawn).alpha < 0.02f) continue;
        const Rect rect = graphic->Transform().ScreenRect();
        if (rect.width >= screen.x && rect.height >= screen.y) continue;  // a fade over everything
        const Rect overlap = rect.Intersection(covered);
        EXPECT_FALSE(overlap.width > 1 && overlap.height > 1) << drawn.Path() << " peeks from under " << panel_name;
    }
}

TEST_P(ScreenFitAtSize, NothingOfTheHudPeeksFromUnderItsPanels) {
    for (const auto& [showcase, panel] : {std::pair{"pause", "PauseBody"}, std::pair{"minigames", "MinigamesBody"}}) {
        SCOPED_TRACE(showcase);
        StartOn(-1);
        const auto screens = kit::Showcase::Screens();
        const auto found = std::find_if(screens.begin(), screens.end(), [&](auto* s) { return s->name == showcase; });
        ASSERT_NE(found, screens.end());
        (*found)->build();
        Wait(1);
        ExpectNothingPeeksFromUnder(panel);
    }
    // The town has the most round the edges: the mission card, the counters, the photo button, the hammer. Once the
    // panel is closed, all of it is back.
    const struct {
        const char* open;
        const char* panel;
        const char* close;
    } panels[] = {{"PauseButton", "PauseBody", "ResumeButton"},
                  {"minigamesUIToggle", "MinigamesBody", "MinigamesClose"},
                  {"CollectionButton", "Book", "Close"}};
    for (const auto& [open, panel, close] : panels) {
        SCOPED_TRACE(open);
        Quit();
        ASSERT_TRUE(LaunchReturning({}));
        Screen::Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        Wait(2);
        ASSERT_TRUE(Tap(open));
        Wait(1);
        ExpectNothingPeeksFromUnder(panel);
        // The counters ride on the camera, a canvas in the world, yet are the HUD's: they go with it. What belongs
        // to the world's picture stays, dimmed with it.
        const Ref<Object> counters = Scenes::FindByName("ResourceCounters");
        ASSERT_TRUE(counters);
        EXPECT_EQ(InheritedGroupState(*counters).alpha, 0);
        const Ref<Object> see_through = Scenes::FindByName("TransparentFXCanvas");
        ASSERT_TRUE(see_through);
        EXPECT_EQ(InheritedGroupState(*see_through).alpha, 1);
        ASSERT_TRUE(Tap(close));
        Wait(1);
        for (const char* back : {"PauseButton", "MissionCard", "CollectionButton", "ResourceCounters"}) {
            const Ref<Object> found = Scenes::FindByName(back);
            ASSERT_TRUE(found) << back;
            EXPECT_EQ(InheritedGroupState(*found).alpha, 1) << back;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, ScreenFitAtSize,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}), SizeName);

}  // namespace
}  // namespace tests
