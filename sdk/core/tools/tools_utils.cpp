#include "sdk/core/tools/tools_utils.h"

#include <stdexcept>

#include "engine/platform/json.h"

namespace Kestrune::Tools {
namespace {

engine::Json ParseObject(std::string_view text) {
    std::string error;
    std::optional<engine::Json> json = engine::Json::Parse(text, &error);
    if (!json) throw std::invalid_argument("Not a tools event: " + error);
    if (!json->IsObject()) throw std::invalid_argument("Not a tools event: not a JSON object");
    return *std::move(json);
}

std::optional<std::string> Text(const engine::Json& json, std::string_view member) {
    const engine::Json* found = json.Find(member);
    if (!found || !found->IsString()) return std::nullopt;
    return found->AsString();
}

}  // namespace

OrvaToolsEventData Utils::ParseEventJson(std::string_view text) {
    const engine::Json json = ParseObject(text);
    return {Text(json, "key"), Text(json, "value")};
}

OrvaToolsAsyncData Utils::ParseAsyncJson(std::string_view text) {
    const engine::Json json = ParseObject(text);
    return {Text(json, "operation"), Text(json, "key"), Text(json, "value")};
}

}  // namespace Kestrune::Tools
