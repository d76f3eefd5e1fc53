#pragma once

// Zipping a folder and extracting an archive for the snapshot server. Extraction checks every entry before it
// writes anything, so an archive that would climb out of its destination writes nothing at all.

#include <cstdint>
#include <span>
#include <string>

namespace Kestrune::Utils {

class ZipUtils {
public:
    static constexpr int OPTIMAL_COMPRESSION = 6;

    static bool Zip(const std::string& _source_folder_path, const std::string& _destination_zip_path,
                    int _compression_level, bool _include_base_directory);
    static bool Extract(const std::string& _archive_path, const std::string& _destination_folder);
    static bool Extract(std::span<const std::uint8_t> _stream, const std::string& _destination_folder);
};

}  // namespace Kestrune::Utils
