#include "engine/platform/BoundedFile.h"

#include <system_error>

#include "engine/platform/SafeFolder.h"

namespace engine {

std::optional<std::string> BoundedFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    std::optional<SafeFolder> folder;
    try {
        folder.emplace(SafeFolder::OpenAsNamed(file.parent_path()));
    } catch (const std::system_error& error) {
        // A file in a missing folder is as missing as one in a folder that holds none.
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
    return folder->Read(file.filename().string(), maxBytes);
}

}  // namespace engine
