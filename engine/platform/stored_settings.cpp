/*
 * Keeps the settings as one JSON object in memory, shared by the static methods and guarded by one
 * mutex. Getters copy a value out through Read and setters change the object through Store; both
 * reach it through Loaded, which reads the file when needed. Changes only raise a flag, and
 * WriteLocked puts them on disk. Loaded and WriteLocked expect the caller to hold the mutex and
 * must not lock it again.
 */
#include "engine/platform/stored_settings.h"

#include <mutex>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    bool loaded = false;
    bool changed = false;
    std::filesystem::path file;  // where the values were read from
    Json values = Json::MakeObject();
};

State& state() {
    static State instance;
    return instance;
}

std::filesystem::path CurrentFile() { return Files::DataPath(StoredSettings::kFileName); }

// Writes to the path the values were read from, not to the current one. After a failure the flag
// stays set, so a later Save tries again.
bool WriteLocked(State& s) {
    if (!s.changed) return true;
    std::string error;
    if (!Files::WriteText(s.file, s.values.Dump(2), &error)) {
        Log::Error("The stored settings were not saved: {}", error);
        return false;
    }
    s.changed = false;
    return true;
}

// Reads the file on first use, and again when the data folder has moved.
State& Loaded() {
    State& s = state();
    const std::filesystem::path file = CurrentFile();
    if (s.loaded && s.file == file) return s;
    // The data folder has moved: pending changes belong to the old file and go there before the
    // new one replaces them in memory.
    if (s.loaded) WriteLocked(s);
    // Set before reading, so a missing or unreadable file is not tried again on every access.
    s.loaded = true;
    s.changed = false;
    s.file = file;
    s.values = Json::MakeObject();
    if (!Files::Exists(file)) return s;
    std::string error;
    std::optional<std::string> text = Files::ReadText(file, &error);
    std::optional<Json> parsed = text ? Json::Parse(*text, &error) : std::nullopt;
    if (parsed && parsed->IsObject()) {
        s.values = std::move(*parsed);
    } else {
        Log::Warning("The stored settings in {} are unreadable and start empty: {}", file.string(),
                     parsed ? "not an object" : error);
    }
    return s;
}

// Tells floats from integers by how they were written. SetFloat with 2 is saved as 2.0, so it is
// still a float after a reload.
bool IsFloat(const Json& value) { return value.IsNumber() && !value.IsInteger(); }

void Store(std::string_view key, Json value) {
    const std::lock_guard lock(state().mutex);
    State& s = Loaded();
    Json* found = s.values.Find(key);
    // Comparing the kind as well matters because 1 equals 1.0 by value: without it, SetFloat over
    // an integer 1 would change nothing and GetFloat would keep giving its fallback.
    if (found && IsFloat(*found) == IsFloat(value) && *found == value) return;
    s.values.Set(key, std::move(value));
    s.changed = true;
}

Json Read(std::string_view key) {
    const std::lock_guard lock(state().mutex);
    const Json* found = Loaded().values.Find(key);
    // Returns a copy, since another thread may change the values once the lock is released.
    return found ? *found : Json();
}

// Forgets the values without writing them, so pending changes survive only if they were saved
// before this runs.
const StaticReset kReset{[] {
    const std::lock_guard lock(state().mutex);
    state().loaded = false;
    state().changed = false;
    state().values = Json::MakeObject();
}};

const PhaseHook kSaveOnShutdown{Phase::Shutdown, [] { StoredSettings::Save(); }};

}  // namespace

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const Json value = Read(key);
    // AsInt alone would also accept 2.0, so the kind is checked first.
    return value.IsInteger() ? value.AsInt(fallback) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    const Json value = Read(key);
    return IsFloat(value) ? value.AsFloat(fallback) : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    return Read(key).AsString(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { Store(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Store(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { Store(key, value); }

// A null in the file counts as no key.
bool StoredSettings::HasKey(std::string_view key) { return !Read(key).IsNull(); }

void StoredSettings::DeleteKey(std::string_view key) {
    const std::lock_guard lock(state().mutex);
    State& s = Loaded();
    if (s.values.Remove(key)) s.changed = true;
}

void StoredSettings::DeleteAll() {
    const std::lock_guard lock(state().mutex);
    State& s = Loaded();
    if (s.values.empty()) return;
    // The file itself stays; the next Save writes an empty object into it.
    s.values = Json::MakeObject();
    s.changed = true;
}

bool StoredSettings::Save() {
    const std::lock_guard lock(state().mutex);
    // With nothing loaded nothing can be pending, so the file is not read just to be saved.
    if (!state().loaded) return true;
    return WriteLocked(Loaded());
}

bool StoredSettings::HasUnsavedChanges() {
    const std::lock_guard lock(state().mutex);
    return Loaded().changed;
}

void StoredSettings::Reload() {
    const std::lock_guard lock(state().mutex);
    // Clearing this flag is enough: the next access reads the file, and Loaded skips its write of
    // old changes while the flag is off.
    state().loaded = false;
}

}  // namespace engine
