#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // Closing can report a failed delayed write, so it is checked rather than left to the destructor.
    bool Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteSynced(const std::filesystem::path& path, std::string_view contents) {
    FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) ThrowErrno("cannot create", path);
    WriteAll(file.Get(), contents, path);
    if (::fsync(file.Get()) != 0) ThrowErrno("cannot sync", path);
    if (!file.Close()) ThrowErrno("cannot close", path);
}

// Makes the renames themselves durable. Best effort: some file systems cannot sync a directory, and the data is
// already safe in the synced files.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (dir.IsOpen()) ::fsync(dir.Get());
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

void AtomicFile::Write(const std::filesystem::path& target, std::string_view contents,
                       const std::filesystem::path& backup) {
    const std::filesystem::path temp = TempPathFor(target);
    try {
        WriteSynced(temp, contents);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw;
    }
    // Between these two renames there is no target file; readers then use the backup.
    if (!backup.empty() && std::filesystem::exists(target)) std::filesystem::rename(target, backup);
    std::filesystem::rename(temp, target);
    SyncFolder(target.parent_path());
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (!std::filesystem::exists(path)) return std::nullopt;
        throw std::system_error(std::make_error_code(std::errc::io_error), "cannot open " + path.string());
    }
    std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::system_error(std::make_error_code(std::errc::io_error), "cannot read " + path.string());
    return contents;
}

}  // namespace engine
