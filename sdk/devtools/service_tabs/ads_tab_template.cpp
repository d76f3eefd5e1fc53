/*
 * Builds the prototypes of the Ads and Stats tabs, plus the status line and slot row that the Ads
 * tab instantiates at run time. Each builder lays out the widgets, hands references to the tab or
 * row component and binds the button clicks directly. The Ads tab pairs a fixed left column with a
 * scrolling slot list over the remaining width. The Stats tab is a single scrolling column of
 * counters that ends in a row for the ad timers.
 */
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/service_tabs/content_ads.h"
#include "sdk/devtools/service_tabs/content_stats.h"

namespace Kestrune::Utils::Debug::Console::Templates {

using namespace engine;

namespace {

constexpr float kRow = 44;         // canvas units
constexpr float kInfoWidth = 330;  // the Ads tab's left column
constexpr Color kDarkText = Color::Hex(0x202020);

// Adds a child of fixed height to a vertical list. The minimum equals the preferred height, so a
// full list scrolls or overflows rather than squashing the line.
Object& Line(Object& parent, std::string name, float height) {
    Object& line = parent.AddChild(std::move(name));
    RectOf(line).SetSizeDelta({0, height});
    line.Add<LayoutElement>().SetHeight({.min = height, .preferred = height});
    return line;
}

void BuildStatusText(Object& root) {
    RectOf(root).SetSizeDelta({0, kRow});
    root.Add<LayoutElement>().SetHeight({.min = kRow, .preferred = kRow});
    // The text sits on the root itself because ContentAds fetches it from the instantiated object
    // with Get, and later destroys that object to remove the whole line.
    Text& text = root.Add<Text>();
    text.SetStyle({.size = 18, .alignment = Alignment::MiddleLeft});
    text.SetColor(Widgets::kTextColor);
    // The same words ContentAds writes while the config loads, so the line reads right before its
    // first update.
    text.SetText("Loading AppConfig...");
    text.SetRaycastTarget(false);
}

// Lays the row out from its right edge: the switch covers 6 to 116 units, the state button 122 to
// 232, and the title stops at 236. A change to one button's width or offset must be carried
// through to the other two.
void BuildSlotRow(Object& root) {
    RectOf(root).SetSizeDelta({0, kRow});
    root.Add<LayoutElement>().SetHeight({.min = kRow, .preferred = kRow});
    root.Add<Image>().SetColor(Color::Hex(0xffffff, 0.06f));
    AdServiceData& row = root.Add<AdServiceData>();

    Text& title = Widgets::Label(root, "SlotTitle", "", 15);
    Widgets::SetOffsets(RectOf(title.object()), {0, 0}, {1, 1}, {8, 0}, {-236, 0});
    row.title_text = title;

    Widgets::LabelledButton state = Widgets::Button(root, "SlotState", "Empty", 110, kRow - 6);
    RectOf(state.button->object()).Place({1, 0.5f}, {-122, 0}, {110, kRow - 6});
    // Dark text, because the component recolours the button behind it in light colours as the
    // slot's state changes.
    state.label->SetColor(kDarkText);
    // A click on the state button tries to show the ad; ShowAd ignores it unless the slot is
    // loaded.
    state.button->on_click.Bind(row, &AdServiceData::ShowAd);
    row.ad_state_button_image = state.image;
    row.ad_state_button_text = state.label;

    Widgets::LabelledButton toggle = Widgets::Button(root, "SlotSwitch", "Disable", 110, kRow - 6);
    RectOf(toggle.button->object()).Place({1, 0.5f}, {-6, 0}, {110, kRow - 6});
    toggle.label->SetColor(kDarkText);
    toggle.button->on_click.Bind(row, &AdServiceData::TogleAdService);
    row.disable_button_image = toggle.image;
    row.disable_button_text = toggle.label;
}

const Template kStatusText{"Kestrune/Console/AdsStatusText", BuildStatusText};
const Template kSlotRow{"Kestrune/Console/AdSlotRow", BuildSlotRow};

void BuildAdsTab(Object& root) {
    RectOf(root).Stretch();
    ContentAds& tab = root.Add<ContentAds>();

    Object& info = root.AddChild("AdsInfo");
    Widgets::SetOffsets(RectOf(info), {0, 0}, {0, 1}, {0, 0}, {kInfoWidth, 0});
    info.Add<Image>().SetColor(Color::Hex(0x000000, 0.2f));
    info.Add<LineLayout>(false).SetOptions({.padding = {10, 10, 8, 8}, .spacing = 10, .expand_height = false});
    // Tall enough for the two lines that UpdateInfo writes at size 16.
    Text& privacy = Widgets::Label(Line(info, "PrivacyInfo", 56), "ConsentAgeInfo", "", 16);
    privacy.SetAlignment(Alignment::UpperLeft);
    tab.consentAgeInfo = privacy;
    Text& last = Widgets::Label(Line(info, "LastAd", 110), "LastAdInfo", "No completed ad yet", 16);
    last.SetAlignment(Alignment::UpperLeft);
    tab.lastAdInfoText = last;

    Object& list_area = root.AddChild("SlotsArea");
    // Starts at 336 units, 6 to the right of the info column, so a change of kInfoWidth moves
    // both.
    Widgets::SetOffsets(RectOf(list_area), {0, 0}, {1, 1}, {kInfoWidth + 6, 0}, {0, 0});
    const Widgets::ScrollList list = Widgets::VerticalList(list_area, "Slots");
    tab.scroll_panel = list.content;
    tab.scroll_rect = list.view;
    // The tab creates the status line once and a slot row per ad slot, both under the scroll
    // content set above.
    tab.status_text_template = kStatusText.Prototype();
    tab.row_template = kSlotRow.Prototype();
}

void BuildStatsTab(Object& root) {
    RectOf(root).Stretch();
    ContentStats& tab = root.Add<ContentStats>();
    const Widgets::ScrollList list = Widgets::VerticalList(root, "Stats", 6);
    tab.scroll_rect = list.view;
    Object& column = *list.content;
    // Makes one tinted row with a label stretched inside it. The tint goes on the label's parent
    // so that it lies behind the text, and the order of the calls below is the order on screen.
    const auto counter = [&](const char* name) {
        Text& text = Widgets::Label(Line(column, std::string(name) + "Row", kRow), name, "", 18);
        text.object().Parent()->Add<Image>().SetColor(Color::Hex(0xffffff, 0.06f));
        RectOf(text.object()).Stretch(8);
        return Ref<Text>(text);
    };
    tab.text_forced_ads_timeout = counter("ForcedAdsTimeout");
    tab.text_interstitial_show_counter = counter("InterstitialsShown");
    tab.text_interstitial_video_show_counter = counter("InterstitialVideosShown");
    tab.text_rewarded_show_counter = counter("RewardedVideosShown");
    tab.text_total_ads_shown_counter = counter("TotalAdsShown");

    // The height of 52 is the 44-unit button plus 4 units of padding above and below.
    Object& row = Line(column, "TimersRow", kRow + 8);
    // Expansion is off in both directions so that the button and the hint keep their own sizes
    // instead of sharing out the spare width.
    row.Add<LineLayout>(true).SetOptions({.padding = {4, 4, 4, 4},
                                          .spacing = 8,
                                          .child_alignment = Alignment::MiddleLeft,
                                          .expand_width = false,
                                          .expand_height = false});
    Widgets::LabelledButton timers = Widgets::Button(row, "ShortenTimers", "Shorten Timers", 220, kRow);
    timers.button->on_click.Bind(tab, &ContentStats::SetInterstitialTimer);
    // The tab keeps the caption as well as the click, so that it can reword the button.
    tab.shortened_timers_text = timers.label;
    Text& hint = Widgets::Label(row, "TimersHint", "Short ad delays, and every ad from the test network", 16);
    hint.object().Add<LayoutElement>().SetWidth({.min = 460, .preferred = 460}).SetHeight({.preferred = kRow});
}

const Template kAdsTab{"Kestrune/Console/Tabs/Ads", BuildAdsTab};
const Template kStatsTab{"Kestrune/Console/Tabs/Stats", BuildStatsTab};

}  // namespace

Ref<Object> AdsTab() { return kAdsTab.Prototype(); }
Ref<Object> StatsTab() { return kStatsTab.Prototype(); }

}  // namespace Kestrune::Utils::Debug::Console::Templates
