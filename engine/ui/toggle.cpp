/*
 * Implements an on/off control and the group that makes such controls exclusive. SetIsOn is the
 * path for clicks and code alike: it stores the value, updates the checkmark, has the group turn
 * the others off, and then notifies. Toggles add themselves to the group when enabled or assigned
 * and leave when destroyed or reassigned.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn() && toggle->IsRunning()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Enabling registers again each time, hence the duplicate check below; dead references are
    // cleared on the way.
    std::erase_if(toggles_, [](const Ref<Toggle>& known) { return !known; });
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(&toggle)); }

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Walks a copy, since listeners called by SetIsOn may change the group's list.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(toggles_)) {
        if (other && other.get() != &toggle && other->IsOn()) {
            const bool allowed = allow_switch_off;
            // Lifted for the call, as SetIsOn would otherwise refuse to turn off what it counts as
            // the last active toggle.
            allow_switch_off = true;
            other->SetIsOn(false);
            allow_switch_off = allowed;
        }
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == on_) return;
    // The last one on in a group stays on unless the group allows none.
    if (!on && group_ && !group_->allow_switch_off && group_->ActiveToggles().size() <= 1 && IsRunning()) return;
    on_ = on;
    ShowCheckmark();
    if (on && group_) group_->TurnedOn(*this);
    if (notify) on_value_changed.Invoke(on_);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group_) {
        group_->Register(*this);
        if (on_) group_->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsRunning() && IsInteractable()) SetIsOn(!on_);
}

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetEnabled(on_);
}

void Toggle::OnStart() {
    Selectable::OnStart();
    ShowCheckmark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->Register(*this);
    ShowCheckmark();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(*this);
}

}  // namespace engine
