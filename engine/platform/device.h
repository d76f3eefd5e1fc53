#pragma once

// Facts about the device and the app. The desktop presents itself as an Android handheld that is not an editor, so
// that the code a phone would run is the code that runs here. Any thread, unless noted.

#include <cstdint>
#include <string>

namespace engine {

// Who the app is; set by the app at start.
struct AppIdentity {
    std::string bundle_id = "com.example.app";
    std::string version = "1.0.0";
    std::string build_number = "1";
};

class Device {
    static inline bool editor_ = false;

public:
    static void SetApp(AppIdentity identity);
    static AppIdentity App();

    static std::string PlatformName();  // "Android"
    // A tool that opens one scene to look at or measure it plays it as an editor would: the scene is itself, with
    // no redirect to where a player was.
    static bool IsEditor() { return editor_; }
    static void SetEditor(bool editor) { editor_ = editor; }
    static bool IsMobile() { return true; }
    static std::string Model();      // the maker and model, "Desktop Handheld"
    static std::string OsVersion();  // "Android OS 13 / API-33 (<kernel release>)"

    // From LC_ALL, LC_MESSAGES or LANG, in that order: "de_AT.UTF-8" gives "de" and "de-AT". "en" and "en-US" when
    // none is set or it names no language ("C", "POSIX").
    static std::string LanguageCode();  // ISO 639-1, lower case
    static std::string LanguageTag();   // BCP-47

    // Made once and kept in the stored settings; main thread.
    static std::string UniqueId();

    // True exactly when the app was given a server: the same switch as Http::SetOffline.
    static bool InternetReachable();

    static std::int64_t SystemMemoryMegabytes();
    static std::int64_t UsedMemoryBytes();  // this process's resident memory
    // Hands the allocator's free pages back to the system: after a scene change or a large passing buffer, whose
    // memory would otherwise stay resident between the blocks still in use.
    static void ReturnFreedMemory();
};

}  // namespace engine
