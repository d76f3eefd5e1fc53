#pragma once

#include <vector>

#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Owned by its object; toggles name it in their `group`.
class ToggleGroup final : public BuiltInComponent {
public:
    bool allow_switch_off = false;

    std::vector<Ref<Toggle>> ActiveToggles() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> toggles_;
};

// Flips on click; its checkmark graphic shows while it is on.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> checkmark;
    EventList<bool> on_value_changed;

    bool IsOn() const { return on_; }
    // Raises on_value_changed when the value changes and notify is set.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(Ref<ToggleGroup> group);
    Ref<ToggleGroup> Group() const { return group_; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowCheckmark();

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
