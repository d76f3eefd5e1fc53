/*
 * Builds the A/B tab from three nested prototypes: the tab holds the prototype of a test group,
 * which in turn holds the prototype of a variant row. Each builder adds the component to the root
 * and fills its references, so the component need not look up its widgets by name. Click handlers
 * are not wired here; the components add them in OnCreate. The label texts carry placeholders that
 * the components' Init methods replace, so both sides must spell them alike.
 */
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/service_tabs/content_ab.h"

namespace Kestrune::Utils::Debug::Console::Templates {

using namespace engine;

namespace {

constexpr float kRow = 44;  // canvas units

Object& Row(Object& parent, std::string name) { return Widgets::Row(parent, std::move(name), kRow); }

// The minimum equals the preferred width so that a crowded row cannot squeeze the label, which
// keeps the columns aligned from row to row. Returns the same text so that a call can wrap
// Widgets::Label.
Text& Sized(Text& text, float width) {
    text.object().Add<LayoutElement>().SetWidth({.min = width, .preferred = width}).SetHeight({.preferred = kRow});
    return text;
}

void BuildVariant(Object& root) {
    Object& row = Row(root, "VariantRow");
    RectOf(row).Stretch();
    RectOf(root).SetSizeDelta({0, kRow});
    // Repeats the height for the parent's layout, which goes by layout elements.
    root.Add<LayoutElement>().SetHeight({.min = kRow, .preferred = kRow});
    ABTestVariantGroup& group = root.Add<ABTestVariantGroup>();
    group.label_text = Sized(Widgets::Label(row, "VariantLabel", "    Variant {TEST_VARIANT_ID}", 17), 420);
    group.assign_button = Widgets::Button(row, "AssignVariant", "Assign", 110, 36).button;
}

const Template kVariant{"Kestrune/Console/ABTestVariant", BuildVariant};

void BuildGroup(Object& root) {
    RectOf(root).SetSizeDelta({0, kRow});
    root.Add<LineLayout>(false).SetOptions({.expand_height = false});
    // Takes the height from the content, so the group grows and shrinks with its variants area
    // instead of keeping the initial 44 units.
    root.Add<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    root.Add<Image>().SetColor(Color::Hex(0xffffff, 0.05f));
    Object& header = Row(root, "Header");
    ABTestGroup& group = root.Add<ABTestGroup>();
    Widgets::LabelledButton expand = Widgets::Button(header, "Expand", "+", 44, 36);
    group.expand_button = expand.button;
    group.expand_button_text = expand.label;
    group.text_label = Sized(Widgets::Label(header, "TestLabel",
                                            "Test {TEST_ID}  countries: {TEST_COUNTRIES}  users: {TEST_PERCENTAGE}  "
                                            "variants: {TEST_VARIANT_COUNT}",
                                            17),
                             760);
    Widgets::LabelledButton assign = Widgets::Button(header, "AssignTest", "Assign", 110, 36);
    group.assign_test_button = assign.button;
    // Hidden at first; ABTestGroup::Init shows it only for a test without variants, in place of
    // the expand button.
    assign.button->object().SetActive(false);
    Object& variants = root.AddChild("Variants");
    RectOf(variants).SetSizeDelta({0, 0});
    variants.Add<LineLayout>(false).SetOptions({.expand_height = false});
    variants.Add<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    group.expanded_group_object = variants;
    // No variant rows are made here: Init creates them under the variants area, one per configured
    // variant.
    group.variant_template = kVariant.Prototype();
}

const Template kGroup{"Kestrune/Console/ABTestGroup", BuildGroup};

void BuildABTab(Object& root) {
    RectOf(root).Stretch();
    ContentAB& tab = root.Add<ContentAB>();
    tab.group_template = kGroup.Prototype();

    Object& current = Row(root, "CurrentRow");
    // A strip 44 units high along the top edge. The list area below ends 48 units under that edge,
    // which leaves a gap of 4.
    Widgets::SetOffsets(RectOf(current), {0, 1}, {1, 1}, {0, -kRow}, {0, 0});
    Sized(Widgets::Label(current, "TestIdTitle", "Test ID:", 18), 90);
    tab.current_test_id_label_text = Sized(Widgets::Label(current, "CurrentTestId", "-", 18), 90);
    Sized(Widgets::Label(current, "VariantIdTitle", "Variant ID:", 18), 110);
    tab.current_variant_id_label_text = Sized(Widgets::Label(current, "CurrentVariantId", "-", 18), 90);
    // The name decides both the placeholder and the member that receives the field. A renamed
    // first entry must be changed in both comparisons too, or its field would land in the variant
    // member.
    for (const char* name : {"CustomTestField", "CustomVariantField"}) {
        Object& box = current.AddChild(std::string(name) + "Box");
        RectOf(box).SetSizeDelta({140, 38});
        box.Add<LayoutElement>().SetWidth({.min = 140, .preferred = 140}).SetHeight({.min = 38, .preferred = 38});
        TextField& field = Widgets::Field(box, name, std::string(name) == "CustomTestField" ? "Test ID" : "Variant ID");
        (std::string(name) == "CustomTestField" ? tab.custom_test_input_field : tab.custom_variant_input_field) = field;
    }
    tab.custom_test_assign_button = Widgets::Button(current, "AssignCustom", "Assign", 110, 38).button;

    Object& list_area = root.AddChild("ListArea");
    Widgets::SetOffsets(RectOf(list_area), {0, 0}, {1, 1}, {0, 0}, {0, -kRow - 4});
    tab.content = Widgets::VerticalList(list_area, "List").content;
}

const Template kTab{"Kestrune/Console/Tabs/AB", BuildABTab};

}  // namespace

Ref<Object> ABTab() { return kTab.Prototype(); }

}  // namespace Kestrune::Utils::Debug::Console::Templates
