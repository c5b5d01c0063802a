// GameDataManager's load: every copy on the device is read, the newest that reads whole wins (SaveCopyChoice), and
// files that do not read are kept aside before a save can overwrite them.
#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/save/CorruptCopies.h"
#include "core/save/SaveArchive.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveCopyChoice.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveFrame.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/FieldCopy.h"
#include "engine/serial/ReadLimits.h"
#include "engine/serial/Reader.h"
#include "ui/InfoActionDialogController.h"

namespace {

using Copy = SaveCopyChoice::Copy;

constexpr Copy FILE_COPIES[] = {Copy::Main, Copy::Backup, Copy::Native, Copy::DoubleBackup};

std::string_view CopyName(Copy copy) {
    switch (copy) {
        case Copy::Mirror: return "mirror";
        case Copy::Main: return "main file";
        case Copy::Backup: return "backup";
        case Copy::Native: return "native backup";
        case Copy::DoubleBackup: return "double backup";
    }
    return "copy";
}

// A copy as found: its file ("" for the mirror, or when its folder cannot be had), its bytes as stored and whether
// they carry a checksum.
struct StoredCopy {
    std::string file;
    engine::Bytes stored;
    bool checked = false;
};

using StoredCopies = std::array<StoredCopy, SaveCopyChoice::COPY_COUNT>;

StoredCopy& At(StoredCopies& copies, Copy copy) { return copies[static_cast<std::size_t>(copy)]; }
const StoredCopy& At(const StoredCopies& copies, Copy copy) { return copies[static_cast<std::size_t>(copy)]; }

// Without hooks the save time is the one stored: a migration may move it.
std::shared_ptr<GameDataManager> ReadState(engine::ByteView state, bool runHooks) {
    engine::serial::ReadOptions options;
    options.runHooks = runHooks;
    std::shared_ptr<GameDataManager> read =
        engine::serial::Read<GameDataManager>(AbstractDataSaveManager::ConstructBinaryFormatter(), state, options);
    if (!read) throw std::runtime_error("the copy holds no state");
    return read;
}

// Readable, with its save time, when its frame's checksum holds and the frame names the time, with nothing
// inflated or decoded; a copy of an older frame is read whole for its time. Throws when it does not read. A copy
// whose state then fails to inflate or decode is dropped from the choice when it is installed.
void Examine(StoredCopy& stored, SaveCopyChoice::Found& found) {
    const SaveFrame::Header header = SaveFrame::Check(stored.stored);
    found.saveTime =
        header.saveTime ? *header.saveTime : ReadState(SaveFrame::Unwrap(stored.stored).state, false)->saveDateTime;
    found.readable = true;
    stored.checked = header.checked;
}

engine::Bytes MirrorBytes(const std::string& mirror) {
    const std::size_t limit = engine::serial::ReadLimits{}.maxBytes + SaveFrame::HEADER_SIZE;
    if (mirror.size() / 4 * 3 > limit)
        throw std::length_error(fmt::format("the mirror's {0} characters are more than a save of {1} bytes needs",
                                            mirror.size(), limit));
    return engine::Base64::Decode(mirror);
}

// The file copies' places; with no save directory only the native copy has one.
void PlaceFiles(const GameDataManager& manager, StoredCopies& copies) {
    At(copies, Copy::Native).file = manager.NativeBkpFileName();
    try {
        At(copies, Copy::Main).file = manager.FullDataFileName();
        At(copies, Copy::Backup).file = manager.FullDataFileNameBkp();
        At(copies, Copy::DoubleBackup).file = manager.FullDataFileNameDubleBkp();
    } catch (const AbstractDataSaveManager::NoSaveDirectory& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() {0}", error.what()));
    }
}

// Throws when the mirror does not read.
void ExamineMirror(const std::string& mirror, StoredCopy& stored, SaveCopyChoice::Found& found) {
    found.present = true;
    stored.stored = MirrorBytes(mirror);
    Examine(stored, found);
}

void ExamineFile(Copy copy, StoredCopy& stored, SaveCopyChoice::Found& found) {
    found.present = SaveFile::Exists(stored.file);
    if (!found.present) return;
    try {
        stored.stored = SaveFile::ReadAll(stored.file);
        Examine(stored, found);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() the {0} {1} does not read: {2}", CopyName(copy),
                                        stored.file, error.what()));
    }
}

void KeepAside(const SaveCopyChoice& choice, const StoredCopies& copies) {
    for (const Copy copy : choice.keepAside) {
        try {
            if (const auto kept = CorruptCopies::KeepAside(At(copies, copy).file, Singleton::CurrentDateTime()))
                DebugQuor::LogWarning(fmt::format("GameDataManager.Load() kept the unreadable {0} as {1}",
                                                  CopyName(copy), kept->string()));
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("GameDataManager.Load() keep aside {0}", error.what()));
        }
    }
}

void MoveNativeAside(const GameDataManager& manager) {
    try {
        const std::filesystem::path folder = SaveArchive::MoveNativeCopyAside(manager, Singleton::CurrentDateTime());
        DebugQuor::LogWarning(fmt::format("GameDataManager.Load() a new game starts: the native backup of an earlier "
                                          "one was moved to {0}",
                                          folder.string()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() the native backup of an earlier game could not be "
                                        "moved aside: {0}",
                                        error.what()));
    }
}

void ShowSaveLostMessage() {
    DebugQuor::LogError("LBLY0287");
    InfoActionDialogController::ShowMessageStatic("LBLY0287");
}

}  // namespace

void GameDataManager::CheckStored(engine::ByteView stored) {
    if (stored.empty()) throw std::runtime_error("it is empty");
    ReadState(SaveFrame::Unwrap(stored).state, false);
}

void GameDataManager::Load() {
    backupsHeld_ = false;
    const std::string oldPath = SettingManager::ApplDataPath();
    ValidateSaveData(oldPath);
    AfterLoad(LoadNewestCopy(oldPath));
}

bool GameDataManager::LoadNewestCopy(const std::string& oldPath) {
    SaveCopyChoice::Facts facts;
    facts.firstRun = Singleton::IsFirstRunGame();
    facts.newGame = Singleton::isStartNewGame;
    StoredCopies copies;
    PlaceFiles(*this, copies);
    const std::string mirror = engine::Preferences::GetString(PREFSKEY_GAMEDATA);
    if (!mirror.empty()) {
        try {
            ExamineMirror(mirror, At(copies, Copy::Mirror), facts[Copy::Mirror]);
        } catch (const std::exception& error) {
            SendPathError("", FileName(),
                          fmt::format("Не удалось загрузить сохранение из настроек устройства | {0}", error.what()),
                          "_K15_");
            DebugQuor::LogError(fmt::format("AbstractDataManager.Load() load from Prefs {0}", error.what()));
        }
    }
    for (const Copy copy : FILE_COPIES) ExamineFile(copy, At(copies, copy), facts[copy]);

    SaveCopyChoice choice = SaveCopyChoice::Choose(facts);
    // A copy that its migrations refuse, or that holds no wallet, counts as unreadable, and the choice is made again
    // without it. When no other copy reads, the first without a wallet is taken after all: ValidateData gives it a
    // new game's wallet and the rest of its factory is kept.
    std::optional<Copy> walletless;
    while (choice.winner) {
        const Installed installed = InstallCopy(CopyName(*choice.winner), At(copies, *choice.winner).stored, true);
        if (installed == Installed::Whole) break;
        if (installed == Installed::NoWallet && !walletless) walletless = *choice.winner;
        facts[*choice.winner].readable = false;
        choice = SaveCopyChoice::Choose(facts);
    }
    if (!choice.winner && walletless &&
        InstallCopy(CopyName(*walletless), At(copies, *walletless).stored, false) == Installed::Whole) {
        facts[*walletless].readable = true;
        choice = SaveCopyChoice::Choose(facts);
    }
    if (choice.winner) {
        const StoredCopy& taken = At(copies, *choice.winner);
        const std::string line =
            fmt::format("GameDataManager.Load() took the {0} {1} saved at {2}", CopyName(*choice.winner), taken.file,
                        SettingManager::DateTime2Str(facts[*choice.winner].saveTime, false));
        // The game frames every copy it writes, so one without a checksum is old or was edited: the log keeps it.
        if (taken.checked)
            DebugQuor::Log(line);
        else
            DebugQuor::LogWarning(line + ", with no checksum: written before checksums or edited");
    }
    KeepAside(choice, copies);
    if (choice.moveNativeAside) MoveNativeAside(*this);
    if (choice.reportNoFile)
        SendPathError(oldPath, FileName(), "Игра запущена не в первый раз, но файл сохранялки не найден.", "_K12_");
    if (choice.saveLost) {
        ShowSaveLostMessage();
        backupsHeld_ = true;
    }
    if (choice.restoreMain)
        RestoreMainFile(*choice.winner == Copy::Native, At(copies, Copy::Main).file,
                        At(copies, *choice.winner).stored);
    return choice.winner && facts[Copy::Backup].readable &&
           At(copies, Copy::Backup).stored == At(copies, *choice.winner).stored;
}

GameDataManager::Installed GameDataManager::InstallCopy(std::string_view name, engine::ByteView stored,
                                                        bool needWallet) {
    try {
        const std::shared_ptr<GameDataManager> read = ReadState(SaveFrame::Unwrap(stored).state, true);
        if (needWallet && !read->playerState) {
            DebugQuor::LogError(fmt::format("GameDataManager.Load() the {0} holds no wallet (playerState); taken "
                                            "only when no other copy reads",
                                            name));
            return Installed::NoWallet;
        }
        Install(*read);
        return Installed::Whole;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() the {0} does not load: {1}", name, error.what()));
        return Installed::No;
    }
}

void GameDataManager::RestoreMainFile(bool fromNative, const std::string& mainFile, engine::ByteView stored) {
    if (mainFile.empty()) return;
    try {
        SaveFile::WriteAll(mainFile, stored);
        if (fromNative) SendPathError("", FileName(), "Сохранение востановлено из нативного бекапа", "_K13_");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() restore the main file {0}", error.what()));
        if (fromNative)
            SendPathError("", FileName(),
                          fmt::format("Ошибка восстановления из нативного бекапа {0}", error.what()), "_K14_");
    }
}

void GameDataManager::Install(const GameDataManager& loaded) {
    engine::serial::CopyFields(ConstructBinaryFormatter(), loaded, *this);
}

void GameDataManager::TidyWorkersOutside() {
    try {
        std::erase(workersOutsideList, nullptr);
        for (const auto& man : workersOutsideList) man->inTransit = false;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameDataManager.Load() цикл по рабочим внецеха {0}", error.what()));
    }
}

void GameDataManager::AfterLoad(bool backupHoldsLoaded) {
    TidyWorkersOutside();
    InitCurrentVersion();
    if (backupHoldsLoaded)
        DebugQuor::Log("GameDataManager.Load() the backup already holds the copy taken; it is not written again");
    else
        SaveBkp();
}
