/*
 * Splits a URL into its parts by cutting a view down from both ends, puts one back together, and
 * converts percent-encoding. Parse takes the scheme off first, then the fragment, the query and,
 * after "//", the authority; what remains is the path. That order matters, because each cut
 * decides which delimiters the later ones can see. Parse does no decoding, so callers unescape the
 * part they need.
 */
#include "engine/platform/url.h"

#include <charconv>

#include "engine/core/strings.h"

namespace engine {
namespace {

bool IsSchemeCharacter(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The value of one hex digit in either case, or -1, which UriUnescape takes as "not an escape".
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    Url url;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeCharacter(text[i], i == 0)) return std::nullopt;
    }
    url.scheme = ToLower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);

    // Cut before the query, since a "?" after "#" belongs to the fragment: "a:b#c?d" has the
    // fragment "c?d" and no query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        url.query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
            url.user = authority.substr(0, at);
            authority = authority.substr(at + 1);
        }
        std::size_t port_colon = authority.rfind(':');
        // Colons inside the brackets belong to the IPv6 address. In "[::1]" the last colon comes
        // before "]" and is dropped as a port mark; in "[::1]:80" it comes after and starts the
        // port.
        if (authority.starts_with('[')) {
            const std::size_t close = authority.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            if (port_colon < close) port_colon = std::string_view::npos;
        }
        if (port_colon != std::string_view::npos) {
            const std::string_view digits = authority.substr(port_colon + 1);
            int port = -1;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
            // from_chars stops at the first character it cannot use, so the end is compared too:
            // "80x" parses as 80 but is refused, as are "" and "70000".
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 0 ||
                port > 65535) {
                return std::nullopt;
            }
            url.port = port;
            authority = authority.substr(0, port_colon);
        }
        url.host = ToLower(authority);
    }
    url.path = rest;
    return url;
}

std::string Url::ToString() const {
    std::string text = scheme + ':';
    if (!host.empty() || !user.empty() || port >= 0) {
        text += "//";
        if (!user.empty()) text += user + '@';
        text += host;
        if (port >= 0) text += ':' + std::to_string(port);
    }
    text += path;
    if (!query.empty()) text += '?' + query;
    if (!fragment.empty()) text += '#' + fragment;
    return text;
}

std::string UriEscape(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            escaped.push_back(c);
        } else {
            // Unsigned, so the shift gives an index from 0 to 15. The byte 0xC3 becomes "%C3"; a
            // character of several bytes gives one escape for each.
            const auto byte = static_cast<unsigned char>(c);
            escaped.push_back('%');
            escaped.push_back(kDigits[byte >> 4]);
            escaped.push_back(kDigits[byte & 15]);
        }
    }
    return escaped;
}

std::string UriUnescape(std::string_view text, bool plus_is_space) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Needs two more characters, both hex; otherwise the "%" is copied like any other
        // character, as in "5%" or "%zz". Output is not scanned again, so "%2541" gives "%41" and
        // not "A".
        if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else if (c == '+' && plus_is_space) {
            decoded.push_back(' ');
        } else {
            decoded.push_back(c);
        }
    }
    return decoded;
}

}  // namespace engine
