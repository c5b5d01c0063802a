/*
 * Writes a download to a partial file and renames it over the target in Install; the destructor
 * deletes whatever was not installed.
 */
#include "engine/net/PartFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

PartFile::PartFile(std::filesystem::path target) : target_(std::move(target)), partial_(target_) {
    partial_ += ".part";
    if (target_.has_parent_path()) std::filesystem::create_directories(target_.parent_path());
    std::filesystem::remove(partial_);
    // Exclusive creation fails on anything already at the path, a link included, rather than following it.
    const int descriptor = ::open(partial_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + partial_.string());
    file_ = ::fdopen(descriptor, "wb");
    if (!file_) {
        // Saved because the clean-up may change errno. It is done by hand, as the destructor does
        // not run when a constructor throws.
        const int error = errno;
        ::close(descriptor);
        std::error_code ignored;
        std::filesystem::remove(partial_, ignored);
        throw std::system_error(error, std::generic_category(), "cannot open " + partial_.string());
    }
}

PartFile::~PartFile() {
    if (file_) std::fclose(file_);
    if (installed_) return;
    std::error_code ignored;
    std::filesystem::remove(partial_, ignored);
}

bool PartFile::Write(const char* data, std::size_t size) {
    // A failure sticks, so later data cannot hide a gap.
    if (!failed_ && std::fwrite(data, 1, size, file_) != size) failed_ = true;
    return !failed_;
}

std::string PartFile::Install() {
    // Closing flushes buffered bytes, so a full disk may show only now. The pointer is cleared
    // either way, or the destructor would close it twice.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !closed) return "cannot write " + partial_.string();
    std::error_code error;
    // Both paths share a folder, so the rename replaces the target in one step.
    std::filesystem::rename(partial_, target_, error);
    if (error) return "cannot replace " + target_.string() + ": " + error.message();
    installed_ = true;
    return {};
}

}  // namespace engine
