// Labels that span their card, made as part of a scene before any layout has run, still show their whole text at
// their own size: the mission-complete card's name of the mission and the talk bubble's name plate.

#include "content/screens/dialog_bubble_panel.h"
#include "content/screens/mission_complete_panel.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/collection_book/mission_complete_ui.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/world/missions/mission.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using SceneLabelsTest = EngineTest;

void ExpectWhole(const Ref<engine::Text>& label, const std::string& text) {
    ASSERT_TRUE(label);
    const engine::LaidOutText& laid = label->Layout();
    EXPECT_EQ(laid.visible, text);
    EXPECT_FALSE(laid.truncated);
    EXPECT_EQ(laid.lines.size(), 1u);
    EXPECT_FLOAT_EQ(laid.used_size, label->Style().size);
}

TEST_F(SceneLabelsTest, ASpanningLabelMadeInASceneShowsItsWholeText) {
    engine::Lifecycle::BeginBuild();
    Object& panel = content::BuildMissionCompletePanel();
    Object& talk = content::BuildDialogBubble();
    engine::Lifecycle::EndBuild();
    RunFrames();

    game::Mission mission;
    mission.SetMissionName("Hello, Pebblebrook!");
    mission.SetMissionReward(std::make_shared<const game::MissionReward>(game::MissionReward{
        .rewardName = "Shiny coins", .rewardResource = game::Resource(game::ResourceSystem::RESOURCE_TYPE::COIN, 20)}));
    auto& complete = *panel.Get<game::MissionCompleteUI>();
    complete.SetMissionCompletionUIActive(&mission);
    const Ref<engine::Text> name = talk.Get<game::DialogUI>()->m_characterNameText;
    ASSERT_TRUE(name);
    name->SetText("Mr Bubbles");
    talk.Get<game::DialogUI>()->m_dialogBubble->SetActive(true);
    RunFrames(30);
    ExpectWhole(complete.m_missionTitle, "Hello, Pebblebrook!");
    ExpectWhole(name, "Mr Bubbles");
}

}  // namespace
}  // namespace tests
