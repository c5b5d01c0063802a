/*
 * Keeps one employee's ties to orders and machines consistent while he is assigned, released,
 * levelled up or dismissed. His machines are asked for through MachineManager each time, whereas
 * his orders are held here in orderList, with lastOrderId as a quick marker. CalcNewStatus
 * condenses orders, machines and debt into workState and has to run after they change: SetFree
 * calls it itself, SetLastOrderId leaves it to the caller. Missing managers and catalogue entries
 * are mostly met with an empty result or an early return.
 */
#include "personnel/ManState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderManager.h"
#include "economy/OrderSelectMode.h"
#include "engine/object/Destruction.h"
#include "factory/MachineLinks.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/ManController.h"
#include "personnel/ManDescription.h"
#include "story/NotifCenterDataManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/hud/InfoPanelController.h"

namespace {

// An engineer cancelled for one of his machines still runs the order on another of them.
bool KeepsOrderThroughOtherMachine(const ManState& man, const std::string& orderId, const MachineState* machineState) {
    // Without a machine the cancel counts for the order as a whole and the link is not kept;
    // ValidateOrders relies on this when it passes nullptr.
    if (man.manType != ManType::Engineer || !machineState) return false;
    // The cancelled machine itself is left out, so the answer does not depend on whether its order
    // id has been cleared yet.
    return std::ranges::any_of(MachineManager::GetMachineList4ManState(man), [&](const auto& machine) {
        return machine.get() != machineState && machine->OrderId() == orderId;
    });
}

}  // namespace

// Orders, debt and experience start from the defaults in the class, so a new hire owes nothing and
// is owed nothing.
ManState::ManState(ManType type, std::int32_t level, std::string manName)
    : lvl(level), manType(type), age(START_AGE), name(std::move(manName)) {}

engine::GameObject* ManState::GetTilePrefab(ItemPrefabType prefabType) {
    const UIManager* hub = UIManager::Instance();
    if (!hub) return nullptr;
    return prefabType == ItemPrefabType::EmplSelect ? hub->prefabWindowTileEmplSelect.Get()
                                                    : hub->prefabWindowTileEmplList.Get();
}

std::shared_ptr<ManDescription> ManState::ManDescription() {
    return std::dynamic_pointer_cast<::ManDescription>(ItemDescription());
}

bool ManState::IsReadyForLvlUp() {
    const auto entry = ManDescription();
    // The exact float comparison holds because AddExp caps with std::min, which yields lvlUpExp
    // itself once the sum reaches it. Other code that raises curExp must cap it the same way.
    return entry && curExp == entry->lvlUpExp;
}

float ManState::CalcExpValuePartOfOne() {
    const auto entry = ManDescription();
    // The test for a positive lvlUpExp also prevents a division by zero. With 50 of 200 the result
    // is 0.25.
    return entry && entry->lvlUpExp > 0.0f ? curExp / entry->lvlUpExp : 0.0f;
}

std::int32_t ManState::CountServiceMachines(bool withOrder) const {
    std::int32_t count = 0;
    for (const auto& machine : MachineManager::GetMachineList4ManState(*this))
        if (!withOrder || machine->HasOrder()) ++count;
    // The machines chosen so far for a new order are his too; without the order filter they are counted already.
    const OrderSelectMode& selection = OrderSelectMode::Instance();
    // Adding only machines without an order avoids counting one twice. An engineer with one
    // machine in an order and two more selected gets 3, so he counts as busy before the new order
    // exists.
    if (withOrder && manType == ManType::Engineer && selection.IsRunned())
        for (const auto& machine : selection.SelectedMachines())
            if (machine && !machine->HasOrder() && machine->engineerId == sceneObjectId) ++count;
    return count;
}

bool ManState::IsBusyInOrder() const {
    switch (manType) {
        case ManType::Worker: return !lastOrderId.empty();
        // More than 2 means the limit of 3 is reached; with one or two machines in orders he can
        // still take another.
        case ManType::Engineer: return CountServiceMachines(true) > MAX_ENGINEER_MACHINES - 1;
        case ManType::Repairer: break;
    }
    return false;
}

bool ManState::Available4Order() const {
    switch (manType) {
        case ManType::Repairer: return false;
        // The exact opposite of the engineer's test in IsBusyInOrder, so the two must change
        // together.
        case ManType::Engineer: return CountServiceMachines(true) <= MAX_ENGINEER_MACHINES - 1;
        case ManType::Worker: break;
    }
    if (!lastOrderId.empty()) return false;
    // During a selection, a worker whose machine here is chosen is taken.
    const OrderSelectMode& selection = OrderSelectMode::Instance();
    const auto& shown = Singleton::Instance().workshopState;
    // Outside a selection, or with no workshop shown, a worker without an order is free.
    if (!selection.IsRunned() || !shown) return true;
    for (const auto& machine : shown->machinesInsideList)
        if (machine && machine->workerId == sceneObjectId) return !selection.MachineIsSelected(*machine);
    return true;
}

// Compares pointers, not ids, so it has to be called on the very object the workshop holds; a copy
// of him is not found.
std::string ManState::WorkshopId() const {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return {};
    for (const auto& workshop : gameData->workshopList) {
        if (workshop && std::ranges::any_of(workshop->workersInsideList,
                                            [this](const auto& man) { return man.get() == this; }))
            return workshop->workshopId;
    }
    return {};
}

std::string ManState::MachineWorkshopId(bool onlyMachineWithOrder) const {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return {};
        for (const auto& machine : MachineManager::GetMachineList4ManState(*this)) {
            if (onlyMachineWithOrder && !machine->HasOrder()) continue;
            const auto workshop = MachineLinks::WorkshopOf(*machine);
            // The first suitable machine settles the answer, even when it has no workshop; later
            // machines are not tried. This fits a man whose machines all stand in one workshop.
            return workshop ? workshop->workshopId : std::string();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManState.MachineWorkshopId() | {0}", error.what()));
    }
    return {};
}

bool ManState::IsAvailableInWorkshop(std::string_view workshopId) const {
    if (workshopId.empty()) return true;
    // Only machines in orders tie him to a place. A man whose machines have no orders is available
    // everywhere, while one running an order in one workshop is refused for the others.
    const std::string machineWorkshop = MachineWorkshopId(true);
    return machineWorkshop.empty() || machineWorkshop == workshopId;
}

ManState::WorkState ManState::GetWorkState4EmplListWindow() const {
    // Debt is tested first and so hides whether he works.
    if (salaryDebt > 0.0f) return WorkState::NeedPaySalary;
    if (manType == ManType::Repairer) return workState;
    // Here any linked order counts as Work, even while his machines stand still, so the result can
    // differ from the stored workState.
    return orderList.empty() ? WorkState::Idle : WorkState::Work;
}

std::string_view ManState::GetWindowTabName() const {
    switch (manType) {
        case ManType::Worker: return Singleton::TAB_NAME_WORKER_LIST;
        case ManType::Engineer: return Singleton::TAB_NAME_ENGINEER_LIST;
        case ManType::Repairer: break;
    }
    return Singleton::TAB_NAME_REPAIRER_LIST;
}

void ManState::SetLastOrderId(const std::string& orderId, bool isCancel, const MachineState* machineState) {
    if (manType == ManType::Repairer) return;
    const bool linked = std::ranges::find(orderList, orderId) != orderList.end();
    if (!isCancel) {
        // An id already linked is ignored, which keeps each order in the list once, however many
        // of an engineer's machines run it.
        if (linked) return;
        orderList.push_back(orderId);
        lastOrderId = orderId;
        return;
    }
    if (linked && !KeepsOrderThroughOtherMachine(*this, orderId, machineState)) std::erase(orderList, orderId);
    // Adding makes the newest order the last one, while cancelling falls back to the oldest left.
    // With A and B linked, cancelling B gives A, and cancelling A too gives an empty id. It has to
    // be emptied with the list, because IsBusyInOrder, Available4Order and CalcNewStatus test this
    // string and not the list.
    lastOrderId = orderList.empty() ? std::string() : orderList.front();
}

void ManState::ValidateOrders(const std::vector<std::string>& activeOrderIds) {
    // SetLastOrderId erases from orderList, which would invalidate a loop running over it, so the
    // loop uses a copy.
    const std::vector<std::string> linked = orderList;
    for (const std::string& orderId : linked)
        if (std::ranges::find(activeOrderIds, orderId) == activeOrderIds.end()) SetLastOrderId(orderId, true, nullptr);
}

void ManState::CalcNewStatus() {
    // Total and working machines are counted from the same list, so the comparison in StatusRule
    // is consistent.
    const auto machines = MachineManager::GetMachineList4ManState(*this);
    const auto working =
        std::ranges::count_if(machines, [](const auto& machine) { return machine->CurStatusIsWork(); });
    workState = StatusRule(manType, salaryDebt, !lastOrderId.empty(), static_cast<std::int32_t>(machines.size()),
                           static_cast<std::int32_t>(working));
}

// Works on plain values alone. With an order and 2 of 3 machines working, a worker is Idle but an
// engineer is at Work. A worker with an order and no machines gets Work, since 0 < 0 is false.
ManState::WorkState ManState::StatusRule(ManType type, float salaryDebt, bool hasOrder, std::int32_t machineCount,
                                         std::int32_t workingMachineCount) {
    // A repairer has no order links, so machines and the absence of debt decide; whether those
    // machines run does not matter.
    if (type == ManType::Repairer) return salaryDebt <= 0.0f && machineCount > 0 ? WorkState::Work : WorkState::Idle;
    if (!hasOrder) return WorkState::Idle;
    // A worker stops with any of his machines; an engineer works while one of his does.
    if (type == ManType::Worker) return workingMachineCount < machineCount ? WorkState::Idle : WorkState::Work;
    return workingMachineCount > 0 ? WorkState::Work : WorkState::Idle;
}

void ManState::SetFree(bool isLeave, bool isReattach, bool isSelect4Machine) {
    // A refusal returns before anything is touched, status included. Leave passes isLeave to get
    // past this test.
    if (IsBusyInOrder() && !isLeave && !isSelect4Machine) {
        DebugQuor::LogWarning(fmt::format("ManState.SetFree() | {0} is busy in an order and stays", sceneObjectId));
        return;
    }
    // A copy: each release takes the machine off his list.
    const auto machines = MachineManager::GetMachineList4ManState(*this);
    for (const auto& machine : machines) {
        if (manType == ManType::Engineer && isReattach) {
            // An engineer taken for one more machine keeps up to two of his own.
            if (maintainedMachineCount <= MAX_ENGINEER_MACHINES - 1) break;
            // A skipped machine does not end the search: the loop goes on to look for one that can
            // be given up, and releases none if all are in orders or selected.
            if (machine->HasOrder()) continue;
            // A machine chosen in a running selection stays his.
            if (OrderSelectMode::Instance().IsRunned() && OrderSelectMode::Instance().MachineIsSelected(*machine))
                continue;
        }
        HRManager::SetFreeEmplMachine(*machine, manType);
    }
    // Has to follow the releases, because it counts the machines he still has.
    CalcNewStatus();
}

void ManState::Leave() {
    // The outside list may hold the last reference to him.
    const auto self = std::static_pointer_cast<ManState>(weak_from_this().lock());
    // Orders go first, since CancelAllRefOrders finds them through his machines and SetFree
    // detaches him from those.
    CancelAllRefOrders();
    SetFree(true, false, false);
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    auto& outside = gameData->workersOutsideList;
    try {
        // A man not yet outside is moved there first, so the single erase below serves both cases.
        // If the move throws, the failure is logged and the removal still goes on.
        if (std::ranges::find(outside, self) == outside.end()) HRManager::MoveToOutsideMan(*this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManState.Leave() | {0}", error.what()));
    }
    // From here self may be the only owner, and it keeps him alive for the view updates that
    // follow.
    std::erase(outside, self);
    MachineLinks::Changed();
    if (UIManager* hub = UIManager::Instance()) hub->HideUITileByState(*this, GetWindowTabName());
    if (InfoPanelController* panel = InfoPanelController::Instance()) panel->InitEmplInfoPanel();
    if (const auto entry = ManDescription()) entry->UpdateView();
}

void ManState::ReSpawn() {
    try {
        engine::GameObject* figure = GetGameObject(false);
        const auto& workshop = Singleton::Instance().workshop;
        if (!figure || !workshop) return;
        // Found by its name until the end of the frame: the new figure must be the only one.
        figure->SetName(sceneObjectId + "_old");
        // Hidden at once, because the old figure exists until the end of the frame and would
        // otherwise show together with the new one.
        figure->SetActive(false);
        if (GameManager* manager = GameManager::Instance())
            manager->DestroyGOScene(figure);
        else
            engine::Destroy(figure);
        // Cleared before the spawn, so the new figure stands at its target instead of being taken
        // for one still walking.
        inTransit = false;
        workshop->SpawnMan(std::static_pointer_cast<ManState>(weak_from_this().lock()), false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManState.ReSpawn() | {0}", error.what()));
    }
}

// Reaches the orders through his machines and not through orderList, so he must still be attached
// when this runs. Each order link is read only when its machine's turn comes, after the earlier
// cancellations.
void ManState::CancelAllRefOrders() {
    for (const auto& machine : MachineManager::GetMachineList4ManState(*this))
        if (const auto order = machine->OrderLink()) OrderManager::Instance().CancelOrder(*order, false);
}

bool ManState::AddExp(float value) {
    // A NaN would pass through std::min and stay in curExp, never equal to lvlUpExp again; an
    // infinity would fill the experience in one step.
    if (!std::isfinite(value)) {
        DebugQuor::LogWarning(fmt::format("ManState.AddExp() | {0} is not an amount of experience", value));
        return false;
    }
    const ::ManDescription* entry = ItemDescriptionAs<::ManDescription>();
    if (!entry) return false;
    // IsReadyForLvlUp's rule, with the entry looked up once: every running order adds experience every tick.
    const bool wasReady = curExp == entry->lvlUpExp;
    curExp = std::min(curExp + value, entry->lvlUpExp);
    // With lvlUpExp 100, adding 5 to 98 gives exactly 100 and returns true. The next call finds
    // wasReady set and returns false, so the message is not repeated.
    if (wasReady || curExp != entry->lvlUpExp) return false;
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->ShowEmplExpLvlUpMessage();
    return true;
}

void ManState::LvlUpDialog() {
    try {
        // shared_from_this throws when no shared_ptr owns him, and the catch below logs that.
        const auto self = std::static_pointer_cast<ManState>(shared_from_this());
        PayableServiceItemDescription::EmplLevelUpMEMessage(self);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManState.LvlUpDialog() | {0}", error.what()));
    }
}

void ManState::LvlUp() {
    if (lvl >= MAX_EMPL_LVLUP) {
        InfoActionDialogController::ShowMessageStatic(NO_MORE_LVLUP_LABEL);
        return;
    }
    // The quotient is exactly 1 when curExp equals a positive lvlUpExp, so this matches the cap
    // set by AddExp; a missing entry gives 0 and is refused as well.
    if (CalcExpValuePartOfOne() != 1.0f) return;
    // Must be read before lvl rises: it is compared below to tell a default name, which moves on
    // to the new level, from one that has to stay.
    const std::string oldDefaultName = ::ManDescription::NameByLvl(lvl);
    ++lvl;
    // The catalogue entry is found by item id, so the id has to follow lvl; otherwise salary,
    // efficiency and the next lvlUpExp would remain those of the old level.
    itemId = ::ManDescription::GetManItemId(manType, lvl);
    ResetItemId();
    if (name == oldDefaultName) name = ::ManDescription::NameByLvl(lvl);
    // The figure depends on kind and level: a walking one is replaced once it stops.
    if (ManController* figure = GetController<ManController>(false);
        figure && figure->CurrentAction() != ManController::ActionState::Stop)
        figure->SetReSpawn();
    else
        ReSpawn();
    // Counting starts afresh for the new level, with no surplus to carry over because AddExp has
    // cut it off.
    curExp = 0.0f;
    if (manType == ManType::Repairer) {
        // His repair speed changed, so each of his machines forecasts the end of its repair again.
        for (const auto& machine : MachineManager::GetMachineList4ManState(*this)) {
            // Both forecasts run after the item id has changed, so that the entry of the new level
            // applies.
            if (machine->IsFullDegradation())
                machine->RecalcRestoredDateTime();
            else
                machine->RecalcRepairedDateTime();
        }
    }
    // His efficiency changed.
    for (const std::string& orderId : orderList)
        if (const auto order = OrderActiveState::Find(orderId)) order->CalcStopIntervals(nullptr, false, false);
}

void ManState::TranslateName() {
    if (isNameChanged) return;
    const auto entry = ManDescription();
    // The level of the catalogue entry takes precedence; his own lvl serves only when no entry is
    // found.
    name = ::ManDescription::NameByLvl(entry ? entry->lvl : lvl);
}

void ManState::OnDeserialized() {
    SceneObjectState::OnDeserialized();
    // Used where only negative values are out of range, as for the days of debt and the age.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // The bound is the catalogue's, not MAX_EMPL_LVLUP: the catalogue has levels 0 to 3, while a
    // level-up ends at 2.
    LoadedValue::Clamp("ManState.lvl", lvl, 0, ::ManDescription::MAX_LVL);
    LoadedValue::Clamp("ManState.maintainedMachineCount", maintainedMachineCount, 0, MAX_ENGINEER_MACHINES);
    // The enum is checked as a plain integer and written back only when Clamp returns true.
    auto kind = static_cast<std::int32_t>(manType);
    if (LoadedValue::Clamp("ManState.manType", kind, 0, static_cast<std::int32_t>(ManType::Repairer)))
        manType = static_cast<ManType>(kind);
    auto state = static_cast<std::int32_t>(workState);
    // The upper bound is Work, because NeedPaySalary is worked out for the staff list and does not
    // belong in a save. A loaded 2 is therefore out of range.
    if (LoadedValue::Clamp("ManState.workState", state, 0, static_cast<std::int32_t>(WorkState::Work)))
        workState = static_cast<WorkState>(state);
    LoadedValue::FiniteNotNegative("ManState.curExp", curExp);
    LoadedValue::FiniteNotNegative("ManState.salaryDebt", salaryDebt);
    LoadedValue::Clamp("ManState.daysDebt", daysDebt, 0, most);
    LoadedValue::Clamp("ManState.age", age, 0, most);
}
