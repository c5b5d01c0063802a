#pragma once
// The trading minigame: an order taken at level 3 with nothing else to take, or experience early in level 4, points
// at the trading button while the minigame's own tutorial is still to do.
#include <cstdint>
#include <string>
#include <string_view>

#include "story/StoryStateEduTrigger.h"

class StoryStateEduTrigger_TradingGame final : public StoryStateEduTrigger {
public:
    static constexpr std::int32_t SORT_NUM = 1070;
    static constexpr std::string_view ACTIVATE_LABEL = "LTRG0023";
    static constexpr std::int32_t TRADING_GAME_EDU_LVL = 4;
    static constexpr double TRADING_GAME_EDU_EXP_PART = 0.3;
    static constexpr std::int32_t TAKEN_ORDER_LVL = 3;

    std::string ActivateTxt() override;
    bool ValidateActivate() override;
    std::int32_t SortNum() override { return SORT_NUM; }
    bool IsAlreadyEducated() override;
    void SetDone(bool showMessage) override;
    void Activate() override;
    void InitView() override;
    void CloseMessageAction() override;

    static constexpr auto Fields = SAVED_TABLE(StoryStateEduTrigger_TradingGame, StoryStateEduTrigger);
};

// While one exists, a start of the trading trigger comes from an order being taken.
class StoryStateEduTrigger_TradingGameActivateContext {
public:
    StoryStateEduTrigger_TradingGameActivateContext(const StoryStateEduTrigger_TradingGameActivateContext&) = delete;
    StoryStateEduTrigger_TradingGameActivateContext& operator=(const StoryStateEduTrigger_TradingGameActivateContext&) =
        delete;

    // Made when there is none.
    static StoryStateEduTrigger_TradingGameActivateContext* Instance();
    static StoryStateEduTrigger_TradingGameActivateContext* Current() { return instance; }
    static void Dispose() { instance = nullptr; }

    // Disposes the marker when it leaves its scope, whatever the start did.
    class Scope {
    public:
        Scope() { Instance(); }
        ~Scope() { Dispose(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    StoryStateEduTrigger_TradingGameActivateContext() = default;
    static inline StoryStateEduTrigger_TradingGameActivateContext* instance = nullptr;
};
