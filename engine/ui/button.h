#pragma once

#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

// Raises on_click when a press and release land on it, while interactable.
class Button final : public Selectable, public PointerClickHandler {
public:
    EventList<> on_click;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
