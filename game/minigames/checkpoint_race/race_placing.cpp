/*
 * Picks the ordinal ending that DisplayPlayerPlace shows in place_end_text: place 4 gives "th".
 */
#include "game/minigames/checkpoint_race/race_manager.h"

namespace game {

std::string RaceManager::ReturnPlacingSuffix(int place) {
    switch (place) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace game
