#include "game/core/dialog/tutorial_ui.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/hud/ui_system.h"

namespace game {

namespace {

using Menu = UISystem::MENU_STATE;

// The hole is placed in screen fractions; the target's rectangle gives its pixels.
Vec2 ScreenFraction(const Ref<Object>& target) {
    const Ref<engine::RectTransform> rect = target->Get<engine::RectTransform>();
    const Vec2 pixel = rect ? rect->ScreenRect().Center() : Vec2(target->Position());
    return pixel / engine::Screen::Size();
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
        UISystem::currentMenuState = Menu::TUTORIAL;
    } else if (UISystem::currentMenuState == Menu::TUTORIAL) {
        UISystem::currentMenuState = Menu::NONE;
    }
    if (!_targetsObject.empty()) {
        m_tutorialSequence = _targetsObject;
        currentSequenceIndex = 0;
        if (m_tutorialFillMaterial) {
            const engine::Color offset = m_tutorialFillMaterial->GetColor("_Offset", {0, 0, 0, 0});
            materialOffsetLerpStart = {offset.r, offset.g};
        }
        materialOffsetLerpFinish = ScreenFraction(m_tutorialSequence.front());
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
    if (materialLerpScaleFinish != 0) materialLerpScaleStart = materialLerpScaleFinish;
    const Ref<Object>& target = m_tutorialSequence[currentSequenceIndex];
    const Ref<engine::RectTransform> rect =
        target->GetInChildren<engine::RectTransform>(engine::Search::IncludeInactive);
    const float width = rect ? rect->ScreenRect().width : 0;
    materialLerpScaleFinish = width / static_cast<float>(engine::Screen::Width());
    yPositionForPointer = width / 3;
    scaleForRaycaster = width * 0.001953125f + 0.1f;
    if (m_fill) m_fill->SetLocalScale(Vec3(scaleForRaycaster));
}

void TutorialUI::OnUpdate() {
    if (m_tutorialSequence.empty()) return;
    const Ref<Object>& target = m_tutorialSequence[currentSequenceIndex];
    if (!target) return;
    if (m_fill) m_fill->SetPosition(target->Position());
    const float t = std::clamp(transitionDeltaTime + engine::Time::Delta() * TRANSITION_SPEED, 0.f, 1.f);
    transitionDeltaTime = t;
    materialOffsetLerpFinish = ScreenFraction(target);
    if (m_tutorialFillMaterial) {
        const Vec2 offset = materialOffsetLerpStart + t * (materialOffsetLerpFinish - materialOffsetLerpStart);
        m_tutorialFillMaterial->SetColor("_Offset", {offset.x, offset.y, 0, 0});
        m_tutorialFillMaterial->SetFloat(
            "_Radius", materialLerpScaleStart + t * (materialLerpScaleFinish - materialLerpScaleStart));
    }
    if (m_fingerPointer && m_fill)
        m_fingerPointer->object().SetPosition(m_fill->Position() - Vec3(0, yPositionForPointer, 0));
    if (engine::Input::PointerDown() && engine::UiEvents::Selected() == target && !clickOnCooldown)
        StartRoutine(Advance());
}

engine::Routine TutorialUI::Advance() {
    clickOnCooldown = true;
    co_await engine::Seconds(0.1f);
    if (!m_tutorialSequence.empty() && currentSequenceIndex < static_cast<int>(m_tutorialSequence.size()) - 1) {
        materialOffsetLerpStart = materialOffsetLerpFinish;
        transitionDeltaTime = 0;
        ++currentSequenceIndex;
        materialOffsetLerpFinish = ScreenFraction(m_tutorialSequence[currentSequenceIndex]);
        SizeForCurrentTarget();
    }
    clickOnCooldown = false;
}

}  // namespace game
