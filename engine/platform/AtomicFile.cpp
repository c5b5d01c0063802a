#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/platform/FileDescriptor.h"

namespace engine {
namespace {

constexpr std::string_view TempEnd = ".tmp";
constexpr std::size_t RandomDigits = 16;
// A name is taken only by another writer or a planted entry; this many in a row means something is wrong.
constexpr int TempNameAttempts = 16;

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// The process id keeps running copies apart whatever their random numbers; the random part keeps apart the
// writers within one process.
std::string TempNameFor(std::string_view name) {
    std::random_device random;
    const std::uint64_t value = (std::uint64_t{random()} << 32) | random();
    char digits[RandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return std::string(name) + "." + std::to_string(::getpid()) + "." + digits + std::string(TempEnd);
}

bool AllOf(std::string_view text, int (*test)(int)) {
    for (const char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

bool IsTempNameOf(std::string_view name, std::string_view candidate) {
    if (candidate.size() <= name.size() + 1 + TempEnd.size() || !candidate.starts_with(name) ||
        candidate[name.size()] != '.' || !candidate.ends_with(TempEnd))
        return false;
    const std::string_view middle =
        candidate.substr(name.size() + 1, candidate.size() - name.size() - 1 - TempEnd.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view random = middle.substr(dot + 1);
    return AllOf(middle.substr(0, dot), ::isdigit) && random.size() == RandomDigits && AllOf(random, ::isxdigit);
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

// Creates, fills and syncs a temporary file for `name`; returns its name. Nothing is left on failure.
std::string WriteTemporary(const SafeFolder& folder, std::string_view name, std::string_view contents) {
    for (int attempt = 1;; ++attempt) {
        const std::string temp = TempNameFor(name);
        FileDescriptor file;
        try {
            file = folder.OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::file_exists && attempt < TempNameAttempts) continue;
            throw;
        }
        try {
            const std::filesystem::path path = folder.PathOf(temp);
            WriteAll(file.Get(), contents, path);
            if (::fsync(file.Get()) != 0) ThrowErrno("cannot sync", path);
            if (!file.Close()) ThrowErrno("cannot close", path);
        } catch (...) {
            RemoveQuietly(folder, temp);
            throw;
        }
        return temp;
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

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    return target.parent_path() / TempNameFor(target.filename().string());
}

void AtomicFile::Write(const std::filesystem::path& target, std::string_view contents,
                       const std::filesystem::path& backup) {
    if (!backup.empty() && backup.parent_path() != target.parent_path())
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "the backup " + backup.string() + " is not beside " + target.string());
    Write(SafeFolder::OpenAsNamed(target.parent_path()), target.filename().string(), contents,
          backup.filename().string());
}

void AtomicFile::Write(const SafeFolder& folder, std::string_view name, std::string_view contents,
                       std::string_view backup) {
    RefuseAllButFile(folder, name);
    if (!backup.empty()) RefuseAllButFile(folder, backup);
    const std::string temp = WriteTemporary(folder, name, contents);
    try {
        RefuseAllButFile(folder, name);
        // Between these two renames there is no target file; readers then use the backup. A link in the target's
        // place is no previous contents: the rename replaces it.
        if (!backup.empty() && folder.Kind(name) == SafeFolder::Entry::File) folder.Rename(name, backup);
        folder.Rename(temp, name);
    } catch (...) {
        RemoveQuietly(folder, temp);
        throw;
    }
    folder.Sync();
}

void AtomicFile::Remove(const SafeFolder& folder, std::string_view name) {
    for (const std::string& entry : folder.Names())
        if (IsTempNameOf(name, entry)) folder.Remove(entry);
    folder.Remove(name);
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
