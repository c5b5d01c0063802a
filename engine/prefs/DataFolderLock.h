#pragma once
// One running copy of the game per data folder: an advisory lock (flock) on a file in the folder, held through an
// open file for as long as the object lives. The system drops it with the process, so a crash or a kill never
// leaves the folder locked, and the file itself may stay.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FileDescriptor.h"

namespace engine {

class DataFolderLock {
public:
    static constexpr std::string_view FILE_NAME = "joinery.lock";

    // The lock on `folder`, or nothing when another running copy holds it. Throws std::system_error when the lock
    // file cannot be opened or locked for another reason.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder);

    // What a second copy says.
    static std::string InUse(const std::filesystem::path& folder);

private:
    explicit DataFolderLock(FileDescriptor file) : file_(std::move(file)) {}

    FileDescriptor file_;
};

}  // namespace engine
