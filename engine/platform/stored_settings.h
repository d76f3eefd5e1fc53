#pragma once

// The engine's own key/value settings, like a preferences file. Kept in "settings.json" in the data folder, read on
// first use after launch and written by Save only when something changed; the file is replaced atomically. Shutdown
// saves pending changes. Each key holds one type: reading it as another type gives the fallback. Any thread.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StoredSettings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when something changed since it was read or last written. False when the write failed; the
    // changes stay pending then.
    static bool Save();
    static bool HasUnsavedChanges();
    // Drops unsaved changes and reads the file again, for when something else replaced it on disk.
    static void Reload();
};

}  // namespace engine
