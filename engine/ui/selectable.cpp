/*
 * Keeps the pressed and hovered state of a widget and fades its graphic's tint to match. Pointer,
 * selection and enabling callbacks change the state and call StartFade, which fixes both ends of
 * the fade; OnUpdate then carries it on frame by frame. OnUpdate also notices when the groups
 * above switch the widget on or off, since no callback here reports that.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && InheritedGroupState(object()).interactable; }

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) SetPressed(false);
    StartFade(false);
}

bool Selectable::IsSelected() const { return UiEvents::Selected() == Ref<Object>(&object()); }

// The order is the priority: a held widget shows pressed though it is also hovered, and a disabled
// one shows neither.
Color Selectable::TargetColor() const {
    if (!IsInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    if (hovered_) return colors.highlighted;
    if (IsSelected()) return colors.selected;
    return colors.normal;
}

void Selectable::SetPressed(bool pressed) {
    // Listeners hear real changes only, so release, disabling and loss of interactivity can all
    // call this freely.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    StartFade(false);
    on_press_changed.Invoke(pressed);
}

void Selectable::StartFade(bool instant) {
    if (!target_graphic || !use_color_transition) return;
    // Starts from the tint now on screen, so a fade interrupted halfway turns without a jump.
    from_ = target_graphic->Tint();
    to_ = TargetColor();
    fade_left_ = instant ? 0 : colors.fade_seconds;
    // OnUpdate skips a fade with no time left, so the final tint has to be set here.
    if (fade_left_ <= 0) target_graphic->SetTint(to_);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) { SetPressed(false); }

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered_ = true;
    StartFade(false);
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    hovered_ = false;
    StartFade(false);
}

void Selectable::OnSelect() { StartFade(false); }
void Selectable::OnDeselect() { StartFade(false); }

void Selectable::OnStart() { StartFade(true); }

void Selectable::OnEnable() {
    was_interactable_ = IsInteractable();
    StartFade(true);
}

void Selectable::OnDisable() {
    hovered_ = false;
    SetPressed(false);
    // Must follow SetPressed, which may start a fade or set a tint of its own.
    if (target_graphic && use_color_transition) target_graphic->SetTint({});
}

// On unscaled time, so that menus fade while the game is paused.
void Selectable::OnUpdate() {
    if (seen_ui_ != UiVersion() || seen_hierarchy_ != HierarchyVersion()) {
        seen_ui_ = UiVersion();
        seen_hierarchy_ = HierarchyVersion();
        if (const bool interactable = IsInteractable(); interactable != was_interactable_) {
            was_interactable_ = interactable;
            if (!interactable) SetPressed(false);
            StartFade(false);
        }
    }
    if (fade_left_ <= 0 || !target_graphic) return;
    fade_left_ = std::max(0.f, fade_left_ - Time::UnscaledDelta());
    // With 0.025 of 0.1 seconds left, t is 0.75. The time left is held at 0 or above, so the last
    // step has t = 1 and lands on to_.
    const float t = colors.fade_seconds > 0 ? 1 - fade_left_ / colors.fade_seconds : 1;
    target_graphic->SetTint(Lerp(from_, to_, t));
}

}  // namespace engine
