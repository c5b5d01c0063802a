#pragma once
// The main engineer's one-time hints, saved with the game: a hint is explained once per game when its situation
// first arises. Game code raises a hint by its type; the manager decides whether it may show now, queues its
// message and records the type, so that it never comes again. A few hints are raised by the manager itself from
// the game's events (an order taken, experience gained, a machine's profit collected).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/serial/Table.h"
#include "story/NotifCenterMessageType.h"

class StoryStateHint;

class StoryStateHintManager final : public engine::serial::Saved {
public:
    enum class HintType : std::int32_t {
        NeedPaySalary = 0,
        HintPaySalaryEngineers = 1,
        MachineIsBroken = 2,
        MachineIsFullDegradation = 3,
        FirstOrderIsTaken = 4,
        MoveMachine = 5,
        SelectMachines4Order = 6,
        EmplListWindowInfo = 7,
        HeadEmplInfo = 8,
        EduLastInfo = 9,
        ResearchLimit = 10,
        ProductStoreCellSize = 11,
        WorkshopDiff = 12,
        EmplLimit = 13,
        SimpleEmplImprove = 14,
        MachineImprovementPerformance = 15,
        ProductImprovement = 16,
        PaySalaryNotEnoughMoney = 17,
        MachineImprovementPerformanceAllOrders = 18,
        ProductImprovementAllOrders = 19,
        CFOAllOrders = 20,
        HeadEmplPremium = 21,
        MachineDegradationsRate = 22,
        WorkshopSpaceNotEnough = 23,
        TradingGameEdu = 24,
    };
    static constexpr std::int32_t HINT_TYPE_COUNT = 25;

    static constexpr float ALARM_IMPROVEMENT_PERCENT = 0.5f;
    static constexpr float ALARM_IMPROVEMENT_PERCENT_RESOURCE = 0.6f;
    static constexpr std::int32_t MACHINE_IMPROVEMENT_PERFORMANCE_ALL_ORDERS_LVL = 3;
    static constexpr std::int32_t PRODUCT_IMPROVEMENT_PERFORMANCE_ALL_ORDERS_LVL = 4;
    static constexpr std::int32_t CFO_ALL_ORDERS_LVL = 10;
    static constexpr std::int32_t HEAD_EMPL_PREMIUM_LVL = 5;
    static constexpr float HEAD_EMPL_PREMIUM_EXP_PART = 0.7f;
    static constexpr std::int32_t PRODUCT_STORE_CELL_SIZE_LVL = 5;
    static constexpr std::int32_t MACHINE_IMPROVEMENT_PERFORMANCE_LVL = 8;
    static constexpr std::int32_t PRODUCT_IMPROVEMENT_LVL = 9;

    // The hint types whose handler this run subscribed, in order; only appended to.
    static inline std::vector<HintType> subscribeList;
    static void ResetStatics();

    // The live game's manager; nullptr without a saved game.
    static StoryStateHintManager* Instance();

    // The entry of every raiser: false without a saved game or while triggered lessons are off; else whether the
    // hint was taken (its message queued, or recorded without one when the player knows it already).
    static bool ShowHint(HintType type, bool onlyAfterEdu, bool skipValidation);
    bool ShowHintByType(HintType type, bool onlyAfterEdu, bool skipValidation);
    static bool IsHintShown(HintType type);
    // Whether the situation of the hint stands now.
    static bool CanShowHint(HintType type);
    // The translated text; empty for a type outside the table.
    static std::string GetHintText(HintType type);
    static std::shared_ptr<StoryStateHint> ConstructHintState(HintType type);
    // The player knows it already: the head employee who deals with it is hired.
    static bool IsAlreadyEducated(HintType type);
    void SetHintAsShown(HintType type);
    // Hints of types 18 to 22 wait until no window is open.
    static bool OnlyIfClosedWindows(HintType type);
    // The notification-centre copy of a hint shown from a queue, for the types that have one.
    static void AddNotifCenterMessage(HintType type);
    static std::optional<NotifCenterMessageType> NotifCenterCopyOf(HintType type);

    // At game start and at a new game: the handlers of this run replaced by those the game's state asks for.
    static void SubscribeEvents();
    static void UnsubscribeEvents();
    static void UnsubscribeType(HintType type);
    // On every collected profit: the reliability message comes again each time the machines' wear rises to
    // ALARM_IMPROVEMENT_PERCENT_RESOURCE after having fallen below it, once no machine holds profit.
    static void DoMachineDegradationsRate();
    // The trading lesson asked to start on a taken order (as from one) and on gained experience.
    static void DoMachineImprovementPerformanceAllOrders();
    static void DoTradingGameEduTrigger();

    // Unknown types and repeats dropped, logged.
    void OnDeserialized() override;

    std::vector<HintType> shownList;

    static constexpr auto Fields = SAVED_TABLE(StoryStateHintManager, engine::serial::Saved,
        SAVED_FIELD(StoryStateHintManager, shownList));

private:
    static inline std::array<std::optional<engine::EventToken>, HINT_TYPE_COUNT> tokens_{};
};
