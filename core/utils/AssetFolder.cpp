#include "core/utils/AssetFolder.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view FolderName = "assets";

std::filesystem::path& OverrideSlot() {
    static std::filesystem::path folder;
    return folder;
}

std::optional<std::filesystem::path> SearchUpFrom(std::filesystem::path folder) {
    std::error_code error;
    for (;;) {
        std::filesystem::path candidate = folder / FolderName;
        if (std::filesystem::is_directory(candidate, error)) return candidate;
        if (!folder.has_parent_path() || folder.parent_path() == folder) return std::nullopt;
        folder = folder.parent_path();
    }
}

std::filesystem::path Search() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        if (auto found = SearchUpFrom(executable.parent_path())) return *found;
    const std::filesystem::path working = std::filesystem::current_path(error);
    if (!error)
        if (auto found = SearchUpFrom(working)) return *found;
    return {};
}

}  // namespace

std::filesystem::path AssetFolder::Path() {
    if (!OverrideSlot().empty()) return OverrideSlot();
    // The executable and the tree around it stay put while the game runs.
    static const std::filesystem::path found = Search();
    return found;
}

std::filesystem::path AssetFolder::File(std::string_view resourceName, std::string_view extension) {
    return Path() / (std::string(resourceName) + std::string(extension));
}

void AssetFolder::Override(std::filesystem::path folder) { OverrideSlot() = std::move(folder); }
