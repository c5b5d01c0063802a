// Which folder of game files an executable reads: the installed one only from an installed tree, the source
// tree's otherwise, each only when it is a folder.
#include "core/utils/AssetFolderSearch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/TempFolder.h"

namespace core::testing {
namespace {

// Lays out small folder trees under a temporary root and checks which folder of game files the
// search picks for an executable path. Paths in a case are relative to that root, so the same case
// works wherever the temporary folder lies. The search gets a layout of three parts: the folder an
// installed executable sits in, the place of the files relative to the install prefix, and the
// source folder to fall back on.
struct SearchCase {
    std::string name;
    std::vector<std::string> folders;  // made under a temporary root
    std::vector<std::string> files;    // made (empty) under the root
    std::string executable;            // under the root; empty when unknown
    std::string expected;              // under the root; empty for none
};

TEST(AssetFolderSearchTest, InstalledFilesComeFirstOnlyForAnInstalledExecutable) {
    // For usr/bin/joinery the folder ends in bin, so the prefix is usr and
    // usr/share/joinery/assets is tried first. For build/app/joinery it ends in app, so
    // build/share/joinery/assets is ignored although it exists.
    const std::vector<SearchCase> cases = {
        {"installed, with the sources still there",
         {"usr/bin", "usr/share/joinery/assets", "src/assets"}, {}, "usr/bin/joinery", "usr/share/joinery/assets"},
        {"installed without its files", {"usr/bin", "src/assets"}, {}, "usr/bin/joinery", "src/assets"},
        {"a build tree with an older install above it",
         {"build/app", "build/share/joinery/assets", "src/assets"}, {}, "build/app/joinery", "src/assets"},
        {"an executable of unknown place", {"usr/share/joinery/assets", "src/assets"}, {}, "", "src/assets"},
        {"a file where the installed folder should be",
         {"usr/bin", "usr/share/joinery", "src/assets"}, {"usr/share/joinery/assets"}, "usr/bin/joinery",
         "src/assets"},
        {"neither folder", {"usr/bin", "usr/share/joinery"}, {"src/assets"}, "usr/bin/joinery", ""},
    };
    for (const SearchCase& test : cases) {
        // A new root for each case, so folders made for one cannot satisfy the next.
        const engine::TempFolder root;
        for (const std::string& folder : test.folders) std::filesystem::create_directories(root.Path() / folder);
        for (const std::string& file : test.files) std::ofstream(root.Path() / file) << "";
        const AssetFolderLayout layout{"bin", "share/joinery/assets", root.Path() / "src/assets"};
        // An unknown executable has to stay an empty path; joined to the root it would name the
        // root folder itself. The same goes for the empty expectation below.
        const std::filesystem::path executable = test.executable.empty() ? "" : root.Path() / test.executable;
        const std::filesystem::path expected = test.expected.empty() ? "" : root.Path() / test.expected;
        EXPECT_EQ(SearchAssetFolder(executable, layout), expected) << test.name;
    }
}

TEST(AssetFolderSearchTest, ABinFolderOfSeveralPartsMustMatchInFull) {
    const engine::TempFolder root;
    for (const char* folder : {"opt/games/bin", "opt/share/joinery/assets", "other/bin", "other/share/joinery/assets"})
        std::filesystem::create_directories(root.Path() / folder);
    // The empty source folder leaves nothing to fall back on, so a result can come only from the
    // installed place.
    const AssetFolderLayout layout{"games/bin", "share/joinery/assets", ""};
    // Both parts of games/bin match and are taken off together, which makes opt the prefix.
    EXPECT_EQ(SearchAssetFolder(root.Path() / "opt/games/bin/joinery", layout),
              root.Path() / "opt/share/joinery/assets");
    // The last part, bin, matches, but its parent is other and not games. The assets folder beside
    // it exists, so a match on the last part alone would wrongly find it.
    EXPECT_EQ(SearchAssetFolder(root.Path() / "other/bin/joinery", layout), "");
}

}  // namespace
}  // namespace core::testing
