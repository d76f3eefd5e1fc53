/*
 * Builds, writes and reads install tracker records. The sending app packs its identity into one
 * delimited source string, and the header's accessors split it again by position through Piece and
 * NumberPiece. JSON carries source as it is, so a record read back gives the same answers as the
 * one that was made. ListFromJson checks the outer array and leaves each item to FromJson.
 */
#include "sdk/core/install/install_tracker_data.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/platform/dates.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"
#include "sdk/core/services/core_slots.h"
#include "sdk/core/utils/system_utils.h"

namespace Kestrune {

InstallTrackerData::InstallTrackerData(std::string_view keyword, std::string_view target, std::string_view referrer)
    : referrer(referrer), keyword(keyword), target(target) {
    timestamp = engine::ToUnixSeconds(engine::Time::WallClock());
    // An unset slot gives 0, the same number the accessors return for a piece they cannot read.
    const int test_id = CoreSlots::ab_test_id ? CoreSlots::ab_test_id() : 0;
    const int variant_id = CoreSlots::ab_variant_id ? CoreSlots::ab_variant_id() : 0;
    // The order is a contract with the accessors, which read pieces 0 to 3. Bundle
    // "com.example.app", version code 10203, test 4 and variant 2 give
    // "com.example.app;10203;4;2".
    source = fmt::format("{}{}{}{}{}{}{}", Utils::SystemUtils::GetBundleID(), DELIMITER,
                         Utils::SystemUtils::ConvertVersionStringToCode(engine::Device::App().version), DELIMITER,
                         test_id, DELIMITER, variant_id);
}

std::string InstallTrackerData::ToJson() const {
    return engine::Json(engine::Json::Object{{"source", source},
                                             {"referrer", referrer},
                                             {"keyword", keyword},
                                             {"target", target},
                                             {"timestamp", static_cast<long long>(timestamp)}})
        .Dump();
}

InstallTrackerData InstallTrackerData::FromJson(const engine::Json& json) {
    InstallTrackerData record;
    // The record's current value is passed as the fallback, so the defaults live only in the
    // class.
    record.source = json["source"].AsString(record.source);
    record.referrer = json["referrer"].AsString(record.referrer);
    record.keyword = json["keyword"].AsString(record.keyword);
    record.target = json["target"].AsString(record.target);
    record.timestamp = json["timestamp"].AsInt64(record.timestamp);
    return record;
}

std::optional<std::vector<InstallTrackerData>> InstallTrackerData::ListFromJson(std::optional<std::string_view> text) {
    // No text gives nothing, while "[]" gives an empty list; callers can tell the two apart.
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    const std::optional<engine::Json> json = engine::Json::Parse(*text, &error);
    if (!json) throw std::runtime_error("Install trackers are not JSON: " + error);
    // Text such as "{}" or "null" parses but is still refused here.
    if (!json->IsArray()) throw std::runtime_error("Install trackers are not a JSON array");
    std::vector<InstallTrackerData> records;
    for (const engine::Json& item : json->items()) records.push_back(FromJson(item));
    return records;
}

std::string InstallTrackerData::Piece(std::size_t index) const {
    // Splits anew on every call and stores nothing. For "a;7", index 1 gives "7" and index 2 gives
    // an empty string.
    const std::vector<std::string> pieces = engine::Split(source, DELIMITER);
    return index < pieces.size() ? pieces[index] : std::string();
}

// A result of 0 can mean a missing piece, an unreadable one or a real 0.
int InstallTrackerData::NumberPiece(std::size_t index) const { return engine::ParseInt(Piece(index)).value_or(0); }

}  // namespace Kestrune
