#pragma once
// One hired worker, engineer or repairer, saved for the whole game. He stands outside (GameDataManager's
// workersOutsideList) or inside the one workshop whose machines he serves. The machines hold the links to their
// staff; he keeps the running orders he takes part in, his experience towards the next level, his salary debt and
// his name, which follows his level and the language until the player gives him one.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/time/DateTime.h"
#include "factory/SceneObjectState.h"
#include "core/utils/EnumDisplayTxt.h"
#include "personnel/ManType.h"
#include "ui/IUIWindowTile.h"

class ManDescription;
class MachineState;

class ManState final : public SceneObjectState, public IUIWindowTile {
public:
    using ManType = ::ManType;
    // NeedPaySalary is only ever reported by the staff list, never stored.
    enum class WorkState : std::int32_t { Idle = 0, Work = 1, NeedPaySalary = 2 };

    // The highest level a level-up reaches.
    static constexpr std::int32_t MAX_EMPL_LVLUP = 2;
    static constexpr std::string_view SCENEOBJECTID_PREFIX = "Man_";
    static constexpr std::int32_t START_AGE = 20;
    // An engineer serves up to this many machines.
    static constexpr std::int32_t MAX_ENGINEER_MACHINES = 3;
    static constexpr std::string_view NO_MORE_LVLUP_LABEL = "LBLY0309";

    // The reader's blank record.
    ManState() = default;
    // A new hire, made through SceneObjectState::Create<ManState>(itemId, type, level, name).
    ManState(ManType type, std::int32_t level, std::string manName);
    ManState(const ManState&) = default;
    ManState& operator=(const ManState&) = default;

    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }
    // The list entry, in slot order.
    std::shared_ptr<::ItemDescription> GetItemDescription() override { return ItemDescription(); }
    // The selection tile for EmplSelect, the staff-list tile for every other list.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return weak_from_this().lock(); }
    bool Visible() override { return true; }

    // His catalogue entry; nullptr when no entry has his item id.
    std::shared_ptr<::ManDescription> ManDescription();

    bool HasSalaryDebt() const { return salaryDebt > 0.0f; }
    bool IsReadyForLvlUp();
    // curExp against the level's lvlUpExp; 0 without an entry that needs any.
    float CalcExpValuePartOfOne();
    std::int32_t CountOrders() const { return static_cast<std::int32_t>(orderList.size()); }
    bool HasOrder() const { return !orderList.empty(); }
    // His machines, only those in an order when withOrder.
    std::int32_t CountServiceMachines(bool withOrder) const;
    // A worker in an order, or an engineer serving more than two machines in orders; repairers never are.
    bool IsBusyInOrder() const;
    bool Available4Order() const;
    // The workshop that holds him; "" outside.
    std::string WorkshopId() const;
    // The workshop of his first machine (in an order when asked); "" when none, and on a failure, logged.
    std::string MachineWorkshopId(bool onlyMachineWithOrder) const;
    // Any workshop when workshopId is empty; otherwise the workshop of his machines in orders, when he has any.
    bool IsAvailableInWorkshop(std::string_view workshopId) const;
    WorkState GetWorkState4EmplListWindow() const;
    // The staff-list tab of his kind.
    std::string_view GetWindowTabName() const;

    // Adds (isCancel false) or removes one running-order link; repairers keep none. An engineer cancelled for one
    // of his machines keeps the link while another of his machines runs that order.
    void SetLastOrderId(const std::string& orderId, bool isCancel, const MachineState* machineState);
    // Links to orders that are not among the running ones are removed.
    void ValidateOrders(const std::vector<std::string>& activeOrderIds);

    // workState from his kind, his order and his machines (StatusRule).
    void CalcNewStatus();
    // The status rule over what his machines tell: how many he has and how many of them work.
    static WorkState StatusRule(ManType type, float salaryDebt, bool hasOrder, std::int32_t machineCount,
                                std::int32_t workingMachineCount);
    // Detaches him from his machines; refused, logged, for a man busy in an order unless he leaves or is taken for
    // another machine. An engineer reattached keeps up to two machines.
    void SetFree(bool isLeave, bool isReattach, bool isSelect4Machine);
    // Dismisses him for good: his orders are cancelled, he is released and removed from the game.
    void Leave();
    void CancelAllRefOrders();
    // His figure, when the shown workshop has one, is replaced by one of his kind and level standing at
    // targetIsoPos.
    void ReSpawn();

    // Salary (ManStateSalary.cpp). A payday unpaid: the first one stamps his debt moment on him and his machines,
    // which stop from then; the debt stays one day's salary however many paydays pass.
    void AddSalaryDebt(std::int32_t days);
    void AddAge(std::int32_t days) { age += days; }
    // Pays his debt and lets his machines run again; false, with the add-money prompt, when the money falls short.
    // With markRead the pay-salary messages are read once nobody is owed.
    bool PaySalary(bool markRead);
    static constexpr std::string_view SALARY_TRANS_ID = "TR_ID_16";
    static constexpr std::string_view NOT_ENOUGH_FOR_SALARY_LABEL = "LBLY0310";

    // Adds experience up to the level's lvlUpExp; true when this call made him ready for a level-up, which is
    // reported once.
    bool AddExp(float value);
    // One level up with full experience; refused above MAX_EMPL_LVLUP - 1 with a message, and without full
    // experience silently.
    void LvlUp();
    // Opens the entity info window with the level-up offer for him.
    void LvlUpDialog();
    // A name of the player's own stays; otherwise the default name of his level in the current language.
    void TranslateName();

    // Values a save may hold that the game never writes are mended, logged.
    void OnDeserialized() override;

    std::int32_t lvl = 0;
    std::int32_t maintainedMachineCount = 0;
    ManType manType = ManType::Worker;
    engine::Vector2 targetIsoPos;
    bool inTransit = false;
    std::string lastOrderId;
    std::vector<std::string> orderList;
    float curExp = 0.0f;
    float salaryDebt = 0.0f;
    std::int32_t daysDebt = 0;
    engine::DateTime debtSalaryTime;
    std::int32_t age = 0;
    std::string name;
    bool isNameChanged = false;
    WorkState workState = WorkState::Idle;

    static constexpr auto Fields = SAVED_TABLE(ManState, SceneObjectState,
        SAVED_FIELD(ManState, lvl),
        SAVED_FIELD(ManState, maintainedMachineCount),
        SAVED_FIELD(ManState, manType),
        SAVED_FIELD(ManState, targetIsoPos),
        SAVED_FIELD(ManState, inTransit),
        SAVED_FIELD(ManState, lastOrderId),
        SAVED_FIELD(ManState, orderList),
        SAVED_FIELD(ManState, curExp),
        SAVED_FIELD(ManState, salaryDebt),
        SAVED_FIELD(ManState, daysDebt),
        SAVED_FIELD(ManState, debtSalaryTime),
        SAVED_FIELD(ManState, age),
        SAVED_FIELD(ManState, name),
        SAVED_FIELD(ManState, isNameChanged),
        SAVED_FIELD(ManState, workState));
};

inline constexpr std::array<EnumEntry<ManState::WorkState>, 3> WorkStateEntries{{
    {ManState::WorkState::Idle, "Idle", EnumDisplayTxt("EMPL_WORK_STATE_IDLE")},
    {ManState::WorkState::Work, "Work", EnumDisplayTxt("EMPL_WORK_STATE_WORK")},
    {ManState::WorkState::NeedPaySalary, "NeedPaySalary", EnumDisplayTxt("EMPL_WORK_STATE_NEED_PAY_SALARY")},
}};
constexpr const auto& EnumEntries(ManState::WorkState) { return WorkStateEntries; }
