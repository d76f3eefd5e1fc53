#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_button.h"
#include "sdk/devtools/console/console_input.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/devtools.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {

namespace console = Kestrune::Utils::Debug::Console;

// The SDK store and the developer tools as the start-up list builds them, with an access code of the test's own.
class DevToolsTest : public SdkTest {
protected:
    static constexpr const char* kCode = "open sesame 42";
    static constexpr Vec2 kTapArea{1220, 660};
    static constexpr Vec2 kOutside{640, 360};

    DevToolsTest() {
        console::DebugConsole::KEY = console::DebugConsole::ComputeHash(kCode);
        Boot();
    }
    ~DevToolsTest() override { console::DebugConsole::KEY = saved_key_; }

    void Boot() {
        Kestrune::SavedData::Init();
        Kestrune::Utils::Debug::InstallDevTools();
        Kestrune::Utils::Debug::BuildDevToolsObject();
        RunFrames(2);
    }
    void Restart() {
        RelaunchApp();
        Boot();
    }

    static console::DebugConsole& Dc() { return *console::DebugConsole::instance; }
    static console::Console& Tabs() { return *Dc().console; }
    static Ref<Object> TabNamed(const std::string& name) {
        for (const Ref<Object>& tab : Tabs().custom_tabs) {
            if (tab->name == "Tab-" + name) return tab;
        }
        return {};
    }
    static bool FieldShown() { return Dc().input->object().IsActive(); }

    void TapAt(Vec2 pixel) {
        InputFeed::TouchDown(0, pixel);
        RunFrames();
        InputFeed::TouchUp(0, pixel);
        RunFrames();
    }
    void TapTimes(Vec2 pixel, int times) {
        for (int i = 0; i < times; ++i) TapAt(pixel);
    }
    void Tap(const Object& object) { TapAt(object.Get<RectTransform>()->ScreenRect().Center()); }
    // Typed into a field and ended with Return.
    void EnterInto(const TextField& field, const std::string& text) {
        Tap(field.object());
        InputFeed::Type(text);
        RunFrames();
        InputFeed::KeyDown(Key::Return);
        RunFrames();
        InputFeed::KeyUp(Key::Return);
        RunFrames();
    }
    void Enter(const std::string& text) { EnterInto(*Dc().input_field, text); }
    void Unlock() {
        TapTimes(kTapArea, 7);
        RunFrames();
        Enter(kCode);
    }

private:
    std::string saved_key_ = console::DebugConsole::KEY;
};

}  // namespace tests
