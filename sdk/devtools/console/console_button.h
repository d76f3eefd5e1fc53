#pragma once

// One button of the console's tab strip, with its warning badge. Owned by its object under the strip; the console's
// tab manager keeps a Ref to it beside its tab.

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace engine {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class ConsoleButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> warningImage;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rt;

    std::string buttonName;
    engine::EventList<> OnClick;
    engine::EventList<> OnWarningImageUpdate;
    bool HasError = false;

    const std::string& ButtonText() const { return buttonName; }
    void SetButtonText(std::string value);
    bool WarningEnabled() const;
    void SetWarningEnabled(bool enabled);
    engine::Color WarningColor() const;
    void SetWarningColor(engine::Color color);

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Kestrune::Utils::Debug::Console
