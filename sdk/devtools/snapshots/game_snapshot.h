#pragma once

// The record of one saved-data snapshot, kept in a local folder or on the publisher's server, and the status line
// that the snapshot operations report to the console.

#include <string>

#include "engine/core/color.h"
#include "engine/core/time.h"

namespace Kestrune::SavedDataManager {

enum class SnapshotStorageType { Local = 0, Online = 1 };

struct GameSnapshot {
    SnapshotStorageType storage_type = SnapshotStorageType::Local;
    engine::WallTime creation_date;
    std::string name;  // also the folder's name for a local snapshot
    std::string path;  // a local snapshot's folder, or an online one's download address
};

struct Message {
    enum class Type { Info = 0, Success = 1, Warning = 2, Error = 3 };

    std::string text;
    Type type = Type::Info;

    engine::Color GetTextColor() const;
    static engine::Color ColorOf(Type type);
};

}  // namespace Kestrune::SavedDataManager
