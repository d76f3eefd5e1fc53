#pragma once

// The persistent id of a world object: its key in the world-change log. Content sets it for every object whose
// changes must outlive a restart; otherwise a run-time id is taken on first use.

#include "game/core/engine_names.h"

namespace game {

class ObjectMapData : public Component {
public:
    int persistentID = 0;
    // The id is assigned and never changes again.
    bool isSet = false;

    // Takes a run-time id unless one is set. Run-time ids are negative, so they never meet content's ids, and skip
    // those the scene's loaded log holds.
    void SetPersistentID();
    void SetCustomPersistentID(int id);
    int ReturnPersistentID() const { return persistentID; }
};

}  // namespace game
