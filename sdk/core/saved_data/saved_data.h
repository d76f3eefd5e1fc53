#pragma once

// The one persistent key/value store of the game and the SDK. Static; main thread only. Values are text in a map
// kept in insertion order; every value set is also mirrored into the engine's stored settings, so that it outlives
// the loss of the files. The map is written to "saved_data.json" in the data folder on a worker, one write at a time,
// validated on the side before it replaces the last good file (which becomes the backup). The store also keeps the
// player's identity and session figures, and autosaves one `autosave_timeout` after the first change.
//
// Getters other than HasKey need Init to have run.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrune {

using SavedPairs = std::vector<std::pair<std::string, std::string>>;

class SavedData {
public:
    static constexpr std::string_view SAVED_DATA_FILE = "saved_data.json";
    static constexpr std::string_view SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
    static constexpr std::string_view SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
    static constexpr int ERROR_LIMIT = 5;

    // Loads the store and ends with a save. Returns at once when already initialised, unless forced; a forced load
    // first waits for the queued writes.
    static void Init(bool _force = false);

    // In the map or the mirror; initialises the store first when needed.
    static bool HasKey(std::string_view key);

    // The map's value, else the mirror's, else the default. Text that is not a decimal integer throws
    // std::invalid_argument rather than give the default.
    static int GetInt(std::string_view key, int default_val = 0);
    // As GetInt, but text that is no integer (an old or edited save) gives the default and a warning, so that one
    // damaged entry does not stop whatever reads it.
    static int GetIntOrDefault(std::string_view key, int default_val = 0);
    static void SetInt(std::string_view key, int val);
    static std::string GetString(std::string_view key, std::string_view default_val = {});
    // Nothing when neither the map nor the mirror holds the key.
    static std::optional<std::string> FindString(std::string_view key);
    static void SetString(std::string_view key, std::string_view val);
    // Stored in the device culture's number text; read with either decimal separator.
    static double GetDouble(std::string_view key, double default_val = 0);
    static void SetDouble(std::string_view key, double val);
    // JSON text is kept with its double quotes escaped; these give it back plain.
    static std::string GetJSON(std::string_view key, std::string_view default_val = {});
    static std::optional<std::string> FindJSON(std::string_view key);
    static void SetJSON(std::string_view key, std::string_view val);
    static void DeleteKey(std::string_view key);

    // Writes the session figures into the map and queues a file write; with pairs given, those are written instead
    // and must hold the session figures (else false, nothing written).
    static bool Save(const std::optional<SavedPairs>& _pairs = std::nullopt);
    // Waits for the queued writes, then deletes the three files and every stored setting, and empties the map. The
    // store stays initialised, and the next save writes the session figures back.
    static void Clear();
    // Play time and autosave; every frame.
    static void Update();
    static void SetAutosaveTimeout(double _seconds);
    static void SetAutosaveState(bool _enabled);
    // Queues a write of the map (without session figures) into a sub-folder of the data folder.
    static void Export(std::string_view _sub_folder);
    // Blocks until every queued write has ended. Init(true), Clear and quitting do this themselves.
    static void WaitForWrites();

    // Session figures, set only by the store.
    static const std::optional<std::string>& player_id();
    static bool first_run();
    static int session_num();
    static double total_play_time();         // seconds
    static double first_launch_timestamp();  // Unix seconds, UTC
    static int first_launch_version_code();
    static int last_launch_version_code();  // the previous launch's
    static bool initialized();
    static int error_counter();

    // The map in insertion order; empty before Init.
    static SavedPairs pairs();
};

}  // namespace Kestrune
