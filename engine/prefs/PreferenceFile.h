#pragma once
// The preference file and its backup in one folder: loading with fallback, and atomic writes.
#include <filesystem>
#include <string_view>

#include "engine/platform/AtomicBatch.h"
#include "engine/prefs/PreferenceFormat.h"

namespace engine {

class PreferenceFile {
public:
    static constexpr std::string_view FileName = "prefs.json";
    static constexpr std::string_view BackupFileName = "prefs.json.bak";

    explicit PreferenceFile(const std::filesystem::path& folder);

    // The main file's values; when it is missing or unreadable, the backup's (an unreadable main file is then
    // removed so that the next write keeps this backup); when neither can be read, none. Problems are logged.
    PreferenceMap Load() const;
    // Throws when the write fails; the files on disk are then unchanged.
    void Store(const PreferenceMap& values) const;
    // The same write staged in `batch`, for the caller to publish; its number. Throws when it cannot be staged.
    std::size_t Stage(AtomicBatch& batch, const PreferenceMap& values) const;

    const std::filesystem::path& MainPath() const { return main_; }

private:
    std::filesystem::path main_;
    std::filesystem::path backup_;
};

}  // namespace engine
