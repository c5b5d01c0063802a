#pragma once
// The folder of the game's own files (language tables, deployment settings, sounds): the bound folder while a
// binding lives, else the installed folder beside the executable, else the source tree's assets named by the build
// (AssetFolderSearch.h), so that a build tree anywhere and an installed tree both find theirs.
#include <filesystem>
#include <string_view>

#include "engine/object/ScopedBinding.h"

class AssetFolder {
public:
    // Keeps its folder in force while it lives; bindings end in the reverse order they were made.
    using Binding = engine::ScopedBinding<AssetFolder, std::filesystem::path>;

    // Empty when no such folder exists; callers then find no file and report that themselves.
    static std::filesystem::path Path();
    // The file of a resource name such as "XFont/XFont2" with its extension.
    static std::filesystem::path File(std::string_view resourceName, std::string_view extension);
    // Tests point the game at files of their own; an empty path binds the search's folder.
    [[nodiscard]] static Binding Use(std::filesystem::path folder);

private:
    friend Binding;
    static void Set(std::filesystem::path folder);
};
