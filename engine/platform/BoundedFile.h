#pragma once
// A whole file from outside the game (configuration, preferences, tables) read under a bound on its size, so that a
// huge file or a device in its place cannot exhaust memory. The file's own name is never followed as a link; the
// folders on the way are taken as named (SafeFolder::OpenAsNamed).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class BoundedFile {
public:
    // The file's contents, or nothing when it does not exist. Throws std::system_error when it cannot be read, is a
    // link or not a regular file, or holds more than `maxBytes` (EFBIG, before it is read whole).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace engine
