#pragma once
// Before a new game from the command line wipes the save, every copy of it is moved into a dated folder beside the
// saves that the game itself never reads, writes or deletes: the main file, the backup, the double backup, the
// native copy, and the preference mirror written out as a file. A game is restored by copying the main file back.
// A load that starts a new game beside the native copy of an earlier one moves that copy aside the same way.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

class AbstractDataSaveManager;

class SaveArchive {
public:
    // Under the data folder.
    static constexpr std::string_view ARCHIVE_FOLDER_NAME = "SavesBeforeNewGame";
    static constexpr std::string_view MIRROR_FILE_NAME = "PREFSKEY_GAMEDATA_1.txt";

    // Whether any copy is there: a file in its place or a mirror that is not empty.
    static bool HasCopies(const AbstractDataSaveManager& save);
    // The folder the copies went to; empty when there was nothing to move. Every copy is written to the archive
    // before any is removed, so a failure (thrown) leaves all of them where they were.
    static std::filesystem::path MoveCopiesAside(const AbstractDataSaveManager& save, engine::DateTime now);
    // The native copy alone, which a new game's first save would overwrite; the same folder rule, and empty when
    // there is none. Throws, leaving it in place, when it cannot be moved.
    static std::filesystem::path MoveNativeCopyAside(const AbstractDataSaveManager& save, engine::DateTime now);

    // A file of the save and its place in the archive folder.
    struct Move {
        std::filesystem::path from;
        std::filesystem::path to;
    };

private:
    // The files of the save that are there.
    static std::vector<Move> PlannedMoves(const AbstractDataSaveManager& save);
};
