#pragma once

// The saved-data file: its text, its filler and its parser. The main, temp and backup files share the form
//   {\n\t"pairs":[\n\t\t{\n\t\t\t"k":"key",\n\t\t\t"v":"value"\n\t\t}, ...\n\t]\n}
// padded with a line feed and spaces to 100000 UTF-16 units. Texts that a plain write would break (quotes,
// backslashes, control characters) are escaped as JSON; every other text keeps the bytes that older builds wrote.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sdk/core/saved_data/saved_data.h"

namespace Kestrune {

struct SavedDataParserPair {
    std::string k;
    std::string v;
};

struct SavedDataParserPairs {
    std::optional<std::vector<SavedDataParserPair>> pairs;

    // Empty when the list is absent; a repeated key keeps its last value.
    std::unordered_map<std::string, std::string> ToDictionary() const;
};

class SavedDataFile {
public:
    static constexpr int kFilledLength = 100000;  // UTF-16 units

    // Without the filler.
    static std::string BuildText(const SavedPairs& pairs);
    // One line feed and spaces up to kFilledLength; longer texts get nothing.
    static std::string AddFiller(std::string text);
    // Nothing, with the parser's reason in `error`, when the text is not a saved-data file.
    static std::optional<SavedDataParserPairs> Parse(std::string_view text, std::string* error = nullptr);
};

// A pass-through to the engine's stored settings, kept for games that use it; the store itself does not.
class StoredSettingsWrapper {
public:
    static bool HasKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    static void DeleteKey(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view default_value = {});
    static constexpr bool IsEditor = false;
};

}  // namespace Kestrune
