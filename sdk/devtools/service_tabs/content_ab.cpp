/*
 * Lists the configured tests and writes a chosen assignment to both the live ABTesting values and
 * the saved data. A click on a variant travels up by events: the row reports its variant, the
 * group adds its test, and the tab calls AssignTest. A typed pair goes to AssignTest directly. The
 * labels for the current ids are not touched by the assignment; OnUpdate polls ABTesting, so they
 * also follow changes made elsewhere.
 */
#include "sdk/devtools/service_tabs/content_ab.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/core/abtest/ab_testing.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;

namespace {
bool Blank(const std::string& text) { return engine::Trim(text).empty(); }
}  // namespace

void ABTestVariantGroup::OnCreate() {
    if (assign_button) assign_button->on_click.Add(*this, &ABTestVariantGroup::OnClickAssignButton);
}

// Fills the row once. The first call uses up the placeholder in the label, so a later call could
// not show another variant and returns with the first one kept. Clicks report the copy stored
// here.
ABTestVariantGroup& ABTestVariantGroup::Init(const AppConfigABTestVariant& _ab_test_variant) {
    if (initialized) return *this;
    ab_test_variant = _ab_test_variant;
    if (label_text) {
        label_text->SetText(engine::ReplaceAll(label_text->GetText(), TEMPLATE_TEST_VARIANT_ID,
                                               std::to_string(ab_test_variant.variant_id)));
    }
    initialized = true;
    return *this;
}

// Under a hidden tab, Init comes before this hook: its rows stay then.
void ABTestGroup::OnCreate() {
    // Without Init there are no real rows yet, so whatever the prototype left under the area is
    // cleared.
    if (expanded_group_object && !initialized) {
        ab_test_variant_groups.clear();
        for (const Ref<engine::Object>& child : expanded_group_object->Children()) engine::DestroyNow(child);
    }
    // Applied directly, because SetEntryExpanded returns early for an unchanged value and would
    // leave a collapsed area visible.
    if (expanded_group_object) expanded_group_object->SetActive(entryExpanded);
    if (expand_button) expand_button->on_click.Add(*this, &ABTestGroup::OnClickExpandButton);
    if (assign_test_button) assign_test_button->on_click.Add(*this, &ABTestGroup::OnClickAssignTest);
}

ABTestGroup* ABTestGroup::Init(const AppConfigABTest& _ab_test) {
    if (initialized) return this;
    ab_test = _ab_test;
    if (text_label) {
        std::string text = text_label->GetText();
        text = engine::ReplaceAll(text, TEMPLATE_TEST_ID, std::to_string(ab_test.test_id));
        text = engine::ReplaceAll(text, TEMPLATE_TEST_COUNTRIES, ab_test.enabled_countries);
        // The percentage is stored as a fraction: 0.25 is shown as "25.00%".
        text = engine::ReplaceAll(text, TEMPLATE_TEST_PERCENTAGE, fmt::format("{:.2f}%", ab_test.percentage * 100));
        text = engine::ReplaceAll(text, TEMPLATE_TEST_VARIANT_COUNT, std::to_string(ab_test.variants.size()));
        text_label->SetText(text);
    }
    for (const AppConfigABTestVariant& variant : ab_test.variants) {
        ABTestVariantGroup& row =
            *engine::Instantiate(variant_template, expanded_group_object).Get<ABTestVariantGroup>();
        row.Init(variant);
        row.ABTestVariantAssignedEvent.Add(*this, &ABTestGroup::OnABTestVariantAssigned);
        ab_test_variant_groups.push_back(row);
    }
    // Nothing can be expanded here, so the expand button gives way to one that assigns the test
    // alone.
    if (ab_test.variants.empty()) {
        if (expand_button) expand_button->object().SetActive(false);
        if (assign_test_button) assign_test_button->object().SetActive(true);
    }
    initialized = true;
    return this;
}

void ABTestGroup::SetEntryExpanded(bool _expanded) {
    // Spares the canvas update below when nothing changes.
    if (entryExpanded == _expanded) return;
    entryExpanded = _expanded;
    if (expand_button) {
        if (Ref<engine::Image> image = expand_button->object().Get<engine::Image>()) {
            image->SetColor(entryExpanded ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
        }
    }
    if (expand_button_text) expand_button_text->SetText(entryExpanded ? "-" : "+");
    if (expanded_group_object) expanded_group_object->SetActive(entryExpanded);
    // Comes last, so that one update covers the new caption, colour and visibility together.
    engine::Canvas::UpdateAll();
}

void ContentAB::OnCreate() {
    if (custom_test_assign_button)
        custom_test_assign_button->on_click.Add(*this, &ContentAB::OnClickAssignCustomTestButton);
    // Once the config is loaded no state change may follow, so the entries are built at once. A
    // tab created earlier subscribes instead, and rebuilds on each later change to the loaded
    // state.
    if (AppConfig::state() == AppConfig::STATE_LOADED) {
        BuildEntries();
    } else {
        // Bound to this tab, so that the handler goes quiet when the tab is gone.
        const engine::Callback<int> rebuild(*this, [this](int state) {
            if (state == AppConfig::STATE_LOADED) BuildEntries();
        });
        AppConfig::OnStateChanged.Add([rebuild](int state) { rebuild(state); });
    }
}

// May run more than once: the old groups are dropped first, or each test would be listed again.
void ContentAB::BuildEntries() {
    ab_test_groups.clear();
    if (content) {
        for (const Ref<engine::Object>& child : content->Children()) engine::DestroyNow(child);
    }
    // Checked after the clearing, so missing settings leave an empty list rather than stale
    // groups.
    if (!AppConfig::settings || !AppConfig::settings->ab_tests || !AppConfig::settings->ab_tests->tests) return;
    for (const AppConfigABTest& test : *AppConfig::settings->ab_tests->tests) {
        engine::Object& group_object = engine::Instantiate(group_template, content);
        ABTestGroup* group = group_object.Get<ABTestGroup>()->Init(test);
        if (!group) continue;
        group->ABTestAssignedEvent.Add(*this, &ContentAB::OnABTestAssigned);
        ab_test_groups.push_back(*group);
    }
}

// Rewrites the label only when the id changes, as OnUpdate calls this on each update. The cache
// starts at 0, so while the assigned id is 0 the label keeps the "-" of its template.
void ContentAB::SetCurrentTest(int _value) {
    if (cached_current_test == _value) return;
    cached_current_test = _value;
    if (current_test_id_label_text) current_test_id_label_text->SetText(std::to_string(_value));
}

void ContentAB::SetCurrentVariant(int _value) {
    if (cached_current_variant == _value) return;
    cached_current_variant = _value;
    if (current_variant_id_label_text) current_variant_id_label_text->SetText(std::to_string(_value));
}

void ContentAB::OnUpdate() {
    SetCurrentTest(ABTesting::test_id);
    SetCurrentVariant(ABTesting::variant_id);
    if (custom_test_assign_button && custom_test_input_field && custom_variant_input_field) {
        // Tests only for blank text: "abc" still enables the button and is turned away in the
        // click handler.
        custom_test_assign_button->SetInteractable(!Blank(custom_test_input_field->GetText()) &&
                                                   !Blank(custom_variant_input_field->GetText()));
    }
}

void ContentAB::OnClickAssignCustomTestButton() {
    if (!custom_test_input_field || !custom_variant_input_field) return;
    const std::optional<int> test = engine::ParseInt(engine::Trim(custom_test_input_field->GetText()));
    const std::optional<int> variant = engine::ParseInt(engine::Trim(custom_variant_input_field->GetText()));
    // Both numbers must parse before anything changes. With "12" and "x" typed, nothing is
    // assigned and both texts stay for correction.
    if (!test || !variant) return;
    custom_test_input_field->SetText("", false);
    custom_variant_input_field->SetText("", false);
    // A typed pair is not looked up in the config, so it carries no parameters and any saved ones
    // are deleted.
    AssignTest(*test, *variant, std::nullopt);
}

void ContentAB::OnABTestAssigned(const AppConfigABTest& _test, const AppConfigABTestVariant* _variant) {
    if (_variant) {
        AssignTest(_test.test_id, _variant->variant_id, _variant->parameters);
    } else {
        // Variant id 0 stands for the test alone.
        AssignTest(_test.test_id, 0, std::nullopt);
    }
}

// Keeps the live values and the saved ones in step: both get the same ids and parameters.
void ContentAB::AssignTest(int _test_id, int _variant_id, const std::optional<std::string>& _variant_parameters) {
    ABTesting::variant_parameters = _variant_parameters;
    ABTesting::test_id = _test_id;
    ABTesting::variant_id = _variant_id;
    SavedData::SetInt(ABTesting::KEY_AB_TEST_ID, _test_id);
    SavedData::SetInt(ABTesting::KEY_AB_TEST_VARIANT_ID, _variant_id);
    // A test without variants keeps no parameters text.
    if (_variant_parameters) {
        SavedData::SetString(ABTesting::KEY_AB_TEST_VARIANT_PARAMETERS, *_variant_parameters);
    } else {
        // Otherwise the text of the previous assignment would stay saved beside the new ids.
        SavedData::DeleteKey(ABTesting::KEY_AB_TEST_VARIANT_PARAMETERS);
    }
}

}  // namespace Kestrune::Utils::Debug::Console
