/*
 * Checks the collection book: which cells show a picture, when a new entry plays its unlock, and
 * how taps open it, turn its pages and close it. The fixture stores the entries, builds the book
 * with two pages of cells and four buttons, and runs frames so that it starts. Sprites carry a
 * number in place of a picture, so a test can tell which one an image shows. The collection
 * manager, the book's state and the current menu state are static, and the fixture sets up the
 * manager and the menu state anew for each test.
 */
#include "game/core/collection_book/collection_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/core/hud/ui_system.h"
#include "tests/game/support/hud_fixture.h"

namespace tests {
namespace {

using game::CollectionManager;
using game::CollectionUI;
using Kind = CollectionManager::COLLECTION_OBJECT_TYPE;
using Menu = game::UISystem::MENU_STATE;

// All cells share this graph. It has one state and no transition, so nothing uses up the "Unlock"
// trigger: once set, it stays readable until a test resets it.
const engine::GraphRef kCell = std::make_shared<const engine::AnimatorGraph>(engine::AnimatorGraph{
    .parameters = {{.name = "Unlock", .type = engine::ParameterType::Trigger}},
    .layers = {{.states = {{.name = "Locked"}}}},
});

// Told apart by their pixels per unit.
game::SpriteRef Icon(float id) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->pixels_per_unit = id;
    return sprite;
}

class CollectionTest : public HudTest {
protected:
    CollectionTest() {
        CollectionManager::itself = std::make_unique<CollectionManager>();
        game::UISystem::currentMenuState = Menu::NONE;
    }

    // The book built whole, as the scene does, and started.
    void Build(std::vector<CollectionManager::CollectionObject> stored) {
        // The entries must be in place before the book is built, because it fills its cells from
        // them as it starts.
        CollectionManager::itself->m_collectionObjects = std::move(stored);
        engine::BuildObject("Canvas", [this](Object& canvas) {
            MakeCanvas(canvas);
            root = &Box(canvas, "CollectionBook", {0, 0}, {1280, 720});
            book = &root->Add<CollectionUI>();
            book->m_butterflyGrid = Page("Butterflies", 3, book->m_butterflyRect);
            book->m_fishGrid = Page("Fishes", 2, book->m_fishRect);
            // There is one icon for each cell, numbered from 10 for butterflies and from 20 for
            // fishes, so cell 1 of the butterfly page shows 11 once collected.
            book->m_butterflyIcons = {Icon(10), Icon(11), Icon(12)};
            book->m_fishesIcons = {Icon(20), Icon(21)};
            // The numbers 30 and 32 mark an open page's tab, 31 and 33 a closed one's.
            book->m_butterflyToggle = Icon(30);
            book->m_butterflyToggleDisabled = Icon(31);
            book->m_fishToggle = Icon(32);
            book->m_fishToggleDisabled = Icon(33);
            book->m_butterflyButton = Tab("ButterflyTab", 100);
            book->m_fishButton = Tab("FishTab", 300);
            book->m_closeButton = Tab("Close", 1100);
            book->m_collectionButton = Tab("BookButton", 700);
        });
        RunFrames();
    }

    // A scroll view whose content is the grid of cells, each with its "Icon".
    Ref<Object> Page(const char* name, int cells, Ref<engine::ScrollView>& view) {
        // Returns the grid and hands the scroll view back through `view`, so one call fills both
        // of the book's fields for a page.
        Object& page = Box(*root, name, {100, 100}, {1000, 400});
        view = &page.Add<engine::ScrollView>();
        Object& grid = Box(page, "Grid", {0, 0}, {1000, 400});
        grid.Add<engine::GridLayout>();
        view->content = grid.Get<engine::RectTransform>();
        for (int i = 0; i < cells; ++i) {
            Object& cell = grid.AddChild("Cell");
            // Cells get an image but no sprite, so an uncollected cell reads as 1 in `Shown`.
            cell.Add<engine::RectTransform>();
            cell.Add<engine::Animator>().graph = kCell;
            cell.AddChild("Icon").Add<engine::Image>();
        }
        return grid;
    }
    Ref<engine::Button> Tab(const char* name, float x) { return AddButton(*root, name, {x, 600}, {100, 100}); }
    static Ref<Object> Cell(const Ref<Object>& grid, int cell) { return grid->Children()[cell]; }
    // Finds the icon by its child name "Icon", so the cells built in `Page` must keep that name.
    static float Shown(const Ref<Object>& grid, int cell) {
        return Cell(grid, cell)->Find("Icon")->Get<engine::Image>()->GetSprite().pixels_per_unit;
    }
    static float TabShows(const Ref<engine::Button>& tab) {
        return tab->object().Get<engine::Image>()->GetSprite().pixels_per_unit;
    }

    Object* root = nullptr;
    Ref<CollectionUI> book;
};

TEST_F(CollectionTest, StoredEntriesFillTheirCellsAndIndicesWithoutACellAreSkipped) {
    // The butterfly page has cells 0 to 2 and the fish page 0 and 1, so the indices -1, 3 and 5
    // have no cell. "Gold" comes after all of them to show that a bad index skips one entry and
    // does not end the loop.
    Build({{Kind::Butterfly, "Blue", 1, 0},
           {Kind::Fish, "Carp", 0, 0},
           {Kind::Butterfly, "Bad", -1, 0},
           {Kind::Butterfly, "Beyond", 3, 0},
           {Kind::Fish, "Far", 5, 0},
           {Kind::Butterfly, "Gold", 2, 0}});
    EXPECT_EQ(Shown(book->m_butterflyGrid, 0), 1) << "not collected";
    EXPECT_EQ(Shown(book->m_butterflyGrid, 1), 11);
    EXPECT_EQ(Shown(book->m_butterflyGrid, 2), 12) << "entries after a bad one still show";
    EXPECT_EQ(Shown(book->m_fishGrid, 0), 20);
    EXPECT_EQ(Shown(book->m_fishGrid, 1), 1);
}

TEST_F(CollectionTest, ANewEntryUnlocksItsCellOnce) {
    Build({});
    CollectionManager::itself->m_collectionObjects.push_back({Kind::Fish, "Carp", 1, 3});
    // The pointer is taken after the entry is added, since growing the vector may move its
    // elements.
    book->RefreshCollection(&CollectionManager::itself->m_collectionObjects.back());
    EXPECT_EQ(Shown(book->m_fishGrid, 1), 21);
    auto unlocked = [this] { return Cell(book->m_fishGrid, 1)->Get<engine::Animator>()->GetBool("Unlock"); };
    // The icon changes at once, but the unlock waits until the book is next enabled, when the
    // player can see it.
    EXPECT_FALSE(unlocked());
    book->ObjectEnabled();
    EXPECT_TRUE(unlocked());
    // Reset by hand, so that a trigger found set after the second call could only have been fired
    // again by it.
    Cell(book->m_fishGrid, 1)->Get<engine::Animator>()->ResetTrigger("Unlock");
    book->ObjectEnabled();
    EXPECT_FALSE(unlocked()) << "only once";
    // The neighbouring cell has no new entry and must not play the unlock.
    EXPECT_FALSE(Cell(book->m_fishGrid, 0)->Get<engine::Animator>()->GetBool("Unlock"));
}

TEST_F(CollectionTest, TapsOpenTheBookTurnItsPagesAndCloseIt) {
    Build({});
    EXPECT_EQ(CollectionUI::ReturnCollectionBookState(), CollectionUI::COLLECTION_BOOK_STATE::DISABLED);
    // The butterfly page is chosen from the start, even while the book is closed.
    EXPECT_TRUE(book->m_butterflyGrid->IsActive());
    EXPECT_FALSE(book->m_fishGrid->IsActive());
    EXPECT_EQ(TabShows(book->m_butterflyButton), 30);
    EXPECT_TRUE(book->m_butterflyGrid->Get<engine::LayoutGroup>()) << "kept until the first close after start";

    Tap(book->m_collectionButton);
    EXPECT_EQ(CollectionUI::ReturnCollectionBookState(), CollectionUI::COLLECTION_BOOK_STATE::ENABLED);
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::COLLECTION_BOOK);
    // Turning the page switches three things together: the grid, its scroll view and the sprites
    // of both tabs.
    Tap(book->m_fishButton);
    EXPECT_TRUE(book->m_fishGrid->IsActive());
    EXPECT_FALSE(book->m_butterflyGrid->IsActive());
    EXPECT_TRUE(book->m_fishRect->IsEnabled());
    EXPECT_FALSE(book->m_butterflyRect->IsEnabled());
    EXPECT_EQ(TabShows(book->m_fishButton), 32);
    EXPECT_EQ(TabShows(book->m_butterflyButton), 31);

    Tap(book->m_closeButton);
    EXPECT_EQ(CollectionUI::ReturnCollectionBookState(), CollectionUI::COLLECTION_BOOK_STATE::DISABLED);
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::NONE);
    // `Page` gave each grid a layout, and the first close removes it from both pages, not only
    // from the one on show.
    EXPECT_FALSE(book->m_butterflyGrid->Get<engine::LayoutGroup>());
    EXPECT_FALSE(book->m_fishGrid->Get<engine::LayoutGroup>());

    // A lock another panel took since stays with it.
    Tap(book->m_collectionButton);
    // Another panel takes over the menu state while the book is open. Closing may clear the state
    // only if it is still the book's own, or the dialog would lose its lock.
    game::UISystem::currentMenuState = Menu::DIALOG;
    Tap(book->m_closeButton);
    EXPECT_EQ(game::UISystem::currentMenuState, Menu::DIALOG);
}

}  // namespace
}  // namespace tests
