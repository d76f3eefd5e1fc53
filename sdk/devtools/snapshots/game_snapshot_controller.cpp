/*
 * Copies the data folder's files into named snapshot folders and puts them back in place of the
 * current saved data. A load passes through two work folders: the snapshot is staged in one, the
 * current files are kept aside in the other, and only then is the data wiped and refilled, or
 * restored if the copy fails. A single exclusion list governs what is copied, what is wiped and
 * what a staged snapshot may contain, so these stay in agreement. Queued saved-data writes have to
 * land before files are copied. Results go out through static events and the log.
 */
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

#include <algorithm>

#include "engine/core/static_reset.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/stored_settings.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::SavedDataManager {

namespace fs = std::filesystem;
using engine::Files;

engine::EventList<const Message&> GameSnapshotController::MessageEvent;
engine::EventList<const GameSnapshot&> GameSnapshotController::OnSnapshotDeletedEvent;
engine::EventList<> GameSnapshotController::OnUploadAnsweredEvent;
engine::EventList<const Message&> GameSnapshotController::NotAuthenticatedActionEvent;
engine::EventList<> GameSnapshotController::FailedCommunicatingWithServerEvent;
engine::EventList<> GameSnapshotController::OnSavedDataReplacedEvent;

namespace {

// The engine keeps no folder of its own below the data folder; the name stays reserved for one.
constexpr std::string_view kEngineRuntimeFolder = "engine_runtime/";

// Drops the listeners of each static event on the engine's static reset. An event added above
// needs its line here too, or its listeners would outlast the reset.
const engine::StaticReset kReset{[] {
    GameSnapshotController::MessageEvent.RemoveAll();
    GameSnapshotController::OnSnapshotDeletedEvent.RemoveAll();
    GameSnapshotController::OnUploadAnsweredEvent.RemoveAll();
    GameSnapshotController::NotAuthenticatedActionEvent.RemoveAll();
    GameSnapshotController::FailedCommunicatingWithServerEvent.RemoveAll();
    GameSnapshotController::OnSavedDataReplacedEvent.RemoveAll();
}};

void Send(std::string text, Message::Type type) {
    GameSnapshotController::MessageEvent.Invoke({std::move(text), type});
}

// Takes the folder's last write time as the creation date. File systems commonly move that time
// when a direct child is added or removed. If it can't be read, a default time is returned, so the
// snapshot is still listed.
engine::WallTime CreationTime(const fs::path& folder) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(folder, error);
    if (error) return engine::WallTime{};
    return std::chrono::time_point_cast<engine::WallTime::duration>(std::chrono::file_clock::to_sys(written));
}

// A folder that can't be listed gives an empty list, just like an empty folder. Callers join the
// entries onto a base folder, the source or the target.
std::vector<fs::path> ListBelow(const fs::path& folder) {
    std::vector<fs::path> entries;
    if (std::optional<std::vector<Files::Entry>> listed = Files::List(folder)) {
        for (const Files::Entry& entry : *listed) entries.push_back(entry.path);
    }
    return entries;
}

}  // namespace

engine::Color Message::ColorOf(Type type) {
    switch (type) {
        case Type::Success: return {0, 1, 0, 1};
        case Type::Warning: return {1, 0.92156863f, 0.015686275f, 1};
        case Type::Error: return {1, 0, 0, 1};
        // Info shares the white below with any value outside the enum.
        case Type::Info: break;
    }
    return {1, 1, 1, 1};
}

engine::Color Message::GetTextColor() const { return ColorOf(type); }

// The snapshots and work folders are on the list so that a snapshot doesn't copy earlier
// snapshots, itself or a half-finished load, and so that a reset doesn't delete them.
const std::vector<std::string>& GameSnapshotController::files_exclude_paths() {
    static const std::vector<std::string> paths = {
        std::string(FOLDER_NAME_GAME_SNAPSHOTS),
        "app_config",
        "cache/",
        std::string(kEngineRuntimeFolder),
        "GoogleService-Info",
        "vungle_cache/",
        "no_backup/",
        ".DS_Store",
        std::string(FOLDER_NAME_WORK),
    };
    return paths;
}

const Message& GameSnapshotController::not_authenticated_message() {
    static const Message message{"Not authenticated", Message::Type::Error};
    return message;
}

fs::path GameSnapshotController::snapshots_folder_path() { return Files::DataPath(FOLDER_NAME_GAME_SNAPSHOTS); }

bool GameSnapshotController::IsExcluded(const fs::path& _relative) {
    // Only the part below the data folder: wherever the data folder itself lies must not matter.
    const std::string relative = _relative.generic_string();
    // Matches case-sensitive substrings anywhere in the path: "cache/" also covers
    // "my_cache/a.bin". A folder entry written "cache", without the slash, does not match, so it
    // can be copied as an empty folder, which RemoveEmptyDirectories then takes out of the
    // snapshot.
    return std::any_of(files_exclude_paths().begin(), files_exclude_paths().end(),
                       [&](const std::string& excluded) { return relative.find(excluded) != std::string::npos; });
}

// A name must be exactly one path component, because it is appended to the snapshots folder and
// the result may be deleted as a tree. "save1" passes; "", "..", "a/b", "a/" and "/a" are refused.
bool GameSnapshotController::IsValidSnapshotName(const std::string& _name) {
    if (_name.empty() || _name == "." || _name == "..") return false;
    const fs::path name(_name);
    return !name.has_root_path() && name.has_filename() && name.filename() == name && name.parent_path().empty();
}

std::vector<fs::path> GameSnapshotController::GetCachedFiles() {
    std::vector<fs::path> entries = ListBelow(Files::DataFolder());
    std::erase_if(entries, [](const fs::path& entry) { return IsExcluded(entry); });
    return entries;
}

void GameSnapshotController::ClearCachedFiles() {
    const fs::path data = Files::DataFolder();
    for (const fs::path& entry : GetCachedFiles()) {
        // Folders stay, even when this empties them.
        if (Files::IsFile(data / entry)) Files::Delete(data / entry);
    }
}

// Stops at the first entry that fails and returns false; the entries before it are already in the
// target.
bool GameSnapshotController::CopyEntries(const fs::path& _from, const std::vector<fs::path>& _entries,
                                         const fs::path& _to) {
    for (const fs::path& entry : _entries) {
        std::string error;
        const fs::path source = _from / entry;
        const fs::path target = _to / entry;
        // A folder entry is only created, as its files come as entries of their own. For a file
        // the parent folders are made first, so the order of the entries doesn't matter.
        const bool copied = Files::IsFolder(source) ? Files::MakeFolders(target, &error)
                                                    : Files::MakeFolders(target.parent_path(), &error) &&
                                                          Files::Copy(source, target, true, &error);
        if (!copied) {
            OrvaLogger::LogError("GameSnapshotController: failed copying " + entry.generic_string() + ": " + error);
            return false;
        }
    }
    return true;
}

bool GameSnapshotController::CreateLocalSnapshotFiles(const std::string& _name) {
    return CopyEntries(Files::DataFolder(), GetCachedFiles(), snapshots_folder_path() / _name);
}

std::vector<fs::path> GameSnapshotController::GetSnapshotFiles(const std::string& _snapshot_name) {
    return ListBelow(snapshots_folder_path() / _snapshot_name);
}

// Works from the bottom up: with a/b where b is empty, b goes first and a is then empty and goes
// too. The root itself stays. Linked folders are not entered, so nothing outside the tree is
// removed. A root that can't be opened gives no children, and the call does nothing.
void GameSnapshotController::RemoveEmptyDirectories(const fs::path& _root_directory) {
    std::error_code error;
    for (const fs::directory_entry& child : fs::directory_iterator(_root_directory, error)) {
        if (!child.is_directory() || child.is_symlink()) continue;
        RemoveEmptyDirectories(child.path());
        if (fs::is_empty(child.path(), error)) fs::remove(child.path(), error);
    }
}

void GameSnapshotController::CreateSnapshot(const std::string& _name, SnapshotStorageType _type) {
    if (_type == SnapshotStorageType::Local) CreateSnapshotLocal(_name);
    if (_type == SnapshotStorageType::Online) CreateSnapshotOnline(_name);
}

void GameSnapshotController::Load(const GameSnapshot& _snapshot) {
    if (_snapshot.storage_type == SnapshotStorageType::Local) LoadLocal(_snapshot);
    if (_snapshot.storage_type == SnapshotStorageType::Online) LoadOnline(_snapshot);
}

void GameSnapshotController::RemoveSnapshot(const GameSnapshot& _snapshot) {
    if (_snapshot.storage_type == SnapshotStorageType::Local) RemoveSnapshotLocal(_snapshot);
    if (_snapshot.storage_type == SnapshotStorageType::Online) RemoveSnapshotOnline(_snapshot);
}

void GameSnapshotController::GetSnapshots(SnapshotStorageType _type, SnapshotsCallback _done) {
    if (_type == SnapshotStorageType::Online) {
        GetOnlineSnapshots(std::move(_done));
        return;
    }
    // The local list is delivered before this method returns, so the callback must be ready to run
    // inside the call. A type that is neither of the two gets an empty list.
    _done(_type == SnapshotStorageType::Local ? GetLocalSnapshots() : std::vector<GameSnapshot>{});
}

void GameSnapshotController::ResetSavedData() {
    // The live store is cleared along with the files, so that old values in memory don't outlive
    // them. LoadStaged uses this method as a step, so its success message is also sent in the
    // course of a load.
    SavedData::Clear();
    ClearCachedFiles();
    Send("Saved data resetted", Message::Type::Success);
}

std::vector<GameSnapshot> GameSnapshotController::GetLocalSnapshots() {
    std::vector<GameSnapshot> snapshots;
    const fs::path folder = snapshots_folder_path();
    std::error_code error;
    // No snapshots folder simply means that there are no snapshots.
    if (!fs::is_directory(folder, error)) return snapshots;
    for (const fs::directory_entry& child : fs::directory_iterator(folder, error)) {
        if (!child.is_directory(error)) continue;
        snapshots.push_back({SnapshotStorageType::Local, CreationTime(child.path()), child.path().filename().string(),
                             child.path().string()});
    }
    if (error) return {};
    return snapshots;
}

// Returns nothing for an invalid name as well as for a folder that isn't there.
std::optional<GameSnapshot> GameSnapshotController::GetLocalSnapshot(const std::string& _name) {
    if (!IsValidSnapshotName(_name)) return std::nullopt;
    const fs::path folder = snapshots_folder_path() / _name;
    if (!Files::IsFolder(folder)) return std::nullopt;
    return GameSnapshot{SnapshotStorageType::Local, CreationTime(folder), _name, folder.string()};
}

void GameSnapshotController::CreateSnapshotLocal(const std::string& _name) {
    if (_name.empty()) {
        OrvaLogger::LogWarning("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided");
        return;
    }
    if (!IsValidSnapshotName(_name)) return;
    // What the store holds and has queued lands first, so the copy sees the state of now in whole files.
    if (SavedData::initialized()) SavedData::Save();
    SavedData::WaitForWrites();
    const fs::path folder = snapshots_folder_path() / _name;
    std::string error;
    // An older snapshot of the same name is removed first; otherwise files since deleted from the
    // data folder would survive in the new one. The name check above must come before this, as it
    // keeps the deletion below the snapshots folder.
    if (!Files::DeleteTree(folder, &error) || !Files::MakeFolders(folder, &error)) {
        OrvaLogger::LogError("GameSnapshotController::CreateSnapshotLocal " + error);
        return;
    }
    if (!CreateLocalSnapshotFiles(_name)) return;
    RemoveEmptyDirectories(folder);
}

// A fresh GUID on each call keeps the stage and the set-aside files apart, since both exist during
// one load.
fs::path GameSnapshotController::NewWorkFolder() { return Files::DataPath(FOLDER_NAME_WORK) / engine::NewGuid(); }

// Swaps the current data for the staged files. A false from the path check or from the copy aside
// means that the current data was not touched. Past the reset, success and failure share the same
// ending, because the store was cleared in both cases and has to be read again.
bool GameSnapshotController::LoadStaged(const fs::path& _staged_folder) {
    const std::vector<fs::path> staged = ListBelow(_staged_folder);
    for (const fs::path& entry : staged) {
        // An excluded path is refused before anything changes: the copy aside doesn't cover such
        // files and ClearCachedFiles doesn't remove them, so a failed load could not be undone for
        // them.
        if (IsExcluded(entry)) {
            OrvaLogger::LogError("GameSnapshotController: the snapshot holds an excluded path: " +
                                 entry.generic_string());
            return false;
        }
    }
    // A write still queued would be missing from the copy aside and could later land on top of the
    // loaded files.
    SavedData::WaitForWrites();
    const fs::path previous = NewWorkFolder();
    const fs::path data = Files::DataFolder();
    if (!CopyEntries(data, GetCachedFiles(), previous)) {
        Files::DeleteTree(previous);
        return false;
    }

    ResetSavedData();
    bool loaded = CopyEntries(_staged_folder, staged, data);
    if (!loaded) {
        // Back to the state that was kept aside.
        SavedData::Clear();
        // The broken-off copy may have left new files, and those with no older counterpart would
        // not be overwritten by the restore.
        ClearCachedFiles();
        CopyEntries(previous, ListBelow(previous), data);
    }
    Files::DeleteTree(previous);
    // Settings and store are read again before the event, so its listeners find the values now on
    // disk. The event also fires after a failed load, because the store was rebuilt then too.
    engine::StoredSettings::Reload();
    SavedData::Init(true);
    OnSavedDataReplacedEvent.Invoke();
    return loaded;
}

void GameSnapshotController::LoadLocal(const GameSnapshot& _snapshot) {
    if (!Files::IsFolder(_snapshot.path) || !IsValidSnapshotName(_snapshot.name)) {
        const std::string text = "Failed loading '" + _snapshot.name + "' snapshot. Path doesn't exist.";
        OrvaLogger::LogWarning(text);
        Send(text, Message::Type::Warning);
        return;
    }
    // Staged first, so that a snapshot that cannot be read wipes nothing.
    const fs::path stage = NewWorkFolder();
    const bool staged = CopyEntries(snapshots_folder_path() / _snapshot.name, GetSnapshotFiles(_snapshot.name), stage);
    const bool loaded = staged && LoadStaged(stage);
    // The stage is removed on every outcome, since a failed copy may have left part of it.
    Files::DeleteTree(stage);
    // A failed load sends no message here; the step that failed has logged the reason.
    if (loaded) Send("Loaded '" + _snapshot.name + "'", Message::Type::Success);
}

void GameSnapshotController::RemoveSnapshotLocal(const GameSnapshot& _snapshot) {
    std::string error;
    if (!Files::DeleteTree(_snapshot.path, &error)) {
        OrvaLogger::Log("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: " + error);
        Send("Failed removing snapshot directory. Check console for details.", Message::Type::Error);
        return;
    }
    // Reached only when the deletion succeeded, so listeners don't hear of a snapshot whose folder
    // could not be removed.
    OnSnapshotDeletedEvent.Invoke(_snapshot);
}

}  // namespace Kestrune::SavedDataManager
