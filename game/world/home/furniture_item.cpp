/*
 * Decides at start whether a piece stays in the room; one without a CharModel is hidden like a
 * locked one.
 */
#include "game/world/home/furniture_item.h"

#include "engine/animation/animator.h"
#include "game/core/selection/char_model.h"

namespace game {

void FurnitureItem::OnStart() {
    if (!m_CharModel || !m_CharModel->isSelected || m_CharModel->locked_with_ad) {
        object().SetActive(false);
        return;
    }
    if (m_animator) m_animator->SetEnabled(false);
}

}  // namespace game
