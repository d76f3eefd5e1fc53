#pragma once

// What the snapshot server answers: a small JSON status record, read by field name; other keys are ignored and
// missing ones stay empty.

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/devtools/snapshots/game_snapshot.h"

namespace Kestrune::SavedDataManager::Data {

struct ResponseCodes {
    static constexpr std::string_view STATUS_SUCCESS = "success";
    static constexpr std::string_view STATUS_FAILED = "failed";
    static constexpr std::string_view STATUS_UNAUTHENTICATED = "unauthenticated";
};

struct BaseResponse {
    std::string status;
};
BOOST_DESCRIBE_STRUCT(BaseResponse, (), (status))

struct LoginResponse {
    std::string status;
    std::string SID;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (), (status, SID))

struct UploadResponse {
    std::string status;
};
BOOST_DESCRIBE_STRUCT(UploadResponse, (), (status))

struct GetSnapshotsResponse {
    struct File {
        std::string creation_date;
        std::string name;
        std::string url;
    };
    std::string status;
    std::vector<File> files;

    // Nothing when a date does not parse: the whole listing fails then.
    std::optional<std::vector<GameSnapshot>> GetGameSnapshots() const;
};
BOOST_DESCRIBE_STRUCT(GetSnapshotsResponse::File, (), (creation_date, name, url))
BOOST_DESCRIBE_STRUCT(GetSnapshotsResponse, (), (status, files))

// Nothing for an empty body or one that is not such an object.
template <class T>
std::optional<T> ReadResponse(const std::string& body);

}  // namespace Kestrune::SavedDataManager::Data
