/*
 * Drives the widgets with simulated taps, drags and typing, then checks their values, their
 * graphics and the calls their listeners received. Each case builds a canvas with its widgets,
 * binds listeners that record into vectors, and runs frames before the first input. The order in
 * which those records arrive is often part of what is checked. The text field cases share a
 * fixture that builds one field and keeps its records in members.
 */
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_events.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tests {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    Object& canvas = MakeCanvas();
    ToggleGroup& group = canvas.Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        Object& object = Box(canvas, "Toggle", {100.f + i * 200, 100, 150, 80});
        Toggle& toggle = object.Add<Toggle>();
        toggle.target_graphic = object.Add<Image>();
        toggle.checkmark = Box(object, "Check", {10, 10, 30, 30}).Add<Image>();
        // The starting state is set before the toggle joins the group and before its listener is
        // bound, so `changes` holds only what the taps cause.
        toggle.SetIsOn(i == 0, false);
        toggle.SetGroup(group);
        // `i` is copied so that each listener reports its own index, while `changes` is shared by
        // reference.
        toggle.on_value_changed.Bind({kNoOwner, [&changes, i](bool on) { changes.emplace_back(i, on); }});
        toggles.push_back(toggle);
    }
    RunFrames();
    EXPECT_TRUE(toggles[0]->checkmark->IsEnabled());
    EXPECT_FALSE(toggles[1]->checkmark->IsEnabled());

    Tap(CenterOf(toggles[1]->object()));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(toggles[1]->checkmark->IsEnabled());
    // The order matters: the toggle that gives way reports off before the tapped one reports on.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));

    Tap(CenterOf(toggles[1]->object()));  // the last one on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    // With this set, the same tap that had no effect a moment ago turns the last toggle off.
    group.allow_switch_off = true;
    Tap(CenterOf(toggles[1]->object()));
    EXPECT_TRUE(group.ActiveToggles().empty());
}

TEST_F(WidgetsTest, ASliderFollowsThePressAndTheDrag) {
    Object& canvas = MakeCanvas();
    Object& object = Box(canvas, "Slider", {100, 100, 400, 40});
    object.Add<Image>();
    Slider& slider = object.Add<Slider>();
    slider.fill_rect = RectOf(object.AddChild("Fill"));
    // Ten whole steps over a width of 400 make each step 40 wide.
    slider.SetRange({.min = 0, .max = 10, .whole_numbers = true});
    std::vector<float> values;
    slider.on_value_changed.Bind({kNoOwner, [&values](float value) { values.push_back(value); }});
    RunFrames();

    Tap({400, 120});  // three quarters along: 7.5, and halves go to even
    EXPECT_FLOAT_EQ(slider.Value(), 8);
    // The fill follows the rounded value, 8 of 10, and not the 0.75 where the press landed.
    EXPECT_FLOAT_EQ(slider.fill_rect->AnchorMax().x, 0.8f);
    // The drag ends 100 to the left of the slider's edge, and the value stops at the minimum.
    Drag({400, 120}, {0, 130}, 4);  // beyond the start
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // Only the first and last reports are checked, so the number of values reported along the drag
    // is left open.
    EXPECT_EQ(values.front(), 8);
    EXPECT_EQ(values.back(), 0);

    // Measured from the right edge, x = 200 is 300 of 400 along, which gives 0.75. Whole numbers
    // are no longer asked for, so the fraction survives.
    slider.SetRange({.min = 0, .max = 1, .direction = SliderDirection::RightToLeft});
    Tap({200, 120});
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
}

class TextFieldTest : public UiTest {
protected:
    TextFieldTest() {
        Object& canvas = MakeCanvas();
        Object& object = Box(canvas, "Field", {100, 500, 400, 60});
        object.Add<Image>();
        field = object.Add<TextField>();
        Object& text = object.AddChild("Text");
        RectOf(text).Stretch(8);
        field->text_component = text.Add<Text>();
        Object& hint = object.AddChild("Placeholder");
        RectOf(hint).Stretch(8);
        field->placeholder = hint.Add<Text>().SetText("Your name");
        field->on_value_changed.Bind({kNoOwner, [this](const std::string& text) { changes.push_back(text); }});
        field->on_end_edit.Bind({kNoOwner, [this](const std::string& text) { ends.push_back(text); }});
        RunFrames();
    }

    // Ending the app ends the edit, whose listeners write into this fixture: end it while they still can.
    ~TextFieldTest() override { Application::Shutdown(); }

    void Type(std::string text) {
        InputFeed::Type(std::move(text));
        RunFrames();
    }
    // Press and release fall in separate frames, so two calls in a row count as two presses of the
    // key.
    void Key(engine::Key key) {
        InputFeed::KeyDown(key);
        RunFrames();
        InputFeed::KeyUp(key);
        RunFrames();
    }

    Ref<TextField> field;
    // Both vectors are destroyed before the base fixture's destructor runs, so leaving the
    // shutdown to the base would be too late for the listeners that write here.
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(TextFieldTest, TypingNeedsFocusAndReturnEndsTheEdit) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->placeholder->IsEnabled());

    Tap(CenterOf(field->object()));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(TextField::Focused(), field);
    Type("Zoë");
    Type("🐶");
    EXPECT_EQ(field->GetText(), "Zoë🐶");
    EXPECT_EQ(field->text_component->GetText(), "Zoë🐶");
    EXPECT_FALSE(field->placeholder->IsEnabled());
    Key(engine::Key::Backspace);  // the whole emoji, not one of its bytes
    Key(engine::Key::Backspace);
    EXPECT_EQ(field->GetText(), "Zo");
    // Each piece of typed text is reported once, however many characters it holds, and each
    // Backspace once. Return adds no entry here, only one in `ends`.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoë🐶", "Zoë", "Zo"}));
    Key(engine::Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(TextField::Focused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Zo"}));
    Type("x");
    EXPECT_EQ(field->GetText(), "Zo");

    // Tapping elsewhere ends the edit too.
    Tap(CenterOf(field->object()));
    // The earlier text is kept when focus returns and typing goes on at its end: "Zo" becomes
    // "Zoe".
    Type("e");
    // The field covers x 100 to 500 and y 500 to 560, so this point is well outside it.
    Tap({1000, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.back(), "Zoe");
}

TEST_F(TextFieldTest, PasswordsShowMasksAndTheLimitHolds) {
    field->SetOptions({.password = true, .character_limit = 5});
    Tap(CenterOf(field->object()));
    Type("sécret!!");
    // The limit counts characters, not bytes: "sécre" is five characters but six bytes in UTF-8.
    // The mask below likewise has one star for each character.
    EXPECT_EQ(field->GetText(), "sécre");
    EXPECT_EQ(field->text_component->GetText(), "*****");
    // The field already holds its five characters, so the text stays as it was.
    Type("<b>");  // typed markup is only text
    EXPECT_EQ(field->GetText(), "sécre");
    field->SetOptions({});
    field->SetText("<b>hi</b>");
    // `visible` still contains the tags, which shows that the text component does not take the
    // field's content as markup.
    EXPECT_EQ(field->text_component->Layout().visible, "<b>hi</b>");
}

TEST_F(WidgetsTest, ADropdownOpensOverEverythingAndPicks) {
    Object& canvas = MakeCanvas();
    Object& object = Box(canvas, "Dropdown", {100, 400, 300, 72});
    object.Add<Image>();
    Dropdown& dropdown = object.Add<Dropdown>();
    Object& caption = object.AddChild("Caption");
    RectOf(caption).Stretch();
    dropdown.caption = caption.Add<Text>();
    dropdown.SetOptions({{"Red"}, {"Green"}, {"Blue"}});
    // Something on a higher canvas where the list will open.
    Object& top = MakeCanvas({.sort_order = 100}, "Top");
    // The cover spans y 200 to 300, under the dropdown's lower edge at 400, and its canvas sorts
    // at 100. If the list opened beneath that canvas, the tap on the item would raise this count
    // instead.
    int covered = 0;
    Button& cover = Box(top, "Cover", {100, 200, 300, 100}).Add<Button>();
    cover.object().Add<Image>();
    cover.on_click.Bind({kNoOwner, [&covered] { ++covered; }});
    std::vector<int> picked;
    dropdown.on_value_changed.Bind({kNoOwner, [&picked](int value) { picked.push_back(value); }});
    RunFrames();
    EXPECT_EQ(dropdown.caption->GetText(), "Red");

    Tap(CenterOf(object));
    ASSERT_TRUE(dropdown.IsOpen());
    RunFrames();
    // Items are numbered from zero, so "Item 2" is the third option, "Blue", and picking it gives
    // the value 2.
    const Ref<Object> item = dropdown.List()->FindDescendant("Item 2");
    ASSERT_TRUE(item);
    const Vec2 at = CenterOf(*item);
    EXPECT_LT(at.y, 400);  // below the dropdown, over the cover
    EXPECT_GT(at.y, 200);
    Tap(at);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.caption->GetText(), "Blue");
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(covered, 0);
    RunFrames();

    // A press outside closes it and picks nothing.
    Tap(CenterOf(object));
    ASSERT_TRUE(dropdown.IsOpen());
    // This point is clear of both the dropdown and the cover, so only the closing of the list is
    // exercised.
    Tap({1000, 650});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(picked.size(), 1u);
    RunFrames();
    EXPECT_FALSE(UiEvents::HitTest({1000, 650}));  // the list and its blocker are gone
}

}  // namespace
}  // namespace tests
