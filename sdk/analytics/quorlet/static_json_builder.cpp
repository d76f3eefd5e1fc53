/*
 * Writes compact JSON by appending to one string, with a single flag deciding where commas go.
 * Opening an object sets the flag so its first key gets no comma; a key or a closing brace clears
 * it, so the next key gets one. The value writers go through AddKey and append to the buffer it
 * returns.
 */
#include "sdk/analytics/quorlet/static_json_builder.h"

#include <fmt/format.h>

namespace Kestrune::QuorletPackage {

void StaticJsonBuilder::Reset() {
    buffer.clear();
    if (buffer.capacity() < STRING_BUILDER_LENGTH) buffer.reserve(STRING_BUILDER_LENGTH);
    isFirst = true;
}

void StaticJsonBuilder::AddObjectStart() {
    buffer += '{';
    isFirst = true;
}

void StaticJsonBuilder::AddObjectEnd() {
    buffer += '}';
    isFirst = false;
}

std::string& StaticJsonBuilder::AddKey(std::string_view key) {
    if (!isFirst) buffer += ',';
    buffer += '"';
    buffer += key;
    buffer += "\":";
    isFirst = false;
    return buffer;
}

void StaticJsonBuilder::AddKeyValuePair(std::string_view key, const std::optional<std::string>& value) {
    // Leaves before AddKey, since a key already written would stand without a value. An empty text
    // is still written, as "".
    if (!value) return;
    AddKey(key) += '"';
    AppendEscaped(buffer, *value);
    buffer += '"';
}

void StaticJsonBuilder::AddKeyValuePair(std::string_view key, std::int64_t value) {
    fmt::format_to(std::back_inserter(AddKey(key)), "\"{}\"", value);
}

void StaticJsonBuilder::AddKeyValuePair(std::string_view key, std::int32_t value) {
    AddKeyValuePair(key, static_cast<std::int64_t>(value));
}

void StaticJsonBuilder::AddKeyValuePair(std::string_view key, std::optional<std::int32_t> value) {
    if (value) AddKeyValuePair(key, static_cast<std::int64_t>(*value));
}

void StaticJsonBuilder::AddJsonString(std::string_view key, const std::optional<std::string>& raw) {
    if (raw) AddKey(key) += *raw;
}

// Resets first, so whatever was being built in this builder is lost. Returns a copy; an empty
// dictionary gives {}.
std::string StaticJsonBuilder::CreateFromDictionary(const EventParameters& parameters) {
    Reset();
    AddObjectStart();
    for (const auto& [key, value] : parameters) AddKeyValuePair(key, value);
    AddObjectEnd();
    return buffer;
}

void StaticJsonBuilder::AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
                } else {
                    out += c;
                }
        }
    }
}

}  // namespace Kestrune::QuorletPackage
