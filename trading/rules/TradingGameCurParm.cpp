/*
 * Answers how many trading slots the player's level opens, whether a given slot is blocked, and
 * what the game's current factors are. The static functions look up the scene's component on each
 * call and fall back to a fixed answer when there is none. The counts are cached per player level
 * by CalcData, while the blocked checks compare against the level arrays directly and also take
 * the lesson into account.
 */
#include "trading/rules/TradingGameCurParm.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "trading/views/TradingEdu.h"

namespace {

// With levels 0, 3, 3, 7 and a player at level 3 the result is 3, since a slot opens at its own
// level.
std::int32_t CountOpen(const std::vector<std::int32_t>& availableLvl, std::int32_t playerLvl) {
    return static_cast<std::int32_t>(
        std::count_if(availableLvl.begin(), availableLvl.end(), [&](std::int32_t lvl) { return lvl <= playerLvl; }));
}

}  // namespace

TradingGameCurParm* TradingGameCurParm::Instance() { return SceneService<TradingGameCurParm>::Find(); }

// Without a game or a player state the level counts as 0, which opens only slots listed at level
// 0.
std::int32_t TradingGameCurParm::CurrentPlayerLvl() {
    GameDataManager* game = GameDataManager::Instance();
    return game && game->playerState ? game->playerState->Lvl() : 0;
}

void TradingGameCurParm::CalcData() {
    const std::int32_t playerLvl = CurrentPlayerLvl();
    // The level is the only key of this cache. Code that replaces the arrays must also reset
    // lastDataCalcLvl, as TradingData::ApplyTo does with -1, or the old counts stay until the
    // level changes.
    if (playerLvl == lastDataCalcLvl) return;
    machineSlotAvailableQty = CountOpen(machineAvailableLvl, playerLvl);
    productStoreSlotAvailableQty = CountOpen(productStoreSlotAvailableLvl, playerLvl);
    subProductStoreSlotAvailableQty = CountOpen(subproductStoreSlotAvailableLvl, playerLvl);
    DebugQuor::LogWarning(fmt::format("TradingGameCurParm.CalcData | machineSlotAvailableQty = {0} | ",
                                      machineSlotAvailableQty) +
                          fmt::format("productStoreSlotAvailableQty = {0} | subProductStoreSlotAvailableQty = {1} |",
                                      productStoreSlotAvailableQty, subProductStoreSlotAvailableQty));
    lastDataCalcLvl = playerLvl;
}

// The count ignores the lesson, so during it this can exceed the single slot that IsMachineBlocked
// leaves open.
std::int32_t TradingGameCurParm::MachineSlotAvailableQty() {
    TradingGameCurParm* parm = Instance();
    if (!parm) return 0;
    parm->CalcData();
    return parm->machineSlotAvailableQty;
}

std::int32_t TradingGameCurParm::ProductStoreSlotAvailableQty() {
    TradingGameCurParm* parm = Instance();
    if (!parm) return 0;
    parm->CalcData();
    return parm->productStoreSlotAvailableQty;
}

std::int32_t TradingGameCurParm::SubProductStoreSlotAvailableQty() {
    TradingGameCurParm* parm = Instance();
    if (!parm) return 0;
    parm->CalcData();
    return parm->subProductStoreSlotAvailableQty;
}

bool TradingGameCurParm::IsSlotBlocked(const std::vector<std::int32_t>& availableLvl, std::int32_t slotNum,
                                       std::int32_t playerLvl, bool eduActive) {
    // During the lesson slot 0 is open and every other slot blocked, whatever the level and the
    // array say.
    if (eduActive) return slotNum != 0;
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (slotNum < 0 || static_cast<std::size_t>(slotNum) >= availableLvl.size()) return true;
    // With levels 1 and 5, slot 1 is blocked for a player at level 4 and open at level 5.
    return playerLvl < availableLvl[static_cast<std::size_t>(slotNum)];
}

// Without the component the slot counts as blocked, in line with the count of 0 given above.
bool TradingGameCurParm::IsMachineBlocked(std::int32_t machineNum) {
    TradingGameCurParm* parm = Instance();
    return !parm || IsSlotBlocked(parm->machineAvailableLvl, machineNum, CurrentPlayerLvl(), TradingEdu::IsActive());
}

bool TradingGameCurParm::IsProductStoreBlocked(std::int32_t slotNum) {
    TradingGameCurParm* parm = Instance();
    return !parm ||
           IsSlotBlocked(parm->productStoreSlotAvailableLvl, slotNum, CurrentPlayerLvl(), TradingEdu::IsActive());
}

bool TradingGameCurParm::IsSubProductStoreBlocked(std::int32_t slotNum) {
    TradingGameCurParm* parm = Instance();
    return !parm || IsSlotBlocked(parm->subproductStoreSlotAvailableLvl, slotNum, CurrentPlayerLvl(),
                                  TradingEdu::IsActive());
}

// This and the getters below fall back to constants, so callers get a usable factor even without
// the component.
float TradingGameCurParm::ProductionSpeed() {
    TradingGameCurParm* parm = Instance();
    return parm ? parm->productionSpeed : DEFAULT_PRODUCTION_SPEED;
}

float TradingGameCurParm::OrderTimerSecBase() {
    TradingGameCurParm* parm = Instance();
    return parm ? parm->orderTimerSecBase : ORDER_TIMER_SEC_BASE_DEFAULT;
}

float TradingGameCurParm::RewardFactor() {
    TradingGameCurParm* parm = Instance();
    return parm ? parm->rewardFactor : DEFAULT_REWARD_FACTOR;
}

std::int32_t TradingGameCurParm::BaseProductDefectTime() {
    TradingGameCurParm* parm = Instance();
    return parm ? parm->baseProductDefectTime : DEFAULT_BASE_PRODUCT_DEFECT_TIME;
}

const std::vector<std::int32_t>& TradingGameCurParm::ProductDefectTimeDiffFactor() {
    // Static because it is returned by reference and must outlive the call. Callers can receive an
    // empty list and have to check its size before indexing by rate.
    static const std::vector<std::int32_t> none;
    TradingGameCurParm* parm = Instance();
    return parm ? parm->productDefectTimeDiffFactor : none;
}
