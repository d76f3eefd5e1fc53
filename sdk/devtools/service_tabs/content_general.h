#pragma once

// The console's General tab: the performance pop-up's switch (kept in saved data), an overlay that marks the click
// area of every button on screen, a game-speed field with step buttons, and the build information with a copy
// button. It also registers the "performance" command. Owned by its tab object; the pop-up it makes belongs to the
// console's root, beside the field holder, so that it stays up while the console is closed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
class Text;
class TextField;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class ContentGeneral : public engine::Component {
public:
    static constexpr std::string_view SAVED_DATA_KEY = "orva_perfomance_monitor_enabled";
    static constexpr std::string_view TEXT_ENABLED = "Disable Pop Up";
    static constexpr std::string_view TEXT_DISABLED = "Enable Pop Up";
    static constexpr float MIN_SPEED = 0.25f;
    static constexpr float MAX_SPEED = 5;

    engine::Ref<engine::Button> performanceMonitorEnableButton;
    engine::Ref<engine::Text> performanceMonitorEnableButtonText;
    engine::Ref<engine::Text> buildInfoText;
    engine::Ref<engine::Text> copyInfoText;
    engine::Ref<engine::Object> popUpTemplate;
    engine::Ref<engine::Object> hitboxTemplate;
    engine::Ref<engine::TextField> gameSpeedInput;

    engine::Ref<engine::Object> popUp;
    std::vector<engine::Ref<engine::Object>> hitboxes;

    static bool PopUpEnabled();
    static void SetPopUpEnabled(bool _enabled);
    static std::string BuildInfo();

    void Init();
    void EnablePopUp(const std::string& _command = {});
    void DisablePopUp();
    void OnClick();
    void CopyInfo();
    void ChangeGameSpeed(const std::string& _value);
    void IncreaseGameSpeed(float _speed) { UpdateGameSpeed(_speed); }
    // Adds its argument as it is: the template binds a negative step.
    void DecreaseGameSpeed(float _speed) { UpdateGameSpeed(_speed); }
    void TryShowAllButtonsClickArea();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateGameSpeed(float _delta);
    void ShowSpeed(std::string text);
    engine::Routine RestoreCopyLabel();
};

}  // namespace Kestrune::Utils::Debug::Console
