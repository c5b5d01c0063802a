#pragma once
// The trading game's tuning values and its slot locks: which machine, store and subproduct store slots the
// player's factory level opens. During the trading tutorial only slot 0 of each kind is open.
#include <cstdint>
#include <vector>

#include "engine/routine/Behaviour.h"

class TradingGameCurParm : public engine::Behaviour {
public:
    static constexpr float DEFAULT_PRODUCTION_SPEED = 1.0f;
    static constexpr float ORDER_TIMER_SEC_BASE_DEFAULT = 40.0f;
    static constexpr float DEFAULT_REWARD_FACTOR = 0.05f;
    static constexpr std::int32_t DEFAULT_BASE_PRODUCT_DEFECT_TIME = 10;

    // The scene's one, or nullptr.
    static TradingGameCurParm* Instance();

    // The player's level; 0 without a saved game.
    static std::int32_t CurrentPlayerLvl();
    // The three counts again when the player's level changed since they were counted.
    void CalcData();
    static std::int32_t MachineSlotAvailableQty();
    static std::int32_t ProductStoreSlotAvailableQty();
    static std::int32_t SubProductStoreSlotAvailableQty();
    static bool IsMachineBlocked(std::int32_t machineNum);
    static bool IsProductStoreBlocked(std::int32_t slotNum);
    static bool IsSubProductStoreBlocked(std::int32_t slotNum);
    // The lock rule on its facts.
    static bool IsSlotBlocked(const std::vector<std::int32_t>& availableLvl, std::int32_t slotNum,
                              std::int32_t playerLvl, bool eduActive);

    // The values of the scene's one, or the defaults without one.
    static float ProductionSpeed();
    static float OrderTimerSecBase();
    static float RewardFactor();
    static std::int32_t BaseProductDefectTime();
    static const std::vector<std::int32_t>& ProductDefectTimeDiffFactor();

    float productionSpeed = DEFAULT_PRODUCTION_SPEED;
    float orderTimerSecBase = ORDER_TIMER_SEC_BASE_DEFAULT;
    float rewardFactor = DEFAULT_REWARD_FACTOR;
    std::int32_t baseProductDefectTime = DEFAULT_BASE_PRODUCT_DEFECT_TIME;
    std::vector<std::int32_t> productDefectTimeDiffFactor;
    std::vector<std::int32_t> machineAvailableLvl;
    std::vector<std::int32_t> productStoreSlotAvailableLvl;
    std::vector<std::int32_t> subproductStoreSlotAvailableLvl;
    std::int32_t lastDataCalcLvl = -1;
    std::int32_t machineSlotAvailableQty = 0;
    std::int32_t productStoreSlotAvailableQty = 0;
    std::int32_t subProductStoreSlotAvailableQty = 0;
};
