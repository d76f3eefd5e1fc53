#pragma once

// The reusable text buffer that writes the service's compact JSON: no spaces, members separated by single commas.
// Not re-entrant: every use resets it and reads its text before the next use. Keys are written as given.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/quorlet/quorlet_types.h"

namespace Kestrune::QuorletPackage {

class StaticJsonBuilder {
public:
    static constexpr int STRING_BUILDER_LENGTH = 256;

    bool isFirst = true;

    void Reset();
    void AddObjectStart();
    void AddObjectEnd();
    std::string& AddKey(std::string_view key);
    // A missing text is left out.
    void AddKeyValuePair(std::string_view key, const std::optional<std::string>& value);
    // Numbers are always written, as decimal text in double quotes.
    void AddKeyValuePair(std::string_view key, std::int64_t value);
    void AddKeyValuePair(std::string_view key, std::int32_t value);
    void AddKeyValuePair(std::string_view key, std::optional<std::int32_t> value);
    // The raw JSON as it is; a missing one is left out.
    void AddJsonString(std::string_view key, const std::optional<std::string>& raw);
    std::string CreateFromDictionary(const EventParameters& parameters);
    const std::string& GetJsonString() const { return buffer; }

    // JSON string escaping: backslash, quote, \n, \r, \t, and \u00XX for the other control characters.
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    std::string buffer;
};

}  // namespace Kestrune::QuorletPackage
