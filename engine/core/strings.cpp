/*
 * Implements byte-wise text helpers, number parsing and UTF-8 conversion. Trimming and parsing
 * share one white-space set, and the four number parsers go through one template that strips the
 * text and then demands that from_chars consume all the rest. The functions that walk UTF-8
 * characters take their step length from the same decoder, so counting, cutting and decoding agree
 * on where a character ends, malformed bytes included. Nothing here keeps state between calls.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\n\r\f\v";
constexpr char32_t kReplacement = 0xFFFD;

// Bytes of 0x80 and above are outside both ranges, so multi-byte UTF-8 sequences pass through
// unchanged.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The number text that from_chars should see: trimmed, with at most one leading '+' dropped.
std::string_view NumberText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // from_chars accepts a leading '-' but rejects a '+', so the plus has to go first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this, "+-5" would go on as "-5" and parse.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return {};
    }
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = NumberText(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure too: "12px" ends at the 'p' and gives nothing, and so does "1.5"
    // read as an int. A value out of range for T comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars takes "inf" and "nan" as valid floating-point text; they are turned away
        // here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Decodes one character at `at`, giving its length in bytes; a malformed sequence counts as one byte.
char32_t DecodeOne(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Stays 1 on each early return below, so callers always move forward and resume at the very
    // next byte after a malformed lead.
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t count;
    char32_t code;
    char32_t lowest;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong forms, so
    // none of them is taken as a lead. `lowest` is the smallest code that needs this many bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2, code = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3, code = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return kReplacement;
    }
    if (at + count > text.size()) return kReplacement;
    for (std::size_t i = 1; i < count; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts from 3 and becomes 3 << 6 | 0x29
        // = 0xE9.
        code = code << 6 | (next & 0x3F);
    }
    // Refuses overlong forms, such as 0xE0 0x80 0x80 giving 0 where at least 0x800 is due, as well
    // as surrogates and codes past the end of Unicode.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    length = count;
    return code;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerAscii(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpperAscii(c);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Folding ASCII case never changes the length, so different sizes settle it.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position without moving `start`, and the loop below
    // would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    std::size_t start = 0;
    // The search goes on in the source text after each match, so inserted text is not searched
    // again: replacing "aa" with "b" in "aaa" gives "ba".
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
        result.append(text, start, found - start).append(to);
    }
    return result.append(text.substr(start));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos; start = found + 1) {
        pieces.emplace_back(text.substr(start, found - start));
    }
    // Added even when nothing is left, so empty text gives one empty piece and "a," split at the
    // comma gives "a" and "".
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result.append(separator);
        result.append(pieces[i]);
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    // An upper bound, as each character uses at least one byte.
    result.reserve(text.size());
    for (std::size_t at = 0, length; at < text.size(); at += length) result.push_back(DecodeOne(text, at, length));
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t code : text) {
        // These codes have no valid UTF-8 form; replacing them keeps the output well formed.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
        if (code < 0x80) {
            result.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            result.push_back(static_cast<char>(0xC0 | code >> 6));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            // The top four bits go into the lead byte and six into each byte after it: U+20AC
            // becomes 0xE2 0x82 0xAC.
            result.push_back(static_cast<char>(0xE0 | code >> 12));
            result.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | code >> 18));
            result.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return result;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0, length; at < text.size(); at += length, ++count) DecodeOne(text, at, length);
    return count;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    // Codes above 0xFFFF take a surrogate pair in UTF-16, so 'a' followed by U+1F600 counts as 3.
    for (std::size_t at = 0, length; at < text.size(); at += length)
        units += DecodeOne(text, at, length) > 0xFFFF ? 2 : 1;
    return units;
}

std::string FirstCharacters(std::string_view text, int count) {
    std::size_t at = 0;
    // `at` moves by whole decoded lengths only. A count of zero or less gives an empty string, and
    // one beyond the end gives the whole text.
    for (std::size_t length; count > 0 && at < text.size(); at += length, --count) DecodeOne(text, at, length);
    return std::string(text.substr(0, at));
}

}  // namespace engine
