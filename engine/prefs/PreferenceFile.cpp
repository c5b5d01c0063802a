/*
 * Loads preferences from a main file or else from its backup, and writes them either at once or as
 * one entry of a batch. Load turns to the backup only when the main file gave nothing, and keeps a
 * missing file apart from one that is there but cannot be read, since only the latter is an error
 * in itself. Store and Stage use the same formatted text and the same two file names, so Load can
 * read the result of either.
 */
#include "engine/prefs/PreferenceFile.h"

#include <exception>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"

namespace engine {
namespace {

enum class ReadResult { Missing, Unreadable, Read };

// Reads one file; a file that exists but cannot be read is logged.
ReadResult TryRead(const std::filesystem::path& path, PreferenceMap& values) {
    try {
        const std::optional<std::string> text = BoundedFile::Read(path, PreferenceFormat::MaxFileBytes);
        if (!text) return ReadResult::Missing;
        // Assigned only after the format's Read returns, so an exception leaves the map as it was
        // and Load can pass it on to the backup.
        values = PreferenceFormat::Read(*text, path.string());
        return ReadResult::Read;
    } catch (const std::exception& e) {
        Log::Error("Preferences: cannot read " + path.string() + ": " + e.what());
        return ReadResult::Unreadable;
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& folder)
    : main_(folder / FileName), backup_(folder / BackupFileName) {}

PreferenceMap PreferenceFile::Load() const {
    PreferenceMap values;
    const ReadResult mainResult = TryRead(main_, values);
    if (mainResult == ReadResult::Read) return values;

    const ReadResult backupResult = TryRead(backup_, values);
    if (backupResult == ReadResult::Read) {
        if (mainResult == ReadResult::Unreadable) {
            // Otherwise the next write would turn the bad file into the backup in place of this good one.
            std::error_code ignored;
            // Done only once the backup has been read; a failed removal does not stop the loading.
            std::filesystem::remove(main_, ignored);
        }
        const char* problem = mainResult == ReadResult::Missing ? " is missing" : " is bad";
        Log::Warning("Preferences: " + main_.string() + problem + ", using the backup " + backup_.string());
        return values;
    }
    // With both files missing, as on a first start, nothing is logged.
    if (mainResult == ReadResult::Unreadable || backupResult == ReadResult::Unreadable)
        Log::Error("Preferences: no readable preference file in " + main_.parent_path().string() +
                   ", starting with none");
    return {};
}

std::size_t PreferenceFile::Stage(AtomicBatch& batch, const PreferenceMap& values) const {
    // The parent of main_ is the folder given to the constructor; an empty one is opened as the
    // current folder.
    return batch.Stage(SafeFolder::OpenAsNamed(main_.parent_path()), FileName, PreferenceFormat::Write(values),
                       BackupFileName);
}

void PreferenceFile::Store(const PreferenceMap& values) const {
    AtomicFile::Write(main_, PreferenceFormat::Write(values), backup_);
}

}  // namespace engine
