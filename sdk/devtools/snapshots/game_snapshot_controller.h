#pragma once

// Saves the app's whole stored state (the data folder, less the excluded paths) as named snapshots, lists them,
// loads one back over the current state and deletes them. Static; main thread only. A load is staged and checked
// before anything is wiped, and the current state is kept aside until the new one is in place, so a load that fails
// leaves the save as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event_list.h"
#include "sdk/devtools/snapshots/game_snapshot.h"
#include "sdk/devtools/snapshots/snapshot_server_responses.h"

namespace engine {
struct HttpResponse;
}

namespace Kestrune::SavedDataManager {

class GameSnapshotController {
public:
    static constexpr std::string_view FOLDER_NAME_GAME_SNAPSHOTS = "game_snapshots";
    // Where loads are staged; below the data folder and always excluded.
    static constexpr std::string_view FOLDER_NAME_WORK = ".snapshot_work";
    // Tested against each entry's path below the data folder, with '/' separators.
    static const std::vector<std::string>& files_exclude_paths();
    static const Message& not_authenticated_message();

    static engine::EventList<const Message&> MessageEvent;
    static engine::EventList<const GameSnapshot&> OnSnapshotDeletedEvent;
    // An online upload was answered, whether or not the server kept it.
    static engine::EventList<> OnUploadAnsweredEvent;
    static engine::EventList<const Message&> NotAuthenticatedActionEvent;
    static engine::EventList<> FailedCommunicatingWithServerEvent;
    // The store was replaced under the game's feet: whatever the game loaded from it is stale.
    static engine::EventList<> OnSavedDataReplacedEvent;

    static std::filesystem::path snapshots_folder_path();

    static void CreateSnapshot(const std::string& _name, SnapshotStorageType _type);
    static void Load(const GameSnapshot& _snapshot);
    static void RemoveSnapshot(const GameSnapshot& _snapshot);
    // Local ones come at once; online ones when the server answers. A failed listing never calls back.
    using SnapshotsCallback = engine::Callback<const std::vector<GameSnapshot>&>;
    static void GetSnapshots(SnapshotStorageType _type, SnapshotsCallback _done);
    static void ResetSavedData();

    // The snapshot server, below the publisher's API host.
    static constexpr std::string_view CONTENT_TYPE_ZIP = "application/zip";
    static constexpr std::string_view CONTENT_TYPE_JSON = "application/json";
    static std::string GET_SESSION_TOKEN_URL();
    static std::string CREATE_SNAPSHOT_URL();
    static std::string GET_SNAPSHOTS_URL();
    static std::string DELETE_SNAPSHOTS_URL();

    // The session id lives in memory only, from a login to the next one or to the end of the run.
    static bool HasSessionToken();
    using LoginCallback = engine::Callback<const std::optional<Data::LoginResponse>&>;
    static void Authenticate(const std::string& _login_username, const std::string& _login_password,
                             LoginCallback _done);
    // The login request alone; Authenticate keeps the session it brings.
    static void GetSessionToken(const std::string& _login_username, const std::string& _login_password,
                                engine::Callback<const engine::HttpResponse&> _done);
    static void GetOnlineSnapshots(SnapshotsCallback _done);
    static void CreateSnapshotOnline(const std::string& _name);
    static void LoadOnline(const GameSnapshot& _snapshot);
    static void RemoveSnapshotOnline(const GameSnapshot& _snapshot);
    // Error texts without the addresses that carry the session id.
    static std::string Redacted(std::string _text);

    static std::vector<GameSnapshot> GetLocalSnapshots();
    static std::optional<GameSnapshot> GetLocalSnapshot(const std::string& _name);
    static void CreateSnapshotLocal(const std::string& _name);
    static void LoadLocal(const GameSnapshot& _snapshot);
    static void RemoveSnapshotLocal(const GameSnapshot& _snapshot);

    // The entries to snapshot, relative to the data folder, each folder before what it holds.
    static std::vector<std::filesystem::path> GetCachedFiles();
    static bool IsExcluded(const std::filesystem::path& _relative);
    // A name that is one direct subfolder of the snapshots folder.
    static bool IsValidSnapshotName(const std::string& _name);

    // Replaces the current state with the files of a staged folder: checks them, keeps the current state aside,
    // resets, copies, reloads the store. False, with the state as it was, when any step fails.
    static bool LoadStaged(const std::filesystem::path& _staged_folder);
    static std::filesystem::path NewWorkFolder();

    // Everything below a snapshot's folder, relative to it, each folder before what it holds.
    static std::vector<std::filesystem::path> GetSnapshotFiles(const std::string& _snapshot_name);

private:
    static void ClearCachedFiles();
    // Copies the entries to snapshot into the snapshot's (new) folder.
    static bool CreateLocalSnapshotFiles(const std::string& _name);
    static bool CopyEntries(const std::filesystem::path& _from, const std::vector<std::filesystem::path>& _entries,
                            const std::filesystem::path& _to);
    static void RemoveEmptyDirectories(const std::filesystem::path& _root_directory);
};

}  // namespace Kestrune::SavedDataManager
