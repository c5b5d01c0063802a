#pragma once
// The trading tutorial: whether it runs, which lessons are done (the saved flags), whether production may start,
// the step shown now, the first visit's chain of steps, the tool and defect lessons and the tools whose lesson is
// still to come. Each frame a finished touch is passed to the step that waits for a tap, unless the touch lock
// swallows it. Without a loaded game the tutorial does not run and every lesson counts as done.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "trading/rules/TradingEnums.h"
#include "trading/views/TradingEduLessons.h"
#include "trading/views/TradingEduSettings.h"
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
    // The chain from its first step, a frame later, while the tutorial runs.
    void StartEdu();
    // The defect lesson, once per player.
    void ActivateProductDefectedStep();
    // The tool's lesson now, or queued once while another tool lesson shows.
    void ActivateToolEdu(TradingToolType toolType);
    void DequeueToolEdu();
    // A failure is logged, and the tutorial goes on.
    static void SendEduAnalytics(std::string_view stepName);
    // The chain and the lessons as the trading data sets them up; unknown step names are left out (logged).
    void ApplySettings(const TradingEduSettings& settings);
    TradingEduStep* FirstEduStep() const { return firstEduStep; }
    const std::vector<std::unique_ptr<TradingEduStep>>& Chain() const { return chain; }
    void AddToolToEduList(TradingToolType toolType);
    void RemoveToolFromEduList(TradingToolType toolType);
    bool HasToolForEdu() const { return !tradingToolEduList.empty(); }
    // The first listed tool that a current order asks for on a line of this product.
    std::optional<TradingToolType> FindEduToolForProduct(const TradingItemProduct& product) const;

    engine::Handle<engine::GameObject> eduHand;
    TradingEduStep_ProductDefected tradingEduStep_ProductDefected;
    TradingEduStep_NewTool tradingEduStep_NewTool;
    // Raised with the tutorial as sender for a finished touch.
    engine::Event<engine::Object*> TouchEvent;
    std::int32_t firstOrderSlotNum = 1;
    std::int32_t productionTimeInEud = 3;
    std::deque<TradingToolType> toolTypeEduQueue;
    std::vector<TradingToolType> tradingToolEduList;
    TradingEduStep* currentEduStep = nullptr;
    bool lockTouchOneFrame = false;

protected:
    void Update() override;

private:
    std::vector<std::unique_ptr<TradingEduStep>> chain;
    TradingEduStep* firstEduStep = nullptr;
};
