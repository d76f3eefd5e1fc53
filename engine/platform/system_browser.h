#pragma once

// Opens a URL in the system browser, without a shell: xdg-open is spawned with the URL as its one argument. Only
// http, https and mailto URLs are opened. Headless runs and tests record instead. Main thread.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SystemBrowser {
public:
    // False for another scheme, a malformed URL or a failed spawn.
    static bool Open(std::string_view url);

    // While recording, Open only remembers what it would have opened. Off at launch; shutdown clears the record.
    static void SetRecording(bool recording);
    static const std::vector<std::string>& Recorded();
};

}  // namespace engine
