#pragma once

// The store's install referrer: the campaign, medium and source parameters of the referrer text that the native
// tools plugin reads. Saved once received, so that later requests are answered without the plugin.

#include <optional>
#include <string>
#include <string_view>

namespace Kestrune {

class InstallRefererData {
public:
    static constexpr std::string_view NAME_KEY = "utm_campaign";
    static constexpr std::string_view MEDIUM_KEY = "utm_medium";
    static constexpr std::string_view SOURCE_KEY = "utm_source";
    static constexpr std::string_view SAVED_DATA_KEY = "install_referrer_json";

    InstallRefererData() = default;
    // Parses a referrer text and saves the record; no text gives three absent fields and saves nothing. A piece
    // without "=" (an empty text too) or a repeated name throws std::invalid_argument and saves nothing.
    explicit InstallRefererData(std::optional<std::string_view> referrer);

    // The saved record, or nothing when none was saved. Throws std::runtime_error when it cannot be read.
    static std::optional<InstallRefererData> TryGetFromSavedData();

    // {"name":…,"medium":…,"source":…}, absent fields as null.
    std::string ToJson() const;
    // "Name: 'a', medium: 'b', source: 'c'"
    std::string ToString() const;

    std::optional<std::string> name;    // utm_campaign
    std::optional<std::string> medium;  // utm_medium
    std::optional<std::string> source;  // utm_source
};

}  // namespace Kestrune
