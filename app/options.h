#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of the game.
struct Options {
    std::string data_dir;  // empty: the user's XDG data folder
    int width = 1280;
    int height = 720;
    std::string server;      // one base address for all of the publisher's servers; empty means offline
    std::string launch_url;  // a deep link to open at start
    bool help = false;
    // Not from the command line: a test build's own console access digest in place of the build's.
    std::string console_digest;
};

struct ParsedOptions {
    Options options;
    std::string error;  // one line for the user; empty when the arguments are fine
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

// The data folder to use: the given one, else $XDG_DATA_HOME/pebblebrook, else ~/.local/share/pebblebrook. It is
// made readable by its owner only. The error is one line for the user, empty on success.
struct DataFolder {
    std::string path;
    std::string error;
};
DataFolder PrepareDataFolder(const std::string& requested);

}  // namespace app
