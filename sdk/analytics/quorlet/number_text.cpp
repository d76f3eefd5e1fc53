/*
 * Writes a double as plain decimal text without an exponent, with at most 15 significant digits
 * and ten decimals, by moving the point within a digit string.
 */
#include "sdk/analytics/quorlet/number_text.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace Kestrune::QuorletPackage {

std::string FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // d.dddddddddddddde±x: the 15 significant digits and their exponent.
    const std::string scientific = fmt::format("{:.14e}", std::fabs(value));
    // Skips the point at index 1, leaving 15 bare digits.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    // Place the point: digits[0] has the weight 10^exponent. Pad so that the point lies inside the digits.
    int point = exponent + 1;
    // For 0.00123 the exponent is -3 and point is -2; three zeros in front give "000123..." with
    // the point after the first.
    if (point <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    if (point > static_cast<int>(digits.size())) digits.append(point - digits.size(), '0');
    // Round half away from zero at the tenth decimal.
    constexpr int kDecimals = 10;
    if (static_cast<int>(digits.size()) > point + kDecimals) {
        const bool up = digits[point + kDecimals] >= '5';
        digits.resize(point + kDecimals);
        if (up) {
            int i = static_cast<int>(digits.size()) - 1;
            // Carries through nines: 9.99999999996 becomes all zeros, so a leading 1 is added and
            // the result is "10".
            for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(0, 1, '1');
                ++point;
            }
        }
    }
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    // A negative value that rounds to zero is written without a sign.
    if (value < 0 && text != "0") text.insert(0, 1, '-');
    return text;
}

}  // namespace Kestrune::QuorletPackage
