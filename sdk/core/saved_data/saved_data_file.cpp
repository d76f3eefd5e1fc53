/*
 * Turns saved key-value pairs into padded JSON text and back. BuildText escapes each key with
 * JsonEscape and sends each value through EncodeValue, which tries the legacy form first when the
 * value begins with a brace. AddFiller is a separate step on the finished text, and Parse gives a
 * SavedDataParserPairs whose ToDictionary yields the lookup map. The UTF-8 helpers sit under both
 * escaping routes. The stored-settings wrapper at the end only forwards and has no part in this
 * path.
 */
#include "sdk/core/saved_data/saved_data_file.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/platform/json_record.h"
#include "engine/platform/stored_settings.h"

namespace Kestrune {

// The described member names are the same as the keys that BuildText writes by hand ("k", "v" and
// "pairs"), so a rename here has to go together with a change there.
BOOST_DESCRIBE_STRUCT(SavedDataParserPair, (), (k, v))
BOOST_DESCRIBE_STRUCT(SavedDataParserPairs, (), (pairs))

namespace {

// The length of the UTF-8 sequence starting at `at`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    // The caller must pass an `at` below text.size(), because the lead byte is read before any
    // bounds check. Bytes are made unsigned so that values from 0x80 up compare correctly where
    // char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07;
    else
        return 0;
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // counts as malformed.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29
        // gives 0xE9, a valid two-byte code.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by sequence length: the lowest code that needs that many bytes. C0 80 decodes to 0,
    // which is below 0x80, so this overlong form is refused, as are surrogates and codes above
    // 0x10FFFF.
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Standard JSON string escaping; a malformed UTF-8 byte becomes U+FFFD.
std::string JsonEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            out += "\uFFFD";
            // Skips just the one bad byte, so a valid character right after it is still
            // recognised.
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
        ++i;
    }
    return out;
}

// Older builds wrote a value starting with "{" with a backslash before each bare double quote, and every other text
// as it stood. Those bytes are kept whenever they read back to a text that gives the same JSON.
std::optional<std::string> LegacyJsonValue(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 16);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"' && (i == 0 || value[i - 1] != '\\')) out += '\\';
        out += value[i];
    }
    // Checks the text as it would stand between the quotes in the file. A raw control character is
    // not allowed in a JSON string, a backslash before anything but a quote would be read as some
    // other escape, and a trailing one would swallow the closing quote. Any of these returns
    // nothing, and EncodeValue falls back to JsonEscape. For example, {"a":1} passes as {\"a\":1}.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (static_cast<unsigned char>(out[i]) < 0x20) return std::nullopt;
        if (out[i] == '\\' && (i + 1 == out.size() || out[i + 1] != '"')) return std::nullopt;
    }
    if (!IsValidUtf8(out)) return std::nullopt;
    return out;
}

std::string EncodeValue(std::string_view value) {
    if (value.starts_with('{')) {
        if (std::optional<std::string> legacy = LegacyJsonValue(value)) return *std::move(legacy);
    }
    return JsonEscape(value);
}

}  // namespace

std::unordered_map<std::string, std::string> SavedDataParserPairs::ToDictionary() const {
    std::unordered_map<std::string, std::string> map;
    if (pairs) {
        for (const SavedDataParserPair& pair : *pairs) map[pair.k] = pair.v;
    }
    return map;
}

std::string SavedDataFile::BuildText(const SavedPairs& pairs) {
    std::string text = "{\n\t\"pairs\":[";
    bool first = true;
    for (const auto& [key, value] : pairs) {
        // The comma goes before every pair but the first, so the list never ends in one; with no
        // pairs the text is still a complete object with an empty list.
        if (!first) text += ',';
        first = false;
        text += "\n\t\t{\n\t\t\t\"k\":\"";
        text += JsonEscape(key);
        text += "\",\n\t\t\t\"v\":\"";
        text += EncodeValue(value);
        text += "\"\n\t\t}";
    }
    text += "\n\t]\n}";
    return text;
}

std::string SavedDataFile::AddFiller(std::string text) {
    // Measured in UTF-16 units, not bytes: é is two bytes but one unit, so a padded file can hold
    // more than kFilledLength bytes. The filler itself is ASCII, where one byte is one unit.
    const int length = engine::Utf16Length(text);
    if (length < kFilledLength) {
        text += '\n';
        // The line feed uses one unit of the gap. A text of 99990 units gets the line feed and 9
        // spaces; one of 99999 gets the line feed alone.
        text.append(static_cast<std::size_t>(kFilledLength - length - 1), ' ');
    }
    return text;
}

std::optional<SavedDataParserPairs> SavedDataFile::Parse(std::string_view text, std::string* error) {
    return engine::FromJsonText<SavedDataParserPairs>(text, error);
}

bool StoredSettingsWrapper::HasKey(std::string_view key) { return engine::StoredSettings::HasKey(key); }
void StoredSettingsWrapper::DeleteAll() { engine::StoredSettings::DeleteAll(); }
void StoredSettingsWrapper::Save() { engine::StoredSettings::Save(); }
void StoredSettingsWrapper::DeleteKey(std::string_view key) { engine::StoredSettings::DeleteKey(key); }
void StoredSettingsWrapper::SetString(std::string_view key, std::string_view value) {
    engine::StoredSettings::SetString(key, value);
}
std::string StoredSettingsWrapper::GetString(std::string_view key, std::string_view default_value) {
    return engine::StoredSettings::GetString(key, default_value);
}

}  // namespace Kestrune
