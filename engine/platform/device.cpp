#include "engine/platform/device.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/static_reset.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/crypto.h"
#include "engine/platform/http.h"
#include "engine/platform/stored_settings.h"

namespace engine {
namespace {

constexpr std::string_view kUniqueIdKey = "engine_device_unique_id";

std::mutex app_mutex;
AppIdentity app;

const StaticReset kReset{[] {
    const std::lock_guard lock(app_mutex);
    app = {};
}};

// "de_AT.UTF-8@euro" gives "de" and "AT"; nothing for "C", "POSIX" or an empty value.
std::optional<std::pair<std::string, std::string>> SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string_view locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        const std::size_t separator = locale.find_first_of("_-");
        const std::string language = ToLower(locale.substr(0, separator));
        const bool letters = !language.empty() && language.size() <= 3 &&
                             std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (!letters || language == "c") return std::nullopt;
        const std::string region =
            separator == std::string_view::npos ? std::string() : ToUpper(locale.substr(separator + 1));
        return std::pair{language, region};
    }
    return std::nullopt;
}

}  // namespace

void Device::SetApp(AppIdentity identity) {
    const std::lock_guard lock(app_mutex);
    app = std::move(identity);
}

AppIdentity Device::App() {
    const std::lock_guard lock(app_mutex);
    return app;
}

std::string Device::PlatformName() { return "Android"; }
std::string Device::Model() { return "Desktop Handheld"; }

std::string Device::OsVersion() {
    utsname name{};
    const std::string kernel = uname(&name) == 0 ? name.release : "unknown";
    return "Android OS 13 / API-33 (" + kernel + ")";
}

std::string Device::LanguageCode() {
    const auto locale = SystemLocale();
    return locale ? locale->first : "en";
}

std::string Device::LanguageTag() {
    const auto locale = SystemLocale();
    if (!locale) return "en-US";
    return locale->second.empty() ? locale->first : locale->first + "-" + locale->second;
}

std::string Device::UniqueId() {
    std::string id = StoredSettings::GetString(kUniqueIdKey);
    if (id.empty()) {
        id = ReplaceAll(NewGuid(), "-", "");
        StoredSettings::SetString(kUniqueIdKey, id);
        StoredSettings::Save();
    }
    return id;
}

bool Device::InternetReachable() { return !Http::IsOffline(); }

std::int64_t Device::SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return -1;
    return static_cast<std::int64_t>(pages) * page_size / (1024 * 1024);
}

std::int64_t Device::UsedMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    if (!(statm >> total >> resident)) return 0;
    return static_cast<std::int64_t>(resident) * sysconf(_SC_PAGE_SIZE);
}

void Device::ReturnFreedMemory() { malloc_trim(0); }

namespace {

// Set before any thread starts. The software GL's many drawing threads would each take an arena of their own, and
// glibc's sliding mmap threshold would let big passing buffers (sound mixes, loads) settle in the heap for good.
const bool kAllocatorTuned = [] {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    return true;
}();

// Once a new scene has drawn its first frames, the old scene's memory and the load's passing buffers are free.
const PhaseHook kTrimAfterLoad{Phase::FrameEnd, [] {
                                   if (Time::FramesSinceSceneLoad() == 3) Device::ReturnFreedMemory();
                               }};

}  // namespace

}  // namespace engine
