#pragma once
// A live saved game over a temporary data folder: the platform's save directory, the internal files directory and
// helpers that plant copies of a state in them.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveFrame.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/core/save/GameDataTest.h"

namespace core::testing {

// A save time on the test day.
inline engine::DateTime At(int hour, int minute) {
    return engine::DateTime(2024, 3, 1, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

class SaveFolderTest : public GameDataTest {
protected:
    SaveFolderTest() { Singleton::SetIsFirstRunGame(false); }

    // What a new run knows of the paths.
    static void ForgetChosenPaths() {
        AbstractDataSaveManager::persistentDataPath.clear();
        GameDataManager::nativePathStored.clear();
    }

    std::filesystem::path Save() const { return data.Path() / "save"; }
    std::filesystem::path Native() const { return data.Path() / "files"; }
    std::filesystem::path MainFile() const { return Save() / FileName; }
    std::filesystem::path BkpFile() const { return Save() / "BkpSave" / FileName; }
    std::filesystem::path DubleBkpFile() const { return Save() / "DubleBkpSave" / FileName; }
    std::filesystem::path NativeFile() const { return Native() / "NativeBkpFolder" / FileName; }

    // A stored state told apart by doneOrderCounter, saved at `saveTime`.
    static engine::Bytes StateBytes(int marker, engine::DateTime saveTime) {
        const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
        state->doneOrderCounter = marker;
        state->currentVersion = GameDataManager::VERSION_4;
        state->saveDateTime = saveTime;
        return engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *state);
    }
    static void Plant(const std::filesystem::path& file, int marker, engine::DateTime saveTime) {
        SaveFile::WriteAll(file, StateBytes(marker, saveTime));
    }
    static void PlantGarbage(const std::filesystem::path& file) { SaveFile::WriteAll(file, engine::ToBytes("torn")); }

    // The doneOrderCounter of a stored copy, framed or from before frames.
    static int CounterOf(engine::ByteView stored) {
        return engine::serial::Read<GameDataManager>(AbstractDataSaveManager::ConstructBinaryFormatter(),
                                                     SaveFrame::Unwrap(stored).state)
            ->doneOrderCounter;
    }
    static int CounterIn(const std::filesystem::path& file) { return CounterOf(SaveFile::ReadAll(file)); }
    // The generations of `file` kept aside beside it.
    static std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file) {
        std::vector<std::filesystem::path> kept;
        const std::string prefix = file.filename().string() + ".";
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix) && name.ends_with(".corrupt")) kept.push_back(entry.path());
        }
        return kept;
    }

    static constexpr const char* FileName = "GameDataManager__0001.dat";
    engine::TempFolder data;
    engine::DataFolder::Binding dataFolder = engine::DataFolder::Use(data.Path());
};

}  // namespace core::testing
