#pragma once

// The system clipboard while a window is open, else a text kept in memory, so it works headless too. Main thread.

#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();
};

}  // namespace engine
