#pragma once
// Where the game's files are when no test has chosen them: beside the executable when it sits in an installed tree
// (<prefix>/bin/joinery reads <prefix>/share/joinery/assets), else the source tree the build was made from. Only
// whether the candidates are folders is looked at, so a test can lay out either tree in a temporary folder.
#include <filesystem>

struct AssetFolderLayout {
    std::filesystem::path binFolder;        // the executable's folder under the install prefix, e.g. "bin"
    std::filesystem::path installedAssets;  // the assets under the install prefix, e.g. "share/joinery/assets"
    std::filesystem::path buildAssets;      // the source tree's assets, for build trees and tests
};

// Empty when neither candidate is a folder; `executable` may be empty when it is not known.
std::filesystem::path SearchAssetFolder(const std::filesystem::path& executable, const AssetFolderLayout& layout);
