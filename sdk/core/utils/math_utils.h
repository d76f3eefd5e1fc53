#pragma once

// Number parsing that accepts "." or "," as the decimal separator and never fails towards the caller: every failed
// attempt is logged and the default comes back.

#include <string_view>

namespace Kestrune::Utils {

class MathUtils {
public:
    // With both "." and ",": the device culture, then the culture that last worked, then every known culture.
    // Otherwise "," becomes "." and the text is read in the invariant culture, so "1,000" gives 1.
    static double ParseDouble(std::string_view text, double default_value);
    // The same in single precision; a NaN result gives the default, infinities are returned.
    static float ParseFloat(std::string_view text, float default_value);
};

}  // namespace Kestrune::Utils
