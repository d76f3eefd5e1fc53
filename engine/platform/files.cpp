#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::mutex folder_mutex;
fs::path data_folder;

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool FailErrno(std::string* error, std::string_view what, const fs::path& path) {
    return Fail(error, fmt::format("{} {}: {}", what, path.string(), std::strerror(errno)));
}

bool FailCode(std::string* error, std::string_view what, const fs::path& path, const std::error_code& code) {
    return Fail(error, fmt::format("{} {}: {}", what, path.string(), code.message()));
}

bool WriteAll(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplaceAtomically(const fs::path& path, const char* data, std::size_t size, std::string* error) {
    std::string temporary = path.string() + ".tmp-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return FailErrno(error, "Cannot write", path);
    // mkstemp makes the file private; give it the usual permissions, as a plain create would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);

    bool ok = WriteAll(descriptor, data, size) && ::fsync(descriptor) == 0;
    int failure = ok ? 0 : errno;
    if (::close(descriptor) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        errno = failure;
        FailErrno(error, "Cannot write", path);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        FailErrno(error, "Cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself must reach the disk, or a crash could bring back the old file.
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

template <class Container>
std::optional<Container> ReadWhole(const fs::path& path, std::string* error) {
    std::error_code code;
    if (fs::is_directory(path, code)) {
        Fail(error, fmt::format("Cannot read {}: it is a folder", path.string()));
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        FailErrno(error, "Cannot read", path);
        return std::nullopt;
    }
    Container contents;
    char buffer[64 * 1024];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        contents.insert(contents.end(), buffer, buffer + stream.gcount());
    }
    if (stream.bad()) {
        FailErrno(error, "Cannot read", path);
        return std::nullopt;
    }
    return contents;
}

}  // namespace

void Files::SetDataFolder(const Path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::lock_guard lock(folder_mutex);
    data_folder = folder;
}

Files::Path Files::DataFolder() {
    const std::lock_guard lock(folder_mutex);
    if (data_folder.empty()) return fs::current_path();
    return data_folder;
}

Files::Path Files::DataPath(std::string_view relative) { return DataFolder() / fs::path(relative); }

std::optional<std::string> Files::ReadText(const Path& path, std::string* error) {
    return ReadWhole<std::string>(path, error);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const Path& path, std::string* error) {
    return ReadWhole<std::vector<std::uint8_t>>(path, error);
}

bool Files::WriteText(const Path& path, std::string_view text, std::string* error) {
    return ReplaceAtomically(path, text.data(), text.size(), error);
}

bool Files::WriteBytes(const Path& path, std::span<const std::uint8_t> bytes, std::string* error) {
    return ReplaceAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

bool Files::AppendText(const Path& path, std::string_view text, std::string* error) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (descriptor < 0) return FailErrno(error, "Cannot append to", path);
    const bool written = WriteAll(descriptor, text.data(), text.size());
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) return FailErrno(error, "Cannot append to", path);
    return true;
}

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool Files::IsFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::IsFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::int64_t Files::Size(const Path& path) {
    std::error_code code;
    const auto size = fs::file_size(path, code);
    return code ? -1 : static_cast<std::int64_t>(size);
}

bool Files::Delete(const Path& path, std::string* error) {
    std::error_code code;
    const auto status = fs::symlink_status(path, code);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) return Fail(error, fmt::format("Cannot delete {}: it is a folder", path.string()));
    if (!fs::remove(path, code) && code) return FailCode(error, "Cannot delete", path, code);
    return true;
}

bool Files::DeleteTree(const Path& path, std::string* error) {
    std::error_code code;
    fs::remove_all(path, code);
    if (code && code != std::errc::no_such_file_or_directory) return FailCode(error, "Cannot delete", path, code);
    return true;
}

bool Files::MakeFolders(const Path& folder, std::string* error) {
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) return FailCode(error, "Cannot make the folder", folder, code);
    if (!fs::is_directory(folder, code)) {
        return Fail(error, fmt::format("Cannot make the folder {}: a file is in the way", folder.string()));
    }
    return true;
}

bool Files::Copy(const Path& from, const Path& to, bool overwrite, std::string* error) {
    std::error_code code;
    if (!fs::is_regular_file(from, code)) {
        return Fail(error, fmt::format("Cannot copy {}: it is not a file", from.string()));
    }
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    if (!fs::copy_file(from, to, options, code) || code) {
        return FailCode(error, "Cannot copy to", to, code ? code : std::make_error_code(std::errc::file_exists));
    }
    return true;
}

std::optional<std::vector<Files::Entry>> Files::List(const Path& folder, bool recursive, std::string* error) {
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        Fail(error, fmt::format("Cannot list {}: it is not a folder", folder.string()));
        return std::nullopt;
    }
    std::vector<Entry> entries;
    const auto add = [&](const fs::directory_entry& item) {
        std::error_code ignored;
        // Links count as files; a link to a folder is never entered.
        const bool is_folder = item.is_directory(ignored) && !item.is_symlink(ignored);
        std::error_code size_error;
        const auto size = is_folder ? 0 : item.file_size(size_error);
        // Lexically, so that a link's target never shows in the path.
        entries.push_back({item.path().lexically_relative(folder), is_folder,
                           size_error ? 0 : static_cast<std::int64_t>(size), item.is_symlink(ignored)});
    };
    if (recursive) {
        for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) add(*it);
    } else {
        for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) add(*it);
    }
    if (code) {
        FailCode(error, "Cannot list", folder, code);
        return std::nullopt;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    return entries;
}

}  // namespace engine
