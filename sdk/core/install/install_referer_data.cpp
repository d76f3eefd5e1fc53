/*
 * Turns a referrer text such as "utm_source=a&utm_medium=b" into three optional fields and stores
 * them as JSON under one saved-data key. The parsing constructor writes that record and
 * TryGetFromSavedData reads it back into a default-constructed one, so reading does not save
 * again. The stored names are "name", "medium" and "source", not the utm parameter names, and both
 * sides must agree on them.
 */
#include "sdk/core/install/install_referer_data.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/platform/json.h"
#include "engine/platform/url.h"
#include "sdk/core/saved_data/saved_data.h"

namespace Kestrune {
namespace {

// Keeps an absent field apart from an empty one: absent becomes JSON null, empty becomes "".
engine::Json Member(const std::optional<std::string>& value) { return value ? engine::Json(*value) : engine::Json(); }

std::optional<std::string> Take(const std::map<std::string, std::string, std::less<>>& parameters,
                                std::string_view name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) return std::nullopt;
    return found->second;
}

}  // namespace

InstallRefererData::InstallRefererData(std::optional<std::string_view> referrer) {
    if (!referrer) return;
    // Decoded before splitting, so a text escaped as a whole, like
    // "utm_source%3Da%26utm_medium%3Db", still yields source "a" and medium "b".
    const std::string decoded = engine::UriUnescape(*referrer, false);
    std::map<std::string, std::string, std::less<>> parameters;
    for (const std::string& piece : engine::Split(decoded, '&')) {
        const std::vector<std::string> parts = engine::Split(piece, '=');
        if (parts.size() < 2) throw std::invalid_argument("Install referrer piece without '=': '" + piece + "'");
        // emplace does not overwrite; its false result is how a repeated name is noticed.
        if (!parameters.emplace(parts[0], parts[1]).second) {
            throw std::invalid_argument("Install referrer names '" + parts[0] + "' twice");
        }
    }
    // Reached only when every piece was accepted, so a throw leaves the earlier saved record
    // untouched. Unknown parameters are ignored.
    name = Take(parameters, NAME_KEY);
    medium = Take(parameters, MEDIUM_KEY);
    source = Take(parameters, SOURCE_KEY);
    SavedData::SetJSON(SAVED_DATA_KEY, ToJson());
}

std::optional<InstallRefererData> InstallRefererData::TryGetFromSavedData() {
    if (!SavedData::HasKey(SAVED_DATA_KEY)) return std::nullopt;
    std::string error;
    const std::optional<engine::Json> json = engine::Json::Parse(SavedData::GetJSON(SAVED_DATA_KEY), &error);
    // Valid JSON that is not an object is refused as well; error comes from the parser and may
    // then add nothing.
    if (!json || !json->IsObject()) throw std::runtime_error("The saved install referrer cannot be read: " + error);
    InstallRefererData record;
    for (auto [field, key] :
         {std::pair{&record.name, "name"}, {&record.medium, "medium"}, {&record.source, "source"}}) {
        // A null or missing member leaves the field absent, which restores what Member wrote.
        if (const engine::Json* member = json->Find(key); member && member->IsString()) *field = member->AsString();
    }
    return record;
}

std::string InstallRefererData::ToJson() const {
    return engine::Json(
               engine::Json::Object{{"name", Member(name)}, {"medium", Member(medium)}, {"source", Member(source)}})
        .Dump();
}

// For display only: absent and empty fields both print as ''.
std::string InstallRefererData::ToString() const {
    return fmt::format("Name: '{}', medium: '{}', source: '{}'", name.value_or(""), medium.value_or(""),
                       source.value_or(""));
}

}  // namespace Kestrune
