#pragma once

// The home's decoration panel: five category tabs along the top of a card at the bottom of the screen and, under
// them, one row of item cells per category, each cell the colour of its piece with a tick when shown and a padlock
// while it needs an ad. The house scene hands in each category's pieces; the panel makes the manager's widgets.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace game {
class HouseDecorationManager;
}

namespace content {

struct DecorationCategory {
    std::string name;                     // "Sofas": names the tab "Category_Sofas" and the cells "Cell_Sofas_0"...
    std::string emoji;                    // the tab's picture
    std::vector<engine::Color> swatches;  // one cell per piece, in the order of the pieces
    std::vector<std::string> pictures;    // an emoji on each cell
};

// The panel's canvas, with the manager's buttons, grids and sprites filled in. The cells' furniture pieces are set
// by the caller (CharCell::m_furnitureItem).
engine::Object& BuildDecorationPanel(game::HouseDecorationManager& manager,
                                     const std::vector<DecorationCategory>& categories);

}  // namespace content
