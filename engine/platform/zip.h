#pragma once

// Zip archives. Extraction refuses any entry that would land outside the destination (absolute paths, "..",
// links), checking them all before it writes anything. Any thread; failures come back as false or nothing, with the
// reason in `error`.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct ZipOptions {
    int compression_level = 6;  // 0 stores, 1 is fastest, 9 smallest
    // Entries start with the folder's own name ("save/a.txt") instead of "a.txt".
    bool include_base_folder = false;
    // Given each path relative to the folder, with '/' separators; true leaves it out (a folder with all it holds).
    std::function<bool(const std::string& relative)> exclude;
};

struct ZipEntry {
    std::string name;  // as stored, '/' separated
    std::uint64_t size = 0;
    bool is_folder = false;
};

class Zip {
public:
    using Path = std::filesystem::path;

    // Writes the archive whole or not at all: an existing archive at that path is replaced only on success. Links in
    // the folder are left out.
    static bool MakeArchive(const Path& folder, const Path& archive, const ZipOptions& options = {},
                            std::string* error = nullptr);
    static std::optional<std::vector<ZipEntry>> List(const Path& archive, std::string* error = nullptr);
    // Makes the destination when missing. Without `overwrite` an existing file is a failure.
    static bool Extract(const Path& archive, const Path& destination, bool overwrite = true,
                        std::string* error = nullptr);
    static bool Extract(std::span<const std::uint8_t> archive, const Path& destination, bool overwrite = true,
                        std::string* error = nullptr);
};

}  // namespace engine
