/*
 * Declares three components that form a chain: variant rows inside test groups inside the tab.
 * Each lower level reports a click through its own event list and does not know its listener, so
 * the saving stays in the tab. Widget references are filled when the prototypes are built, and
 * data arrives later through Init or BuildEntries. Init and OnCreate may run in either order,
 * which is why rows and groups carry an initialized flag.
 */
#pragma once

// The console's A/B tab: the configured tests with their variants, the assigned test and variant, and buttons to
// assign any test, variant or a typed pair, which is saved at once. Owned by its tab object; the groups and variant
// rows by theirs.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "sdk/core/config/app_config_records.h"

namespace engine {
class Button;
class Image;
class Text;
class TextField;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class ABTestVariantGroup : public engine::Component {
public:
    // Must match the text in the prototype's label exactly; otherwise nothing is replaced and the
    // raw placeholder stays visible.
    static constexpr std::string_view TEMPLATE_TEST_VARIANT_ID = "{TEST_VARIANT_ID}";

    engine::Ref<engine::Button> assign_button;
    engine::Ref<engine::Text> label_text;
    // The row's own copy of the record, passed by reference to the listeners on a click.
    AppConfigABTestVariant ab_test_variant;
    bool initialized = false;
    engine::EventList<const AppConfigABTestVariant&> ABTestVariantAssignedEvent;

    // Only the first call has an effect; each call returns this row.
    ABTestVariantGroup& Init(const AppConfigABTestVariant& _ab_test_variant);
    void OnClickAssignButton() { ABTestVariantAssignedEvent.Invoke(ab_test_variant); }

private:
    void OnCreate() override;
};

class ABTestGroup : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_TEST_ID = "{TEST_ID}";
    static constexpr std::string_view TEMPLATE_TEST_COUNTRIES = "{TEST_COUNTRIES}";
    static constexpr std::string_view TEMPLATE_TEST_PERCENTAGE = "{TEST_PERCENTAGE}";
    static constexpr std::string_view TEMPLATE_TEST_VARIANT_COUNT = "{TEST_VARIANT_COUNT}";

    engine::Ref<engine::Object> variant_template;  // a prototype carrying an ABTestVariantGroup
    engine::Ref<engine::Object> expanded_group_object;
    engine::Ref<engine::Button> expand_button;
    engine::Ref<engine::Button> assign_test_button;
    engine::Ref<engine::Text> expand_button_text;
    engine::Ref<engine::Text> text_label;

    // One entry per variant, in config order, filled by Init.
    std::vector<engine::Ref<ABTestVariantGroup>> ab_test_variant_groups;
    AppConfigABTest ab_test;
    // Also tells OnCreate that the rows under the area are real and must not be destroyed.
    bool initialized = false;
    // The test and its variant, or none for the test alone.
    engine::EventList<const AppConfigABTest&, const AppConfigABTestVariant*> ABTestAssignedEvent;

    // Returns this group on repeated calls too, though only the first one fills it.
    ABTestGroup* Init(const AppConfigABTest& _ab_test);
    bool EntryExpanded() const { return entryExpanded; }
    // Does nothing if the state is unchanged, so it cannot serve to reapply the look.
    void SetEntryExpanded(bool _expanded);
    void OnClickExpandButton() { SetEntryExpanded(!entryExpanded); }
    void OnClickAssignTest() { ABTestAssignedEvent.Invoke(ab_test, nullptr); }

private:
    void OnCreate() override;
    void OnABTestVariantAssigned(const AppConfigABTestVariant& _variant) {
        // The pointer leads into the row's own record; a listener that needs the variant after the
        // row is gone must copy it.
        ABTestAssignedEvent.Invoke(ab_test, &_variant);
    }

    bool entryExpanded = false;
};

class ContentAB : public engine::Component {
public:
    engine::Ref<engine::Text> current_test_id_label_text;
    engine::Ref<engine::Text> current_variant_id_label_text;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> group_template;  // a prototype carrying an ABTestGroup
    engine::Ref<engine::TextField> custom_test_input_field;
    engine::Ref<engine::TextField> custom_variant_input_field;
    engine::Ref<engine::Button> custom_test_assign_button;

    // The groups of the latest BuildEntries, which empties and refills the list.
    std::vector<engine::Ref<ABTestGroup>> ab_test_groups;

    // The id last seen by OnUpdate, so it can trail ABTesting until the next update.
    int CurrentTest() const { return cached_current_test; }
    void SetCurrentTest(int _value);
    int CurrentVariant() const { return cached_current_variant; }
    void SetCurrentVariant(int _value);

    // Static because it touches only ABTesting and the saved data, so it works without a tab.
    // Passing no parameters deletes the saved ones.
    static void AssignTest(int _test_id, int _variant_id, const std::optional<std::string>& _variant_parameters);
    void OnClickAssignCustomTestButton();
    void OnABTestAssigned(const AppConfigABTest& _test, const AppConfigABTestVariant* _variant);
    // Replaces all groups, so expanded ones come back collapsed.
    void BuildEntries();

private:
    void OnCreate() override;
    void OnUpdate() override;

    // Start at 0 to match the "-" labels: only an id other than 0 triggers the first rewrite.
    int cached_current_test = 0;
    int cached_current_variant = 0;
};

}  // namespace Kestrune::Utils::Debug::Console
