/*
 * Derives the state of a running order from its machines and turns its production clock into
 * dates. The clock counts seconds: rewardedTime is where the current cycle began, totalTime its
 * length and processedTime the point reached, which corresponds to the date lastTickTime.
 * CalcNewStatus picks a status from the machines and SetStatus applies it, moving lastTickTime
 * when production resumes. The forecasts add the remaining seconds to that date, so clock and date
 * have to move together. After loading, OnDeserialized brings the saved times back into these
 * ranges.
 */
#include "economy/OrderActiveState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DateHelpers.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "economy/OrderManager.h"
#include "factory/WorkshopState.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "windows/UIManager.h"

namespace {

using Status = OrderActiveState::Status;

// `from` plus the order seconds still to go; the maximum date-time when that passes the calendar.
engine::DateTime AfterOrderSeconds(engine::DateTime from, double seconds) {
    // The minimum is not guarded: negative seconds, for a point the clock has already passed, give
    // a date before `from`.
    try {
        return from + engine::TimeSpan::FromSeconds(seconds);
    } catch (const std::out_of_range&) {
        return engine::DateTime::MaxValue();
    }
}

// The latest of one date-time field over the machines that have it set.
engine::DateTime LatestSet(const std::vector<std::shared_ptr<MachineState>>& machines,
                           engine::DateTime MachineState::*field) {
    // MinValue stands for "not set" in the machines and is also the answer when none has the field
    // set, so callers must test for it before using the result as a date.
    engine::DateTime latest = engine::DateTime::MinValue();
    for (const auto& machine : machines)
        if (machine && (*machine).*field != engine::DateTime::MinValue()) latest = std::max(latest, (*machine).*field);
    return latest;
}

}  // namespace

// workshopId has to be set before the premium check, which looks the workshop up by it; the
// initializer list sees to that. The cycle length is not set here.
OrderActiveState::OrderActiveState(std::string workshopId, std::vector<std::shared_ptr<MachineState>> machines)
    : workshopId(std::move(workshopId)), machineList(std::move(machines)) {
    startTime = Singleton::CurrentDateTime();
    statusTime = startTime;
    isPremiumWorkshop = CheckIsPremiumWorkshop();
}

// What is left of the current cycle only. With 600 s rewarded, a cycle of 300 and 750 processed,
// 150 remain; at 950 the sum is -50 and the answer 0.
double OrderActiveState::TimeLeft() const { return std::max(0.0, rewardedTime + totalTime - processedTime); }

engine::GameObject* OrderActiveState::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    return nullptr;
}

std::shared_ptr<OrderActiveState> OrderActiveState::Find(std::string_view orderId) {
    const GameDataManager* gameData = GameDataManager::Instance();
    // An empty id is turned away first, or it would match any order that has no id itself.
    if (orderId.empty() || !gameData) return nullptr;
    for (const auto& order : gameData->orderActiveList)
        if (order && order->OrderId() == orderId) return order;
    return nullptr;
}

// An unknown workshop and a failed lookup both count as not premium, so the constructor that calls
// this can still finish.
bool OrderActiveState::CheckIsPremiumWorkshop() const {
    try {
        const auto workshop = WorkshopState::Find(workshopId);
        return workshop && workshop->IsPremium();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderActiveState.CheckIsPremiumWorkshop() | {0}", error.what()));
        return false;
    }
}

std::shared_ptr<OrderDescription> OrderActiveState::OrderDescription() {
    // Gives null when the item is not a product, which the callers test. The leading :: is needed
    // because inside the class this method hides the type of the same name.
    return std::dynamic_pointer_cast<::OrderDescription>(ItemDescription());
}

// Measured from the last rewarded cycle: 750 processed, 600 rewarded and a cycle of 300 give 0.5.
// An unknown cycle of 0 answers 0 instead of dividing by it.
float OrderActiveState::ProgressPartOfOne() const {
    if (totalTime <= 0.0) return 0.0f;
    return static_cast<float>((processedTime - rewardedTime) / totalTime);
}

std::string OrderActiveState::TimeLeftStrWithNoDays() const {
    return UIManager::Int2TimeStrWithNoDays(TimeLeftInt(false), true);
}

std::int32_t OrderActiveState::Profit(Currency currency) {
    const auto product = OrderDescription();
    return product ? product->Profit(currency, product->QualityLevel(), this, true) : 0;
}

// Seconds for one cycle, at least 1 when the product is missing or the workshop is premium, so
// that a cycle is not mistaken for the unknown length 0.
std::int32_t OrderActiveState::CalcProductionTime() {
    const auto product = OrderDescription();
    if (!product) {
        DebugQuor::LogError(fmt::format("OrderActiveState.CalcProductionTime() | no product {0}", itemId));
        return 1;
    }
    const std::int32_t cycle = product->CalcProductionTime(this);
    if (!isPremiumWorkshop) return cycle;
    // The fraction is cut off, not rounded. Were the factor 2, a cycle of 5 s would become 2, and
    // one of 1 s would drop to 0 and be lifted back to 1.
    return std::max(1, static_cast<std::int32_t>(std::trunc(static_cast<float>(cycle) / PREMIUM_WS_SPEED_FACTOR)));
}

// The mark needs a CFO with an active premium; without one the order counts as within quota even
// if the product is over it. RemoveFromActive reads the mark when the order leaves.
void OrderActiveState::InitIsOverAllowedQty() {
    const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
    const auto product = OrderDescription();
    isOverAllowedQty = cfo && cfo->IsStatePremiumActive() && product && product->IsOverAllowedQty();
}

void OrderActiveState::InitStates(bool isComplete) {
    for (const auto& machine : machineList)
        if (machine) machine->CalcNewStatus(false, isComplete);
}

// The old status is kept aside and the new one stored before anything else runs, so Complete,
// Cancel and the machines already see it, while the resume at the end can still tell what the
// order was waiting for.
void OrderActiveState::SetStatus(Status newStatus, bool resetLastTickTime, bool setRewardedTimeFromProcessed) {
    const Status previous = curStatus;
    const engine::DateTime now = Now();
    statusTime = now;
    curStatus = newStatus;
    switch (newStatus) {
        case Status::Completed: {
            const bool paid = Complete(setRewardedTimeFromProcessed);
            InitStates(true);
            // Planned only once a worn-out machine reads FullDegradation, so that it breaks again after its
            // overhaul.
            if (paid && setRewardedTimeFromProcessed) CalcStopIntervals(nullptr, false, true);
            return;
        }
        case Status::Cancelled: {
            // Leaving the running list may drop the last owner of this order.
            const auto keepAlive = weak_from_this().lock();
            Cancel();
            InitStates(false);
            return;
        }
        case Status::Process: break;
        // A waiting status leaves lastTickTime alone, so the date still matches the second at
        // which the order's clock stopped.
        default: return;
    }
    if (!resetLastTickTime) return;
    // After a repair or an overhaul the order makes up the time since it ended; other waits are not produced.
    engine::DateTime resumeFrom = engine::DateTime::MinValue();
    if (previous == Status::WaitMachineBroke) resumeFrom = FindRepairedMachineTime();
    if (previous == Status::WaitMachineFullDegradation) resumeFrom = FindRestoreMachineTime();
    // An order waiting for a repair that ended at 10:00 and resumed at 10:20 gets 10:00, so its
    // next tick has those 20 minutes to produce. With no such date, or one still ahead, it starts
    // from now; an order that was already producing keeps its date, or the time since its last
    // tick would be lost.
    if (resumeFrom != engine::DateTime::MinValue() && resumeFrom <= now)
        lastTickTime = resumeFrom;
    else if (previous != Status::Process)
        lastTickTime = now;
}

// Only states that block work become a wait; an idle machine does not hold the order up and counts
// as producing.
Status OrderActiveState::StatusOfMachine(MachineStatus machineStatus) {
    switch (machineStatus) {
        case MachineStatus::EmplDebtSalary: return Status::WaitEmplSalary;
        case MachineStatus::EmplLeave: return Status::WaitEmplLeave;
        case MachineStatus::Broke: return Status::WaitMachineBroke;
        case MachineStatus::FullDegradation: return Status::WaitMachineFullDegradation;
        case MachineStatus::FullStore: return Status::FullStore;
        case MachineStatus::Idle:
        case MachineStatus::Work: break;
    }
    return Status::Process;
}

// The first blocking machine in list order decides: with working, broken and unstaffed machines in
// that order, the result is WaitMachineBroke. Without machines the order produces. A cancelled
// order is final, and a completed one is looked at again only when the caller allows it.
void OrderActiveState::CalcNewStatus(bool allowAnalyzingCompleted) {
    if (curStatus == Status::Cancelled) return;
    if (curStatus == Status::Completed && !allowAnalyzingCompleted) return;
    Status derived = Status::Process;
    for (const auto& machine : machineList) {
        if (!machine) continue;
        derived = StatusOfMachine(machine->CurStatus());
        if (derived != Status::Process) break;
    }
    // Applied only on a change, so repeated calls do not restart statusTime.
    if (derived != curStatus) SetStatus(derived, true, false);
}

// True only for an order waiting on machines. A machine may still read broken or worn out here,
// provided its repair is done; this lets ProducesOrResumes count the order before its status has
// been derived again.
bool OrderActiveState::AllMachinesIsRepaired() const {
    if (curStatus != Status::WaitMachineBroke && curStatus != Status::WaitMachineFullDegradation) return false;
    return std::ranges::none_of(machineList, [](const auto& machine) {
        return machine && (machine->IsBroken() || machine->IsFullDegradation()) && !machine->IsRepaired();
    });
}

engine::DateTime OrderActiveState::FindRepairedMachineTime() const {
    return LatestSet(machineList, &MachineState::repairedDateTime);
}

engine::DateTime OrderActiveState::FindRestoreMachineTime() const {
    return LatestSet(machineList, &MachineState::restoredDateTime);
}

// While waiting this can be MinValue, when no machine has a repair or overhaul date yet;
// ForecastFirstEnd covers that by taking the later of it and now.
engine::DateTime OrderActiveState::StartDateTimeAfterRestoreOrRepare() const {
    switch (curStatus) {
        case Status::WaitMachineBroke: return FindRepairedMachineTime();
        case Status::WaitMachineFullDegradation: return FindRestoreMachineTime();
        default: return lastTickTime;
    }
}

bool OrderActiveState::ProducesOrResumes() const {
    return curStatus == Status::Process || AllMachinesIsRepaired();
}

// Answers nothing when the stop comes no later than the cycle's end. With the last tick at 10:00
// and 600 s left the end is 10:10: a stop at 10:10 gives nothing, one at 10:30 gives 10:10. If the
// order is waiting instead, was repaired at 10:05 and it is now 10:20, the answer is 10:30.
std::optional<engine::DateTime> OrderActiveState::ForecastFirstEnd(engine::DateTime stop, engine::DateTime now) const {
    const double left = TimeLeft();
    const auto atTick = DateHelpers::AfterSeconds(lastTickTime, left);
    if (!atTick || stop <= *atTick) return std::nullopt;
    const engine::DateTime start =
        curStatus == Status::Process ? lastTickTime : std::max(StartDateTimeAfterRestoreOrRepare(), now);
    return DateHelpers::AfterSeconds(start, left);
}

// minBrokenTime is a point on the order's clock, not a date: at 1000 with 400 processed, the
// breakdown falls 600 s after the last tick. NO_TIME means none is planned.
engine::DateTime OrderActiveState::MinBrokenDateTime() const {
    if (minBrokenTime == NO_TIME) return engine::DateTime::MaxValue();
    return AfterOrderSeconds(lastTickTime, minBrokenTime - processedTime);
}

engine::DateTime OrderActiveState::GetNextStopDateTime(engine::DateTime nextSalaryDateTime, engine::DateTime now) {
    (void)nextSalaryDateTime;
    (void)now;
    // All three are points on the order's clock, so the smallest is the next stop: 900, 700 and
    // 1200 with 400 processed give 300 s after the last tick.
    const double m =
        std::min({minBrokenTime, CalcNextSalaryTimeForOrder(processedTime), CalcDegradationLastReward()});
    // Written as a negation so that a NaN, which fails every comparison, also ends as "no stop".
    if (!(m < NO_TIME)) return engine::DateTime::MaxValue();
    return AfterOrderSeconds(lastTickTime, m - processedTime);
}

void OrderActiveState::RemoveFromActive() {
    try {
        // By the order itself, not its product: two runs of one product have a tile each.
        if (UIManager* hub = UIManager::Instance()) hub->HideUITileByState(*this, Singleton::TAB_NAME_ORDER_ACTIVE);
        OrderManager::Instance().SetOrderId2States(machineList, OrderId(), true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderActiveState.RemoveFromActive() | {0}", error.what()));
    }
    // Outside the try, so the order leaves the list even when hiding its tile or updating the
    // machines failed. Fields are still read after this, so the caller has to hold an owner of the
    // order, as SetStatus does when cancelling.
    if (GameDataManager* gameData = GameDataManager::Instance())
        std::erase_if(gameData->orderActiveList, [this](const auto& order) { return order.get() == this; });
    // One over-quota run of the product takes the freed place.
    if (!isOverAllowedQty) OrderManager::SetFalseIsOverAllowedQty(itemId, 1);
}

void OrderActiveState::OnDeserialized() {
    SceneObjectState::OnDeserialized();
    // Checked as a number, because an enum loaded from a save can hold a value that is none of its
    // members.
    auto status = static_cast<std::int32_t>(curStatus);
    if (LoadedValue::Clamp("OrderActiveState.curStatus", status, 0, static_cast<std::int32_t>(Status::Completed)))
        curStatus = static_cast<Status>(status);
    // rewardedTime and then totalTime are repaired before processedTime, whose range is built from
    // them: 600 rewarded and a cycle of 300 allow 600 to 900, and an unknown cycle of 0 allows
    // exactly 600. NO_TIME itself stays valid as the upper end.
    for (double* time : {&fullDegradationInterval, &minBrokenTime, &rewardedTime}) {
        LoadedValue::FiniteNotNegative("OrderActiveState.orderTime", *time);
        LoadedValue::Clamp("OrderActiveState.orderTime", *time, 0.0, NO_TIME);
    }
    // A cycle is at least a second; one shorter is unknown (0) until ValidateData times it again by its product.
    if (totalTime < 1.0 && totalTime != 0.0) {
        DebugQuor::LogWarning(fmt::format("OrderActiveState.totalTime: the saved cycle of {0} s is shorter than a "
                                          "second; timed again by its product",
                                          totalTime));
        totalTime = 0.0;
    }
    // The order's clock stands within its current cycle: past the rewarded time, at most one cycle beyond.
    LoadedValue::Clamp("OrderActiveState.processedTime", processedTime, rewardedTime, rewardedTime + totalTime);
    LoadedValue::Finite("OrderActiveState.factoryEmplsValue", factoryEmplsValue, 0.0);
    if (const auto dropped = std::erase(machineList, nullptr); dropped > 0)
        DebugQuor::LogWarning(fmt::format("OrderActiveState.machineList: {0} missing machines; dropped", dropped));
}
