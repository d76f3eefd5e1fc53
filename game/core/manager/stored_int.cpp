/*
 * Reads an integer from the store; when GetInt throws invalid_argument, it logs a warning and
 * returns the fallback instead.
 */
#include "game/core/manager/stored_int.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

int StoredInt(std::string_view key, int fallback) {
    try {
        return Kestrune::SavedData::GetInt(key, fallback);
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning("{}; {} is used", error.what(), fallback);
        return fallback;
    }
}

}  // namespace game
