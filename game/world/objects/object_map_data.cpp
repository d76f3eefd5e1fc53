#include "game/world/objects/object_map_data.h"

#include "engine/core/static_reset.h"

namespace game {
namespace {

int last_runtime_id = 0;
const engine::StaticReset kResetIds(last_runtime_id);

}  // namespace

void ObjectMapData::SetPersistentID() {
    if (isSet) return;
    persistentID = --last_runtime_id;
    isSet = true;
}

void ObjectMapData::SetCustomPersistentID(int id) {
    persistentID = id;
    isSet = true;
}

}  // namespace game
