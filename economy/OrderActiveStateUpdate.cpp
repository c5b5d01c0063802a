// One step of a running order: to the earliest coming event (the store filling up, a breakdown, a salary moment,
// wear-out, the end of an over-quota run) and no further; the catch-up goes on from there. No loop runs per cycle.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderManager.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/ProductionSpeedUpManager.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"

namespace {

using Status = OrderActiveState::Status;

// Signed: negative when `to` lies before `from`. Callers that need a time not in the past clamp
// the result themselves.
double SecondsBetween(engine::DateTime from, engine::DateTime to) { return (to - from).TotalSeconds(); }

// The CFO's premium state; nullptr without the role's saved state.
const HeadEmplState* CfoState() {
    const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
    return cfo ? cfo->State() : nullptr;
}

// An over-quota run ends with the CFO's premium.
bool QuotaRunOver(engine::DateTime now) {
    // A missing CFO state counts as a premium that has ended, and the finish moment itself already
    // belongs to the time after it.
    const HeadEmplState* cfo = CfoState();
    return !cfo || !cfo->IsPremiumActive() || now >= cfo->PremiumFinishDateTime();
}

}  // namespace

double OrderActiveState::GetDeltaSeconds(engine::TimeSpan delta) const {
    return ProductionSpeedUpManager::CalcSpeedUpOrderTime(delta.TotalSeconds());
}

// Gathers in one pass what the event search and the machine loop of Update need. It must run
// before CalcNextSalaryTimeForOrder, which reads the debt moment collected here, and before any
// machine moves, since the clock comparison is meant for the start of the step.
void OrderActiveState::CalcTmpValues() {
    machineDebtSalaryTmp = engine::DateTime::MaxValue();
    minBrokenTimeFromStopReasonListTmp = NO_TIME;
    minMachineProcessedTimeTmp = NO_TIME;
    allMachinesWorkTmp = true;
    machineHasTimeDifTmp = false;
    const MachineState* previous = nullptr;
    for (const auto& machine : machineList) {
        if (!machine) continue;
        if (machine->HasDebtSalary())
            machineDebtSalaryTmp = std::min(machineDebtSalaryTmp, machine->MinDebtSalaryTime());
        if (machine->CurStatus() != MachineStatus::Work) {
            allMachinesWorkTmp = false;
            // A machine already stopped by a breakdown keeps its moment in its stop reasons.
            // Update takes it beside the planned ones, so the order stays held at that moment even
            // after the plan has been renewed.
            for (const auto& reason : machine->stopReasons)
                if (reason && reason->MachineStatus() == MachineStatus::Broke)
                    minBrokenTimeFromStopReasonListTmp =
                        std::min(minBrokenTimeFromStopReasonListTmp, reason->EventOrderTime());
        }
        minMachineProcessedTimeTmp = std::min(minMachineProcessedTimeTmp, machine->ProcessedTime());
        // Comparing neighbours is enough: if the clocks are not all equal, at least one adjacent
        // pair differs.
        if (previous && machine->ProcessedTime() != previous->ProcessedTime()) machineHasTimeDifTmp = true;
        previous = machine.get();
    }
}

// Turns a wall-clock moment into order time by adding the seconds from the last tick to pre: with
// pre at 500 and a debt due 60 seconds after the last tick the answer is 560. Returning pre means
// the event is due now, which leaves the step no length.
double OrderActiveState::CalcNextSalaryTimeForOrder(double pre) {
    if (lastTickTime > Now()) return pre;
    // A debt that already exists on some machine goes before the next payday; the payday is asked
    // for only when no machine reported one.
    const engine::DateTime due = machineDebtSalaryTmp != engine::DateTime::MaxValue()
                                     ? machineDebtSalaryTmp
                                     : HRManager::GetCurrentWithTimeSalaryPaymentDateTime(lastTickTime).AddDays(1);
    if (!(due > lastTickTime)) return pre;
    return std::max(pre, pre + SecondsBetween(lastTickTime, due));
}

// Rounds the wear-out moment up to a cycle end, so the last cycle is not cut. With an interval of
// 950, rewarded time 200 and cycles of 100 the span is 750, eight cycles, which gives 1000; an
// interval of 900 falls on a cycle end and stays 900.
double OrderActiveState::CalcDegradationLastReward() const {
    // Asked by every order on every tick; its three inputs change only at a cycle's end or a new plan.
    if (wearMemo_.interval == fullDegradationInterval && wearMemo_.rewarded == rewardedTime &&
        wearMemo_.total == totalTime)
        return wearMemo_.value;
    // The memo compares exactly, so each of the three inputs must be unchanged to the bit for the
    // stored value to be used.
    const double span = fullDegradationInterval - rewardedTime;
    const double value = totalTime == 0.0 || std::fmod(span, totalTime) == 0.0
                             ? fullDegradationInterval
                             : rewardedTime + totalTime * std::ceil(span / totalTime);
    wearMemo_ = {fullDegradationInterval, rewardedTime, totalTime, value};
    return value;
}

// The result is a cycle end, never earlier than that of the current cycle. With rewarded time 0,
// cycles of 100 and a premium lasting 250 seconds from the start, first is 100 and the run ends at
// 300.
double OrderActiveState::CalcOverAllowedOrderQtyStopTime() const {
    if (!isOverAllowedQty) return NO_TIME;
    const HeadEmplState* cfo = CfoState();
    if (!cfo) return NO_TIME;
    // A premium already over ends the run at its next cycle end, however long the tick.
    if (!cfo->IsPremiumActive()) return rewardedTime + totalTime;
    const engine::DateTime premiumEnd = cfo->PremiumFinishDateTime();
    if (!(premiumEnd > startTime)) return NO_TIME;
    // Wall-clock seconds since the start, read as order time.
    const double s = SecondsBetween(startTime, premiumEnd);
    if (!(s > 0.0)) return NO_TIME;
    const double first = rewardedTime + totalTime;
    // Also guards the division below against a cycle length of zero.
    if (s <= first || !(totalTime > 0.0)) return first;
    return first + totalTime * std::ceil((s - first) / totalTime);
}

// With rewarded time 0 and cycles of 100, a stop at 99.8 moves to 100, while one at 99.5 stays. A
// stop exactly on a cycle end also stays, since the first comparison is then false.
double OrderActiveState::StopTarget(double m, double rewardedTime, double totalTime) {
    if (!(totalTime > 0.0)) return m;
    const double d = m - rewardedTime;
    const double f = std::floor(d / totalTime);
    if (totalTime * f < d && std::abs(totalTime * (f + 1.0) - d) < STOP_TOLERANCE)
        return rewardedTime + totalTime * (f + 1.0);
    return m;
}

// Expects processedTime to hold the step already, with preProcessedTime as its value before it.
// The clock is first cut back to the earliest event, then the machines are moved, and the clock is
// cut again to the slowest of them. AdvanceTo reads the progress from what is left, so an event
// shows up there as a step shorter than asked.
void OrderActiveState::Update(double deltaTime, double preProcessedTime) {
    try {
        const double a = deltaTime;
        const double pre = preProcessedTime;
        const double r0 = rewardedTime;
        const double t0 = totalTime;
        CalcTmpValues();
        // A plan cleared without telling the order would otherwise hold it at a breakdown that never comes.
        CalcMinNextBrokenTime();

        // The events, on the order's axis.
        const bool storeIsFull = OrderManager::StoreIsFullTmp();
        // A full store puts the event at the start of the step, so limit becomes zero and no
        // machine works.
        double storeTime = pre;
        if (!storeIsFull) {
            const ProductStoreDataManager* store = ProductStoreDataManager::Instance();
            storeTime = store ? pre + std::max(0.0, SecondsBetween(lastTickTime, store->OverflowDateTime())) : NO_TIME;
        }
        const double breakdownTime = std::min(minBrokenTimeFromStopReasonListTmp, minBrokenTime);
        // An order that is not producing gets its salary event at pre, which likewise leaves its
        // machines no time to work.
        const double salaryTime = curStatus == Status::Process ? CalcNextSalaryTimeForOrder(pre) : pre;
        const double wearEvent = CalcDegradationLastReward();
        const double quotaEvent = CalcOverAllowedOrderQtyStopTime();
        // The exact comparisons with m further down are sound because m is a copy of one of these
        // five values. Several may coincide, and then each of them counts as reached.
        const double m = std::min({storeTime, breakdownTime, salaryTime, wearEvent, quotaEvent});
        // Inside a catch-up, statuses change at the event's moment.
        SetMoment(std::max(0.0, m - pre), a);
        const bool atWear = m == wearEvent;
        const bool atQuota = m == quotaEvent;

        // A stop at a cycle end lets the cycle about to end finish.
        double wearTime = wearEvent;
        double quotaTime = quotaEvent;
        // Only events that may wait for the cycle end are moved by StopTarget. A breakdown or
        // salary moment alone keeps its exact time.
        double target = m;
        if (atQuota || m == storeTime || atWear) {
            target = StopTarget(m, r0, t0);
            for (double* time : {&storeTime, &wearTime, &quotaTime})
                if (*time == m) *time = target;
        }

        bool cycleStop = false;
        bool wearStop = false;
        // The caller has already added the step, so a stopped order has to give it back here.
        if (curStatus != Status::Process) {
            processedTime = pre;
        } else {
            cycleStop = (atWear || atQuota) && target <= processedTime;
            wearStop = atWear && target <= processedTime;
            // With pre 100, a step of 50 and an event at 130 the clock goes from 150 back to 130;
            // the max keeps an event already behind from turning it back below its start.
            if (processedTime > target) processedTime = std::max(pre, target);
        }

        // Every machine stops at the earliest event, the breakdown of another machine included.
        const double limit = std::min({a, storeTime - pre, wearTime - pre, quotaTime - pre, salaryTime - pre,
                                       breakdownTime - pre});
        // Collected before the loop because statuses change inside it: a machine stopped halfway
        // through is still handled to the end of its turn, and one that starts working waits for
        // the next step.
        std::vector<std::shared_ptr<MachineState>> working;
        for (const auto& machine : machineList)
            if (machine && machine->CurStatus() == MachineStatus::Work) working.push_back(machine);
        // Shared by the whole loop, so that an engineer serving several machines gains experience
        // from the step once, not once per machine.
        std::vector<const ManState*> engineers;
        double slowest = NO_TIME;
        for (const auto& machine : working) {
            double step = std::max(0.0, limit);
            // Only machines whose clocks differ, and only those that would cross the end of the
            // current cycle, need their own shorter step.
            if (machineHasTimeDifTmp && machine->ProcessedTime() + step > r0 + t0) {
                if (allMachinesWorkTmp) {
                    // A machine that ran ahead waits for the others.
                    const double lead = machine->ProcessedTime() - minMachineProcessedTimeTmp;
                    // With clocks at 40 and 55, a cycle end at 100 and a step of 50, the second
                    // machine would reach 105, so it works 50 less its lead of 15; both then stand
                    // at 90.
                    if (lead > 0.0) step = std::max(0.0, step - lead);
                } else {
                    // Beside a stopped machine the others work up to the cycle end and no further,
                    // since the cycle is not complete without the one that stands.
                    step = std::max(0.0, r0 + t0 - machine->ProcessedTime());
                }
            }
            bool broke = false;
            // The breakdown is measured on the machine's own clock, not the order's: at 100 with a
            // plan for 130, a step of 50 becomes 30. A plan of zero or less is no plan.
            if (machine->NextBrokenTime() > 0.0 && machine->NextBrokenTime() - machine->ProcessedTime() <= step) {
                machine->AddStopReason(
                    MachineStopReason::New(machine, MachineStatus::Broke, machine->NextBrokenTime()));
                step = machine->NextBrokenTime() - machine->ProcessedTime();
                broke = true;
            }
            // No experience, wear or running time is added for an empty step; what stops the
            // machine is then recorded further down.
            if (step > 0.0) {
                bool staffDebt = false;
                // Holds step by reference: a debt of the worker shortens it for the engineer, the
                // wear and the clock too. Experience is added after the cut, so it covers only the
                // time up to the debt moment.
                const auto limitByDebt = [&](ManState& man) {
                    if (man.salaryDebt > 0.0f) {
                        step = std::min(step, machine->AddStopReasonSalaryDebt(man, pre, step, *this, wearTime));
                        staffDebt = true;
                    }
                    man.AddExp(static_cast<float>(step));
                };
                if (const auto worker = machine->GetEmplState(ManType::Worker)) limitByDebt(*worker);
                if (const auto engineer = machine->GetEmplState(ManType::Engineer);
                    engineer && std::ranges::find(engineers, engineer.get()) == engineers.end()) {
                    engineers.push_back(engineer.get());
                    limitByDebt(*engineer);
                }
                const double worked = std::max(step, 0.0);
                // A debt found only inside the step was not part of the clock's cut above, so the
                // order is drawn back here to the time this machine really worked.
                if (staffDebt && step > 0.0) processedTime = std::min(processedTime, pre + worked);
                machine->AddDegradationValue(
                    static_cast<float>(isPremiumWorkshop ? worked * PREMIUM_WS_SPEED_FACTOR : worked));
                machine->IncProcessedTime(worked);
                // Comes after the wear and the clock have moved, so that the status is worked out
                // from the machine as it stands at the end of its step.
                machine->CalcNewStatus(true, false);
                slowest = std::min(slowest, machine->ProcessedTime());
            }
            // Reached both by a machine that had no time to work and by one whose step was cut to
            // nothing by a debt. The status is worked out again only when a reason was really
            // added.
            if (step <= 0.0) {
                const bool worker = AddStopReasonSalaryDebt(*machine, ManType::Worker);
                const bool engineer = AddStopReasonSalaryDebt(*machine, ManType::Engineer);
                if (worker || engineer) machine->CalcNewStatus(true, false);
            }
            // Needs the clock to have reached the wear target; an advance that ends before it
            // leaves the remaining life alone.
            if (wearStop) {
                const float left = machine->LifeTimeLeft(isPremiumWorkshop);
                if (left > 0.0f && left < STOP_TOLERANCE) {
                    machine->AddDegradationValue(WEAR_FINISH);
                    machine->CalcNewStatus(true, false);
                }
            }
            // The new plan is made only now, because the old one supplied both the stop reason and
            // the length of the step.
            if (broke) machine->CalcNextBrokenTime(CalcDegradationLastReward());
            // The order's clock never runs ahead of its slowest working machine.
            if (processedTime > slowest) processedTime = slowest;
            // With a full store the step is empty and the recalculation above is skipped, so
            // without this call the machine would go on as working.
            if (storeIsFull) machine->CalcNewStatus(true, false);
        }

        // At a wear or quota stop a clock short of the cycle end by less than the tolerance still
        // completes the cycle; in an ordinary step the full length is required.
        const double done = processedTime - rewardedTime;
        if (totalTime > 0.0 && (done >= totalTime || (cycleStop && totalTime - done < STOP_TOLERANCE))) {
            SetStatus(Status::Completed, false, atWear && cycleStop);
            // What follows a completion happens when its last cycle ended, as the tick of that second sees it.
            SetMoment(std::max(0.0, rewardedTime - pre), a);
            // Asked only after the completion, so the last cycle of an over-quota run is completed
            // before the order is cancelled. Otherwise the machines decide the status, with true
            // passed because the order now stands at Completed, which CalcNewStatus would else
            // keep.
            if (isOverAllowedQty && QuotaRunOver(Now()))
                SetStatus(Status::Cancelled, true, false);
            else
                CalcNewStatus(true);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderActiveState.Update() | {0}", error.what()));
    }
}

// The order of the steps matters: cycle length first, then the wear interval, then the breakdown
// plans, as CalcDegradationLastReward reads the first two, and last the earliest plan of all
// machines.
void OrderActiveState::CalcStopIntervals(MachineState* machine, bool reinitProcessedTime, bool onlyFullDegradation) {
    try {
        const double old = totalTime;
        totalTime = CalcProductionTime();
        // Keeps the share of the cycle done: with rewarded time 200 and the clock at 260, a cycle
        // going from 100 to 50 moves the clock to 230, still 60 percent. The test for a positive
        // old length keeps a first calculation from dividing by zero.
        if (totalTime != old && reinitProcessedTime && old > 0.0)
            processedTime = rewardedTime + totalTime * (processedTime - rewardedTime) / old;
        fullDegradationInterval = CalcFullDegradationInterval();
        for (const auto& each : machineList) {
            // A null argument means every machine. With a given one only its breakdown plan is
            // renewed, though the cycle length and wear interval above are worked out for the
            // whole order.
            if (!each || (machine && each.get() != machine)) continue;
            if (onlyFullDegradation && !each->IsFullDegradation()) continue;
            each->CalcNextBrokenTime(CalcDegradationLastReward());
        }
        // Also when the order is not in the running list yet, where the machines cannot find it.
        CalcMinNextBrokenTime();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderActiveState.CalcStopIntervals() | {0}", error.what()));
    }
}

// The first machine to wear out decides for the order; without machines the answer is NO_TIME.
double OrderActiveState::CalcFullDegradationInterval() {
    double earliest = NO_TIME;
    for (const auto& machine : machineList)
        if (machine) earliest = std::min(earliest, machine->FullDegradationInterval(isPremiumWorkshop));
    return earliest;
}

double OrderActiveState::CalcMinNextBrokenTime() {
    // Starts from none each time, so a plan that has since been cleared or put off does not linger
    // in the stored minimum.
    minBrokenTime = NO_TIME;
    for (const auto& machine : machineList)
        if (machine && machine->HasBrokenTime()) minBrokenTime = std::min(minBrokenTime, machine->NextBrokenTime());
    return minBrokenTime;
}

bool OrderActiveState::AddStopReasonSalaryDebt(MachineState& machine, ManType manType) {
    const auto man = machine.GetEmplState(manType);
    if (!man || !(man->salaryDebt > 0.0f)) return false;
    // The list is measured before and after because the call itself reports nothing here; an
    // unchanged length means no new reason, and the caller then skips the status recalculation.
    const std::size_t before = machine.stopReasons.size();
    machine.AddStopReason(
        MachineStopReason::New(man, MachineStatus::EmplDebtSalary, CalcSalaryDebtOrderTime(man->debtSalaryTime)));
    return machine.stopReasons.size() > before;
}

// Counts plain seconds from the order's start: a debt 600 seconds after it gives 600, and one that
// is older than the order gives 0.
double OrderActiveState::CalcSalaryDebtOrderTime(engine::DateTime debtDateTime) const {
    return std::max(0.0, SecondsBetween(startTime, debtDateTime));
}
