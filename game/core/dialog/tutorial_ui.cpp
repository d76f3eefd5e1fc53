/*
 * Runs a spotlight over a list of targets. SetTutorialFillActive loads the list and switches the
 * effect on or off, OnUpdate keeps the hole, the fill and the finger on the current target, and
 * Advance moves to the next target after a click. The hole's offset and radius are both blended
 * from a start to a finish value by transitionDeltaTime, which returns to 0 at each new target.
 * The methods share currentSequenceIndex, which must stay inside m_tutorialSequence.
 */
#include "game/core/dialog/tutorial_ui.h"

#include <algorithm>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/building_ui/building_ui.h"

namespace game {

namespace {

using Menu = UISystem::MENU_STATE;

// Where a target stands on screen, in pixels: the centre of its rectangle, or its position for a non-UI object.
Vec2 ScreenPixel(const Ref<Object>& target) {
    const Ref<engine::RectTransform> rect = target->Get<engine::RectTransform>();
    return rect ? rect->ScreenRect().Center() : Vec2(target->Position());
}

// The hole is placed in screen fractions.
Vec2 ScreenFraction(const Ref<Object>& target) { return ScreenPixel(target) / engine::Screen::Size(); }

// A UI object's rectangle is placed by its anchors, not its position: centre it on a screen pixel of its parent.
void PlaceAtPixel(Object& object, Vec2 pixel) {
    const Ref<engine::RectTransform> rect = object.Get<engine::RectTransform>();
    const Ref<engine::RectTransform> parent =
        object.Parent() ? object.Parent()->Get<engine::RectTransform>() : Ref<engine::RectTransform>();
    if (!rect || !parent) {
        object.SetPosition(Vec3(pixel, 0));
        return;
    }
    // When the pixel has no local point the object keeps its last place.
    const std::optional<Vec2> local = parent->ScreenToLocal(pixel);
    if (!local) return;
    // Both anchors sit on the parent's pivot, so the local point can serve directly as the offset
    // from it.
    rect->SetAnchors(parent->Pivot(), parent->Pivot()).SetAnchoredPosition(*local);
}

}  // namespace

void TutorialUI::Init() {
    itself = engine::Scenes::Find<TutorialUI>(engine::Search::IncludeInactive);
    if (!itself) return;
    itself->m_animator = itself->object().Get<engine::Animator>();
    if (itself->m_fill) itself->m_fill->SetActive(false);
}

void TutorialUI::SetTutorialFillActive(std::vector<Ref<Object>> _targetsObject, bool _state) {
    if (_state) {
        if (const Ref<BuildingUI> building = BuildingUI::itself) {
            building->SetBuildingModeActive(false, nullptr);
            building->SetBuildingTableUIActive(false);
        }
        UISystem::currentMenuState = Menu::TUTORIAL;
    } else if (UISystem::currentMenuState == Menu::TUTORIAL) {
        // Only the tutorial's own state is cleared; a menu that has taken over in the meantime
        // stays as it is.
        UISystem::currentMenuState = Menu::NONE;
    }
    if (!_targetsObject.empty()) {
        if (_state) {
            if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
                player->ChangeState(PlayerController::PLAYER_STATE::CANT_WALK, true);
        }
        // SizeForCurrentTarget below reads the member, so the list has to be in place with index 0
        // before that call. The assignment at the end also covers an empty list, which clears the
        // sequence and makes OnUpdate idle.
        m_tutorialSequence = _targetsObject;
        currentSequenceIndex = 0;
        if (m_tutorialFillMaterial) {
            // The glide starts from the offset last written to the material, so the hole moves on
            // from where it was; x and y travel in the red and green channels.
            const engine::Color offset = m_tutorialFillMaterial->GetColor("_Offset", {0, 0, 0, 0});
            materialOffsetLerpStart = {offset.r, offset.g};
        }
        if (m_tutorialSequence.front()) materialOffsetLerpFinish = ScreenFraction(m_tutorialSequence.front());
        transitionDeltaTime = 0;
        SizeForCurrentTarget();
    }
    if (m_fill) m_fill->SetActive(_state);
    tutorialIsEnabled = _state;
    if (m_animator) m_animator->SetBool("Enabled", _state);
    if (m_fingerPointer) m_fingerPointer->SetBool("Enabled", _state);
    m_tutorialSequence = std::move(_targetsObject);
}

void TutorialUI::SizeForCurrentTarget() {
    // The old finish becomes the new start, so the radius glides on from the last target. A finish
    // of 0 means no width was known, and the earlier start is kept.
    if (materialLerpScaleFinish != 0) materialLerpScaleStart = materialLerpScaleFinish;
    const Ref<Object>& target = m_tutorialSequence[currentSequenceIndex];
    if (!target) return;
    const Ref<engine::RectTransform> rect =
        target->GetInChildren<engine::RectTransform>(engine::Search::IncludeInactive);
    // The laid-out width, not the drawn one: a button that pops in as the spotlight comes is drawn tiny at first.
    const Ref<engine::Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
    // The scale factor turns layout units into pixels: a width of 100 at a factor of 2 gives 200.
    // Without a rectangle the width is 0, and OnUpdate tries again each frame.
    const float width = rect ? rect->LocalRect().width * (canvas ? canvas->ScaleFactor() : 1) : 0;
    materialLerpScaleFinish = width / static_cast<float>(engine::Screen::Width());
    yPositionForPointer = width / 3;
    // For a width of 256 pixels the scale is 0.5 + 0.1 = 0.6, and the finger's offset above is
    // about 85 pixels.
    scaleForRaycaster = width * 0.001953125f + 0.1f;
    if (!m_fill) return;
    if (const Ref<engine::RectTransform> fill = m_fill->Get<engine::RectTransform>())
        fill->SetLocalScale(Vec3(scaleForRaycaster));
    else
        m_fill->SetLocalScale(Vec3(scaleForRaycaster));
}

void TutorialUI::OnUpdate() {
    if (m_tutorialSequence.empty()) return;
    const Ref<Object>& target = m_tutorialSequence[currentSequenceIndex];
    if (!target) return;
    // A target not laid out yet when the spotlight came, as the eat button that pops in with it, had no width then.
    if (materialLerpScaleFinish == 0) SizeForCurrentTarget();
    const Vec2 pixel = ScreenPixel(target);
    if (m_fill) PlaceAtPixel(*m_fill, pixel);
    // At 60 frames a second each frame adds 0.05, so the glide takes about 20 frames; the clamp
    // then holds it at the finish.
    const float t = std::clamp(transitionDeltaTime + engine::Time::Delta() * TRANSITION_SPEED, 0.f, 1.f);
    transitionDeltaTime = t;
    // Worked out anew each frame, so the hole follows a target that moves, even after the glide is
    // over.
    materialOffsetLerpFinish = ScreenFraction(target);
    if (m_tutorialFillMaterial) {
        const Vec2 offset = materialOffsetLerpStart + t * (materialOffsetLerpFinish - materialOffsetLerpStart);
        m_tutorialFillMaterial->SetColor("_Offset", {offset.x, offset.y, 0, 0});
        m_tutorialFillMaterial->SetFloat(
            "_Radius", materialLerpScaleStart + t * (materialLerpScaleFinish - materialLerpScaleStart));
    }
    pointsFromBelow = pixel.y > engine::Screen::Size().y / 2;
    if (m_fingerPointer)
        PlaceAtPixel(m_fingerPointer->object(),
                     pixel + Vec2(0, pointsFromBelow ? -yPositionForPointer : yPositionForPointer));
    // The press counts only when the current target is the selected UI object, and the cooldown
    // keeps a second press from starting another Advance while one waits.
    if (engine::Input::PointerDown() && engine::UiEvents::Selected() == target && !clickOnCooldown)
        StartRoutine(Advance());
}

engine::Routine TutorialUI::Advance() {
    clickOnCooldown = true;
    co_await engine::Seconds(0.1f);
    // Checked after the wait because the sequence can be replaced or cleared during it. With three
    // targets, indices 0 and 1 move on and 2 stays, so the last target remains lit until
    // SetTutorialFillActive changes it.
    if (!m_tutorialSequence.empty() && currentSequenceIndex < static_cast<int>(m_tutorialSequence.size()) - 1) {
        materialOffsetLerpStart = materialOffsetLerpFinish;
        transitionDeltaTime = 0;
        ++currentSequenceIndex;
        if (m_tutorialSequence[currentSequenceIndex])
            materialOffsetLerpFinish = ScreenFraction(m_tutorialSequence[currentSequenceIndex]);
        SizeForCurrentTarget();
    }
    clickOnCooldown = false;
}

}  // namespace game
