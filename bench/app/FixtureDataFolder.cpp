/*
 * Copies the fixture's save into a fresh temporary folder and hands it back in an object whose
 * destructor removes it; a failure gives an empty optional with the reason in `error`.
 */
#include "bench/app/FixtureDataFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace joinery::bench {
namespace {

// The save sits in this subfolder of a data folder.
constexpr const char* SaveFolder = "save";

std::filesystem::path FixtureFolder() {
    // A variable that is set but empty counts as unset, so the built-in folder is used.
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return JOINERY_BENCH_FIXTURE_DIR;
}

}  // namespace

std::optional<FixtureDataFolder> FixtureDataFolder::Copy(std::string& error) {
    const std::filesystem::path fixture = FixtureFolder();
    std::error_code failure;
    if (!std::filesystem::is_directory(fixture / SaveFolder, failure)) {
        error = "no workshop fixture save in " + fixture.string() +
                ": run the factory suite in this build folder first (ctest -R factory_tests), or name a fixture "
                "folder in JOINERY_FIXTURE_DIR";
        return std::nullopt;
    }
    // A folder of its own, made only for this run.
    std::string pattern = (std::filesystem::temp_directory_path(failure) / "joinery_bench_XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` names the real folder only once it has
    // succeeded.
    if (failure || !mkdtemp(pattern.data())) {
        error = "no scratch folder for the fixture's save";
        return std::nullopt;
    }
    // Owned from here on, so the early return after a failed copy also removes the half-filled
    // folder.
    FixtureDataFolder copy{std::filesystem::path(pattern)};
    std::filesystem::copy(fixture / SaveFolder, copy.Path() / SaveFolder, std::filesystem::copy_options::recursive,
                          failure);
    if (failure) {
        error = "the fixture's save could not be copied: " + failure.message();
        return std::nullopt;
    }
    return copy;
}

// Empties the source's path, which its destructor takes as nothing to remove.
FixtureDataFolder::FixtureDataFolder(FixtureDataFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

FixtureDataFolder::~FixtureDataFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace joinery::bench
