#pragma once
// The folder of the game's own files (language tables, deployment settings, sounds): the override when one is set,
// else the nearest folder named "assets" above the executable or, failing that, above the working folder, so that
// a build tree and an installed tree both find theirs.
#include <filesystem>
#include <string_view>

class AssetFolder {
public:
    // Empty when no such folder exists; callers then find no file and report that themselves.
    static std::filesystem::path Path();
    // The file of a resource name such as "XFont/XFont2" with its extension.
    static std::filesystem::path File(std::string_view resourceName, std::string_view extension);
    // Tests point the game at files of their own; an empty path restores the search.
    static void Override(std::filesystem::path folder);
};
