// Completion of a running order's finished cycles: goods into the product store, profit and experience onto the
// machines, where they wait until the player collects them. Nothing reaches the wallet here.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "factory/FactoryStatsManager.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

// Halves go to the even neighbour.
float RoundHalfEven(float value) { return std::nearbyint(value); }

}  // namespace

// With total 100, rewarded 200 and processed 450, done is 250: two cycles normally, three at a
// stop. Done of 99.8 gives none normally and one at a stop.
std::int32_t OrderActiveState::CompletedQty(double processed, double rewarded, double total, bool isStopTime) {
    // Written as a negation so that a NaN cycle length is turned away together with zero and
    // negative ones, before the division below.
    if (!(total > 0.0)) return 0;
    const double done = processed - rewarded;
    // The clamp comes before the cast: a clock behind the rewarded time gives 0, and a huge
    // quotient stays within what 32 bits hold.
    auto qty = static_cast<std::int32_t>(std::clamp(std::floor(done / total), 0.0, 1.0e9));
    // The unfinished last cycle of an order halted by wear counts whole.
    if (isStopTime && total * qty < done) ++qty;
    return qty;
}

// Pays in a fixed order: goods, roubles, experience, gold, then the counters. rewardedTime moves
// only after the payments, so the same cycles are not counted again by the next call.
bool OrderActiveState::Complete(bool isStopTime) {
    try {
        const double r = rewardedTime;
        const double t = totalTime;
        const double p = processedTime;
        const std::int32_t qty = CompletedQty(p, r, t, isStopTime);
        // Nothing has been touched yet at this point, so a call before the first cycle end leaves
        // both machines and clocks as they were.
        if (qty < 1) return false;
        const auto fqty = static_cast<float>(qty);

        // One cycle's goods times the cycles, so that a catch-up adds what the cycles one by one add.
        if (ProductStoreDataManager* store = ProductStoreDataManager::Instance())
            SplitProductStoreValueToMachines(
                store->AddProduct(ProductStoreDataManager::CalcLoadForInterval(static_cast<float>(t), 1), qty));

        // Without a checker the default-constructed factors are used, so a missing role does not
        // stop the payment.
        const HeadEmplDescriptionQualityChecker* checker = HeadEmplDescription::QualityChecker();
        const HeadEmplDescriptionQualityChecker::RewardFactors factors =
            checker ? checker->RewardFactor() : HeadEmplDescriptionQualityChecker::RewardFactors{};
        // Rounded for one cycle and only then multiplied, so ten cycles in one call pay what ten
        // calls pay: 104 at a factor of 1.1 is 114.4, rounded to 114, and ten cycles give 1140,
        // not 1144.
        const float rub = RoundHalfEven(factors.factorSilver * static_cast<float>(Profit(Currency::RUB)));
        SplitProfitToMachines(rub * fqty, Currency::RUB);
        if (const auto product = OrderDescription())
            SplitExpToMachines(static_cast<float>(product->ExpValue()) * fqty);
        // The hundredth makes an exact half go up once the checker adds to the gold.
        const float gold = RoundHalfEven(factors.factorGold * static_cast<float>(Profit(Currency::Gold)) +
                                         (factors.factorGold > 1.0f ? 0.01f : 0.0f));
        // Gold that rounds to zero for one cycle stays zero however many cycles are paid together;
        // the fractions are not saved up.
        if (gold >= 1.0f) SplitProfitToMachines(fqty * gold, Currency::Gold);

        if (GameDataManager* gameData = GameDataManager::Instance()) {
            // The list holds each product id once, while the counter below grows with every
            // finished cycle.
            if (std::ranges::find(gameData->orderDoneList, itemId) == gameData->orderDoneList.end())
                gameData->orderDoneList.push_back(itemId);
            // Counted no further than 32 bits hold.
            gameData->doneOrderCounter = static_cast<std::int32_t>(std::min<std::int64_t>(
                std::int64_t{gameData->doneOrderCounter} + qty, std::numeric_limits<std::int32_t>::max()));
        }
        if (FactoryStatsManager* stats = FactoryStatsManager::Instance()) stats->DoneOrder(qty);
        // At a stop the part cycle has been paid as a whole one, so the next cycle begins at the
        // clock itself. Otherwise only whole cycles are moved past and the started one keeps its
        // progress: rewarded 200, total 100 and processed 450 give 400, with 50 seconds already
        // done.
        if (isStopTime)
            rewardedTime = p;
        else
            rewardedTime += t * qty;
        PlayerTaskManager::OrderComplete(itemId, qty);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderActiveState.Complete() | {0}", error.what()));
        return false;
    }
}

// Whole units only, any fraction of the value is dropped: 100 over 3 machines gives a share of 33
// and a remainder of 1, and 10.7 over 3 gives 3 and 1, which is 10 in all.
OrderActiveState::Split OrderActiveState::SplitWhole(float value, std::int32_t machines) {
    if (!(value > 0.0f) || machines <= 0) return {};
    // Capped below the 64-bit limit, since casting a larger float to an integer is undefined.
    const auto whole = static_cast<std::int64_t>(std::min(std::trunc(value), 9.0e18f));
    return {std::trunc(value / static_cast<float>(machines)), static_cast<float>(whole % machines)};
}

// Unlike SplitWhole this keeps the fraction, in the remainder: 10.5 over 3 machines gives a share
// of 3 and a remainder of 1.5, so the first machine gets 4.5 and the sum is still 10.5.
OrderActiveState::Split OrderActiveState::SplitFloor(float value, std::int32_t machines) {
    if (!(value > 0.0f) || machines <= 0) return {};
    const auto n = static_cast<float>(machines);
    return {std::floor(value / n), std::fmod(value, n)};
}

namespace {

// The first machine takes the remainder beside its share.
template <class Add>
void ShareOut(const std::vector<std::shared_ptr<MachineState>>& machines, OrderActiveState::Split split, Add add) {
    // Cleared only after a machine that exists, so an empty leading entry does not swallow the
    // remainder.
    bool first = true;
    for (const auto& machine : machines) {
        if (!machine) continue;
        add(*machine, first && split.remainder > 0.0f ? split.share + split.remainder : split.share);
        first = false;
    }
}

}  // namespace

void OrderActiveState::SplitProfitToMachines(float amount, Currency currency) {
    const auto n = static_cast<std::int32_t>(machineList.size());
    if (!(amount > 0.0f) || n == 0) return;
    ShareOut(machineList, SplitWhole(amount, n),
             [currency](MachineState& machine, float value) { machine.AddProfitMoney(value, currency); });
}

void OrderActiveState::SplitExpToMachines(float exp) {
    const auto n = static_cast<std::int32_t>(machineList.size());
    if (!(exp > 0.0f) || n == 0) return;
    ShareOut(machineList, SplitWhole(exp, n), [](MachineState& machine, float value) { machine.AddProfitExp(value); });
}

// Goods may come in fractions, hence the floor split, which loses none of them; money and
// experience go through SplitWhole.
void OrderActiveState::SplitProductStoreValueToMachines(float value) {
    const auto n = static_cast<std::int32_t>(machineList.size());
    if (!(value > 0.0f) || n == 0) return;
    ShareOut(machineList, SplitFloor(value, n),
             [](MachineState& machine, float share) { machine.AddProductStoreValue(share); });
}
