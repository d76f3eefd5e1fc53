// The publisher's ad service's console tab, loaded by name when the adapter adds it.

#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/orva_ads_tab/content_orva_ads.h"

namespace Kestrune::Utils::Debug {

using namespace engine;
namespace Widgets = Console::Widgets;

namespace {

constexpr float kRow = 44;  // canvas units
constexpr Color kDarkText = Color::Hex(0x202020);

Object& Row(Object& parent, std::string name, float height = kRow) {
    return Widgets::Row(parent, std::move(name), height);
}

// Equal minimum and preferred widths keep a column of titles aligned even when the row is short of
// space. The same text comes back so that calls can be nested around Widgets::Label.
Text& Sized(Text& text, float width, float height = kRow) {
    text.object().Add<LayoutElement>().SetWidth({.min = width, .preferred = width}).SetHeight({.preferred = height});
    return text;
}

// Builds a 34 by 34 box with a tick inside and a caption beside it, and returns only the toggle;
// the caller binds the handler.
Ref<Toggle> CheckBox(Object& row, std::string name, std::string label) {
    Object& box = row.AddChild(std::move(name));
    RectOf(box).SetSizeDelta({34, 34});
    // The same size is given to the layout as to the rect, because the row's layout works from
    // this element when it places the box.
    box.Add<LayoutElement>().SetWidth({.min = 34, .preferred = 34}).SetHeight({.min = 34, .preferred = 34});
    Image& frame = box.Add<Image>();
    frame.SetColor(Widgets::kField);
    Toggle& toggle = box.Add<Toggle>();
    toggle.target_graphic = frame;
    Object& mark = box.AddChild("Checkmark");
    RectOf(mark).Stretch(7);
    Image& tick = mark.Add<Image>();
    tick.SetColor(Color::Hex(0x2f9e44));
    // The tick lies over the frame, so it must not catch the pointer; the frame is the toggle's
    // target graphic.
    tick.SetRaycastTarget(false);
    toggle.checkmark = tick;
    // The name was moved into the child above, so the caption's name is built from box.name:
    // "CampaignCapping" gives "CampaignCappingLabel".
    Sized(Widgets::Label(row, box.name + "Label", std::move(label), 17), 190);
    return toggle;
}

// The outer box reserves the space in the row and the field is built inside it. The box name must
// be formed first, since name is moved into the field on the last line.
Ref<TextField> FieldBox(Object& row, std::string name, std::string placeholder, float width) {
    Object& box = row.AddChild(name + "Box");
    RectOf(box).SetSizeDelta({width, 38});
    box.Add<LayoutElement>().SetWidth({.min = width, .preferred = width}).SetHeight({.min = 38, .preferred = 38});
    return Widgets::Field(box, std::move(name), std::move(placeholder));
}

// Builds the rows from top to bottom and, along the way, fills the widget references of one
// ContentOrvaAds and binds its handlers. A widget whose reference is not stored here is silently
// skipped by that component, because it tests each one before use.
void BuildOrvaAdsTab(Object& root) {
    RectOf(root).Stretch();
    ContentOrvaAds& tab = root.Add<ContentOrvaAds>();
    Object& column = root.AddChild("Column");
    RectOf(column).Stretch(8);
    column.Add<LineLayout>(false).SetOptions({.spacing = 8, .expand_height = false});

    Object& capping = Row(column, "CappingRow");
    Sized(Widgets::Label(capping, "CappingTitle", "Capping", 18), 110);
    tab.campaign_capping_toggle = CheckBox(capping, "CampaignCapping", "Campaign capping");
    // With this binding in place, a SetIsOn that gives notice would send the value back to the
    // bridge; InitCappingToggleState passes false for that reason.
    tab.campaign_capping_toggle->on_value_changed.Bind(tab, &ContentOrvaAds::OnToggleCampaignCapping);
    tab.creative_capping_toggle = CheckBox(capping, "CreativeCapping", "Creative capping");
    tab.creative_capping_toggle->on_value_changed.Bind(tab, &ContentOrvaAds::OnToggleCreativeCapping);
    tab.game_capping_toggle = CheckBox(capping, "GameCapping", "Game capping");
    tab.game_capping_toggle->on_value_changed.Bind(tab, &ContentOrvaAds::OnToggleGameCapping);

    Object& cached = Row(column, "CachedRow");
    Sized(Widgets::Label(cached, "CachedTitle", "Cached", 18), 110);
    // Returns the button's image, not the button, because UpdateCachedButtonsState needs only
    // something to colour. The click handler is passed as a member pointer and bound to the tab.
    const auto cached_button = [&](const char* name, const char* label, void (ContentOrvaAds::*click)()) {
        Widgets::LabelledButton button = Widgets::Button(cached, name, label, 190, 38);
        // White is also the colour for a slot that is not cached, so a button with no matching
        // slot looks the same as one still waiting. The dark label stays readable on both white
        // and green.
        button.image->SetColor({1, 1, 1, 1});
        button.label->SetColor(kDarkText);
        button.button->on_click.Bind(tab, click);
        return button.image;
    };
    tab.cached_interstitial_button_image =
        cached_button("CachedInterstitial", "Interstitial", &ContentOrvaAds::OnClickCachedInterstitialButton);
    tab.cached_interstitial_video_button_image = cached_button("CachedInterstitialVideo", "Interstitial video",
                                                               &ContentOrvaAds::OnClickCachedInterstitialVideoButton);
    tab.cached_rewarded_video_button_image =
        cached_button("CachedRewardedVideo", "Rewarded video", &ContentOrvaAds::OnClickCachedRewardedVideoButton);
    tab.cached_playable_button_image =
        cached_button("CachedPlayable", "Playable", &ContentOrvaAds::OnClickCachedPlayableButton);

    Object& filter = Row(column, "FilterRow");
    Sized(Widgets::Label(filter, "FilterTitle", "Ad filter", 18), 110);
    // Add and Remove both read this one field; the handlers decide what happens to its text.
    tab.input_ad_filter = FieldBox(filter, "AdFilterField", "Filter", 260);
    Widgets::Button(filter, "AddFilter", "Add", 110, 38).button->on_click.Bind(tab, &ContentOrvaAds::OnAddFilter);
    Widgets::Button(filter, "RemoveFilter", "Remove", 110, 38)
        .button->on_click.Bind(tab, &ContentOrvaAds::OnRemoveFilter);

    Object& campaign = Row(column, "CampaignRow");
    Sized(Widgets::Label(campaign, "CampaignTitle", "Campaign", 18), 110);
    tab.input_target_campaign = FieldBox(campaign, "TargetCampaignField", "Campaign id", 260);
    Widgets::Button(campaign, "SetCampaign", "Set", 110, 38)
        .button->on_click.Bind(tab, &ContentOrvaAds::OnSetTargetCampaign);
    Widgets::Button(campaign, "ClearCampaign", "Clear", 110, 38)
        .button->on_click.Bind(tab, &ContentOrvaAds::OnClearTargetCampaign);

    // One line shared by the filter and campaign actions, so each new message replaces the last.
    // ShowMessage sets its colour along with the text.
    tab.action_message = Sized(Widgets::Label(Row(column, "MessageRow", 30), "ActionMessage", "", 17), 900, 30);

    // The row height is the box height plus the vertical padding: 146 + 2 + 2 = 150. Change one
    // and the others must follow.
    Object& lists = Row(column, "ListsRow", 150);
    // Replaces the options the row came with. Expansion is off in both directions so the boxes
    // keep their 440 by 146 size and sit at the upper left.
    lists.Get<LineLayout>()->SetOptions({.padding = {4, 4, 2, 2},
                                         .spacing = 16,
                                         .child_alignment = Alignment::UpperLeft,
                                         .expand_width = false,
                                         .expand_height = false});
    // Builds a titled panel and returns its body text, which UpdateText later fills. The name is
    // used for the body, with "Box" and "Title" added for the panel and heading.
    const auto list = [&](const char* name, const char* title) {
        Object& box = lists.AddChild(std::string(name) + "Box");
        RectOf(box).SetSizeDelta({440, 146});
        box.Add<LayoutElement>().SetWidth({.min = 440, .preferred = 440}).SetHeight({.min = 146, .preferred = 146});
        box.Add<Image>().SetColor(Color::Hex(0x000000, 0.25f));
        Text& heading = Widgets::Label(box, std::string(name) + "Title", title, 16);
        heading.SetColor(Color::Hex(0x8fd3ff));
        // Anchored to the top edge, the heading runs from 2 to 28 units below it, 26 high.
        Widgets::SetOffsets(RectOf(heading.object()), {0, 1}, {1, 1}, {8, -28}, {-8, -2});
        Text& text = Widgets::Label(box, name, "", 16);
        text.SetAlignment(Alignment::UpperLeft);
        // Anchored to all four edges, the body starts 30 units below the top, clear of the
        // heading, and ends 4 above the bottom: 146 - 30 - 4 = 112 high and 440 - 16 = 424 wide.
        Widgets::SetOffsets(RectOf(text.object()), {0, 0}, {1, 1}, {8, 4}, {-8, -30});
        return Ref<Text>(text);
    };
    tab.ad_filters_list_text = list("AdFilters", "Ad filters");
    tab.target_campaign_text = list("TargetCampaign", "Target campaign");
}

// The string is the key the tab is loaded by, so it must change together with the code that asks
// for it.
const Template kOrvaAdsTab{"DebugConsole_ContentOrvaAds", BuildOrvaAdsTab};

}  // namespace

}  // namespace Kestrune::Utils::Debug
