/*
 * Formats with two fixed decimals, then trims the text.
 */
#include "sdk/devtools/service_tabs/number_format.h"

#include <fmt/format.h>

namespace Kestrune::Utils::Debug::Console {

std::string UpToTwoDecimals(double value, bool leading_zero) {
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    // The point ends the zero trimming, so 100.00 becomes "100", not "1".
    if (text.back() == '.') text.pop_back();
    // -0.001 is rounded to "-0.00" and trimmed to "-0".
    if (text == "-0") text = "0";
    if (!leading_zero) {
        const std::size_t zero = text.front() == '-' ? 1 : 0;
        // Turns "-0.5" into "-.5"; a plain "0" has no point and stays.
        if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    }
    return text;
}

}  // namespace Kestrune::Utils::Debug::Console
