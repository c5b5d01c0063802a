#include "core/utils/AssetFolderSearch.h"

#include <optional>
#include <system_error>
#include <vector>

namespace {

// The prefix the executable is installed under; nothing when its folder does not end in the bin folder, as in a
// build tree, so that a build never reads the files of an older install that happens to sit above it.
std::optional<std::filesystem::path> InstallPrefix(const std::filesystem::path& executable,
                                                   const std::filesystem::path& binFolder) {
    std::vector<std::filesystem::path> parts;
    for (const std::filesystem::path& part : binFolder)
        if (!part.empty() && part != "/") parts.push_back(part);
    if (parts.empty()) return std::nullopt;
    std::filesystem::path prefix = executable.parent_path();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (prefix.filename() != *part) return std::nullopt;
        prefix = prefix.parent_path();
    }
    return prefix;
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path SearchAssetFolder(const std::filesystem::path& executable, const AssetFolderLayout& layout) {
    if (!executable.empty())
        if (const auto prefix = InstallPrefix(executable, layout.binFolder))
            if (IsFolder(*prefix / layout.installedAssets)) return *prefix / layout.installedAssets;
    if (IsFolder(layout.buildAssets)) return layout.buildAssets;
    return {};
}
