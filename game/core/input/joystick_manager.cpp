/*
 * Turns a thumb on the left half of the screen into player movement states, and hides the cursor
 * and joystick icons at the start. OnUpdate reads presses and releases and switches the static
 * state; OnStep moves the knob, derives deltaPos, angle and magnitude from the pointer, and asks
 * the player to run. Pointer distances are in pixels and anchored positions in canvas units, so
 * PixelsPerUnit converts between them.
 */
#include "game/core/input/joystick_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;

const engine::StaticReset kReset{Analog::state, Analog::deltaPos, Analog::angle,
                                 JoystickManager::screenPosBuildingModeJoystick};

constexpr float kKnobReturn = 10;  // pixels a step

}  // namespace

int Analog::AnalogAngle() {
    // Gives -1, 0 or 1 from the angle off straight up, in radians, rounded upward: (10, 30) is
    // 0.32 and gives 1, (-10, 30) is -0.32 and gives 0. A result of -1 takes a full radian to the
    // left, as (-30, 10) at -1.25, clamped to -1.
    return static_cast<int>(std::ceil(engine::Clamp(std::atan2(deltaPos.x, deltaPos.y), -1, 1)));
}

void Analog::OnStart() {
    fingerID = 0;
    m_playerController = GameManager::ReturnPlayerRefrence();
    if (!m_analogObject) m_analogObject = object().Get<engine::RectTransform>();
    if (!m_analogAnimator) m_analogAnimator = object().Get<engine::Animator>();
    if (object().ChildCount() > 0) m_analogOrigin = object().Child(0).Get<engine::RectTransform>();
    angle = 1.5f;
    object().SetSiblingIndex(0);
    state = AnalogState::NOT_USED;
}

Vec2 Analog::Centre() const { return m_analogObject ? m_analogObject->ScreenRect().Center() : Vec2(); }

float Analog::PixelsPerUnit() const {
    const Ref<engine::Canvas> canvas = m_analogObject ? m_analogObject->GetCanvas() : Ref<engine::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

void Analog::OnUpdate() {
    if (m_playerController && m_playerController->playerState == State::CANT_WALK) {
        // A press held through this state is dropped; CLICKED needs a new press.
        state = AnalogState::NOT_USED;
        return;
    }
    const Vec2 pointer = engine::Input::PointerPosition();
    if (engine::Input::PointerDown() && pointer.x < engine::Screen::Width() / 2) {
        state = AnalogState::CLICKED;
        if (m_analogObject) {
            // The whole stick jumps so that its centre lies under the thumb. At a scale of 2, a
            // thumb 100 pixels away shifts it by 50 units.
            const Vec2 shift = pointer - Centre();
            m_analogObject->SetAnchoredPosition(m_analogObject->AnchoredPosition() + shift / PixelsPerUnit());
        }
    } else if (engine::Input::PointerUp() && state == AnalogState::CLICKED) {
        state = AnalogState::NOT_USED;
        if (!m_playerController) return;
        const State player = m_playerController->playerState;
        // magnitude is still that of the last step, so a release within the inactive zone does not
        // force IDLE. A player running to a target, cutting or mining is left to go on.
        if (player != State::RUNNING_TO_TARGET && player != State::CUTTING_TREE && player != State::MINING &&
            magnitude > ANALOG_INACTIVE_ZONE) {
            m_playerController->ChangeState(State::IDLE, true);
        }
    }
}

void Analog::OnStep() {
    if (state == AnalogState::NOT_USED) {
        if (m_analogAnimator && m_analogAnimator->GetBool("analogState"))
            m_analogAnimator->SetBool("analogState", false);
        const float pixels_per_unit = PixelsPerUnit();
        // The knob slides back 10 pixels a step and magnitude follows it: from 35 pixels out it
        // reads 25, 15, 5, then 0.
        if (m_analogOrigin) {
            m_analogOrigin->SetAnchoredPosition(
                engine::MoveTowards(m_analogOrigin->AnchoredPosition(), {}, kKnobReturn / pixels_per_unit));
        }
        magnitude = engine::Length(m_analogOrigin ? m_analogOrigin->AnchoredPosition() : Vec2()) * pixels_per_unit;
        return;
    }
    if (m_playerController && m_playerController->playerState == State::CANT_WALK) return;
    deltaPos = engine::Input::PointerPosition() - Centre();
    angle = std::atan2(deltaPos.y, deltaPos.x);
    // Taken before magnitude is overwritten, so the animator is set just on the step that crosses
    // the zone's edge.
    const bool wasOut = magnitude > ANALOG_INACTIVE_ZONE;
    // The thumb is read in pixels and the stick laid out in canvas units, which differ on screens of other sizes.
    const float pixels_per_unit = PixelsPerUnit();
    if (m_analogObject) analogRadius = m_analogObject->Size().x / 2 * pixels_per_unit;
    // The knob stops at the rim: at 200 units wide and scale 1.5 the radius is 150 pixels, so a
    // thumb 400 pixels away gives 150, drawn at 100 units.
    magnitude = std::min(analogRadius, engine::Length(deltaPos));
    if (m_analogOrigin) {
        m_analogOrigin->SetAnchoredPosition(Vec2(std::cos(angle), std::sin(angle)) * magnitude / pixels_per_unit);
    }
    if (magnitude <= ANALOG_INACTIVE_ZONE) return;
    if (!wasOut && m_analogAnimator) m_analogAnimator->SetBool("analogState", true);
    if (m_playerController && m_playerController->playerState != State::RUNNING) {
        m_playerController->ChangeState(State::RUNNING, true);
    }
}

void JoystickManager::OnStart() {
    // SetCursorState below works through itself, so this comes first.
    itself = this;
    SetJoystickIconsActive(false);
    screenPosBuildingModeJoystick = engine::Screen::Size() * 0.5f;
    if (m_cursor) {
        if (Ref<engine::RectTransform> rect = m_cursor->object().Get<engine::RectTransform>()) {
            rect->SetAnchoredPosition({});
        }
    }
    SetCursorState(CURSOR_STATE::DISABLED);
}

void JoystickManager::SetCursorState(CURSOR_STATE /*state*/) {
    // Without a gamepad the cursor only ever hides.
    if (itself && itself->m_cursor) itself->m_cursor->SetEnabled(false);
}

void JoystickManager::SetJoystickIconsActive(bool state) {
    for (const Ref<Object>& icon : joystickIcons) {
        if (icon) icon->SetActive(state);
    }
}

}  // namespace game
