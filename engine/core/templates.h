#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A named recipe. Defining one at namespace scope registers it:
//
//   const Template kLantern{"Props/Lantern", BuildLantern};
//
// Rules hold a template as a Ref<Object> to its prototype, and pass that to Instantiate.
class Template {
public:
    Template(std::string path, Recipe recipe);

    // Dormant, built on first use, and named after the path's last part. Read it; never change it.
    Ref<Object> Prototype() const;

private:
    std::string path_;
};

class Templates {
public:
    static void Register(std::string path, Recipe recipe);
    // The prototype, or nothing for a path that is not registered.
    static Ref<Object> Load(std::string_view path);
    // Those below a folder, at any depth, in the order of their paths.
    static std::vector<Ref<Object>> LoadAll(std::string_view folder);
};

}  // namespace engine
