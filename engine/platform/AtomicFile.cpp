/*
 * Replaces a file by running a batch of one through AtomicBatch, and reads or removes files by
 * name. Both forms of Write end in the same sequence of staging, syncing, publishing and syncing
 * the folder. TempNameFor and IsTempNameOf describe one name format, by which Remove finds
 * leftovers, so the two must change together.
 */
#include "engine/platform/AtomicFile.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <exception>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/platform/AtomicBatch.h"

namespace engine {
namespace {

constexpr std::string_view TempEnd = ".tmp";
constexpr std::size_t RandomDigits = 16;
// The process id keeps running copies apart whatever their random numbers; the random part keeps apart the
// writers within one process.
std::string TempNameFor(std::string_view name) {
    std::random_device random;
    // Two 32-bit draws fill 64 bits, printed with leading zeros so that the length is always the
    // one IsTempNameOf checks.
    const std::uint64_t value = (std::uint64_t{random()} << 32) | random();
    char digits[RandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return std::string(name) + "." + std::to_string(::getpid()) + "." + digits + std::string(TempEnd);
}

// Empty text fails, so a name with nothing between its dots does not match. The cast is needed
// because the ctype functions are undefined for negative char values.
bool AllOf(std::string_view text, int (*test)(int)) {
    for (const char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

bool IsTempNameOf(std::string_view name, std::string_view candidate) {
    // The size test comes first: it keeps the index and the subtraction below in range, and
    // rejects "save.dat.tmp" for "save.dat", where one dot would serve as both separator and
    // suffix.
    if (candidate.size() <= name.size() + 1 + TempEnd.size() || !candidate.starts_with(name) ||
        candidate[name.size()] != '.' || !candidate.ends_with(TempEnd))
        return false;
    const std::string_view middle =
        candidate.substr(name.size() + 1, candidate.size() - name.size() - 1 - TempEnd.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view random = middle.substr(dot + 1);
    // For "save.dat", the candidate "save.dat.4121.00ab34cd56ef7890.tmp" leaves "4121" and
    // "00ab34cd56ef7890", which pass.
    return AllOf(middle.substr(0, dot), ::isdigit) && random.size() == RandomDigits && AllOf(random, ::isxdigit);
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    // A bare name has an empty parent path and stays a bare name, which AtomicBatch::Stage relies
    // on.
    return target.parent_path() / TempNameFor(target.filename().string());
}

void AtomicFile::Write(const std::filesystem::path& target, std::string_view contents,
                       const std::filesystem::path& backup) {
    // Only the backup's file name is passed on, so a backup in another folder would otherwise land
    // beside the target. The paths are compared as written, not resolved.
    if (!backup.empty() && backup.parent_path() != target.parent_path())
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "the backup " + backup.string() + " is not beside " + target.string());
    Write(SafeFolder::OpenAsNamed(target.parent_path()), target.filename().string(), contents,
          backup.filename().string());
}

void AtomicFile::Write(const SafeFolder& folder, std::string_view name, std::string_view contents,
                       std::string_view backup) {
    AtomicBatch batch;
    const std::size_t write = batch.Stage(folder.Duplicate(), name, contents, backup);
    batch.SyncStaged();
    batch.Publish(write);
    batch.SyncFolders();
    // The batch keeps staging-independent failures instead of throwing them; a failed sync makes
    // Publish do nothing, and the error surfaces here.
    if (const std::exception_ptr error = batch.Error(write)) std::rethrow_exception(error);
}

void AtomicFile::Remove(const SafeFolder& folder, std::string_view name) {
    // Leftovers go first, so a failure among them leaves the file itself in place.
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
