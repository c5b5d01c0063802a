#pragma once
// Copies of a save that did not read are copied aside before anything can overwrite them, each incident under a
// name of its own beside the file: "<name>.<yyyyMMdd-HHmmss>.corrupt", then "-2", "-3", ... after the time when
// that name is taken. The same bytes twice in a row are kept once, so a start that meets the same damage again adds
// nothing. Each file keeps at most MAX_KEPT; past that the oldest go, never the one just kept.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

class CorruptCopies {
public:
    static constexpr std::size_t MAX_KEPT = 10;
    static constexpr std::string_view SUFFIX = ".corrupt";

    struct Plan {
        // The name the new incident is kept under.
        std::string name;
        // The newest generation kept before, "" when none; compared with the new bytes.
        std::string newest;
        // Older generations past MAX_KEPT, oldest first.
        std::vector<std::string> remove;
    };

    // `folderNames` are the names in the file's folder; those that are not generations of `fileName` are ignored.
    // "<name>.corrupt", as kept before generations had names, counts as the oldest.
    static Plan PlanFor(std::string_view fileName, engine::DateTime now, const std::vector<std::string>& folderNames);

    // Keeps `file` aside; nothing (and no file) when its bytes equal the newest generation's. Throws on failure.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, engine::DateTime now);
};
