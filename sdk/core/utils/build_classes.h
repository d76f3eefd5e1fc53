#pragma once

// The classes this build carries, by full name, for the self-tests that check that a package was built in. A class
// registers its name in its own source file, so a build that leaves the file out has no such name either.
//
//   const BuildClassRegistration kClass{"Kestrune.Ads.OrvaAds"};

#include <string>
#include <string_view>

namespace Kestrune {

struct BuildClassRegistration {
    explicit BuildClassRegistration(std::string full_name);
};

bool IsClassInBuild(std::string_view full_name);

}  // namespace Kestrune
