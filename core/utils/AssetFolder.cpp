/*
 * Resolves the game's asset folder and builds file paths in it. A bound folder is checked on every
 * call and wins; the search runs once, on the first call that finds nothing bound, and its result
 * is kept, even an empty one.
 */
#include "core/utils/AssetFolder.h"

#include <string>
#include <system_error>
#include <utility>

#include "core/utils/AssetFolderSearch.h"

namespace {

std::filesystem::path& BoundFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path Search() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path makes the search skip the installed tree and try the build's assets.
    if (error) executable.clear();
    return SearchAssetFolder(executable,
                             {JOINERY_INSTALL_BIN_DIR, JOINERY_INSTALL_ASSET_DIR, JOINERY_BUILD_ASSET_DIR});
}

}  // namespace

std::filesystem::path AssetFolder::Path() {
    if (!BoundFolder().empty()) return BoundFolder();
    // The executable and the tree around it stay put while the game runs.
    static const std::filesystem::path found = Search();
    return found;
}

std::filesystem::path AssetFolder::File(std::string_view resourceName, std::string_view extension) {
    // The extension is appended as it stands, so it must bring its own dot.
    return Path() / (std::string(resourceName) + std::string(extension));
}

AssetFolder::Binding AssetFolder::Use(std::filesystem::path folder) {
    // The exchange hands the binding the folder that was in force before, so nested bindings can
    // restore it.
    Binding binding(std::exchange(BoundFolder(), std::move(folder)));
    return binding;
}

void AssetFolder::Set(std::filesystem::path folder) { BoundFolder() = std::move(folder); }
