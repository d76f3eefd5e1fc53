// The chain wraps to its second mission with the first pass's trees and rocks gone for good: the map must hold enough
// wood and stone for the first pass and a second one, even when every tree and rock drops the least it can.

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/scenes.h"
#include "game/world/building/building.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/nature/rock.h"
#include "game/world/nature/tree.h"
#include "game/world/objects/object_map_data.h"
#include "game/world/objects/pickable_item.h"
#include "tests/game/support/resumed_game.h"

namespace tests {
namespace {

using Kind = game::EventTracker::EVENT_TYPE;
using Type = game::ResourceSystem::RESOURCE_TYPE;

// The fewest pieces a source drops: its own count, or the least of the random 2 or 3.
int LeastDrop(int custom) { return custom > 0 ? custom : 2; }

// What a player must gather from the map over missions [first, end): collect objectives count what is held, and a
// building takes its cost when it is put down (spending more than is held leaves nothing).
std::map<Type, int> Gathered(const std::vector<game::Mission>& chain, std::size_t first, std::map<Type, int>& held) {
    std::map<Type, int> gathered;
    for (std::size_t m = first; m < chain.size(); ++m) {
        for (const game::Objective& objective : chain[m].m_objectives) {
            const auto& event = objective.m_objectiveCompletionEvent;
            if (event.eventType == Kind::COLLECT && event.needsToCollect) {
                const Type type = event.needsToCollect->resourceType;
                const int missing = event.needsToCollect->resourceCount - held[type];
                if (missing > 0) {
                    gathered[type] += missing;
                    held[type] += missing;
                }
            } else if (event.eventType == Kind::CONSTRUCT && event.eventObject) {
                const Ref<game::Building> building = event.eventObject->Get<game::Building>();
                if (!building) continue;
                for (const game::Resource& cost : building->m_resourceNeeded)
                    held[cost.resourceType] = std::max(0, held[cost.resourceType] - cost.resourceCount);
            }
        }
    }
    return gathered;
}

class ChainResourcesTest : public ResumedGameTest {};

TEST_F(ChainResourcesTest, TheMapHoldsTheWoodAndStoneOfTwoPassesOfTheChain) {
    ResumeOn("MainMap");  // trees and rocks on a taken cell remove themselves when they start
    ASSERT_TRUE(game::MissionManager::itself);
    const std::vector<game::Mission>& chain = game::MissionManager::itself->m_missions;
    ASSERT_GT(chain.size(), 2u);

    int wood = 0, stone = 0;
    for (const Ref<game::Tree>& tree : Scenes::FindAll<game::Tree>()) {
        if (tree->object().IsLive()) wood += LeastDrop(tree->customLootDropCount);
    }
    for (const Ref<game::Rock>& rock : Scenes::FindAll<game::Rock>()) {
        if (rock->object().IsLive()) stone += LeastDrop(rock->customLootDropCount);
    }

    std::map<Type, int> held;
    std::map<Type, int> needed = Gathered(chain, 0, held);
    const std::map<Type, int> second = Gathered(chain, 1, held);
    ASSERT_GT(second.count(Type::WOOD) ? second.at(Type::WOOD) : 0, 0) << "the second pass asks for no wood";
    for (const auto& [type, count] : second) needed[type] += count;
    RecordProperty("least_wood_on_map", wood);
    RecordProperty("least_stone_on_map", stone);
    EXPECT_GE(wood, needed[Type::WOOD]) << "two passes need " << needed[Type::WOOD] << " wood";
    EXPECT_GE(stone, needed[Type::STONE]) << "two passes need " << needed[Type::STONE] << " stone";
}

// The chain comes round to its second mission again and again: the item it asks for must still lie on the map when
// every one the town's log keeps has been taken.
TEST_F(ChainResourcesTest, TheItemTheWrappedChainAsksForIsThereEveryTime) {
    ResumeOn("MainMap");
    ASSERT_TRUE(game::MissionManager::itself);
    const game::Mission& again = game::MissionManager::itself->m_missions.at(1);
    std::optional<game::PickableItem::ITEM_TYPE> asked;
    for (const game::Objective& objective : again.m_objectives) {
        const auto& event = objective.m_objectiveCompletionEvent;
        if (event.eventType != Kind::PICK_UP_ITEM || !event.eventObject) continue;
        if (const Ref<game::PickableItem> item = event.eventObject->Get<game::PickableItem>()) asked = item->itemType;
    }
    ASSERT_TRUE(asked) << "the second mission asks for no item";
    int unlogged = 0;
    for (const Ref<game::PickableItem>& item : Scenes::FindAll<game::PickableItem>()) {
        if (item->itemType != *asked || !item->object().IsLive()) continue;
        const Ref<game::ObjectMapData> data = item->object().Get<game::ObjectMapData>();
        if (!data || !data->isSet) ++unlogged;
    }
    EXPECT_GE(unlogged, 1) << "every such item is kept gone once taken";
}

}  // namespace
}  // namespace tests
