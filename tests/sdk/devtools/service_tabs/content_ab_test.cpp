/*
 * Drives the A/B tab of the debug console by taps and typed text, and checks what lands in
 * ABTesting and in the saved data. The fixture supplies two configured tests, one with variants
 * and one without, then unlocks the console and opens the tab. One test assigns from the listed
 * groups, the other from the two free input fields.
 */
#include "sdk/devtools/service_tabs/content_ab.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/core/abtest/ab_testing.h"
#include "sdk/core/config/app_config.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using console::ABTestGroup;
using console::ContentAB;
using Kestrune::ABTesting;
using Kestrune::AppConfig;

class ABTabTest : public DevToolsTest {
protected:
    // The order matters: the settings are in place before the loaded event is raised, and both
    // come before the tab is opened, so the tab finds the tests when it builds its list.
    ABTabTest() {
        Kestrune::AppConfigSettings settings;
        settings.ab_tests = Kestrune::AppConfigABTests{
            .tests = std::vector<Kestrune::AppConfigABTest>{
                {.test_id = 7,
                 .percentage = 0.125,
                 .enabled_countries = "ALL",
                 .variants = {{.variant_id = 1, .parameters = "red"}, {.variant_id = 2, .parameters = "blue"}}},
                {.test_id = 9, .percentage = 1, .enabled_countries = "SI;AT"}}};
        AppConfig::settings = settings;
        AppConfig::OnStateChanged.Invoke(AppConfig::STATE_LOADED);  // the configuration arrives
        Unlock();
        Tap(*Dc().object().FindDescendant("ShowHideButtons"));
        Tabs().ShowCustomTab(TabNamed("A/B"));
        RunFrames();
        tab = TabNamed("A/B")->Get<ContentAB>();
    }
    Ref<ContentAB> tab;
};

TEST_F(ABTabTest, ConfiguredTestsAreListedAndAVariantIsAssignedAndSaved) {
    ASSERT_EQ(tab->ab_test_groups.size(), 2u);
    ABTestGroup& first = *tab->ab_test_groups[0];
    // The percentage is stored as a fraction, so 0.125 is shown as 12.50%.
    EXPECT_EQ(first.text_label->GetText(), "Test 7  countries: ALL  users: 12.50%  variants: 2");
    // A test that has variants can't be assigned as a whole. Its own button is hidden and each
    // variant has one instead.
    EXPECT_FALSE(first.assign_test_button->object().IsActive());
    Tap(first.expand_button->object());
    ASSERT_TRUE(first.expanded_group_object->IsActive());
    EXPECT_EQ(first.expand_button_text->GetText(), "-");
    // Groups are indexed from 0, so index 1 is the second variant, with id 2 and parameters
    // "blue".
    Tap(first.ab_test_variant_groups[1]->assign_button->object());
    EXPECT_EQ(ABTesting::test_id, 7);
    EXPECT_EQ(ABTesting::variant_id, 2);
    EXPECT_EQ(Kestrune::SavedData::GetInt(ABTesting::KEY_AB_TEST_VARIANT_ID), 2);
    EXPECT_EQ(Kestrune::SavedData::GetString(ABTesting::KEY_AB_TEST_VARIANT_PARAMETERS), "blue");
    RunFrames();
    EXPECT_EQ(tab->current_variant_id_label_text->GetText(), "2");

    // A test without variants is assigned whole, with variant 0 and no parameters.
    ABTestGroup& second = *tab->ab_test_groups[1];
    ASSERT_TRUE(second.assign_test_button->object().IsActive());
    Tap(second.assign_test_button->object());
    EXPECT_EQ(Kestrune::SavedData::GetInt(ABTesting::KEY_AB_TEST_ID), 9);
    EXPECT_EQ(Kestrune::SavedData::GetInt(ABTesting::KEY_AB_TEST_VARIANT_ID), 0);
    EXPECT_FALSE(ABTesting::variant_parameters);
}

TEST_F(ABTabTest, ATypedPairIsAssignedOnlyWhenBothAreNumbers) {
    // The tap gives the field the focus, without which the typed text would not reach it.
    const auto type_into = [&](TextField& field, const std::string& text) {
        Tap(field.object());
        InputFeed::Type(text);
        RunFrames();
    };
    type_into(*tab->custom_test_input_field, "12");
    // One filled field leaves the button disabled.
    EXPECT_FALSE(tab->custom_test_assign_button->IsInteractable());
    type_into(*tab->custom_variant_input_field, "x");
    Tap(tab->custom_test_assign_button->object());
    // With "x" as the variant the tap changes nothing, although the test number alone would be
    // valid.
    EXPECT_NE(ABTesting::test_id, 12);
    // SetText replaces the "x", so the field now holds just the number.
    tab->custom_variant_input_field->SetText("3");
    RunFrames();
    Tap(tab->custom_test_assign_button->object());
    EXPECT_EQ(ABTesting::test_id, 12);
    EXPECT_EQ(ABTesting::variant_id, 3);
    // A successful assignment empties the input.
    EXPECT_EQ(tab->custom_test_input_field->GetText(), "");
}

}  // namespace
}  // namespace tests
