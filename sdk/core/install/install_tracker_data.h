#pragma once

// A cross-promotion install tracker: one of the publisher's apps sent the player to install another, and the native
// tools plugin keeps this record on the device for the target app to find on its first launch. Its JSON form is
// exactly its five fields, in order; several travel as a JSON array.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace Kestrune {

class InstallTrackerData {
public:
    static constexpr char DELIMITER = ';';

    InstallTrackerData() = default;
    // Made now by this app: its bundle id, version code and A/B test and variant ids form the source.
    InstallTrackerData(std::string_view keyword, std::string_view target, std::string_view referrer);

    // {"source":"…","referrer":"…","keyword":"…","target":"…","timestamp":123}, without indentation.
    std::string ToJson() const;
    // Member by member; missing or mistyped members keep their defaults.
    static InstallTrackerData FromJson(const engine::Json& json);
    // Nothing for a null or empty answer; throws std::runtime_error for text that is not a JSON array.
    static std::optional<std::vector<InstallTrackerData>> ListFromJson(std::optional<std::string_view> text);

    std::int64_t Timestamp() const { return timestamp; }
    const std::string& Keyword() const { return keyword; }
    const std::string& Target() const { return target; }
    const std::string& Referrer() const { return referrer; }
    std::string SourceBundleId() const { return Piece(0); }
    int SourceVersion() const { return NumberPiece(1); }
    int SourceABTestId() const { return NumberPiece(2); }
    int SourceABTestVariantId() const { return NumberPiece(3); }

private:
    // Past the last piece: empty.
    std::string Piece(std::size_t index) const;
    // 0 unless a valid 32-bit decimal integer.
    int NumberPiece(std::size_t index) const;

    std::string source;
    std::string referrer;
    std::string keyword;
    std::string target;
    std::int64_t timestamp = 0;  // Unix seconds, UTC
};

}  // namespace Kestrune
