#pragma once
// Base of the saved records that are stored as files of their own. It also owns the table of every class the
// game saves: the one serialiser set-up used for the game state and every other saved record.
//
// Copies of a save: the main file in the save directory, the periodic backup in its "BkpSave" folder, a read-only
// double backup in "DubleBkpSave", and the preference mirror: the Base64 text of the file written last. Each holds
// the state in a SaveFrame with its checksum. A mirror that could win over a file being rewritten is emptied on
// disk first; the file and the new mirror are then written together. When the preferences cannot be written the
// mirror stays behind, so a load compares its save time with the files'.
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"
#include "engine/time/DateTime.h"
#include "engine/serial/Registry.h"
#include "engine/serial/Table.h"

class AbstractDataSaveManager : public engine::serial::Saved {
public:
    static constexpr std::string_view PREFSKEY_GAMEDATA = "PREFSKEY_GAMEDATA_1";
    static constexpr std::string_view GAME_VERSION = "_0001";
    static constexpr std::string_view DATA_FILETYPE = ".dat";
    static constexpr std::string_view BKP_FOLDER_NAME = "BkpSave";
    static constexpr std::string_view DUBLE_BKP_FOLDER_NAME = "DubleBkpSave";
    // The folder under the data folder that stands for the platform's persistent data directory.
    static constexpr std::string_view PLATFORM_SAVE_FOLDER_NAME = "save";

    // No save directory can be had: nothing is read or written, rather than files at the root of the file system.
    struct NoSaveDirectory : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The save directory chosen for this run; "" means the platform's directory.
    static inline std::string persistentDataPath;
    // None chosen, as at start-up; ResetCoreState calls it.
    static void ResetStatics() { persistentDataPath.clear(); }
    // Never empty: throws NoSaveDirectory when none was chosen and the platform's cannot be made.
    static std::string GetSaveDirectory();
    // <data folder>/save, created when missing; "" (logged) when it cannot be made or is not a folder of its own
    // (a file or a link in its place).
    static std::string PlatformPersistentDataPath();

    // The file's name without its version suffix.
    virtual std::string DataFileName() const = 0;
    // Writes the main file, then mirrors it into the preferences and flushes them. Throws on failure.
    virtual void Save();
    // Fills this object from the main file.
    virtual void Load();
    // Base64 of the framed state, raw-DEFLATE compressed when asked; "" (logged) on failure.
    virtual std::string GetSaveString(bool compress);

    // The version-suffixed file name shared by every copy.
    std::string FileName() const;
    std::string FullDataFileName() const;
    std::string FolderBkp() const;
    std::string FullDataFileNameBkp() const;
    std::string FolderDubleBkp() const;
    std::string FullDataFileNameDubleBkp() const;

    // Mirrors the file's bytes into the preferences; on failure (logged) the mirror is emptied instead, so that the
    // files decide the next load.
    static void SaveToPrefsFromFile(const std::string& fileName);
    // The same from the bytes a file was just written with.
    static void SaveToPrefs(engine::ByteView stored);
    // Load(), then copies this object's saved fields into `objectTo`.
    void CopyToBuf(engine::serial::Saved& objectTo);

    // Remove the game's own file from the save directory, the backup and the double-backup folder; failures are
    // logged.
    void DeleteSaves();
    void DeleteSavesBkp();
    void DeleteSavesDubleBkp();

    // Every saved class of the game, registered once on first use by each subsystem's own function.
    static const engine::serial::Registry& ConstructBinaryFormatter();

    static constexpr auto Fields = SAVED_TABLE(AbstractDataSaveManager, engine::serial::Saved);

protected:
    // The serialised state. Throws SerialError when it would not read back, so that no copy is replaced by it.
    engine::Bytes Serialize() const;
    // The state in its frame, as every copy stores it.
    engine::Bytes Framed() const;
    // The save time the frame carries, so that a load can choose among copies without decoding them.
    virtual std::optional<engine::DateTime> FrameSaveTime() const { return std::nullopt; }
    // Writes the framed state to `file` and the mirror from the same bytes, each a whole copy, made durable side
    // by side; a mirror that could win over the new file is emptied on disk first. `follower`, when not empty,
    // gets the same bytes once the file is durable, so it is never the only new copy; its failure is logged.
    void WriteMirroredFile(const std::string& file, const std::string& follower = {}) const;
    static void LogFollowerFailure(const std::string& follower, const std::exception& error);
    // Empties the mirror and flushes the preferences.
    static void ClearPrefsMirror();
    // Writes the preferences when they live on disk; false (logged) when that fails.
    static bool FlushPrefs();
};
