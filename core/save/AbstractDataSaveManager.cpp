#include "core/save/AbstractDataSaveManager.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>

#include "core/save/CoreSavedClasses.h"
#include "core/save/DataCompressor.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveFrame.h"
#include "core/utils/DebugQuor.h"
#include "engine/platform/AtomicBatch.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesInBatch.h"
#include "engine/serial/FieldCopy.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "economy/EconomySavedClasses.h"
#include "factory/FactorySavedClasses.h"
#include "match3/Match3SavedClasses.h"
#include "online/OnlineSavedClasses.h"
#include "personnel/PersonnelSavedClasses.h"
#include "story/StorySavedClasses.h"
#include "ui/InfoActionDialogController.h"

namespace {

// One line per subsystem with saved classes: each registers its own, a class reached only through a base link
// included (the round-trip check fails on a link to a class nobody registered).
constexpr void (*SubsystemSavedClasses[])(engine::serial::Registry&) = {
    RegisterCoreSavedClasses,
    RegisterFactorySavedClasses,
    RegisterPersonnelSavedClasses,
    RegisterEconomySavedClasses,
    RegisterStorySavedClasses,
    RegisterMatch3SavedClasses,
    RegisterOnlineSavedClasses,
};

struct SavedClasses {
    SavedClasses() {
        for (const auto registerClasses : SubsystemSavedClasses) registerClasses(registry);
    }
    engine::serial::Registry registry;
};

}  // namespace

const engine::serial::Registry& AbstractDataSaveManager::ConstructBinaryFormatter() {
    static const SavedClasses classes;
    return classes.registry;
}

std::string AbstractDataSaveManager::GetSaveDirectory() {
    if (!persistentDataPath.empty()) return persistentDataPath;
    std::string platform = PlatformPersistentDataPath();
    if (platform.empty())
        throw NoSaveDirectory("no save directory: none was chosen and the platform's cannot be made; nothing is "
                              "read or written");
    return platform;
}

std::string AbstractDataSaveManager::PlatformPersistentDataPath() {
    try {
        const std::filesystem::path folder = engine::DataFolder::Path() / PLATFORM_SAVE_FOLDER_NAME;
        SaveFile::CreateFolder(folder);
        return folder.string();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AbstractDataSaveManager.PlatformPersistentDataPath() {0}", error.what()));
        return {};
    }
}

std::string AbstractDataSaveManager::FileName() const {
    return fmt::format("{0}_{1}{2}", DataFileName(), GAME_VERSION, DATA_FILETYPE);
}

std::string AbstractDataSaveManager::FullDataFileName() const { return GetSaveDirectory() + "/" + FileName(); }

std::string AbstractDataSaveManager::FolderBkp() const {
    return fmt::format("{0}/{1}", GetSaveDirectory(), BKP_FOLDER_NAME);
}

std::string AbstractDataSaveManager::FullDataFileNameBkp() const { return FolderBkp() + "/" + FileName(); }

std::string AbstractDataSaveManager::FolderDubleBkp() const {
    return fmt::format("{0}/{1}", GetSaveDirectory(), DUBLE_BKP_FOLDER_NAME);
}

std::string AbstractDataSaveManager::FullDataFileNameDubleBkp() const { return FolderDubleBkp() + "/" + FileName(); }

engine::Bytes AbstractDataSaveManager::Serialize() const {
    engine::Bytes bytes = engine::serial::Write(ConstructBinaryFormatter(), *this);
    // A copy that the next start would refuse (past the reader's limits) must not replace one it can read; the
    // frame's checksum then guards the bytes on their way.
    engine::serial::ReadLimits limits;
    // Room for the frame within what a file read takes.
    limits.maxBytes -= SaveFrame::HEADER_SIZE;
    engine::serial::CheckGraph(ConstructBinaryFormatter(), bytes, limits);
    return bytes;
}

engine::Bytes AbstractDataSaveManager::Framed() const { return SaveFrame::Wrap(Serialize(), FrameSaveTime()); }

void AbstractDataSaveManager::Save() { WriteMirroredFile(FullDataFileName()); }

namespace {

// The mirror's header: the frame's prefix, checksum and save time, in whole Base64 groups.
constexpr std::size_t MIRROR_HEADER_CHARS = (SaveFrame::HEADER_SIZE + 2) / 3 * 4;

// Whether the mirror on disk, left as it is, could be taken at the next start over a file saved at `saveTime`: a
// load takes the copy saved last, the mirror on a tie. Only a mirror saved strictly earlier, and known to be on disk
// as it is in memory, never could.
bool MirrorCouldHide(std::optional<engine::DateTime> saveTime) {
    if (!saveTime || engine::Preferences::IsDirty()) return true;
    const std::string mirror = engine::Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    if (mirror.empty()) return false;
    if (mirror.size() < MIRROR_HEADER_CHARS) return true;
    try {
        const auto mirrorTime =
            SaveFrame::UncheckedSaveTime(engine::Base64::Decode(std::string_view(mirror).substr(0, MIRROR_HEADER_CHARS)));
        return !mirrorTime || !(*mirrorTime < *saveTime);
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

void AbstractDataSaveManager::WriteMirroredFile(const std::string& file, const std::string& follower) const {
    const std::optional<engine::DateTime> saveTime = FrameSaveTime();
    const engine::Bytes bytes = SaveFrame::Wrap(Serialize(), saveTime);
    // A crash from here on must leave no mirror that would hide the file: one saved earlier loses to it anyway (and
    // is spared a write of the preferences); any other is emptied on disk first.
    if (MirrorCouldHide(saveTime))
        ClearPrefsMirror();
    else
        engine::Preferences::SetString(PREFSKEY_GAMEDATA, "");
    // The file and the preferences holding the new mirror are each a whole copy of this save, so a crash may leave
    // either one new: their temporaries go to the disk side by side and are waited for once.
    engine::AtomicBatch batch;
    const std::size_t main = SaveFile::Stage(batch, file, bytes);
    SaveToPrefs(bytes);
    const std::optional<std::size_t> prefs = engine::PreferencesInBatch::Stage(batch);
    std::optional<std::size_t> copy;
    if (!follower.empty()) {
        try {
            copy = SaveFile::Stage(batch, follower, bytes);
        } catch (const std::exception& error) {
            LogFollowerFailure(follower, error);
        }
    }
    batch.SyncStaged();
    batch.Publish(main);
    if (const std::exception_ptr error = batch.Error(main)) {
        // The mirror stays empty, as the file it would mirror was not written.
        engine::Preferences::SetString(PREFSKEY_GAMEDATA, "");
        std::rethrow_exception(error);
    }
    if (prefs) batch.Publish(*prefs);
    batch.SyncFolders();
    if (engine::Preferences::IsOpen() && !(prefs && engine::PreferencesInBatch::Published(batch, *prefs)))
        DebugQuor::LogError("AbstractDataSaveManager.FlushPrefs() the preferences were not written");
    if (!copy) return;
    batch.Publish(*copy);
    batch.SyncFolders();
    if (const std::exception_ptr error = batch.Error(*copy)) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            LogFollowerFailure(follower, failure);
        }
    }
}

void AbstractDataSaveManager::LogFollowerFailure(const std::string& follower, const std::exception& error) {
    DebugQuor::LogError(fmt::format("AbstractDataSaveManager.WriteMirroredFile() the copy {0} was not written: {1}",
                                    follower, error.what()));
}

void AbstractDataSaveManager::Load() {
    try {
        const std::string file = FullDataFileName();
        if (!SaveFile::Exists(file)) return;
        const engine::serial::Registry& registry = ConstructBinaryFormatter();
        const engine::Bytes stored = SaveFile::ReadAll(file);
        const std::shared_ptr<engine::serial::Saved> loaded =
            engine::serial::Read(registry, SaveFrame::Unwrap(stored).state);
        engine::serial::CopyFields(registry, *loaded, *this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AbstractDataSaveManager.Load() {0}", error.what()));
        DebugQuor::LogError("LBLY0287");
        InfoActionDialogController::ShowMessageStatic("LBLY0287");
    }
}

std::string AbstractDataSaveManager::GetSaveString(bool compress) {
    try {
        engine::Bytes bytes = Framed();
        if (compress) bytes = DataCompressor::ZipByte2Byte(bytes);
        return engine::Base64::Encode(bytes);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AbstractDataSaveManager.GetSaveString() {0}", error.what()));
        return {};
    }
}

void AbstractDataSaveManager::SaveToPrefsFromFile(const std::string& fileName) {
    try {
        SaveToPrefs(SaveFile::ReadAll(fileName));
    } catch (const std::exception& error) {
        engine::Preferences::SetString(PREFSKEY_GAMEDATA, "");
        DebugQuor::LogError(fmt::format("SaveToPrefsFromFile() {0}", error.what()));
    }
}

void AbstractDataSaveManager::SaveToPrefs(engine::ByteView stored) {
    try {
        engine::Preferences::SetString(PREFSKEY_GAMEDATA, engine::Base64::Encode(stored));
    } catch (const std::exception& error) {
        engine::Preferences::SetString(PREFSKEY_GAMEDATA, "");
        DebugQuor::LogError(fmt::format("SaveToPrefsFromFile() {0}", error.what()));
    }
}

void AbstractDataSaveManager::ClearPrefsMirror() {
    engine::Preferences::SetString(PREFSKEY_GAMEDATA, "");
    // When the preferences cannot be written the file is still written: a newer file is never worse than none.
    FlushPrefs();
}

bool AbstractDataSaveManager::FlushPrefs() {
    if (!engine::Preferences::IsOpen() || engine::Preferences::Save()) return true;
    DebugQuor::LogError("AbstractDataSaveManager.FlushPrefs() the preferences were not written");
    return false;
}

void AbstractDataSaveManager::CopyToBuf(engine::serial::Saved& objectTo) {
    Load();
    engine::serial::CopyFields(ConstructBinaryFormatter(), *this, objectTo);
}

namespace {

// The file's name is taken inside the guard: it fails when there is no save directory.
void DeleteOwnFile(const AbstractDataSaveManager& manager, std::string (AbstractDataSaveManager::*file)() const,
                   std::string_view caller) {
    try {
        SaveFile::Remove((manager.*file)());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("{0} {1}", caller, error.what()));
    }
}

}  // namespace

void AbstractDataSaveManager::DeleteSaves() {
    DeleteOwnFile(*this, &AbstractDataSaveManager::FullDataFileName, "AbstractDataSaveManager.DeleteSaves()");
}

void AbstractDataSaveManager::DeleteSavesBkp() {
    DeleteOwnFile(*this, &AbstractDataSaveManager::FullDataFileNameBkp, "AbstractDataSaveManager.DeleteSavesBkp()");
}

void AbstractDataSaveManager::DeleteSavesDubleBkp() {
    DeleteOwnFile(*this, &AbstractDataSaveManager::FullDataFileNameDubleBkp,
                  "AbstractDataSaveManager.DeleteSavesDubleBkp()");
}
