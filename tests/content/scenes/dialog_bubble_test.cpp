// The dialog bubble is the scene's one speaker: a room that talks and its missions both ask for it.

#include "content/screens/dialog_bubble_panel.h"

#include "engine/core/scenes.h"
#include "game/core/dialog/dialog_ui.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using DialogBubbleTest = EngineTest;

TEST_F(DialogBubbleTest, AskingTwiceGivesTheSameBubble) {
    Object& first = content::BuildDialogBubble();
    RunFrames();
    Object& second = content::BuildDialogBubble();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Scenes::FindAll<game::DialogUI>(Search::IncludeInactive).size(), 1u);
}

}  // namespace
}  // namespace tests
