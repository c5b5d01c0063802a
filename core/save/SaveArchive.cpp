/*
 * Moves the copies of a save, in files and in the preferences, into a newly named archive folder.
 * PlannedMoves lists the files that exist and where each goes, and MoveAside carries the list out;
 * HasCopies uses the same list to answer without touching anything. An empty returned path means
 * there was nothing to move.
 */
#include "core/save/SaveArchive.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveFile.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/platform/Bytes.h"

namespace {

using Move = SaveArchive::Move;

// A new folder per new game; two within a second get a number.
std::filesystem::path NewFolder(engine::DateTime now) {
    const std::filesystem::path base = engine::DataFolder::Path() / SaveArchive::ARCHIVE_FOLDER_NAME;
    // Zero-padded from year to second, so sorting the folders by name also sorts them by time.
    const std::string stamp = fmt::format("{0:04}-{1:02}-{2:02}_{3:02}-{4:02}-{5:02}", now.Year(), now.Month(),
                                          now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path folder = base / stamp;
    // The second folder of the same second ends in _2, the third in _3. This only picks a free
    // name and creates nothing.
    for (int n = 2; std::filesystem::exists(folder); ++n) folder = base / fmt::format("{0}_{1}", stamp, n);
    return folder;
}

// Empty when there is no native folder; callers test for that, since joining would otherwise give
// a path at the root.
std::string NativeFile(const AbstractDataSaveManager& save) {
    const std::string native = GameDataManager::NativeBkpPath();
    return native.empty() ? std::string() : native + "/" + save.FileName();
}

// Every copy is written to the archive before any is removed.
std::filesystem::path MoveAside(const std::vector<Move>& moves, const std::string& mirror, engine::DateTime now) {
    if (moves.empty() && mirror.empty()) return {};
    const std::filesystem::path folder = NewFolder(now);
    // If a copy throws, the removals below are not reached and the originals stay in place.
    for (const Move& move : moves) SaveFile::Copy(move.from, folder / move.to);
    if (!mirror.empty()) SaveFile::WriteAll(folder / SaveArchive::MIRROR_FILE_NAME, engine::ToBytes(mirror));
    for (const Move& move : moves) SaveFile::Remove(move.from);
    // The mirror is cleared by storing empty text, which HasCopies counts as no copy.
    if (!mirror.empty()) engine::Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA, "");
    return folder;
}

}  // namespace

std::vector<Move> SaveArchive::PlannedMoves(const AbstractDataSaveManager& save) {
    const std::string name = save.FileName();
    std::vector<Move> moves;
    const auto plan = [&moves](const std::string& file, const std::filesystem::path& inArchive) {
        if (!file.empty() && SaveFile::Exists(file)) moves.push_back({file, inArchive});
    };
    plan(save.FullDataFileName(), name);
    // The archived copies share one file name, so each backup gets its own subfolder; side by side
    // they would overwrite each other.
    plan(save.FullDataFileNameBkp(), std::filesystem::path(AbstractDataSaveManager::BKP_FOLDER_NAME) / name);
    plan(save.FullDataFileNameDubleBkp(),
         std::filesystem::path(AbstractDataSaveManager::DUBLE_BKP_FOLDER_NAME) / name);
    plan(NativeFile(save), std::filesystem::path(GameDataManager::NATIVE_BKP_FOLDER_NAME) / name);
    return moves;
}

bool SaveArchive::HasCopies(const AbstractDataSaveManager& save) {
    // The mirror alone is enough, even when no file is left.
    return !PlannedMoves(save).empty() ||
           !engine::Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA).empty();
}

std::filesystem::path SaveArchive::MoveCopiesAside(const AbstractDataSaveManager& save, engine::DateTime now) {
    return MoveAside(PlannedMoves(save), engine::Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA),
                     now);
}

std::filesystem::path SaveArchive::MoveNativeCopyAside(const AbstractDataSaveManager& save, engine::DateTime now) {
    const std::string native = NativeFile(save);
    if (native.empty() || !SaveFile::Exists(native)) return {};
    // The empty mirror argument leaves the preferences untouched, and the other file copies are
    // not in the list. The native copy lands in the same subfolder as in a full move.
    return MoveAside({{native, std::filesystem::path(GameDataManager::NATIVE_BKP_FOLDER_NAME) / save.FileName()}}, "",
                     now);
}
