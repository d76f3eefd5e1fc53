#pragma once

// URLs and percent-encoding, by hand-written scanning: outside text never meets a regular expression.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// scheme://user@host:port/path?query#fragment, with every part as it appeared (still percent-encoded).
struct Url {
    std::string scheme;  // lower-cased
    std::string user;
    std::string host;      // lower-cased; an IPv6 address keeps its brackets
    int port = -1;         // -1 when not given
    std::string path;      // "/" and more, or empty
    std::string query;     // after "?", without it
    std::string fragment;  // after "#", without it

    // Nothing unless it has a scheme followed by ":". "mailto:a@b" has an empty host and the address as its path;
    // a port that is not a number from 0 to 65535 refuses the whole text.
    static std::optional<Url> Parse(std::string_view text);
    std::string ToString() const;
};

// Percent-encodes everything but letters, digits and "-._~" (RFC 3986 unreserved), as form and query data need.
std::string UriEscape(std::string_view text);
// "%41" and, when `plus_is_space`, "+" are decoded; a malformed escape stays as it is.
std::string UriUnescape(std::string_view text, bool plus_is_space = false);

}  // namespace engine
