/*
 * Wraps the engine's archive calls in plain true or false answers. The reason for a failure goes
 * only to the log, so callers can show no more than a general message.
 */
#include "sdk/devtools/snapshots/zip_utils.h"

#include "engine/platform/zip.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::Utils {

bool ZipUtils::Zip(const std::string& _source_folder_path, const std::string& _destination_zip_path,
                   int _compression_level, bool _include_base_directory) {
    std::string error;
    // The level and the base folder choice pass through unchanged. Without the base folder, entry
    // paths start below the source folder, not with its name.
    if (engine::Zip::MakeArchive(
            _source_folder_path, _destination_zip_path,
            {.compression_level = _compression_level, .include_base_folder = _include_base_directory}, &error)) {
        return true;
    }
    OrvaLogger::LogError("ZipUtils::Zip, Failed zipping folder with message: " + error);
    return false;
}

bool ZipUtils::Extract(const std::string& _archive_path, const std::string& _destination_folder) {
    std::string error;
    if (engine::Zip::Extract(_archive_path, _destination_folder, false, &error)) return true;
    OrvaLogger::LogError("ZipUtils::Extract, Failed unzipping archive with message: " + error + ", Stack: ");
    return false;
}

// Serves an archive already in memory, such as a downloaded body, which therefore needs no
// temporary file first.
bool ZipUtils::Extract(std::span<const std::uint8_t> _stream, const std::string& _destination_folder) {
    std::string error;
    if (engine::Zip::Extract(_stream, _destination_folder, false, &error)) return true;
    OrvaLogger::LogError("ZipUtils::Extract, Failed unzipping archive with message: " + error);
    return false;
}

}  // namespace Kestrune::Utils
