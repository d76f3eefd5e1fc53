#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text assets packaged with the app, by path ("Config/app_config.json"). Content registers them at start-up; they
// are never read from the file system. The registry outlives relaunches, like the code that fills it.
class TextAssets {
public:
    // Replaces any text already under the path.
    static void Register(std::string path, std::string text);
    static std::optional<std::string> Load(std::string_view path);
    static bool Has(std::string_view path);
    // Every registered path that starts with the prefix, sorted.
    static std::vector<std::string> List(std::string_view prefix = {});
    static void Unregister(std::string_view path);
};

}  // namespace engine
