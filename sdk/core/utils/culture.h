#pragma once

// The number and date conventions of the cultures this build knows, for the SDK's tolerant parsers. The device's
// culture follows its language tag.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace Kestrune::Utils {

struct Culture {
    std::string_view name;  // BCP-47; empty for the invariant culture
    char decimal = '.';
    std::string_view group = ",";
    bool day_first = false;  // "03/04/2026" is the 3rd of April

    // Sign, digits with group separators, decimal separator and exponent, blanks around.
    std::optional<double> ParseNumber(std::string_view text, std::string* error) const;
    std::optional<engine::WallTime> ParseDate(std::string_view text, std::string* error) const;
    // The shortest text that reads back to the same double, with this culture's decimal separator.
    std::string FormatNumber(double value) const;

    friend bool operator==(const Culture& a, const Culture& b) { return a.name == b.name; }
};

const Culture& InvariantCulture();
// In the order the platform lists them.
const std::vector<Culture>& KnownCultures();
// The culture of the device's language tag, its language's first culture, or the invariant one.
const Culture& DeviceCulture();

// The invariant culture with every style allowed: a trailing sign, parentheses for a negative value and the
// currency sign too.
std::optional<double> ParseAnyNumberStyle(std::string_view text, std::string* error);

}  // namespace Kestrune::Utils
