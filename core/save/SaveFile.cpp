/*
 * Turns a full path into an opened folder and a bare file name, then works on the file relative to
 * that folder. Locate and OpenFolder are the shared way in: checking, reading and removing never
 * ask for folders to be made, while writing and staging do. The two existence questions answer
 * false on an exception; the other operations let it through, except that Remove accepts a missing
 * folder.
 */
#include "core/save/SaveFile.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SafeFolder.h"
#include "engine/prefs/DataFolder.h"

namespace fs = std::filesystem;

namespace {

bool IsOwnSubFolder(const fs::path& name) {
    for (const std::string_view own :
         {AbstractDataSaveManager::BKP_FOLDER_NAME, AbstractDataSaveManager::DUBLE_BKP_FOLDER_NAME,
          GameDataManager::MOVE_BKP_FOLDER_NAME, GameDataManager::NATIVE_BKP_FOLDER_NAME})
        if (name == own) return true;
    return false;
}

// Where the walk without links starts: the data folder for a folder in it, else the save directory the folder
// belongs to (itself, or the one above a folder of the game's own).
fs::path RootOf(const fs::path& folder) {
    const fs::path data = engine::DataFolder::Path();
    if (engine::SafeFolder::Contains(data, folder)) return data;
    // Outside the data folder, "/old/saves" is its own root, while a folder of the game's own
    // below it gets "/old/saves" as root, so that the subfolder itself is still walked and checked
    // for a link.
    return IsOwnSubFolder(folder.filename()) ? folder.parent_path() : folder;
}

engine::SafeFolder OpenFolder(const fs::path& folder, bool create) {
    // A bare file name has an empty parent path and ends here. EINVAL keeps this apart from a
    // missing folder, which Remove would forgive.
    if (folder.empty()) throw std::system_error(EINVAL, std::generic_category(), "no save folder given");
    return engine::SafeFolder::Open(RootOf(folder), folder, create);
}

struct Place {
    engine::SafeFolder folder;
    std::string name;
};

Place Locate(const fs::path& file, bool create) {
    // A path ending in a separator, such as "saves/", has no file name.
    if (!file.has_filename())
        throw std::system_error(EINVAL, std::generic_category(), "no save file named in <" + file.string() + ">");
    return {OpenFolder(file.parent_path(), create), file.filename().string()};
}

}  // namespace

bool SaveFile::Exists(const fs::path& file) {
    try {
        const Place place = Locate(file, false);
        return place.folder.Kind(place.name) == engine::SafeFolder::Entry::File;
    } catch (const std::exception&) {
        return false;
    }
}

bool SaveFile::FolderExists(const fs::path& folder) {
    try {
        // Opening is the whole test; the opened folder is not used.
        OpenFolder(folder, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void SaveFile::CreateFolder(const fs::path& folder) { OpenFolder(folder, true); }

engine::Bytes SaveFile::ReadAll(const fs::path& file) {
    const Place place = Locate(file, false);
    const std::optional<std::string> contents = place.folder.Read(place.name, MAX_BYTES);
    if (!contents) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), file.string());
    return engine::ToBytes(*contents);
}

void SaveFile::WriteAll(const fs::path& file, engine::ByteView bytes) {
    const Place place = Locate(file, true);
    engine::AtomicFile::Write(place.folder, place.name,
                              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::size_t SaveFile::Stage(engine::AtomicBatch& batch, const fs::path& file, engine::ByteView bytes) {
    // Not const, since the opened folder is moved into the batch.
    Place place = Locate(file, true);
    return batch.Stage(std::move(place.folder), place.name,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The source is read whole before the target is located, so a failed read creates no folder and
// leaves the target untouched. The MAX_BYTES limit therefore holds for copying too.
void SaveFile::Copy(const fs::path& from, const fs::path& to) { WriteAll(to, ReadAll(from)); }

void SaveFile::Remove(const fs::path& file) {
    // Optional, so that the place can be built inside the try and used after it.
    std::optional<Place> place;
    try {
        place.emplace(Locate(file, false));
    } catch (const std::system_error& error) {
        // Only a missing folder counts as nothing to remove; a refused link or other error goes on
        // to the caller.
        if (error.code() == std::errc::no_such_file_or_directory) return;
        throw;
    }
    engine::AtomicFile::Remove(place->folder, place->name);
}
