#include "engine/platform/AtomicBatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// A name is taken only by another writer or a planted entry; this many in a row means something is wrong.
constexpr int TempNameAttempts = 16;

AtomicBatch::StepObserver& Observer() {
    static AtomicBatch::StepObserver observer;
    return observer;
}

void Report(DurableStep::Kind kind, const SafeFolder& folder, std::string_view from = {}, std::string_view to = {}) {
    if (Observer()) Observer()({kind, folder.Path(), std::string(from), std::string(to)});
}

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

void RemoveQuietly(const SafeFolder& folder, const std::string& name) {
    try {
        folder.Remove(name);
    } catch (const std::system_error&) {
        // The failure being reported matters more; a leftover temporary file is never read.
    }
}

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

// Only a regular file of ours, or a link standing in its place, is replaced: a rename over a device, a pipe or a
// socket would put a plain file where the system keeps something else.
void RefuseAllButFile(const SafeFolder& folder, std::string_view name) {
    const SafeFolder::Entry kind = folder.Kind(name);
    if (kind == SafeFolder::Entry::Folder)
        throw std::system_error(std::make_error_code(std::errc::is_a_directory),
                                folder.PathOf(name).string() + " is a folder; it is not replaced by a file");
    if (kind == SafeFolder::Entry::Other)
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                folder.PathOf(name).string() +
                                    " is not a regular file (a device, a pipe or a socket); it is not replaced");
}

// The data on its way to the disk now, so that the syncs of a batch wait for writes already running side by side.
void StartWriteBack(int fd) {
#ifdef __linux__
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

}  // namespace

void AtomicBatch::ObserveSteps(StepObserver observer) { Observer() = std::move(observer); }

AtomicBatch::~AtomicBatch() {
    for (Write& write : writes_)
        if (write.state == State::Staged || write.state == State::Synced) RemoveQuietly(write.folder, write.temp);
}

std::size_t AtomicBatch::Stage(SafeFolder folder, std::string_view name, std::string_view contents,
                               std::string_view backup) {
    RefuseAllButFile(folder, name);
    if (!backup.empty()) RefuseAllButFile(folder, backup);
    for (int attempt = 1;; ++attempt) {
        const std::string temp = AtomicFile::TempPathFor(std::string(name)).string();
        FileDescriptor file;
        try {
            file = folder.OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::file_exists && attempt < TempNameAttempts) continue;
            throw;
        }
        try {
            WriteAll(file.Get(), contents, folder.PathOf(temp));
        } catch (...) {
            RemoveQuietly(folder, temp);
            throw;
        }
        StartWriteBack(file.Get());
        writes_.push_back({std::move(folder), std::string(name), std::string(backup), temp, std::move(file),
                           State::Staged, false, nullptr});
        return writes_.size() - 1;
    }
}

void AtomicBatch::Fail(Write& write) {
    write.error = std::current_exception();
    write.state = State::Failed;
    RemoveQuietly(write.folder, write.temp);
}

void AtomicBatch::SyncStaged() {
    for (Write& write : writes_) {
        if (write.state != State::Staged) continue;
        try {
            const std::filesystem::path path = write.folder.PathOf(write.temp);
            // The data and the size it is read back with; the temporary's other metadata does not matter.
            if (::fdatasync(write.file.Get()) != 0) ThrowErrno("cannot sync", path);
            if (!write.file.Close()) ThrowErrno("cannot close", path);
            write.state = State::Synced;
            Report(DurableStep::Kind::TempSynced, write.folder, write.temp);
        } catch (...) {
            Fail(write);
        }
    }
}

void AtomicBatch::Publish(std::size_t index) {
    Write& write = writes_.at(index);
    if (write.state == State::Staged) throw std::logic_error("a write is published before its data is synced");
    if (write.state != State::Synced) return;
    try {
        RefuseAllButFile(write.folder, write.name);
        // Between these two renames there is no target file; readers then use the backup. A link in the target's
        // place is no previous contents: the rename replaces it.
        if (!write.backup.empty() && write.folder.Kind(write.name) == SafeFolder::Entry::File) {
            write.folder.Rename(write.name, write.backup);
            Report(DurableStep::Kind::Renamed, write.folder, write.name, write.backup);
        }
        write.folder.Rename(write.temp, write.name);
        write.state = State::Published;
        Report(DurableStep::Kind::Renamed, write.folder, write.temp, write.name);
    } catch (...) {
        Fail(write);
    }
}

void AtomicBatch::SyncFolders() {
    std::vector<std::filesystem::path> synced;
    for (Write& write : writes_) {
        if (write.state != State::Published || write.folderSynced) continue;
        write.folderSynced = true;
        if (std::find(synced.begin(), synced.end(), write.folder.Path()) != synced.end()) continue;
        write.folder.Sync();
        synced.push_back(write.folder.Path());
        Report(DurableStep::Kind::FolderSynced, write.folder);
    }
}

std::exception_ptr AtomicBatch::Error(std::size_t write) const { return writes_.at(write).error; }

}  // namespace engine
