#pragma once

// Constants that the build writes. GeneratorConstantsDefault holds the placeholders that stand before generation;
// the app's build settings fill GeneratorConstants before launch.

#include <string>
#include <string_view>

namespace Kestrune {

struct GeneratorConstantsDefault {
    static constexpr std::string_view PRODUCTION_APP_ID = "0";
    static constexpr std::string_view APP_ID = "0";
    static constexpr std::string_view SHARED_DATA_NAME = "group.shared-data-placeholder";
    static constexpr std::string_view GENERATOR_NAME = "generator-name-placeholder";
    static constexpr std::string_view BRANCH_NAME = "branch-name-placeholder";
    static constexpr std::string_view COMMIT_ID = "commit-id-placeholder";
    static constexpr std::string_view BUNDLE_ID = "bundle-id-placeholder";
    static constexpr std::string_view ANDROID_SDK_VERSION = "35";
};

struct GeneratorConstants {
    static inline std::string PRODUCTION_APP_ID{GeneratorConstantsDefault::PRODUCTION_APP_ID};
    static inline std::string APP_ID{GeneratorConstantsDefault::APP_ID};
    static inline std::string SHARED_DATA_NAME{GeneratorConstantsDefault::SHARED_DATA_NAME};
    static inline std::string GENERATOR_NAME{GeneratorConstantsDefault::GENERATOR_NAME};
    static inline std::string BRANCH_NAME{GeneratorConstantsDefault::BRANCH_NAME};
    static inline std::string COMMIT_ID{GeneratorConstantsDefault::COMMIT_ID};
    static inline std::string BUNDLE_ID{GeneratorConstantsDefault::BUNDLE_ID};
    static inline std::string ANDROID_SDK_VERSION{GeneratorConstantsDefault::ANDROID_SDK_VERSION};
};

// Generated alongside GeneratorConstants, with the same values.
using GeneratorConstantsProxy = GeneratorConstants;

}  // namespace Kestrune
