#pragma once
// Whole-file writes that a crash cannot leave half-done: the new contents go to a temporary file that is synced
// and then renamed over the target. Readers must expect the target to be missing (a crash between the two
// renames) and fall back to the backup.
//
// Each write makes its own temporary file beside the target, created exclusively under a name no other writer
// uses and never through a link, so two running copies of the game cannot mix their writes and a link planted
// beside the target cannot make a write land elsewhere. Only a regular file (or a link in its place) is replaced: a
// folder, a device, a pipe or a socket at the target or the backup refuses the write.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SafeFolder.h"

namespace engine {

class AtomicFile {
public:
    // A fresh name for a temporary file of a write to `target`, beside it: "<target>.<pid>.<random>.tmp". A
    // leftover one is an unfinished write and is never read.
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

    // Replaces `target` with `contents`. When `backup` is not empty (it must lie beside the target), the previous
    // target (if any) becomes the backup, replacing the older one. Throws std::system_error (its subclass
    // std::filesystem::filesystem_error included) on failure; the previous contents then survive as the target, or
    // as the backup if only the last rename failed. The temporary file is removed. A target or backup that is neither
    // missing, a regular file nor a link throws (EISDIR for a folder, EINVAL for the rest) before anything is written.
    static void Write(const std::filesystem::path& target, std::string_view contents,
                      const std::filesystem::path& backup = {});
    // The same for the file `name` in a folder the caller opened; `backup` is a name in that folder, or empty.
    static void Write(const SafeFolder& folder, std::string_view name, std::string_view contents,
                      std::string_view backup = {});
    // Removes the file `name` and the temporary files that unfinished writes to it left. Throws on failure.
    static void Remove(const SafeFolder& folder, std::string_view name);

    // The file's contents, or nothing when it does not exist. Throws std::system_error when it exists but
    // cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
