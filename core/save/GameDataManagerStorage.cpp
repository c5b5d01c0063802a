// GameDataManager's copies on the device: the choice of the save directory, the save, the backup and the native
// backup. The load is in GameDataManagerLoad.cpp.
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveDirectoryChoice.h"
#include "core/save/SaveFile.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/prefs/DataFolder.h"
#include "windows/hud/InfoPanelController.h"

// Settles which directory the save lives in, moves files there from the old one, and writes the
// main, backup and native copies. Load runs ValidateSaveData before it looks for copies, so
// persistentDataPath is settled by then. GetPathNative keeps its folder in nativePathStored, and
// the native path helpers build on it. Load and the two save methods share backupsHeld_: a lost
// save sets it, SaveBkp obeys it, and a successful Save clears it. Save passes its failure on to
// the caller, while SaveBkp and DeleteNativeBkp only log theirs.
void GameDataManager::SendPathError(std::string_view oldPath, std::string_view newPath, std::string_view message,
                                    std::string_view code) {
    DebugQuor::LogWarning(fmt::format("{0} {1} | old <{2}> new <{3}>", code, message, oldPath, newPath));
    if (InfoPanelController* panel = InfoPanelController::Instance())
        panel->SendPathError(std::string(oldPath), std::string(newPath), std::string(message), std::string(code));
}

void GameDataManager::ValidateSaveData(const std::string& oldPath) {
    const std::string newPath = PlatformPersistentDataPath();
    try {
        const std::string nativePath = GetPathNative();
        SaveDirectoryChoice::Facts facts;
        facts.newExists = SaveFile::FolderExists(newPath);
        facts.oldExists = SaveFile::FolderExists(oldPath);
        facts.nativeExists = SaveFile::FolderExists(nativePath);
        facts.mainFileInNew = facts.newExists && SaveFile::Exists(newPath + "/" + FileName());
        const SaveDirectoryChoice choice = SaveDirectoryChoice::Choose(newPath, oldPath, nativePath, facts);
        // The move comes before the path is adopted and stored. If it throws, neither has changed
        // yet and the handler below picks the directory.
        if (choice.moveFromOld) CopySavedData2NewFolder(oldPath, newPath);
        // An empty choice keeps the directory already in persistentDataPath.
        if (!choice.path.empty()) persistentDataPath = choice.path;
        if (choice.store) SettingManager::SetApplDataPath(persistentDataPath);
        if (!choice.code.empty()) SendPathError(oldPath, newPath, choice.message, choice.code);
    } catch (const std::exception& error) {
        // A move that stopped before the main file arrived leaves the save in the old directory; the platform's
        // would start a new game there and bury the old save under it at the next move.
        const bool mainLeftBehind =
            !oldPath.empty() && SaveFile::Exists(oldPath + "/" + FileName()) &&
            (newPath.empty() || !SaveFile::Exists(newPath + "/" + FileName()));
        // Say the move goes from /a to /b. If copying the main file throws and /b has none, /a
        // stays in use; if only a backup failed after the main file arrived, the path is cleared
        // instead.
        persistentDataPath = mainLeftBehind ? oldPath : std::string();
        DebugQuor::LogError(fmt::format("GameDataManager.ValidateSaveData() {0}", error.what()));
        SendPathError(oldPath, "Неизвестно", fmt::format("Ошибка проверки пути {0}", error.what()), "_K11_");
    }
}

// The main file goes first, and a failed copy throws past the remaining ones. The handler in
// ValidateSaveData relies on this order when it looks for the main file. Only the main file also
// leaves a copy in the old directory.
void GameDataManager::CopySavedData2NewFolder(const std::string& oldPath, const std::string& newPath) const {
    const std::string name = fmt::format("/{0}", FileName());
    CopyDataFile(oldPath + name, newPath + name, fmt::format("{0}/{1}", oldPath, MOVE_BKP_FOLDER_NAME));
    CopyDataFile(fmt::format("{0}/{1}{2}", oldPath, BKP_FOLDER_NAME, name),
                 fmt::format("{0}/{1}{2}", newPath, BKP_FOLDER_NAME, name), {});
    CopyDataFile(fmt::format("{0}/{1}{2}", oldPath, DUBLE_BKP_FOLDER_NAME, name),
                 fmt::format("{0}/{1}{2}", newPath, DUBLE_BKP_FOLDER_NAME, name), {});
}

void GameDataManager::CopyDataFile(const std::string& from, const std::string& to,
                                   const std::string& moveBkpFolder) const {
    // A file already at the target is never overwritten, so a repeated move skips what has arrived
    // and leaves its source in place.
    if (SaveFile::Exists(to) || !SaveFile::Exists(from)) return;
    if (!moveBkpFolder.empty()) {
        try {
            // This extra copy is optional: its failure is logged and the move goes on.
            SaveFile::Copy(from, moveBkpFolder + "/" + FileName());
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Ошибка создания каталога {0}", error.what()));
        }
    }
    SaveFile::Copy(from, to);
    // The source goes only once the target is seen to exist; a throwing copy skips the removal.
    if (SaveFile::Exists(to)) SaveFile::Remove(from);
}

std::string GameDataManager::GetPathNative() {
    try {
        if (SaveFile::FolderExists(nativePathStored)) return nativePathStored;
        // The desktop has no internal files directory of the platform's; a second folder of ours stands for it.
        const std::filesystem::path folder = engine::DataFolder::Path() / PLATFORM_NATIVE_FOLDER_NAME;
        SaveFile::CreateFolder(folder);
        const std::string path = folder.string();
        if (SaveFile::FolderExists(path))
            DebugQuor::Log("Got internal path: " + path);
        else
            DebugQuor::LogWarning("GetPathNative - PATH WAS NOT FOUND <" + path + ">");
        // Stored even when the folder was not found; the next call checks it again and retries the
        // creation.
        nativePathStored = path;
        return path;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.GetPathNative() {0}", error.what()));
        return nativePathStored;
    }
}

std::string GameDataManager::NativeBkpPath() {
    const std::string native = GetPathNative();
    // Empty stays empty; formatting it would give a path starting at the file system root.
    return native.empty() ? native : fmt::format("{0}/{1}", native, NATIVE_BKP_FOLDER_NAME);
}

std::string GameDataManager::NativeBkpFileName() const {
    const std::string folder = NativeBkpPath();
    return folder.empty() ? folder : folder + "/" + FileName();
}

void GameDataManager::Save() {
    // A failed save must not block the backups and the quit for good.
    const GameManager::SaveHold hold;
    try {
        // Stamped before writing so the copy carries its own time, which the load compares to find
        // the newest.
        saveDateTime = Singleton::CurrentDateTime();
        WriteMirroredFile(FullDataFileName(), NativeCopyFile());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Save() {0}", error.what()));
        throw;
    }
    // Reached only after a successful write, since the handler rethrows.
    backupsHeld_ = false;
}

void GameDataManager::SaveBkp() {
    // Load ends by calling SaveBkp, which would otherwise replace an unreadable backup with the
    // new state straight after a lost save.
    if (backupsHeld_) {
        DebugQuor::LogWarning("GameDataManager.SaveBkp() held: no copy could be read, nothing is overwritten until "
                              "the next save");
        return;
    }
    try {
        saveDateTime = Singleton::CurrentDateTime();
        WriteMirroredFile(FullDataFileNameBkp());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataMaager.SaveBkp() error {0}", error.what()));
    }
}

std::string GameDataManager::NativeCopyFile() const {
    try {
        return SaveFile::FolderExists(GetPathNative()) ? NativeBkpFileName() : std::string();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.CopySaveToNative() {0}", error.what()));
        return {};
    }
}

void GameDataManager::DeleteNativeBkp() {
    try {
        const std::string native = NativeBkpFileName();
        if (SaveFile::Exists(native)) SaveFile::Remove(native);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.DeleteNativeBkp() {0}", error.what()));
    }
}
