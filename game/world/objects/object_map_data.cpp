#include "game/world/objects/object_map_data.h"

#include "engine/core/static_reset.h"
#include "game/core/world_changes/map_data.h"

namespace game {
namespace {

int last_runtime_id = 0;
const engine::StaticReset kResetIds(last_runtime_id);

}  // namespace

void ObjectMapData::SetPersistentID() {
    if (isSet) return;
    // A run-time id means this object for this visit only. One the scene's log already holds was another object's,
    // on an earlier visit or run, and what was logged for it would land on this one: an apple eaten then would take
    // an inhabitant's talk away now.
    do {
        persistentID = --last_runtime_id;
    } while (MapData::HasEntry(persistentID));
    isSet = true;
}

void ObjectMapData::SetCustomPersistentID(int id) {
    persistentID = id;
    isSet = true;
}

}  // namespace game
