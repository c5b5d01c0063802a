#pragma once
// A running factory written out as a save an editor spoiled, then run for an hour by the headless simulation as
// `joinery --simulate` runs it; what the run saved is read back.
#include <filesystem>
#include <functional>
#include <memory>

#include "core/save/SaveFrame.h"
#include "core/tick/HeadlessSimulation.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/TempFolder.h"
#include "engine/serial/FieldCopy.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/economy/SimulationTest.h"

namespace economy::testing {

class HostileSaveTest : public SimulationTest {
protected:
    static constexpr double HOUR = 3600.0;

    // A fresh two-machine order on the live game (no other order, machine or staff), as `Take` gives it, at noon:
    // each run moves the clock on, and a later hour would reach the evening's payday.
    std::shared_ptr<OrderActiveState> FreshOrder() {
        At(12, 0, 0);
        gameData->orderActiveList.clear();
        for (const auto& in : {workshop, premiumWorkshop}) {
            in->machinesInsideList.clear();
            in->workersInsideList.clear();
        }
        Store().productQty = 0.0f;
        return Take(NewProduct(60, 10.0f, 2), {StaffedMachine(), StaffedMachine()});
    }
    // The live game, saved now and then spoiled, as the file a run loads.
    std::filesystem::path Saved(const std::function<void(GameDataManager&)>& spoil = {}) {
        gameData->lastUpdateTick = clock->Now();
        gameData->currentVersion = GameDataManager::VERSION_4;
        gameData->InitDefault();
        gameData->saveDateTime = clock->Now();
        const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
        const auto kept = GameDataManager::Create();
        engine::serial::CopyFields(registry, *gameData, *kept);
        if (spoil) spoil(*kept);
        const auto file = files.Path() / "spoiled.dat";
        engine::AtomicFile::Write(file, engine::ToText(engine::serial::Write(registry, *kept)));
        return file;
    }
    HeadlessSimulation::Summary AnHourOf(const std::filesystem::path& file) {
        HeadlessSimulation::Options options;
        options.loadFile = file;
        options.saveFile = files.Path() / "after.dat";
        options.seconds = HOUR;
        options.tick = HOUR;
        log.entries.clear();
        const auto summary = HeadlessSimulation::Run(options, clock);
        EXPECT_TRUE(summary);
        Singleton::Instance().gameDataManager = gameData;
        return summary.value_or(HeadlessSimulation::Summary{});
    }
    // What the last run saved.
    std::shared_ptr<GameDataManager> AfterRun() {
        const auto bytes = engine::ToBytes(*engine::BoundedFile::Read(files.Path() / "after.dat", 1u << 26));
        engine::serial::ReadOptions options;
        options.runHooks = false;
        return engine::serial::Read<GameDataManager>(AbstractDataSaveManager::ConstructBinaryFormatter(),
                                                     SaveFrame::Unwrap(bytes).state, options);
    }

    engine::TempFolder files;
};

}  // namespace economy::testing
