/*
 * Checks each URL by its parsed form and then either spawns xdg-open with it or, while recording,
 * appends it to a list. The check comes first in both modes, so a refused URL is never recorded.
 * The flag and the list are plain globals without a lock.
 */
#include "engine/platform/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/platform/url.h"

extern char** environ;

namespace engine {
namespace {

bool recording = false;
std::vector<std::string> recorded;

const StaticReset kReset{recording, recorded};

bool IsOpenable(std::string_view url) {
    const auto parsed = Url::Parse(url);
    if (!parsed) return false;
    // Url::Parse accepts control characters in most parts, so they are refused here. The cast
    // keeps UTF-8 bytes above 0x7f from counting as negative, and so as below 0x20, where char is
    // signed.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        return false;
    }
    if (parsed->scheme == "mailto") return !parsed->path.empty();
    return (parsed->scheme == "http" || parsed->scheme == "https") && !parsed->host.empty();
}

}  // namespace

bool SystemBrowser::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Not opening \"{}\": only http, https and mailto URLs are opened", url);
        return false;
    }
    if (recording) {
        recorded.emplace_back(url);
        return true;
    }
    std::string program = "xdg-open";
    // An owned copy, since the view need not end in a null and argv takes writable strings.
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); failure != 0) {
        Log::Warning("Cannot open \"{}\": {}", url, std::strerror(failure));
        return false;
    }
    // Reaped off the main thread; the opener usually ends at once, the browser lives on.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void SystemBrowser::SetRecording(bool value) { recording = value; }
const std::vector<std::string>& SystemBrowser::Recorded() { return recorded; }

}  // namespace engine
