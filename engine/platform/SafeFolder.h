#pragma once
// A folder held open and reached from a root the caller trusts one name at a time, none of them a symbolic link.
// The files in it are made, read, renamed and removed by name relative to the open folder and never through a
// link, so a link planted in the game's folders, on the way or in a file's place, cannot send a write, a read or a
// delete elsewhere. The root and the folders above it are taken as they are (the user may keep them anywhere).
//
// For a file the game writes below its data folder:
//     const SafeFolder folder = SafeFolder::Open(DataFolder::Path(), file.parent_path(), true);
//     FileDescriptor out = folder.OpenFile(file.filename().string(), O_WRONLY | O_CREAT | O_APPEND);
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileDescriptor.h"

namespace engine {

class SafeFolder {
public:
    enum class Entry { Missing, File, Folder, Link, Other };

    // True when `path` is `root` or lies below it, by name alone.
    static bool Contains(const std::filesystem::path& root, const std::filesystem::path& path);
    // `folder` must be `root` or lie below it. Missing folders, the root included, are made when `create`.
    // Throws std::system_error: ELOOP for a link below the root, ENOTDIR for something else in a folder's place,
    // ENOENT for a missing folder, EINVAL for a folder outside the root.
    static SafeFolder Open(const std::filesystem::path& root, const std::filesystem::path& folder, bool create);
    // The folder as named, links followed: for callers that trust the whole path.
    static SafeFolder OpenAsNamed(const std::filesystem::path& folder);

    // The same folder through a descriptor of its own, for a holder that outlives this one.
    SafeFolder Duplicate() const;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path PathOf(std::string_view name) const { return path_ / name; }

    // Every `name` below is a single name in this folder; anything else throws std::system_error (EINVAL).

    // What stands at `name`, a link taken for itself.
    Entry Kind(std::string_view name) const;
    // Opens `name` with O_NOFOLLOW and O_CLOEXEC added to `flags`, so a link there fails (ELOOP, or EEXIST with
    // O_EXCL). Throws std::system_error.
    FileDescriptor OpenFile(std::string_view name, int flags, mode_t mode = 0644) const;
    // The regular file's contents, or nothing when it is missing. A file of more than `maxBytes`, by its size or by
    // what it yields, is refused (EFBIG) before it is read whole; a link (ELOOP) and anything but a regular file
    // (EINVAL) are refused too.
    std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) const;
    // Replaces what stands at `to`: a link there is replaced itself, its target stays as it was.
    void Rename(std::string_view from, std::string_view to) const;
    // Removes the entry itself, a link rather than its target. False when there was none.
    bool Remove(std::string_view name) const;
    // The names in the folder, "." and ".." left out.
    std::vector<std::string> Names() const;
    // Makes the renames and removals in the folder durable; best effort, as some file systems cannot.
    void Sync() const;

private:
    SafeFolder(FileDescriptor fd, std::filesystem::path path);
    SafeFolder Child(const std::string& name, bool create) const;
    // Throws for a failed call on `name`, naming a link when one stands there.
    [[noreturn]] void Fail(const std::string& name, int error, std::string_view doing) const;

    FileDescriptor fd_;
    std::filesystem::path path_;
};

}  // namespace engine
