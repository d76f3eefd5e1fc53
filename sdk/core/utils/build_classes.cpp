#include "sdk/core/utils/build_classes.h"

#include <functional>
#include <set>

namespace Kestrune {

namespace {

std::set<std::string, std::less<>>& Names() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

BuildClassRegistration::BuildClassRegistration(std::string full_name) { Names().insert(std::move(full_name)); }

bool IsClassInBuild(std::string_view full_name) { return Names().contains(full_name); }

}  // namespace Kestrune
