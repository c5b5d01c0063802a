/*
 * Plays a save forward without the main scene and reports what came of it. Run checks its options,
 * reads the save, redirects the data folder and save directory to a temporary place, sets clock
 * and seed, restores the game, ticks the Timer until the time is used up, then saves and measures.
 * It replaces shared state, such as the save directory and Singleton's gameDataManager, so two
 * runs must not overlap. A refused option, an unreadable save or an exception is logged and gives
 * nullopt.
 */
#include "core/tick/HeadlessSimulation.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataFromStr.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/save/SaveFile.h"
#include "core/tick/Timer.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "engine/object/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/Md5.h"
#include "engine/prefs/DataFolder.h"
#include "engine/platform/TempFolder.h"
#include "engine/time/Clock.h"
#include "factory/MachineManager.h"
#include "factory/MachineRepositoryIniter.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/EmplRepositoryIniter.h"

namespace {

// The catalogues, as the main scene builds them.
void BuildCatalogues() {
    engine::GameObject& holder = engine::GameObject::Create("HeadlessSimulation.Catalogues");
    // The employee list is filled only while empty, so a second run in the same process keeps the
    // first one's; the machine repositories are initialised on every run.
    if (Singleton::Instance().emplAllList.empty()) holder.AddComponent<EmplRepositoryIniter>().InitRepositories();
    holder.AddComponent<MachineRepositoryIniter>().InitRepositories();
}

// The save directory of the run, so that no copy of another run is among those the load picks from.
class SaveDirectoryFor {
public:
    explicit SaveDirectoryFor(const std::filesystem::path& folder)
        : previous_(AbstractDataSaveManager::persistentDataPath) {
        // Comes before the path is changed: if the folder can't be made, the constructor throws
        // with the old path still in force, and the destructor would not run to restore it.
        std::filesystem::create_directories(folder);
        AbstractDataSaveManager::persistentDataPath = folder.string();
    }
    // Runs on early returns and exceptions too, so the old directory comes back however the run
    // ends.
    ~SaveDirectoryFor() { AbstractDataSaveManager::persistentDataPath = previous_; }
    SaveDirectoryFor(const SaveDirectoryFor&) = delete;
    SaveDirectoryFor& operator=(const SaveDirectoryFor&) = delete;

private:
    std::string previous_;
};

}  // namespace

std::string HeadlessSimulation::Summary::Line() const {
    return fmt::format("goods {0:.1f} | money RUB {1:.0f} Gold {2:.0f} Rb {3:.0f} | experience {4:.0f} | wear {5:.1f}",
                       goods, moneyRub, moneyGold, moneyRb, experience, wear);
}

HeadlessSimulation::Summary HeadlessSimulation::Measure() {
    Summary summary;
    const GameDataManager* gameData = GameDataManager::Instance();
    // Without a game there is nothing to measure, and the summary goes back untouched.
    if (!gameData) return summary;
    if (const ProductStoreDataManager* store = ProductStoreDataManager::Instance()) summary.goods = store->productQty;
    if (const PlayerState* wallet = gameData->playerState.get()) {
        summary.moneyRub = wallet->MoneyRUB();
        summary.moneyGold = wallet->MoneyGold();
        summary.moneyRb = wallet->MoneyRb();
        summary.experience = wallet->Experience();
    }
    for (const auto& machine : MachineManager::GetMachineList()) {
        // What the machines hold counts with the wallet: 100 in the wallet and machines holding 20
        // and 5 give 125. Wear is a sum over the machines, not an average.
        summary.moneyRub += machine->profitRub;
        summary.moneyGold += machine->profitGold;
        summary.experience += machine->profitExp;
        summary.wear += machine->degradation;
    }
    return summary;
}

std::optional<HeadlessSimulation::Summary> HeadlessSimulation::Run(const Options& options,
                                                                   const std::shared_ptr<engine::TestClock>& clock) {
    try {
        // The comparisons are negated so that NaN, for which they are false, is refused as well.
        // The quotient is the number of ticks: 100 s in ticks of 0.5 s makes 200.
        if (!(options.tick > 0.0) || !(options.seconds >= 0.0) || !std::isfinite(options.seconds) ||
            options.seconds / options.tick > MAX_TICKS) {
            DebugQuor::LogError(fmt::format("HeadlessSimulation.Run() | {0} s in ticks of {1} s refused",
                                            options.seconds, options.tick));
            return std::nullopt;
        }
        const std::optional<std::string> loaded = engine::BoundedFile::Read(options.loadFile, SaveFile::MAX_BYTES);
        if (!loaded) {
            DebugQuor::LogError("HeadlessSimulation.Run() | no save at " + options.loadFile.string());
            return std::nullopt;
        }
        // The run keeps its files to itself: the save is read and written where the game keeps its own.
        const engine::TempFolder data;
        const engine::DataFolder::Binding dataFolder = engine::DataFolder::Use(data.Path());
        // Locals are destroyed in reverse order, so the old save directory and data folder are
        // back before the temporary folder object goes.
        const SaveDirectoryFor saveDirectory(data.Path() / "save");
        engine::Clock::Install(clock);
        // Before the load: mending a save can make records, and their ids follow the seed too.
        Random::InitState(options.seed);
        BuildCatalogues();
        // Only the given save is read, never a newer copy the device holds.
        const std::string text = engine::Base64::Encode(engine::ToBytes(*loaded));
        // Time goes on from the last tick the save recorded, also for what the load itself stamps.
        const engine::DateTime lastTick = GameDataManager::ResotreFromStr(text, false).gameDataManager->lastUpdateTick;
        // A default date-time means the save recorded no tick, and the clock then keeps the time
        // it came with.
        if (lastTick != engine::DateTime()) clock->SetDeviceTime(lastTick);
        auto gameData = GameDataManager::ResotreFromStr(text, false).gameDataManager;
        Singleton::Instance().gameDataManager = gameData;
        gameData->InitDefault();
        gameData->ValidateData();

        Timer& timer = engine::GameObject::Create("HeadlessSimulation.Timer").AddComponent<Timer>();
        double left = options.seconds;
        while (left > 0.0) {
            // The last step is cut to what is left: 10 s in ticks of 4 s runs as 4, 4 and 2. With
            // 0 seconds no tick runs, but the game is still saved and measured.
            const double step = std::min(options.tick, left);
            // The clock moves first, so UpdateStates finds the step's time already passed.
            clock->AdvanceSeconds(step);
            timer.UpdateStates();
            left -= step;
        }
        gameData->Save();
        // Read back from disk, so the copy and the hash below are of the bytes really written.
        const std::optional<std::string> saved =
            engine::BoundedFile::Read(gameData->FullDataFileName(), SaveFile::MAX_BYTES);
        if (!saved) throw std::runtime_error("the save was not written");
        if (!options.saveFile.empty()) engine::AtomicFile::Write(options.saveFile, *saved);
        Summary summary = Measure();
        // Saves with the same bytes give the same hash, which lets two runs be compared without
        // their files.
        summary.hash = engine::Md5::HexLower(std::string_view(*saved));
        return summary;
    } catch (const std::exception& error) {
        // By now the guards declared inside the try have been unwound, so the directories are
        // already restored.
        DebugQuor::LogError(fmt::format("HeadlessSimulation.Run() | {0}", error.what()));
        return std::nullopt;
    }
}
