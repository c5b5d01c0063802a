/*
 * Runs the offer cycle from a timer: ticks add time, and when a stage's length is exceeded the
 * next stage is entered and InitStage builds or drops the offer object. stage, totalTime and
 * processedTime are one state, so whatever changes the stage also has to set its length and
 * elapsed time. Models come from a queue refilled from the catalogue when empty, pass through
 * nextMachine and end up in curOfferState. Screen calls are held back for stages that a long
 * absence skips over.
 */
#include "economy/offers/SpecOfferManager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "story/NotifCenterDataManager.h"
#include "windows/hud/SpecOfferScreenTileController.h"
#include "windows/store/SpecOfferWindowController.h"

namespace {

using Stage = SpecOfferManager::SpecOfferStage;

std::int32_t PlayerLvl() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState ? gameData->playerState->Lvl() : 0;
}

const MachineItemRepository* Machines() { return Singleton::Instance().machineItemRepository.get(); }

}  // namespace

std::shared_ptr<SpecOfferManager> SpecOfferManager::Create() {
    auto manager = SceneObjectState::Create<SpecOfferManager>("SpecOfferManager");
    // One manager a game: a fixed id keeps two new games' saves alike.
    manager->sceneObjectId = std::string(manager->SceneObjectIdPrefix()) + "1";
    manager->totalTime = TIME_WAITING;
    return manager;
}

SpecOfferManager* SpecOfferManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->specOfferManager.get() : nullptr;
}

double SpecOfferManager::StageTime(SpecOfferStage value) {
    switch (value) {
        case Stage::ShowOrder: return TIME_SHOW_ORDER;
        case Stage::Active: return TIME_ACTIVE;
        case Stage::Waiting: break;
    }
    return TIME_WAITING;
}

void SpecOfferManager::Process() {
    try {
        SceneObjectState::IncProcessedTime(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferManager.Process() | {0}", error.what()));
    }
}

void SpecOfferManager::IncProcessedTime(double deltaTime) {
    // Below level 3 the clock stands still, so no offer starts; one already running still counts
    // down to its end.
    if (PlayerLvl() < START_LEVEL && stage != Stage::Active) return;
    SceneObjectState::IncProcessedTime(deltaTime);
    // A late tick can pass several ends. From Waiting with 86415 s elapsed, the first step enters
    // Active with 86405 s, still over 86400, and the second enters Waiting with 5 s, where the
    // loop stops. Time left over after the step limit stays in processedTime for the next call.
    for (std::int32_t step = 0; step < MAX_CATCH_UP_STEPS && processedTime > totalTime; ++step) {
        stage = GetNextStage();
        // The surplus carries over in whole seconds: 12.7 s against a wait of 10 s starts the
        // offer at 2 s.
        processedTime = std::trunc(processedTime) - std::trunc(totalTime);
        totalTime = StageTime(stage);
        // A skipped stage still takes its model from the queue, but the screen is left alone until
        // the clock settles in a stage.
        InitStage(processedTime <= totalTime);
    }
    if (stage == Stage::Active) {
        if (SpecOfferScreenTileController* tile = SpecOfferScreenTileController::Instance()) tile->UpdateTimeText();
        // The threshold is 0.3 of 86400, so the notice falls due with less than 25920 s left; the
        // flag is saved with the offer, which keeps a reload from posting it again.
        if (curOfferState && !curOfferState->endSoonMessage &&
            TimeLeftInt(false) < TIME_END_SOON_FACTOR * totalTime) {
            if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
                centre->ReplaceMessage(NotifCenterMessageType::SpecOfferEndTimeSoon, curOfferState->offerItemId,
                                       false);
            curOfferState->endSoonMessage = true;
        }
    }
    PostNotices();
}

void SpecOfferManager::PostNotices() {
    if (!curOfferState || curOfferState->offerItemId.empty()) return;
    NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
    // This can run on each tick, so the last announced id is kept in the centre and compared
    // first. A new model's notice also clears the end-soon message of the offer before it.
    if (!centre || centre->lastMachineSpecOffer == curOfferState->offerItemId) return;
    centre->lastMachineSpecOffer = curOfferState->offerItemId;
    centre->ReplaceMessage(NotifCenterMessageType::BuyPremiumMachine, curOfferState->offerItemId, false);
    centre->RemoveMessageByType(NotifCenterMessageType::SpecOfferEndTimeSoon, "", false);
}

void SpecOfferManager::InitStage(bool updateUI) {
    try {
        switch (stage) {
            case Stage::Active:
                if (!curOfferState) curOfferState = ConstructSpecOfferState();
                if (curOfferState) {
                    if (updateUI) {
                        ShowSpecOffer();
                        nextMachine.clear();
                    }
                    return;
                }
                // With no model to sell, the manager drops back to a full wait. Zero elapsed time
                // also ends a running catch-up loop, since 0 is not above 10.
                stage = Stage::Waiting;
                processedTime = 0.0;
                totalTime = TIME_WAITING;
                countPurchases = 0;
                nextMachine.clear();
                if (updateUI) HideSpecOffer();
                return;
            case Stage::ShowOrder:
                curOfferState.reset();
                if (nextMachine.empty()) nextMachine = GetNextMachine();
                if (updateUI) HideSpecOffer();
                return;
            case Stage::Waiting:
                curOfferState.reset();
                countPurchases = 0;
                nextMachine.clear();
                if (updateUI) HideSpecOffer();
                return;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferManager.InitStage() | {0}", error.what()));
    }
}

SpecOfferManager::SpecOfferStage SpecOfferManager::GetNextStage() const {
    // The timer does not enter ShowOrder by itself; once set, that stage leads to Active as
    // Waiting does.
    return stage == Stage::Active ? Stage::Waiting : Stage::Active;
}

void SpecOfferManager::SetStage(SpecOfferStage newStage) {
    stage = newStage;
    totalTime = StageTime(stage);
    processedTime = 0.0;
    // InitStage comes last because it may fall back to Waiting and overwrite the three values set
    // above.
    InitStage(true);
}

void SpecOfferManager::InitTime(std::int32_t offset) {
    totalTime = StageTime(stage);
    processedTime = offset;
}

void SpecOfferManager::IncCountPurchases() {
    try {
        ++countPurchases;
        const auto entry = curOfferState ? curOfferState->OfferItemDescription() : nullptr;
        // With a limit of 2, the second purchase ends the offer, and entering Waiting sets the
        // count back to 0. If the entry is not found, the purchase is counted and the offer runs
        // on.
        if (entry && countPurchases >= entry->specOfferMaxCount) SetStage(Stage::Waiting);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferManager.IncCountPurchases() | {0}", error.what()));
    }
}

bool SpecOfferManager::IsCurrentMachine(const MachineDescription& machine) const {
    return stage == Stage::Active && curOfferState && curOfferState->offerItemId == machine.ItemId();
}

bool SpecOfferManager::IsOfferedNow(const MachineDescription* machine) {
    const SpecOfferManager* offers = Instance();
    return offers && machine && offers->IsCurrentMachine(*machine);
}

bool SpecOfferManager::IsNextMachine(const MachineDescription& machine) const {
    return stage == Stage::ShowOrder && !nextMachine.empty() && nextMachine == machine.ItemId();
}

void SpecOfferManager::LoadOfferList() {
    // A queue with ids left is not touched, so a saved round continues where it stopped and the
    // refill waits until the last id is taken.
    if (!specOfferList.empty()) return;
    const MachineItemRepository* machines = Machines();
    if (!machines) return;
    for (const auto& entry : machines->itemList)
        if (entry && entry->isSpecOffer && dynamic_cast<const MachineDescription*>(entry.get()))
            specOfferList.push_back(entry->ItemId());
}

std::string SpecOfferManager::GetNextMachine() {
    LoadOfferList();
    if (specOfferList.empty()) return {};
    // From A, B, C this returns A and leaves B, C.
    std::string first = std::move(specOfferList.front());
    specOfferList.erase(specOfferList.begin());
    return first;
}

std::shared_ptr<SpecOfferState> SpecOfferManager::ConstructSpecOfferState() {
    if (nextMachine.empty()) nextMachine = GetNextMachine();
    const MachineItemRepository* machines = Machines();
    if (nextMachine.empty() || !machines) return nullptr;
    const auto machine = machines->FindMachine(nextMachine, true);
    if (!machine) return nullptr;
    // shared_from_this needs the manager to be owned by a shared_ptr. The offer keeps it as a
    // weak_ptr, so the two do not keep each other alive.
    return SpecOfferStateMachine::Create(*machine,
                                         std::static_pointer_cast<SpecOfferManager>(shared_from_this()));
}

void SpecOfferManager::ShowSpecOffer() {
    if (SpecOfferScreenTileController* tile = SpecOfferScreenTileController::Instance()) tile->ShowTile(curOfferState);
}

void SpecOfferManager::HideSpecOffer() {
    if (SpecOfferScreenTileController* tile = SpecOfferScreenTileController::Instance()) tile->HideTile();
    if (SpecOfferWindowController* window = SpecOfferWindowController::Instance()) window->CloseIfOpen();
}

void SpecOfferManager::OnDeserialized() {
    const bool timeWritable = std::isfinite(processedTime) && processedTime >= 0.0;
    SceneObjectState::OnDeserialized();
    const auto raw = static_cast<std::int32_t>(stage);
    if (raw < 0 || raw > static_cast<std::int32_t>(Stage::Active)) {
        DebugQuor::LogWarning(fmt::format("SpecOfferManager.stage {0} is no stage; read as Waiting", raw));
        stage = Stage::Waiting;
    }
    // The length follows from the stage, whatever was saved. An elapsed time beyond it is left
    // alone, as the catch-up loop handles it.
    totalTime = StageTime(stage);
    if (!timeWritable) {
        DebugQuor::LogWarning("SpecOfferManager.processedTime could not have been written; the stage restarts");
        processedTime = 0.0;
    }
    if (specOfferList.size() > MachineItemRepository::MODEL_COUNT) {
        DebugQuor::LogWarning(fmt::format("SpecOfferManager.specOfferList holds {0} ids; cut to {1}",
                                          specOfferList.size(), MachineItemRepository::MODEL_COUNT));
        // resize drops ids from the back, so the models next in line stay.
        specOfferList.resize(MachineItemRepository::MODEL_COUNT);
    }
}
