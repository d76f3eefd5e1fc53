#pragma once

// The console's short numbers: at most two decimals and no trailing zeros, "." as separator.

#include <string>

namespace Kestrune::Utils::Debug::Console {

// 2.5 -> "2.5", 3 -> "3", 0.125 -> "0.12"; without the leading zero 0.5 -> ".5".
std::string UpToTwoDecimals(double value, bool leading_zero = true);

}  // namespace Kestrune::Utils::Debug::Console
