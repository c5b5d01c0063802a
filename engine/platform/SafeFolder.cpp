/*
 * Walks from an opened root down to a folder one name at a time, holding a descriptor at each
 * step, so that the next step starts from the folder really opened and not from a path that may
 * change meanwhile. File operations then name their entry relative to that descriptor, while the
 * stored path serves messages and callers who ask for it. Names given to the public methods pass
 * Checked before they reach the system. Failed opens go through Fail, which tells a link apart
 * from other causes.
 */
#include "engine/platform/SafeFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Throw(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// The path as compared: "a/b/" and "a/b" name the same folder.
fs::path Normal(const fs::path& path) {
    // The normal form of "a/b/" ends in an empty file name, so its parent "a/b" is taken. "/" has
    // no file name either, but nothing below its root, and stays as it is.
    fs::path normal = path.lexically_normal();
    return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

std::string Checked(std::string_view name) {
    // A slash would lead through further folders, and O_NOFOLLOW guards only the last part of a
    // path; "." and ".." would name this folder or its parent.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        Throw(EINVAL, "not a name within a folder: <" + std::string(name) + ">");
    return std::string(name);
}

}  // namespace

SafeFolder::SafeFolder(FileDescriptor fd, fs::path path) : fd_(std::move(fd)), path_(std::move(path)) {}

bool SafeFolder::Contains(const fs::path& root, const fs::path& path) {
    // For the root "a/b", "a/b/c" gives "c" and "a/b" itself gives ".", both inside, while "a/x"
    // gives "../x" and is outside. An empty result means the two cannot be related, as with an
    // absolute and a relative path.
    const fs::path below = Normal(path).lexically_relative(Normal(root));
    return !below.empty() && *below.begin() != "..";
}

SafeFolder SafeFolder::Open(const fs::path& root, const fs::path& folder, bool create) {
    if (!Contains(root, folder)) Throw(EINVAL, folder.string() + " is not below " + root.string());
    if (create) fs::create_directories(root);
    SafeFolder current = OpenAsNamed(root);
    for (const fs::path& part : Normal(folder).lexically_relative(Normal(root))) {
        // A folder equal to the root yields the single part ".", which leaves the root itself as
        // the result.
        if (part == ".") continue;
        // The child is opened from the current folder first; only then does the move assignment
        // close the parent's descriptor.
        current = current.Child(part.string(), create);
    }
    return current;
}

SafeFolder SafeFolder::OpenAsNamed(const fs::path& folder) {
    // The parent path of a bare file name is empty, and open would fail on it; it stands for the
    // current folder.
    const fs::path path = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Throw(errno, "cannot open the folder " + path.string());
    return SafeFolder(FileDescriptor(fd), path);
}

SafeFolder SafeFolder::Duplicate() const {
    const int fd = ::fcntl(fd_.Get(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) Throw(errno, "cannot open the folder " + path_.string() + " again");
    return SafeFolder(FileDescriptor(fd), path_);
}

SafeFolder SafeFolder::Child(const std::string& name, bool create) const {
    // The open itself refuses a link, so there is no gap between a check and the use in which one
    // could take the folder's place.
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(fd_.Get(), name.c_str(), flags);
    if (fd < 0 && errno == ENOENT && create) {
        // Another writer may make it at the same moment.
        if (::mkdirat(fd_.Get(), name.c_str(), 0755) != 0 && errno != EEXIST) Fail(name, errno, "make the folder");
        // The same flags apply whoever made the entry, so a link or a file that appeared there
        // meanwhile still fails.
        fd = ::openat(fd_.Get(), name.c_str(), flags);
    }
    if (fd < 0) Fail(name, errno, "open the folder");
    return SafeFolder(FileDescriptor(fd), PathOf(name));
}

void SafeFolder::Fail(const std::string& name, int error, std::string_view doing) const {
    const std::string path = PathOf(name).string();
    // Looked up only after the failure, and reported as ELOOP whatever the call said, since
    // opening a link with O_DIRECTORY may give ENOTDIR instead. The caller's errno arrives by
    // value because this lookup can overwrite it.
    if (Kind(name) == Entry::Link) Throw(ELOOP, path + " is a symbolic link, which is not followed");
    Throw(error, "cannot " + std::string(doing) + " " + path);
}

SafeFolder::Entry SafeFolder::Kind(std::string_view name) const {
    struct stat info {};
    // An entry that cannot be examined, for lack of permission for example, reads as Other instead
    // of throwing; only a name that Checked rejects throws here.
    if (::fstatat(fd_.Get(), Checked(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::Other;
    if (S_ISREG(info.st_mode)) return Entry::File;
    if (S_ISDIR(info.st_mode)) return Entry::Folder;
    if (S_ISLNK(info.st_mode)) return Entry::Link;
    return Entry::Other;
}

FileDescriptor SafeFolder::OpenFile(std::string_view name, int flags, mode_t mode) const {
    const std::string checked = Checked(name);
    // The mode counts only when the flags create the file, and the process's umask still applies
    // to it.
    const int fd = ::openat(fd_.Get(), checked.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) Fail(checked, errno, "open");
    return FileDescriptor(fd);
}

std::optional<std::string> SafeFolder::Read(std::string_view name, std::size_t maxBytes) const {
    const std::string checked = Checked(name);
    const std::string path = PathOf(checked).string();
    // Non-blocking, so that a pipe planted in a file's place cannot hang the open.
    const int fd = ::openat(fd_.Get(), checked.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail(checked, errno, "open");
    }
    // Owns the descriptor from here on, so each throw below closes it.
    const FileDescriptor file(fd);
    struct stat info {};
    // Type and size come from the open descriptor, so they describe the very file being read even
    // if the name is given to another one meanwhile.
    if (::fstat(fd, &info) != 0) Throw(errno, "cannot read " + path);
    if (!S_ISREG(info.st_mode)) Throw(EINVAL, path + " is not a regular file");
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes)
        Throw(EFBIG, "refused " + path + ": it holds " + std::to_string(size) + " bytes, more than the " +
                         std::to_string(maxBytes) + " allowed");

    // One byte past the limit tells a file that grew since its size was taken.
    const std::size_t limit = maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
    std::string contents;
    contents.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    // With maxBytes 100 the limit is 101: a file that grew stops the loop at 101 bytes and is
    // refused below, while one of exactly 100 ends at end of file and passes. For the largest
    // size_t the limit stays equal to maxBytes, as adding one would wrap to 0 and read nothing.
    while (contents.size() < limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - contents.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            Throw(errno, "cannot read " + path);
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    if (contents.size() > maxBytes)
        Throw(EFBIG, "refused " + path + ": it grew past the " + std::to_string(maxBytes) + " bytes allowed");
    return contents;
}

void SafeFolder::Rename(std::string_view from, std::string_view to) const {
    const std::string source = Checked(from);
    const std::string target = Checked(to);
    // Both names are relative to the same descriptor, so the entry cannot leave this folder, and
    // the target is replaced in one step.
    if (::renameat(fd_.Get(), source.c_str(), fd_.Get(), target.c_str()) != 0)
        Throw(errno, "cannot rename " + PathOf(source).string() + " to " + target);
}

bool SafeFolder::Remove(std::string_view name) const {
    const std::string checked = Checked(name);
    // Without AT_REMOVEDIR a folder is not removed: the call fails and the error is thrown.
    if (::unlinkat(fd_.Get(), checked.c_str(), 0) == 0) return true;
    if (errno == ENOENT) return false;
    Throw(errno, "cannot remove " + PathOf(checked).string());
}

std::vector<std::string> SafeFolder::Names() const {
    // The directory stream takes over the descriptor it is given and closes it at the end, so it
    // gets a copy and fd_ stays open.
    const int copy = ::fcntl(fd_.Get(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0) Throw(errno, "cannot list " + path_.string());
    DIR* const opened = ::fdopendir(copy);
    if (!opened) {
        // Saved first, as close may change errno.
        const int error = errno;
        ::close(copy);
        Throw(error, "cannot list " + path_.string());
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opened, &::closedir);
    // The copy shares its position with the folder's own descriptor.
    ::rewinddir(dir.get());
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

void SafeFolder::Sync() const { ::fsync(fd_.Get()); }

}  // namespace engine
