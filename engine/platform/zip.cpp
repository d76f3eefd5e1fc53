/*
 * Packs a folder into a zip archive, lists an archive and unpacks one, using libzip. Packing
 * writes to a temporary file beside the target and renames it into place, so a failed run leaves
 * any existing archive as it was. Both Extract overloads only open the archive, from a file or
 * from memory, and share ExtractOpen, which checks the whole list of entries before it writes the
 * first. Failures go through Fail, which fills the caller's message if there is one. Open archives
 * sit in a smart pointer that discards them, so an early return needs no clean-up of the handle.
 */
#include "engine/platform/zip.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <memory>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

std::string ArchiveError(zip_t* archive) { return zip_strerror(archive); }

// For a failed zip_open, which leaves only a code and no archive to ask. The text is copied before
// zip_error_fini, which may free it.
std::string OpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Archives made on Unix keep the file mode in the upper 16 bits of the attributes. For 0xA1FF0000
// the shift gives 0xA1FF and the mask 0xA000, which is S_IFLNK. An entry whose attributes cannot
// be read counts as no link.
bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// The entry's place under the destination, or nothing when it would land anywhere else.
std::optional<fs::path> SafeRelative(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
    if (name.size() >= 2 && name[1] == ':') return std::nullopt;  // a drive letter
    fs::path relative;
    std::size_t start = 0;
    // Splits at both kinds of slash and rebuilds the path from the parts that matter:
    // "a/./b//c.txt" gives a/b/c.txt, while "a/../b" is refused even though it would stay inside.
    // The last part ends at the name's size, which moves start past it and ends the loop.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") relative /= fs::path(part);
        start = end + 1;
    }
    // Names such as "./" have no part left and would mean the destination itself.
    if (relative.empty()) return std::nullopt;
    return relative;
}

// A link already inside the destination could carry a file out of it.
bool CrossesLink(const fs::path& destination, const fs::path& relative) {
    fs::path at = destination;
    for (const fs::path& part : relative) {
        at /= part;
        std::error_code ignored;
        // symlink_status looks at the link and not at its target. A part that does not exist yet
        // is not a link, so new folders pass.
        if (fs::is_symlink(fs::symlink_status(at, ignored))) return true;
    }
    return false;
}

bool ExtractOpen(zip_t* archive, const fs::path& destination, bool overwrite, std::string* error) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    struct Planned {
        zip_uint64_t index;
        fs::path target;
        bool is_folder;
    };
    std::vector<Planned> plan;
    // Every entry is checked before anything is written.
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, 0);
        const std::string name = raw ? raw : "";
        const std::optional<fs::path> relative = SafeRelative(name);
        if (!relative) return Fail(error, fmt::format("The archive entry \"{}\" would land outside the folder", name));
        if (IsLink(archive, index)) return Fail(error, fmt::format("The archive entry \"{}\" is a link", name));
        if (CrossesLink(destination, *relative)) {
            return Fail(error, fmt::format("The archive entry \"{}\" would pass through a link", name));
        }
        // back() needs a non-empty name, which SafeRelative has already made sure of. A closing
        // slash is what marks a folder in a zip.
        const bool is_folder = name.back() == '/' || name.back() == '\\';
        const fs::path target = destination / *relative;
        if (!is_folder && !overwrite && Files::Exists(target)) {
            return Fail(error, fmt::format("{} exists already", target.string()));
        }
        plan.push_back({index, target, is_folder});
    }
    if (!Files::MakeFolders(destination, error)) return false;
    for (const Planned& entry : plan) {
        if (entry.is_folder) {
            if (!Files::MakeFolders(entry.target, error)) return false;
            continue;
        }
        // An archive may hold "a/b.txt" with no entry for "a/", so the parent is made for each
        // file.
        if (!Files::MakeFolders(entry.target.parent_path(), error)) return false;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, entry.index, 0, &stat) != 0) return Fail(error, ArchiveError(archive));
        zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
        if (!file) return Fail(error, ArchiveError(archive));
        Bytes bytes;
        char buffer[64 * 1024];
        zip_int64_t read = 0;
        while ((read = zip_fread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + read);
        // Copied before zip_fclose, since the message belongs to the open file.
        const std::string read_error = read < 0 ? zip_file_strerror(file) : "";
        zip_fclose(file);
        if (read < 0) return Fail(error, fmt::format("Cannot read {}: {}", entry.target.string(), read_error));
        // A failure here or in the reads above ends the extraction, with the entries before it
        // already on disk.
        if (!Files::WriteBytes(entry.target, bytes, error)) return false;
    }
    return true;
}

}  // namespace

bool Zip::MakeArchive(const Path& folder, const Path& archive_path, const ZipOptions& options, std::string* error) {
    // Listed before the temporary file is made, so that file cannot end up among the entries.
    const auto entries = Files::List(folder, true, error);
    if (!entries) return false;
    // In the same folder as the target, so the rename stays on one file system. The random part
    // keeps runs for the same target apart.
    const std::string temporary = archive_path.string() + ".tmp-" + ToHex(RandomBytes(6).value_or(Bytes{}));
    int code = 0;
    Archive archive(zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code), zip_discard);
    if (!archive) return Fail(error, fmt::format("Cannot make {}: {}", archive_path.string(), OpenError(code)));

    const std::string base = options.include_base_folder ? folder.filename().string() + "/" : "";
    std::vector<std::string> excluded_folders;
    std::error_code ignored;
    for (const Files::Entry& entry : *entries) {
        const std::string relative = entry.path.generic_string();
        // The closing slash in each prefix keeps the match to whole names: excluding "logs" skips
        // "logs/a.txt" but not "logs2/a.txt". This relies on a folder being listed before what it
        // holds.
        const bool inside_excluded =
            std::any_of(excluded_folders.begin(), excluded_folders.end(),
                        [&](const std::string& prefix) { return relative.starts_with(prefix); });
        // A link could carry a file from anywhere into the archive.
        if (entry.is_link || inside_excluded || fs::equivalent(folder / entry.path, archive_path, ignored)) continue;
        if (options.exclude && options.exclude(relative)) {
            if (entry.is_folder) excluded_folders.push_back(relative + "/");
            continue;
        }
        const std::string name = base + relative;
        if (entry.is_folder) {
            if (zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
                return Fail(error, ArchiveError(archive.get()));
            }
            continue;
        }
        const std::string source_path = (folder / entry.path).string();
        // Only names the file, from offset 0 to its end. libzip reads the contents in zip_close,
        // so the files must stay in place until then.
        zip_source_t* source = zip_source_file(archive.get(), source_path.c_str(), 0, -1);
        if (!source) return Fail(error, ArchiveError(archive.get()));
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when zip_file_add succeeds; until then it is
            // ours to free.
            zip_source_free(source);
            return Fail(error, ArchiveError(archive.get()));
        }
        // Out-of-range levels go to the nearest end, so 12 becomes 9. Level 0 stores the bytes
        // uncompressed.
        const int level = std::clamp(options.compression_level, 0, 9);
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                 level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level));
    }
    // Compression and writing happen here, so most disk errors show up only now. On failure the
    // archive is still open, which lets its message be read before the smart pointer discards it.
    if (zip_close(archive.get()) != 0) {
        const std::string message = ArchiveError(archive.get());
        fs::remove(temporary, ignored);
        return Fail(error, fmt::format("Cannot write {}: {}", archive_path.string(), message));
    }
    archive.release();  // zip_close freed it
    if (!Files::Exists(temporary)) {
        // The library writes nothing for an archive with no entries; make the empty archive by hand.
        static constexpr std::uint8_t kEmpty[22] = {0x50, 0x4b, 0x05, 0x06};
        if (!Files::WriteBytes(temporary, kEmpty, error)) return false;
    }
    fs::rename(temporary, archive_path, ignored);
    // rename clears the code when it succeeds, so an error left over from equivalent above cannot
    // be mistaken for one here.
    if (ignored) {
        fs::remove(temporary, ignored);
        return Fail(error, fmt::format("Cannot replace {}", archive_path.string()));
    }
    return true;
}

std::optional<std::vector<ZipEntry>> Zip::List(const Path& archive_path, std::string* error) {
    int code = 0;
    Archive archive(zip_open(archive_path.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!archive) {
        Fail(error, fmt::format("Cannot open {}: {}", archive_path.string(), OpenError(code)));
        return std::nullopt;
    }
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            Fail(error, ArchiveError(archive.get()));
            return std::nullopt;
        }
        const std::string name = stat.name ? stat.name : "";
        // The size is that of the uncompressed contents. An archive without entries gives an empty
        // list, while nullopt means it could not be read.
        entries.push_back({name, stat.size, !name.empty() && name.back() == '/'});
    }
    return entries;
}

bool Zip::Extract(const Path& archive_path, const Path& destination, bool overwrite, std::string* error) {
    int code = 0;
    Archive archive(zip_open(archive_path.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!archive) return Fail(error, fmt::format("Cannot open {}: {}", archive_path.string(), OpenError(code)));
    return ExtractOpen(archive.get(), destination, overwrite, error);
}

bool Zip::Extract(std::span<const std::uint8_t> bytes, const Path& destination, bool overwrite, std::string* error) {
    zip_error_t open_error;
    zip_error_init(&open_error);
    // The 0 tells libzip not to free the bytes. It reads them in place, so the span must stay
    // valid until the extraction returns.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &open_error);
    if (!source) {
        const std::string message = zip_error_strerror(&open_error);
        zip_error_fini(&open_error);
        return Fail(error, message);
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &open_error), zip_discard);
    if (!archive) {
        const std::string message = zip_error_strerror(&open_error);
        // An archive that opened owns its source and frees it when discarded; after a failed open
        // it is still ours.
        zip_source_free(source);
        zip_error_fini(&open_error);
        return Fail(error, fmt::format("Cannot open the archive: {}", message));
    }
    zip_error_fini(&open_error);
    return ExtractOpen(archive.get(), destination, overwrite, error);
}

}  // namespace engine
