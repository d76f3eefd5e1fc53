#include "game/core/hud/button_sprite.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

void SetButtonSprite(const Ref<engine::Button>& button, const SpriteRef& sprite) {
    if (!button || !sprite) return;
    // A styled button's face is the graphic it tints; its own image may be a shadow.
    Ref<engine::Image> image = dynamic_cast<engine::Image*>(button->target_graphic.get());
    if (!image) image = button->object().Get<engine::Image>();
    if (image) image->SetSprite(*sprite);
}

}  // namespace game
