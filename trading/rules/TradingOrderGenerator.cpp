/*
 * Frame time is turned here into new orders, and completed orders into a higher difficulty rate.
 * Update feeds the counters and calls Process, which compares CalcOrderProbability with a random
 * draw and hands the result of BuildOrder to ActivateOrder. The probability depends on the waiting
 * time, the orders in play and the production time they still need, each judged against tables
 * read at the current rate. Completed orders come in through IncDoneOrderCounter, whose setters
 * raise the rate and rebuild the product weights. ResetTrading must load the products before it
 * builds those weights, because there is one weight per available product.
 */
#include "trading/rules/TradingOrderGenerator.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "core/utils/SceneService.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/time/Time.h"
#include "factory/ResearchDataManager.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingRepository.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingSoundManager.h"
#include "trading/views/TradingUIManager.h"

namespace {

// The result may be nullptr, so each caller tests it; the rules then go on without updating the
// display.
TradingUIManager* Display() {
    TradingGameManager* manager = TradingGameManager::Instance();
    return manager ? manager->uIManager.Get() : nullptr;
}

}  // namespace

TradingOrderGenerator* TradingOrderGenerator::Instance() { return SceneService<TradingOrderGenerator>::Find(); }

std::int32_t TradingOrderGenerator::CurrentDifficultyRate() {
    TradingOrderGenerator* generator = Instance();
    return generator ? generator->difficultyRate : 0;
}

void TradingOrderGenerator::Update() {
    try {
        // While paused or during the tutorial no counter advances, so that time brings no order
        // closer.
        if (TradingGameManager::Pause || TradingEdu::IsActive()) return;
        const float delta = engine::Time::DeltaTime();
        TimeCounter += delta;
        NoNewOrderTimeCounter += delta;
        ProcessIntervalCounter += delta;
        const bool anyOrder = std::any_of(currentOrders.begin(), currentOrders.end(),
                                          [](const auto& order) { return order != nullptr; });
        // This counter grows only while no order is in play, and ActivateOrder sets it back to
        // zero. It drives the empty-board branch of CalcOrderProbability.
        if (!anyOrder) NoOrderTimeCounter += delta;
        // Process is called on every frame after the start delay and applies processInterval
        // itself.
        if (TimeCounter > startDelay) Process(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingOrderGenerator.Update() | {0}", error.what()));
    }
}

// A forced order skips the interval, the draw and the limit on orders at this rate, but still
// needs an available product. The interval counter restarts whether or not an order was made, so a
// lost draw waits a full interval for the next one.
void TradingOrderGenerator::Process(bool forceOrder) {
    try {
        if (!forceOrder && ProcessIntervalCounter <= processInterval) return;
        // This is computed for a forced order too. With some orders in play, but fewer than
        // maxOrderQty, the call also refreshes the production totals, one of which BuildOrder
        // reads.
        const std::int32_t probability = CalcOrderProbability();
        // The range of the draw narrows as the rate rises, so the same probability wins more
        // often. With the default values the upper bound is 1000 + 200 * 4 = 1800 at rate 0 and
        // 1000 at rate 4; a probability of 500 then wins roughly 28 percent of the draws at first
        // and about half at the top.
        const std::int32_t randomInt =
            Random::Range(0, orderProbabilityMax + downDifRateFactorByDifRate * (difficultyRateMax - difficultyRate));
        DebugQuor::Log(fmt::format("DifficultyRate = {0} | ", difficultyRate) +
                       fmt::format("orderProbability = {0} | ", probability) +
                       fmt::format("randomInt = {0} | ", randomInt) +
                       fmt::format("CurrentProductionTime = {0} | ", CurrentProductionTime) +
                       fmt::format("MaxProductTimeWithDifficultyRate = {0} | ",
                                   MaxProductTime() * MaxProductionTimeSpreadingByDifficultyRate()) +
                       fmt::format("MaxOrderInDifRate = {0}", MaxOrderInDifRate()));
        const auto orders = static_cast<std::int32_t>(
            std::count_if(currentOrders.begin(), currentOrders.end(), [](const auto& order) { return order != nullptr; }));
        const bool makeOrder =
            forceOrder || (probability >= 1 && randomInt <= probability && orders < MaxOrderInDifRate());
        // Without a product to ask for no order is made, counted or announced.
        if (makeOrder && !availableProducts.empty()) {
            ActivateOrder(BuildOrder());
            ++orderCounter;
            TradingSoundManager::Play(TradingSoundManager::SoundType::NewOrder);
        }
        ProcessIntervalCounter = 0.0f;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingOrderGenerator.Process() | {0}", error.what()));
    }
}

// The result is on the scale of orderProbabilityMax, where 0 rules an unforced order out and the
// largest integer makes the draw certain to succeed. The checks run from cheap to costly, and
// production time is summed only when the order count leaves room.
std::int32_t TradingOrderGenerator::CalcOrderProbability() {
    const auto orders = static_cast<std::int32_t>(
        std::count_if(currentOrders.begin(), currentOrders.end(), [](const auto& order) { return order != nullptr; }));
    if (orders == 0) {
        // An empty board gets a certain order at the start of a game or once it has been empty for
        // noOrderProbabilityFactor seconds. The same number is the divisor below, so the test for
        // zero or less also prevents a division by zero. With the defaults the chance before three
        // seconds is 1000 / 3 = 333.
        if (CreateOrderStartGame || NoOrderTimeCounter >= static_cast<float>(noOrderProbabilityFactor) ||
            noOrderProbabilityFactor <= 0)
            return std::numeric_limits<std::int32_t>::max();
        DebugQuor::LogWarning(fmt::format("NoOrderTimeCounter = {0} | noOrderProbabilityFactor = {1}",
                                          NoOrderTimeCounter, noOrderProbabilityFactor));
        return orderProbabilityMax / noOrderProbabilityFactor;
    }
    if (orders >= maxOrderQty) return 0;
    CalcCurrentProductionTime();
    if (CurrentProductionTime >= MaxProductTime() * MaxProductionTimeSpreadingByDifficultyRate()) return 0;
    if (noNewOrderRateSpreading.empty()) return 0;

    // This is the share of the waiting time that has passed, capped at 1. A waiting time of zero
    // or less counts as fully elapsed, which avoids the division.
    const float noOrderRate = NoNewOrderTime > 0.0f ? std::min(NoNewOrderTimeCounter / NoNewOrderTime, 1.0f) : 1.0f;
    const auto last = static_cast<std::int32_t>(noNewOrderRateSpreading.size()) - 1;
    // Truncation means the last entry is reached only when the full time has passed. With five
    // entries and 10 of 20 seconds gone, 0.5 * 4 gives index 2.
    const std::int32_t index = std::clamp(static_cast<std::int32_t>(noOrderRate * static_cast<float>(last)), 0, last);
    const float byRateSpreading = noNewOrderRateSpreading[static_cast<std::size_t>(index)];
    float rate = byRateSpreading;
    // The allowance grows in equal steps up to maxOrderQty at the top rate, and orders above it
    // scale the chance down. With 5 orders at most, top rate 4 and current rate 0, the allowance
    // is 1; three orders are 2 over out of a possible 4, so the rate is halved. At the top rate
    // the difference is zero, and the second condition keeps it from being a divisor.
    const float curAllowedOrderQty = static_cast<float>(maxOrderQty) / static_cast<float>(difficultyRateMax + 1) *
                                     static_cast<float>(difficultyRate + 1);
    const float overOrderQty = static_cast<float>(orders) - curAllowedOrderQty;
    if (overOrderQty > 0.0f && static_cast<float>(maxOrderQty) - curAllowedOrderQty > 0.0f) {
        const float share = overOrderQty / (static_cast<float>(maxOrderQty) - curAllowedOrderQty);
        rate = share >= 1.0f ? 0.0f : rate * (1.0f - share);
    }
    DebugQuor::Log(fmt::format("NoNewOrderTimeCounter = {0} \n", NoNewOrderTimeCounter) +
                   fmt::format("noOrderRate  = {0} \n", noOrderRate) +
                   fmt::format("noOrderRateByRateSpreading = {0} \n", byRateSpreading) +
                   fmt::format("curAllowedOrderQty =  {0} \n", curAllowedOrderQty) +
                   fmt::format("overOrderQty = {0} \n", overOrderQty) +
                   fmt::format("noOrderRateByRateSpreadingWithOrderQtyFactor = {0}", rate));
    return static_cast<std::int32_t>(rate * static_cast<float>(orderProbabilityMax));
}

// The time falls in a straight line from timeMax at rate 0 to timeMin at rateMax. For 20, 7, 4 and
// rate 2 the result is 20 - 13 / 4 * 2 = 13.5. A rateMax of 0 has no line to follow and gives
// timeMax.
float TradingOrderGenerator::CalcNoNewOrderTime(float timeMax, float timeMin, std::int32_t rateMax,
                                                std::int32_t rate) {
    if (rateMax == 0) return timeMax;
    return timeMax - (timeMax - timeMin) / static_cast<float>(rateMax) * static_cast<float>(rate);
}

void TradingOrderGenerator::CalcCurrentProductionTime() {
    // Empty entries go first because the loop below dereferences each order without a test.
    std::erase(currentOrders, nullptr);
    CurrentProductionTime = 0.0f;
    CurrentProductionTimeSubproduct = 0.0f;
    const float speed = TradingGameCurParm::ProductionSpeed() > 0.0f ? TradingGameCurParm::ProductionSpeed() : 1.0f;
    for (const auto& order : currentOrders) {
        for (const TradingOrderLine& line : order->ProductList()) {
            if (!line || !line->tradingItemProduct) continue;
            // Each line's base production time is scaled by its order's timer value and divided by
            // the speed, so a value of 0.5, a base time of 20 and a speed of 2 add 5. The
            // subproduct has its own total because BuildOrder checks it against a separate
            // capacity.
            const float share = order->GetTimerValuePercent() *
                                static_cast<float>(line->tradingItemProduct->BaseProductionTime()) / speed;
            if (line->tradingItemProduct->ProductType() == ProductEnum::Suproducts)
                CurrentProductionTimeSubproduct += share;
            else
                CurrentProductionTime += share;
        }
    }
}

// An empty table gives 0, which leaves forced orders as the only ones Process can make.
std::int32_t TradingOrderGenerator::MaxOrderInDifRate() const {
    return maxOrderInDifRate.empty() ? 0 : AtRate(maxOrderInDifRate, difficultyRate);
}

// An empty table gives the neutral factor 1, so the capacities it multiplies stay as they are.
float TradingOrderGenerator::MaxProductionTimeSpreadingByDifficultyRate() const {
    return maxProductionTimeSpreadingByDifficultyRate.empty()
               ? 1.0f
               : AtRate(maxProductionTimeSpreadingByDifficultyRate, difficultyRate);
}

float TradingOrderGenerator::MaxProductTime() {
    return TradingGameCurParm::ProductionSpeed() * static_cast<float>(TradingGameCurParm::MachineSlotAvailableQty()) *
           TradingGameCurParm::OrderTimerSecBase();
}

float TradingOrderGenerator::MaxProductTimeSubproduct() {
    return TradingGameCurParm::ProductionSpeed() *
           static_cast<float>(TradingGameCurParm::SubProductStoreSlotAvailableQty()) *
           TradingGameCurParm::OrderTimerSecBase();
}

void TradingOrderGenerator::IncDoneOrderCounter() {
    ++doneOrderCounter;
    SetDoneOrderCounterInCurRate(doneOrderCounterInCurRate + 1);
    if (GameDataManager* game = GameDataManager::Instance()) game->IncTradingOrderCounter();
}

// Reaching the threshold raises the rate, and SetDifficultyRate calls back here with 0 to restart
// the count. The progress is shown last, so it is computed from the new rate and the restarted
// count. At the top rate the rise is refused and the count keeps growing.
void TradingOrderGenerator::SetDoneOrderCounterInCurRate(std::int32_t value) {
    doneOrderCounterInCurRate = value;
    // Zero must not be tested against the threshold. The callback arrives before difficultyRate
    // has changed, so a threshold of 0 would make the two setters call each other without end.
    if (value != 0 && difficultyRate >= 0 && static_cast<std::size_t>(difficultyRate) < doneOrderPerDifRate.size() &&
        value >= doneOrderPerDifRate[static_cast<std::size_t>(difficultyRate)])
        SetDifficultyRate(difficultyRate + 1);
    if (TradingUIManager* display = Display()) display->SetBonusProgress(NewDiffRateProgress());
}

void TradingOrderGenerator::SetDifficultyRate(std::int32_t value) {
    // Rates outside 0 to difficultyRateMax are ignored, which lets the counter setter ask for the
    // next rate without knowing the top one.
    if (value > difficultyRateMax || value < 0) return;
    if (value != difficultyRate) SetDoneOrderCounterInCurRate(0);
    difficultyRate = value;
    NoNewOrderTime = CalcNoNewOrderTime(noNewOrderTimeMax, noNewOrderTimeMin, difficultyRateMax, difficultyRate);
    // The weights depend on the rate and must follow it. For rate 0 they are left alone here; a
    // rebuilding ResetTrading makes them after loading the products.
    if (value != 0) BuildProductTypeProbability();
    if (TradingUIManager* display = Display()) display->SetBonusValue(difficultyRate + 1);
}

std::int32_t TradingOrderGenerator::NextDiffRateNeedCounter() const {
    if (difficultyRate < 0 || static_cast<std::size_t>(difficultyRate) >= doneOrderPerDifRate.size()) return 0;
    return doneOrderPerDifRate[static_cast<std::size_t>(difficultyRate)];
}

float TradingOrderGenerator::NewDiffRateProgress() const {
    const std::int32_t need = NextDiffRateNeedCounter();
    // Without a positive threshold the progress reads as full, and the division by zero is
    // avoided.
    if (need <= 0) return 1.0f;
    return static_cast<float>(doneOrderCounterInCurRate) / static_cast<float>(need);
}

void TradingOrderGenerator::ResetTrading(bool rebuild) {
    try {
        if (rebuild)
            productTypeInOrderProbabilitySpreadingReverse.assign(productTypeInOrderProbabilitySpreading.rbegin(),
                                                                 productTypeInOrderProbabilitySpreading.rend());
        SetDifficultyRate(0);
        TimeCounter = 0.0f;
        // The orders must go before the products and tools, since both removal methods refuse
        // anything an order in currentOrders still asks for. The loops walk copies because each
        // removal erases from the list itself.
        currentOrders.clear();
        for (const auto& product : std::vector(currentProducts)) RemoveProductFromCurrentList(product);
        for (TradingToolType tool : std::vector(currentTools)) RemoveToolFromCurrentList(tool);
        CurrentProductionTime = 0.0f;
        CurrentProductionTimeSubproduct = 0.0f;
        NoNewOrderTimeCounter = 0.0f;
        NoOrderTimeCounter = 0.0f;
        doneOrderCounter = 0;
        // This makes the first order certain once the start delay has passed.
        CreateOrderStartGame = true;
        if (rebuild) {
            LoadProductList();
            BuildProductTypeProbability();
        }
        doneProductCounter = 0;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingOrderGenerator.ResetTrading() | {0}", error.what()));
    }
}

// Without a catalogue or repository the list stays empty, and Process then makes no order. The
// order of the list matters, because BuildProductTypeProbability derives each weight from the
// index.
void TradingOrderGenerator::LoadProductList() {
    availableProducts.clear();
    OrderItemRepository* catalogue = OrderItemRepository::Instance();
    TradingRepository* repository = TradingRepository::Instance();
    if (!catalogue || !repository) return;
    const std::int32_t playerLvl = TradingGameCurParm::CurrentPlayerLvl();
    std::int32_t position = 0;
    for (const auto& description : catalogue->GetProductList(OrderItemRepository::OrderFilter::Normal)) {
        // The position is counted before anything is skipped, since it is also the ProductEnum
        // value used for the lookup. A skipped or empty description therefore does not shift the
        // products after it.
        ++position;
        if (position == SKIPPED_PRODUCT_POSITION || !description) continue;
        std::shared_ptr<TradingItemProduct> asset =
            position <= PRODUCT_ENUM_MAX ? repository->FindProduct(static_cast<ProductEnum>(position)) : nullptr;
        if (!asset) {
            DebugQuor::LogError(fmt::format("Trading product {0} not found", position));
            continue;
        }
        if (description->playerLvl > playerLvl) continue;
        if (!ResearchDataManager::IsProductUnlocked(description->itemId)) continue;
        asset->orderDescription = description;
        availableProducts.push_back(asset);
        DebugQuor::Log(fmt::format("Product base reward Type = {0} | Reward = {1}", position, asset->Reward()));
    }
}

void TradingOrderGenerator::BuildProductTypeProbability() {
    productTypeInOrderProbability.clear();
    productTypeInOrderProbabilityMax = 0.0f;
    const auto n = static_cast<std::int32_t>(availableProducts.size());
    if (n == 0 || productTypeInOrderProbabilitySpreading.empty()) return;
    if (productTypeInOrderProbabilitySpreadingReverse.size() != productTypeInOrderProbabilitySpreading.size())
        productTypeInOrderProbabilitySpreadingReverse.assign(productTypeInOrderProbabilitySpreading.rbegin(),
                                                             productTypeInOrderProbabilitySpreading.rend());
    const float start = AtRate(productTypeInOrderProbabilitySpreading, difficultyRate);
    const float end = AtRate(productTypeInOrderProbabilitySpreadingReverse, difficultyRate);
    for (std::int32_t i = 0; i < n; ++i) {
        // Weights run in even steps from start towards end, and end itself is not reached because
        // the step divides by n. With start 4, end 1, three products and a default of 10 they are
        // 40, 30 and 20. Their total, 90, is the upper bound for the draw in GetProductForOrder.
        const float weight = (start - static_cast<float>(i) * (start - end) / static_cast<float>(n)) *
                             productTypeInOrderProbabilityDefault;
        productTypeInOrderProbability.push_back(weight);
        productTypeInOrderProbabilityMax += weight;
    }
}

// Only the order leaves the list; its products and tools stay in play. They can be removed only
// after this call, unless no other order holds them back, because removal checks the orders still
// listed.
bool TradingOrderGenerator::RemoveOrderFromCurrentList(const TradingItemStateOrder* order) {
    const auto found =
        std::find_if(currentOrders.begin(), currentOrders.end(), [&](const auto& kept) { return kept.get() == order; });
    if (found == currentOrders.end()) return false;
    currentOrders.erase(found);
    return true;
}
