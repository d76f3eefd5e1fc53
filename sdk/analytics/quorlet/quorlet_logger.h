#pragma once

// The event-analytics service's lines for the SDK debugging log, in colour. Information lines are written only
// while the debug console is open. The texts are formats with their arguments, formatted when written.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Kestrune::QuorletPackage {

class Logger {
public:
    static constexpr std::string_view COLOR_GRAY = "808080";
    static constexpr std::string_view COLOR_GREEN = "00FF00";
    static constexpr std::string_view COLOR_RED = "FF0000";

    static void Log(std::string_view text, std::string_view color);

    template <class... Args>
    static void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
        if (InfoEnabled()) Log(fmt::format(format, std::forward<Args>(args)...), COLOR_GRAY);
    }
    template <class... Args>
    static void LogRequest(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...), COLOR_GREEN);
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...), COLOR_RED);
    }

private:
    static bool InfoEnabled();
};

}  // namespace Kestrune::QuorletPackage
