#pragma once

// Files on disk. Stateless apart from the data folder, so any thread may call these. Failures come back as false or
// nothing, with the reason in `error` when one is passed; none of these throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    using Path = std::filesystem::path;

    // The persistent data folder: the app sets it at start, a test points it at a temporary folder. It is made when
    // missing. Until it is set, it is the working folder.
    static void SetDataFolder(const Path& folder);
    static Path DataFolder();
    // A path inside the data folder.
    static Path DataPath(std::string_view relative);

    static std::optional<std::string> ReadText(const Path& path, std::string* error = nullptr);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const Path& path, std::string* error = nullptr);

    // Replaces the whole file atomically: written beside it under a temporary name, flushed to disk, then renamed over
    // it. On failure the old file is untouched. The parent folder must exist.
    static bool WriteText(const Path& path, std::string_view text, std::string* error = nullptr);
    static bool WriteBytes(const Path& path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Appends, creating the file when missing. Not atomic.
    static bool AppendText(const Path& path, std::string_view text, std::string* error = nullptr);

    static bool Exists(const Path& path);
    static bool IsFile(const Path& path);
    static bool IsFolder(const Path& path);
    // -1 when it is not a readable file.
    static std::int64_t Size(const Path& path);

    // A missing file counts as deleted. Refuses folders.
    static bool Delete(const Path& path, std::string* error = nullptr);
    // A folder and all it holds, or one file. A missing path counts as deleted.
    static bool DeleteTree(const Path& path, std::string* error = nullptr);
    // The folder and its missing parents.
    static bool MakeFolders(const Path& folder, std::string* error = nullptr);

    // One file; the destination's folder must exist. Without `overwrite` an existing destination is a failure.
    static bool Copy(const Path& from, const Path& to, bool overwrite = true, std::string* error = nullptr);

    struct Entry {
        Path path;  // relative to the listed folder
        bool is_folder = false;
        std::int64_t size = 0;  // bytes; 0 for folders
        bool is_link = false;
    };
    // Sorted by path. Links are listed as files and never followed. Nothing when the folder cannot be read.
    static std::optional<std::vector<Entry>> List(const Path& folder, bool recursive = true,
                                                  std::string* error = nullptr);
};

}  // namespace engine
