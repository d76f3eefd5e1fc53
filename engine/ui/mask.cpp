/*
 * Marks a layout change for every canvas when a mask is enabled or disabled.
 */
#include "engine/ui/mask.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Mask::OnEnable() { MarkUiChanged(); }
void Mask::OnDisable() { MarkUiChanged(); }

}  // namespace engine
