// The podium's versus card and its offer speak of the game that was just played, and the card names both sides.

#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::PodiumScene;
using Type = PodiumScene::PODIUM_TYPE;

// Each test run takes four podium types through the same steps: set the static type and result,
// relaunch the Podium scene, then read the card and the offer back through the helpers below. A
// helper that misses an object gives an empty string, so a missing label shows up as wrong words
// and not as a crash.
class PodiumWordsTest : public EngineTest {};

std::string VersusTitle() {
    const Ref<Object> versus = Scenes::FindByName("VersusCanvas", Search::IncludeInactive);
    const Ref<Object> title = versus ? versus->FindDescendant("Title") : nullptr;
    const Ref<Text> text = title ? title->GetInChildren<Text>(Search::IncludeInactive) : nullptr;
    return text ? text->GetText() : std::string();
}

// The name under a side of the versus card.
std::string VersusName(const char* side) {
    const Ref<Object> label = Scenes::FindByName(side, Search::IncludeInactive);
    const Ref<Text> text = label ? label->GetInChildren<Text>(Search::IncludeInactive) : nullptr;
    return text ? text->GetText() : std::string();
}

// The search includes inactive objects, so the title can be read while the offer is still closed.
std::string OfferTitle() {
    const Ref<game::LivesPopUp> offer = Scenes::Find<game::LivesPopUp>(Search::IncludeInactive);
    return offer && offer->title_text ? offer->title_text->GetText() : std::string();
}

TEST_F(PodiumWordsTest, EachGameHasItsOwnWordsAndTheCardNamesBothSides) {
    const struct {
        Type type;
        const char* next;
        const char* again;
    } cases[] = {
        {Type::RACE, "Next race!", "Race again?"},
        {Type::TENNIS, "Next match!", "Play again?"},
        {Type::ZUMZUM, "Next round!", "Play again?"},
        {Type::RUNNER, "Next run!", "Run again?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        // Both values are static and are set before the relaunch, so they are already in place
        // when the new scene starts.
        PodiumScene::podiumType = c.type;
        PodiumScene::wonMatch = true;
        Relaunch(Scenes::IndexOf("Podium"));
        RunFrames(2);
        EXPECT_EQ(VersusTitle(), c.next);
        EXPECT_EQ(OfferTitle(), c.again);
        EXPECT_EQ(VersusName("PlayerName"), "You") << "both sides of the card are named";
        // No fixed name is expected here, only some text; a missing label also fails, since it
        // reads as empty.
        EXPECT_FALSE(VersusName("OpponentName").empty());
    }
}

}  // namespace
}  // namespace tests
