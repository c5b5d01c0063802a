// The advance of a running order inside which nothing happens: every machine works in step with the order, nobody
// is owed, and no store filling, breakdown, payday, wear-out, quota end or cycle end falls within the step. Then
// Update would only move the clocks, the wear and the staff's experience by the step, so that is all this does,
// with Update's own expressions, so that the figures agree to the bit. Any doubt goes to Update.
#include <algorithm>

#include "economy/OrderActiveState.h"
#include "economy/OrderManager.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/ManState.h"

namespace {

// What every order of a tick segment reads alike: the next payday after the orders' common last tick, and the
// store's capacity (cells are bought between ticks, premiums end between segments).
struct TickMemo {
    bool paydayKnown = false;
    engine::DateTime lastTick;
    engine::DateTime payday;
    bool capacityKnown = false;
    float capacity = 0.0f;
};
TickMemo memo;

engine::DateTime NextPaydayAfter(engine::DateTime lastTick) {
    if (!memo.paydayKnown || memo.lastTick != lastTick) {
        memo.payday = HRManager::GetCurrentWithTimeSalaryPaymentDateTime(lastTick).AddDays(1);
        memo.lastTick = lastTick;
        memo.paydayKnown = true;
    }
    return memo.payday;
}

// IsFullStore with the capacity read once a segment.
bool StoreIsFull(const ProductStoreDataManager& store) {
    if (!memo.capacityKnown) {
        memo.capacity = store.StoreSize();
        memo.capacityKnown = true;
    }
    return store.productQty >= memo.capacity;
}

double SecondsBetween(engine::DateTime from, engine::DateTime to) { return (to - from).TotalSeconds(); }

bool Owes(const ManState* man) { return man && man->salaryDebt > 0.0f; }

// More machines than this go through Update, so that the engineers met fit a fixed list.
constexpr std::size_t MaxQuietMachines = 8;

}  // namespace

void OrderActiveState::ForgetTickValues() { memo = {}; }

bool OrderActiveState::AdvanceQuietly(double a) {
    // A step of nothing (the tick's second order update) is quiet too when no event is due now.
    if (!(a >= 0.0) || curStatus != Status::Process || isOverAllowedQty || !(totalTime > 0.0)) return false;
    if (lastTickTime > Now()) return false;
    const double pre = processedTime;
    const double after = pre + a;
    if (!(after - rewardedTime < totalTime) || machineList.size() > MaxQuietMachines) return false;

    const ProductStoreDataManager* store = ProductStoreDataManager::Instance();
    if (!store || OrderManager::StoreIsFullTmp() || StoreIsFull(*store)) return false;
    const double storeTime = pre + std::max(0.0, SecondsBetween(lastTickTime, store->OverflowDateTime()));
    if (!(storeTime - pre > a)) return false;

    const engine::DateTime payday = NextPaydayAfter(lastTickTime);
    if (!(payday > lastTickTime)) return false;
    const double salaryTime = std::max(pre, pre + SecondsBetween(lastTickTime, payday));
    if (!(salaryTime - pre > a)) return false;

    if (!(CalcDegradationLastReward() - pre > a)) return false;

    // Every machine working, in step, ahead of no breakdown and with nobody owed.
    struct Quiet {
        MachineState* machine;
        ManState* worker;
        ManState* engineer;
    };
    Quiet quiet[MaxQuietMachines];
    std::size_t count = 0;
    double breakdown = NO_TIME;
    for (const auto& held : machineList) {
        MachineState* machine = held.get();
        if (!machine) continue;
        if (machine->CurStatus() != MachineStatus::Work || machine->HasDebtSalary()) return false;
        if (count > 0 && machine->ProcessedTime() != quiet[0].machine->ProcessedTime()) return false;
        if (!(machine->ProcessedTime() + a >= after)) return false;
        if (machine->HasBrokenTime()) breakdown = std::min(breakdown, machine->NextBrokenTime());
        if (machine->NextBrokenTime() > 0.0 && machine->NextBrokenTime() - machine->ProcessedTime() <= a)
            return false;
        ManState* worker = machine->AttachedEmpl(ManType::Worker);
        ManState* engineer = machine->AttachedEmpl(ManType::Engineer);
        if (Owes(worker) || Owes(engineer)) return false;
        quiet[count++] = {machine, worker, engineer};
    }
    if (count == 0 || !(breakdown - pre > a)) return false;
    minBrokenTime = breakdown;
    if (a == 0.0) return true;

    // As Update: the worker, the engineer once per order, the wear, the machine's clock; then the order's.
    const auto step = static_cast<float>(a);
    const auto wear = static_cast<float>(isPremiumWorkshop ? a * PREMIUM_WS_SPEED_FACTOR : a);
    const ManState* engineers[MaxQuietMachines];
    std::size_t engineerCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Quiet& each = quiet[i];
        if (each.worker) each.worker->AddExp(step);
        if (each.engineer) {
            const ManState** end = engineers + engineerCount;
            if (std::find(engineers, end, each.engineer) == end) {
                engineers[engineerCount++] = each.engineer;
                each.engineer->AddExp(step);
            }
        }
        each.machine->AddDegradationValue(wear);
        each.machine->IncProcessedTime(a);
    }
    processedTime = after;
    return true;
}
