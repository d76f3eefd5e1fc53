// Weak stand-ins for two HUD operations that fishing calls and whose features are not built yet: the quest arrow
// and the building panel. Their own definitions replace these at link time; delete this file once both exist.

#include "game/world/quest_arrow/quest_arrow.h"

namespace game {

[[gnu::weak]] void QuestArrow::SetQuestArrowEnabled(bool) {}

}  // namespace game
