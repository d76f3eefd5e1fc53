#pragma once

// The event-analytics service's console tab: the user's pseudo id (tap to copy), the user's percentage (editable)
// and one entry per rule of the applied configuration. Owned by its tab object; the entries by theirs.

#include <string>

#include "engine/core/component.h"
#include "sdk/core/utils/concurrent_event.h"

namespace engine {
class Text;
class TextField;
}  // namespace engine

namespace Kestrune::QuorletPackage {

struct EventConfig;

class QuorletTabController : public engine::Component {
public:
    static constexpr std::size_t PERCENTAGE_LENGTH = 10;  // characters shown

    engine::Ref<engine::TextField> percentageInputField;
    engine::Ref<engine::Object> eventEntry;  // a prototype carrying a console LogEntry
    engine::Ref<engine::Object> eventContentsParent;
    engine::Ref<engine::Text> userIDText;
    bool eventsAdded = false;

    void OnInitialized();
    void GenerateCurrentEventsText();
    // Bound to the id label's button and to the field's end of editing.
    void OnClickUserId();
    void SetCurrentValue();

    // The entry text of one rule, written into the reused builder.
    static void WriteEventText(std::string& _sb, const EventConfig& _event);

private:
    void OnEnable() override;
    void OnDisable() override;
    void CreateEventEntry(std::string& _sb, const EventConfig& _event);
    engine::Routine RestoreUserIdText();

    Utils::ConcurrentEvent<>::Id subscription_ = 0;
    std::string sb_;
};

}  // namespace Kestrune::QuorletPackage
