#pragma once

// The service's number text "0.##########": at most ten decimals, no trailing zeros, "." as separator whatever the
// locale. The double is first taken to 15 significant digits, as the service has always written it.

#include <string>

namespace Kestrune::QuorletPackage {

std::string FormatDouble(double value);

}  // namespace Kestrune::QuorletPackage
