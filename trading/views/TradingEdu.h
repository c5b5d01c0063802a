#pragma once
// The trading tutorial's switches, read by the rules: whether the tutorial runs, which lessons are done (the saved
// flags), whether production may start, the step shown now, and the tools whose lesson is still to come. Without a
// loaded game the tutorial does not run and every lesson counts as done.
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/routine/Behaviour.h"
#include "trading/rules/TradingEnums.h"
#include "trading/views/TradingEduStep.h"

class TradingItemProduct;

class TradingEdu : public engine::Behaviour {
public:
    // The scene's one, or nullptr.
    static TradingEdu* Instance();

    static bool IsActive();
    // Stored only with a loaded game.
    static void SetIsActive(bool value);
    static bool IsTradingEduProductFailedDone();
    static bool IsTradingEduToolDonePaint();
    static bool IsTradingEduToolDoneHandPaint();
    static bool IsTradingEduToolDoneLacquer();
    static bool IsTradingEduToolDoneFurniture();
    // During the tutorial only in its start-production step.
    static bool CanStartProduction();
    template <class T>
    static bool IsCurrentStep(bool checkEduIsActive) {
        if (checkEduIsActive && !IsActive()) return false;
        TradingEdu* edu = Instance();
        if (!edu || !edu->currentEduStep) return false;
        const T* step = dynamic_cast<const T*>(edu->currentEduStep);
        return step && step->IsActive;
    }
    // The four finishing tools answer their flags; any other counts as done.
    static bool IsToolEduDone(TradingToolType toolType);

    std::int32_t ProductionTimeInEud() const { return productionTimeInEud; }
    std::int32_t FirstOrderSlotNum() const { return firstOrderSlotNum; }
    TradingEduStep* CurrentEduStep() const { return currentEduStep; }
    bool LockTouchOneFrame() const { return lockTouchOneFrame; }
    void SetLockTouchOneFrame(bool value) { lockTouchOneFrame = value; }

    void ResetEdu();
    void AddToolToEduList(TradingToolType toolType);
    void RemoveToolFromEduList(TradingToolType toolType);
    bool HasToolForEdu() const { return !tradingToolEduList.empty(); }
    // The first listed tool that a current order asks for on a line of this product.
    std::optional<TradingToolType> FindEduToolForProduct(const TradingItemProduct& product) const;

    std::int32_t firstOrderSlotNum = 1;
    std::int32_t productionTimeInEud = 3;
    std::deque<TradingToolType> toolTypeEduQueue;
    std::vector<TradingToolType> tradingToolEduList;
    TradingEduStep* currentEduStep = nullptr;
    bool lockTouchOneFrame = false;
};
