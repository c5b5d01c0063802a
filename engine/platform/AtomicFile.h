#pragma once
// Whole-file writes that a crash cannot leave half-done: the new contents go to a temporary file that is synced
// and then renamed over the target. Readers must expect the target to be missing (a crash between the two
// renames) and fall back to the backup.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // The temporary file used while writing `target`; a leftover one is an unfinished write and is never read.
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

    // Replaces `target` with `contents`. When `backup` is not empty, the previous target (if any) becomes the
    // backup, replacing the older one. Throws std::system_error or std::filesystem::filesystem_error on failure;
    // the previous contents then survive as the target, or as the backup if only the last rename failed.
    static void Write(const std::filesystem::path& target, std::string_view contents,
                      const std::filesystem::path& backup = {});

    // The file's contents, or nothing when it does not exist. Throws std::system_error when it exists but
    // cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
