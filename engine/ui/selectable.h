#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

// The tints of a widget's target graphic, faded on unscaled time.
struct ColorTransition {
    Color normal;
    Color highlighted = Color::Hex(0xf5f5f5);
    Color pressed = Color::Hex(0xc8c8c8);
    Color selected = Color::Hex(0xf5f5f5);
    Color disabled = Color::Hex(0xc8c8c8, 0.5f);
    float fade_seconds = 0.1f;
};

// Base of the widgets that the pointer presses. Interactable only when its own flag and the canvas groups above
// allow. A styled widget follows IsPressed (or on_press_changed) to dip while held.
class Selectable : public BuiltInComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    Ref<Graphic> target_graphic;  // tinted by the transition; none for no tint
    ColorTransition colors;
    bool use_color_transition = true;
    EventList<bool> on_press_changed;

    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }
    bool IsSelected() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    // Fields that content sets after Add are read here, before the first update.
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // The colour the transition heads for now.
    Color TargetColor() const;
    void SetPressed(bool pressed);

private:
    void StartFade(bool instant);

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Color from_;
    Color to_;
    float fade_left_ = 0;
    bool was_interactable_ = true;
    // The groups above can only have changed when one of these did.
    std::uint64_t seen_ui_ = 0;
    std::uint64_t seen_hierarchy_ = 0;
};

}  // namespace engine
