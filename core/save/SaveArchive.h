#pragma once
// Before a new game from the command line wipes the save, every copy of it is moved into a dated folder beside the
// saves that the game itself never reads, writes or deletes: the main file, the backup, the double backup, the
// native copy, and the preference mirror written out as a file. A game is restored by copying the main file back.
#include <filesystem>
#include <string_view>

#include "engine/time/DateTime.h"

class AbstractDataSaveManager;

class SaveArchive {
public:
    // Under the data folder.
    static constexpr std::string_view ARCHIVE_FOLDER_NAME = "SavesBeforeNewGame";
    static constexpr std::string_view MIRROR_FILE_NAME = "PREFSKEY_GAMEDATA_1.txt";

    // The folder the copies went to; empty when there was nothing to move. Every copy is written to the archive
    // before any is removed, so a failure (thrown) leaves all of them where they were.
    static std::filesystem::path MoveCopiesAside(const AbstractDataSaveManager& save, engine::DateTime now);
};
