// Every styled widget on one screen, for the gallery: a shop with a coin counter, the sound switch, item cards and a
// progress bar, and the round buttons along the bottom.

#include "content/kit/showcase.h"
#include "content/kit/widgets/pop.h"
#include "content/kit/widgets/screen.h"

namespace kit {

namespace {

void BuildWidgetsScreen() {
    Showcase::Backdrop();
    Screen screen(engine::NewObject("Widgets"));
    screen.Counter(120, {.place = {.anchor = {0, 1}, .position = {40, -28}}});
    screen.Switch(true, "🔊", "🔇", {.anchor = {1, 1}, .position = {-40, -26}});

    Widget shop = screen.Panel({.place = {.position = {0, -24}, .size = {760, 420}}});
    shop.Title("Toy Shop");
    shop.CloseButton().OnClick({shop.object(), [shop] { shop.Get<Pop>().PopOut(); }});
    Widget cards = shop.Row({.position = {0, 26}, .size = {700, 230}}, 45);
    cards.Card({.icon = "🪁", .name = "Kite", .ticked = true});
    cards.Card({.icon = "🚲", .name = "Bike"});
    cards.Card({.icon = "🛼", .name = "Skates", .locked = true});
    shop.ProgressBar(
        0.6f, {.place = {.anchor = {0.5f, 0}, .position = {20, 36}, .size = {440, 44}}, .icon = "⭐", .label = "3 / 5"});

    screen.IconButton("🏠", {.place = {.anchor = {0, 0}, .position = {40, 22}}, .color = widget_colors::kNeutral});
    screen.IconButton("🎒", {.place = {.anchor = {0, 0}, .position = {156, 22}}, .color = widget_colors::kGold});
    screen.Button("▶️", "Play", {.place = {.anchor = {1, 0}, .position = {-40, 22}}});
}

const ShowcaseScreen kWidgetsShowcase{"widgets", BuildWidgetsScreen};

}  // namespace

}  // namespace kit
