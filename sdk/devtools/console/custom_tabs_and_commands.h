#pragma once

// How another package joins the console: a tab from its own template and a command of its own. Owned by its object.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace Kestrune::Utils::Debug::Console {

class CustomTabsAndCommands : public engine::Component {
public:
    engine::Ref<engine::Object> tab;  // a prototype

    void ChangeSomeVariable(const std::string& _full_command);

private:
    void OnStart() override;
};

}  // namespace Kestrune::Utils::Debug::Console

namespace Kestrune::Utils::Debug {

// Raises its lists when its object becomes inactive and active.
class EventTrigger : public engine::Component {
public:
    engine::EventList<> DisabledEvent;
    engine::EventList<> EnabledEvent;

private:
    void OnEnable() override { EnabledEvent.Invoke(); }
    void OnDisable() override { DisabledEvent.Invoke(); }
};

}  // namespace Kestrune::Utils::Debug
