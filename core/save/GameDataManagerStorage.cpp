// GameDataManager's copies on the device: the choice of the save directory, the load with its winner rule and
// fallbacks, the save, the backup and the native backup.
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveDirectoryChoice.h"
#include "core/save/SaveFile.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/FieldCopy.h"
#include "engine/serial/Reader.h"

namespace {

std::shared_ptr<GameDataManager> ReadState(engine::ByteView bytes) {
    return engine::serial::Read<GameDataManager>(AbstractDataSaveManager::ConstructBinaryFormatter(), bytes);
}

std::shared_ptr<GameDataManager> ReadStateFile(const std::string& file) { return ReadState(SaveFile::ReadAll(file)); }

// Logged until the report sender exists.
// UNWIRED: InfoPanelController.SendPathError
void SendPathError(std::string_view oldPath, std::string_view newPath, std::string_view message,
                   std::string_view code) {
    DebugQuor::LogWarning(fmt::format("{0} {1} | old <{2}> new <{3}>", code, message, oldPath, newPath));
}

// UNWIRED: InfoActionDialogController.ShowMessage (the modal message "LBLY0287")
void ShowSaveLostMessage() { DebugQuor::LogError("LBLY0287"); }

}  // namespace

void GameDataManager::Load() {
    backupsHeld_ = false;
    if (!LoadDataFromPrefs()) {
        const std::string oldPath = SettingManager::ApplDataPath();
        ValidateSaveData(oldPath);
        LoadFromFiles(oldPath);
    }
    AfterLoad();
}

bool GameDataManager::LoadDataFromPrefs() {
    const std::string mirror = engine::Preferences::GetString(PREFSKEY_GAMEDATA);
    if (mirror.empty()) return false;
    try {
        if (const std::shared_ptr<GameDataManager> loaded = ReadState(engine::Base64::Decode(mirror))) Install(*loaded);
        return true;
    } catch (const std::exception& error) {
        SendPathError("", FileName(),
                      fmt::format("Не удалось загрузить сохранение из настроек устройства | {0}", error.what()),
                      "_K15_");
        DebugQuor::LogError(fmt::format("AbstractDataManager.Load() load from Prefs {0}", error.what()));
        return false;
    }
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
        if (choice.moveFromOld) CopySavedData2NewFolder(oldPath, newPath);
        if (!choice.path.empty()) persistentDataPath = choice.path;
        if (choice.store) SettingManager::SetApplDataPath(persistentDataPath);
        if (!choice.code.empty()) SendPathError(oldPath, newPath, choice.message, choice.code);
    } catch (const std::exception& error) {
        // A move that stopped before the main file arrived leaves the save in the old directory; the platform's
        // would start a new game there and bury the old save under it at the next move.
        const bool mainLeftBehind =
            !oldPath.empty() && SaveFile::Exists(oldPath + "/" + FileName()) &&
            !SaveFile::Exists(newPath + "/" + FileName());
        persistentDataPath = mainLeftBehind ? oldPath : std::string();
        DebugQuor::LogError(fmt::format("GameDataManager.ValidateSaveData() {0}", error.what()));
        SendPathError(oldPath, "Неизвестно", fmt::format("Ошибка проверки пути {0}", error.what()), "_K11_");
    }
}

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
    if (SaveFile::Exists(to) || !SaveFile::Exists(from)) return;
    if (!moveBkpFolder.empty()) {
        try {
            SaveFile::Copy(from, moveBkpFolder + "/" + FileName());
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Ошибка создания каталога {0}", error.what()));
        }
    }
    SaveFile::Copy(from, to);
    if (SaveFile::Exists(to)) std::filesystem::remove(from);
}

std::string GameDataManager::GetPathNative() {
    try {
        if (SaveFile::FolderExists(nativePathStored)) return nativePathStored;
        // The desktop has no internal files directory of the platform's; a second folder of ours stands for it.
        const std::filesystem::path folder = engine::DataFolder::Path() / PLATFORM_NATIVE_FOLDER_NAME;
        std::filesystem::create_directories(folder);
        const std::string path = folder.string();
        if (SaveFile::FolderExists(path))
            DebugQuor::Log("Got internal path: " + path);
        else
            DebugQuor::LogWarning("GetPathNative - PATH WAS NOT FOUND <" + path + ">");
        nativePathStored = path;
        return path;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.GetPathNative() {0}", error.what()));
        return nativePathStored;
    }
}

std::string GameDataManager::NativeBkpPath() { return fmt::format("{0}/{1}", GetPathNative(), NATIVE_BKP_FOLDER_NAME); }

std::string GameDataManager::NativeBkpFileName() const { return NativeBkpPath() + "/" + FileName(); }

void GameDataManager::LoadFromFiles(const std::string& oldPath) {
    const std::string mainFile = FullDataFileName();
    const std::string bkpFile = FullDataFileNameBkp();
    if (!SaveFile::Exists(mainFile) && SaveFile::Exists(bkpFile)) {
        try {
            SaveFile::Copy(bkpFile, mainFile);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("GameDataManager.Load() restore from the backup {0}", error.what()));
        }
    }
    RestoreSaveFromNativeBkp();
    if (!SaveFile::Exists(mainFile)) {
        const bool saveExpected = !Singleton::IsFirstRunGame() && !Singleton::isStartNewGame;
        if (saveExpected)
            SendPathError(oldPath, FileName(), "Игра запущена не в первый раз, но файл сохранялки не найден.",
                          "_K12_");
        // Copies that could not take the main file's place are read where they are: the load's own backup and the
        // first save would otherwise bury them under a new game.
        std::vector<std::string> unreadable;
        if (LoadCopy(bkpFile, unreadable) || !saveExpected) return;
        if (!LoadCopy(NativeBkpFileName(), unreadable)) LoadCopy(FullDataFileNameDubleBkp(), unreadable);
        return;
    }

    std::shared_ptr<GameDataManager> backup;
    try {
        if (SaveFile::Exists(bkpFile)) backup = ReadStateFile(bkpFile);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() backup {0}", error.what()));
    }
    std::shared_ptr<GameDataManager> main;
    try {
        main = ReadStateFile(mainFile);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() main file {0}", error.what()));
        LoadFromOtherCopies(backup);
        return;
    }
    // Equal times keep the main file.
    const GameDataManager* winner = main ? main.get() : backup.get();
    if (main && backup && backup->saveDateTime > main->saveDateTime) winner = backup.get();
    if (winner) Install(*winner);
}

void GameDataManager::LoadFromOtherCopies(const std::shared_ptr<GameDataManager>& backup) {
    std::vector<std::string> unreadable{FullDataFileName()};
    if (backup) {
        try {
            Install(*backup);
            return;
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("GameDataManager.Load() backup copy {0}", error.what()));
        }
    }
    if (SaveFile::Exists(FullDataFileNameBkp())) unreadable.push_back(FullDataFileNameBkp());
    if (LoadCopy(NativeBkpFileName(), unreadable) || LoadCopy(FullDataFileNameDubleBkp(), unreadable)) return;

    ShowSaveLostMessage();
    for (const std::string& file : unreadable) {
        try {
            SaveFile::KeepAside(file);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("GameDataManager.Load() keep aside {0}", error.what()));
        }
    }
    backupsHeld_ = true;
}

bool GameDataManager::LoadCopy(const std::string& file, std::vector<std::string>& unreadable) {
    if (!SaveFile::Exists(file)) return false;
    try {
        if (const std::shared_ptr<GameDataManager> loaded = ReadStateFile(file)) Install(*loaded);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() copy {0} {1}", file, error.what()));
        unreadable.push_back(file);
        return false;
    }
}

void GameDataManager::RestoreSaveFromNativeBkp() {
    const std::string mainFile = FullDataFileName();
    if (SaveFile::Exists(mainFile) || Singleton::IsFirstRunGame() || Singleton::isStartNewGame) return;
    try {
        const std::string native = NativeBkpFileName();
        if (!SaveFile::Exists(native)) return;
        SaveFile::Copy(native, mainFile);
        if (SaveFile::Exists(mainFile))
            SendPathError("", FileName(), "Сохранение востановлено из нативного бекапа", "_K13_");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.RestoreSaveFromNativeBkp() {0}", error.what()));
        SendPathError("", FileName(), fmt::format("Ошибка восстановления из нативного бекапа {0}", error.what()),
                      "_K14_");
    }
}

void GameDataManager::Install(const GameDataManager& loaded) {
    engine::serial::CopyFields(ConstructBinaryFormatter(), loaded, *this);
}

void GameDataManager::AfterLoad() {
    // UNWIRED: GameDataManager.workersOutsideList (null entries leave it, the rest get inTransit = false; logged as
    // "GameDataManager.Load() цикл по рабочим внецеха {0}" on failure)
    InitCurrentVersion();
    SaveBkp();
}

void GameDataManager::Save() {
    GameManager::canSave = false;
    // A failed save must not block the backups and the quit for good.
    struct ReleaseGuard {
        ~ReleaseGuard() { GameManager::canSave = true; }
    } release;
    try {
        saveDateTime = Singleton::CurrentDateTime();
        AbstractDataSaveManager::Save();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Save() {0}", error.what()));
        throw;
    }
    backupsHeld_ = false;
    CopySaveToNative();
}

void GameDataManager::SaveBkp() {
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

void GameDataManager::CopySaveToNative() const {
    try {
        const std::string mainFile = FullDataFileName();
        if (!SaveFile::Exists(mainFile) || !SaveFile::FolderExists(GetPathNative())) return;
        SaveFile::Copy(mainFile, NativeBkpFileName());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.CopySaveToNative() {0}", error.what()));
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
