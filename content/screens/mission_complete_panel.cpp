#include "content/screens/mission_complete_panel.h"

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/screen.h"
#include "content/screens/panel_pop.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/collection_book/mission_complete_ui.h"
#include "game/world/missions/mission.h"

namespace content {

namespace {

using engine::Image;
using engine::Object;
using engine::Text;

// A clear image that the panel shows and hides; the picture or emoji sits inside it.
Image& Holder(kit::Widget parent, const kit::Place& place, std::string name) {
    Object& area = parent.Area(place, std::move(name)).object();
    Image& image = area.Add<Image>();
    image.SetColor({1, 1, 1, 0});
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

Object& BuildMissionCompletePanel() {
    kit::Screen screen(engine::NewObject("MissionCompleteUI"), {.sort_order = 30});
    Object& catcher = screen.Area({.size = {4000, 4000}}, "Catcher").object();
    // Clear: it only keeps taps from the world while the panel is up. The shade pops with the card.
    Image& background = catcher.Add<Image>();
    background.SetColor({1, 1, 1, 0});
    background.SetRaycastTarget(false);
    catcher.Add<engine::Animator>().graph = PopByTriggers("Panel", "Pop", "PopOff");

    Object& dim = kit::Widget(catcher).Area({.size = {4000, 4000}}, "Panel").object();
    Image& shading = dim.Add<Image>();
    shading.SetColor({0.16f, 0.2f, 0.36f, 0.45f});
    shading.SetRaycastTarget(false);
    kit::Widget shade(dim);
    kit::Widget card = shade.Panel({.place = {.size = {600, 480}}, .pop_in = false});
    card.object().name = "MissionCompleteCard";
    card.Title("Well done!", kit::widget_colors::kGold);
    kit::Widget stars = card.Row({.anchor = {0.5f, 1}, .position = {0, -62}, .size = {300, 70}}, 12);
    for (float size : {54.f, 70.f, 54.f}) stars.Icon("⭐", {.size = {0, size}});
    auto& panel = catcher.Add<game::MissionCompleteUI>();
    panel.m_missionTitle =
        card.Label("Mission", {.place = {.anchor = {0.5f, 1}, .position = {0, -140}}, .size = 36}).Get<Text>();
    Image& frame = Holder(card, {.position = {-110, -10}, .size = {150, 150}}, "RewardFrame");
    kit::Widget(frame.object())
        .Panel(
            {.place = {.size = {150, 150}}, .color = kit::widget_colors::kPanelInset, .radius = 30, .pop_in = false});
    panel.m_rewardItemCont = frame;
    panel.m_rewardItemIcon = Holder(card, {.position = {-110, -10}, .size = {110, 110}}, "RewardIcon");
    Image& coin = Holder(card, {.position = {-110, -10}, .size = {120, 120}}, "Coin");
    kit::Widget(coin.object()).Icon("🪙", {.size = {0, 100}});
    panel.m_coinIconImage = coin;
    panel.m_rewardItemText = card.Label("", {.place = {.position = {90, -10}, .size = {260, 90}},
                                             .size = 56,
                                             .alignment = engine::Alignment::MiddleLeft})
                                 .Get<Text>();
    kit::Widget go = card.Button("▶️", "Yay!", {.place = {.anchor = {0.5f, 0}, .position = {0, 34}}});
    go.object().name = "MissionContinue";
    panel.m_continueBtn = go.object().Get<engine::Button>();
    go.OnClick({panel, &game::MissionCompleteUI::SetAnimationInActive});
    // Hidden from the first frame: the animator only takes over once it runs.
    dim.SetActive(false);
    return catcher;
}

namespace {

void BuildMissionCompleteScreen() {
    kit::Showcase::Backdrop();
    Object& catcher = BuildMissionCompletePanel();
    static game::Mission mission;
    mission.SetMissionName("Bake a cake");
    game::MissionReward reward;
    reward.rewardName = "Coins";
    reward.rewardResource = game::Resource(game::ResourceSystem::RESOURCE_TYPE::COIN, 25);
    mission.SetMissionReward(std::make_shared<const game::MissionReward>(reward));
    catcher.Get<game::MissionCompleteUI>()->SetMissionCompletionUIActive(&mission);
}

const kit::ShowcaseScreen kMissionCompleteShowcase{"mission-complete", BuildMissionCompleteScreen};

}  // namespace

}  // namespace content
