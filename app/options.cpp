/*
 * Turns the command line into Options and settles which folder the saves go to. ParseOptions walks
 * the arguments once and stops at the first mistake, handing back a line of text for main to
 * print. PrepareDataFolder then takes the parsed data_dir, creates the folder and tries a write in
 * it before the game starts.
 */
#include "app/options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/strings.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Width and height are written only on success, so the defaults survive a bad size. Case does not
// matter and the limits are inclusive: 320X240 passes, 320x239 does not.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto parts = engine::Split(engine::ToLower(text), 'x');
    if (parts.size() != 2) return false;
    const auto w = engine::ParseInt(parts[0]);
    const auto h = engine::ParseInt(parts[1]);
    if (!w || !h || *w < 320 || *h < 240 || *w > 7680 || *h > 4320) return false;
    width = *w;
    height = *h;
    return true;
}

// Checks just the scheme and that something follows it; 7 and 8 are the lengths of the two
// prefixes, so a bare scheme is refused.
bool IsWebAddress(const std::string& text) {
    const std::string lower = engine::ToLower(text);
    return (lower.starts_with("http://") && lower.size() > 7) || (lower.starts_with("https://") && lower.size() > 8);
}

}  // namespace

std::string UsageText() {
    return "Usage: pebblebrook [options] [launch-url]\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR   where saves live (default: $XDG_DATA_HOME/pebblebrook or ~/.local/share/pebblebrook)\n"
           "  --size WxH       window size in pixels (default: 1280x720)\n"
           "  --server URL     base address of the publisher's servers (default: none, which means offline)\n"
           "  --help           show this text\n"
           "\n"
           "launch-url         a deep link to open at start, such as pebblebrook://open/map\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Accepts both --size=800x600 and --size 800x600. The second form moves i on, so the loop
        // does not read the value again as an argument. Nothing after the equals sign gives an
        // empty string, not a missing value, so callers must test for it.
        const auto value = [&](const char* name) -> std::optional<std::string> {
            if (const auto equals = argument.find('='); equals != std::string::npos) return argument.substr(equals + 1);
            if (i + 1 < arguments.size()) return arguments[++i];
            parsed.error = fmt::format("{} needs a value; see --help", name);
            return std::nullopt;
        };
        const std::string name = argument.substr(0, argument.find('='));
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--data-dir") {
            const auto dir = value("--data-dir");
            if (!dir) return parsed;
            if (dir->empty()) return {options, "--data-dir needs a folder"};
            options.data_dir = *dir;
        } else if (name == "--size") {
            const auto size = value("--size");
            if (!size) return parsed;
            if (!ParseSize(*size, options.width, options.height)) {
                return {options, fmt::format("--size takes WIDTHxHEIGHT, such as 1280x720, not \"{}\"", *size)};
            }
        } else if (name == "--server") {
            const auto server = value("--server");
            if (!server) return parsed;
            if (!IsWebAddress(*server)) {
                return {options, fmt::format("--server takes an http or https address, not \"{}\"", *server)};
            }
            // Trailing slashes are dropped because ApplyBuildSettings appends paths that begin
            // with one.
            options.server = *server;
            while (options.server.ends_with('/')) options.server.pop_back();
        } else if (argument.starts_with("-")) {
            return {options, fmt::format("Unknown option \"{}\"; see --help", argument)};
        } else if (options.launch_url.empty()) {
            // Tests the whole argument, not name, which is cut at the first equals sign; a link's
            // query may hold one.
            if (argument.find("://") == std::string::npos) {
                return {options, fmt::format("\"{}\" is not a launch URL; see --help", argument)};
            }
            options.launch_url = argument;
        } else {
            return {options, "Only one launch URL can be given"};
        }
    }
    return parsed;
}

DataFolder PrepareDataFolder(const std::string& requested) {
    fs::path path = requested;
    if (path.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and HOME is tried next.
        if (xdg && *xdg && fs::path(xdg).is_absolute()) {
            path = fs::path(xdg) / "pebblebrook";
        } else if (home && *home) {
            path = fs::path(home) / ".local" / "share" / "pebblebrook";
        } else {
            return {"", "Cannot find a data folder: set HOME or pass --data-dir"};
        }
    }
    std::error_code error;
    const bool made = fs::create_directories(path, error);
    if (error || !fs::is_directory(path)) {
        return {"", fmt::format("Cannot use the data folder {}: {}", path.string(),
                                error ? error.message() : "it is not a folder")};
    }
    // Only a folder made just now has its mode set; one that was already there keeps its
    // permissions.
    if (made) ::chmod(path.c_str(), 0700);
    const fs::path probe = path / ".write-test";
    {
        std::ofstream file(probe);
        // A real write catches a read-only or full disk, which the folder's existence does not
        // show. Without the flush the stream could hold the two bytes back and report success. The
        // inner block closes the file before it is removed.
        if (!file || !(file << "ok") || !file.flush()) {
            return {"", fmt::format("Cannot write to the data folder {}", path.string())};
        }
    }
    fs::remove(probe, error);
    // Absolute, so a later change of working directory does not move the saves.
    return {fs::absolute(path).lexically_normal().string(), ""};
}

}  // namespace app
